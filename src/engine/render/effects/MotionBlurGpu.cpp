/*
 * Runs the motion blur on the GPU in two passes. `Apply` blurs the source into one of two kept
 * buffers, mixing in the other, which holds the previous output, and then copies the result to the
 * destination and swaps their roles. `haveHistory` tells whether that previous output may be used;
 * enabling the effect, releasing the GPU objects or remaking a buffer rules it out for the next
 * picture drawn.
 */
#include "engine/render/effects/MotionBlur.h"

#include <GLES3/gl3.h>

#include "engine/render/effects/PostPass.h"

namespace Engine {

namespace {

/// Where no depth texture is given, points are taken to lie this deep (window depth), near the far plane, so
/// turning the camera still blurs.
constexpr float kAssumedDepth = 0.999f;

// Rebuilds each pixel's clip position from depth, finds where it was in the previous frame and
// averages taps along that path. The taps are centred on the pixel: five of them sit at -0.5,
// -0.25, 0, 0.25 and 0.5 of the motion. A point with w at or below 0 was not in front of the
// previous camera, so it gets no motion.
constexpr const char* kBlurShader = R"(#version 300 es
precision highp float;
in vec2 uv;
out vec4 result;
uniform sampler2D source;
uniform sampler2D depth;
uniform sampler2D history;
uniform bool haveDepth;
uniform float assumedDepth;
uniform mat4 currentToPrevious;
uniform float motionScale;
uniform int samples;
uniform float historyWeight;
void main() {
    float windowDepth = haveDepth ? texture(depth, uv).r : assumedDepth;
    vec4 previous = currentToPrevious * vec4(uv * 2.0 - 1.0, windowDepth * 2.0 - 1.0, 1.0);
    vec2 previousUv = previous.w > 0.0 ? previous.xy / previous.w * 0.5 + 0.5 : uv;
    vec2 motion = (uv - previousUv) * motionScale;
    vec4 sum = vec4(0.0);
    for (int i = 0; i < samples; ++i) {
        float along = samples > 1 ? float(i) / float(samples - 1) - 0.5 : 0.0;
        sum += texture(source, uv + motion * along);
    }
    vec4 blurred = sum / float(samples);
    result = mix(blurred, texture(history, uv), historyWeight);
}
)";

constexpr const char* kCopyShader = R"(#version 300 es
precision highp float;
in vec2 uv;
out vec4 result;
uniform sampler2D source;
void main() {
    result = texture(source, uv);
}
)";

}  // namespace

struct MotionBlur::Gpu {
    PostPass blur{kBlurShader};
    PostPass copy{kCopyShader};
    ColorBuffer frames[2];
    // Index of the buffer holding the last finished output; the other is free to be drawn into.
    int latest = 0;
};

MotionBlur::MotionBlur() = default;

// Copies the settings only. The copy starts without GPU objects or history and makes its own on
// its first `Apply`.
MotionBlur::MotionBlur(const MotionBlur& other)
    : PostEffect(other), shutterAngle(other.shutterAngle), samples(other.samples), frameBlending(other.frameBlending) {}

void MotionBlur::OnEnable() {
    // Frames from before a hide are not blended into the first one after it.
    haveHistory = false;
}

// Defined here because the unique pointer needs the complete `Gpu` type to delete it.
MotionBlur::~MotionBlur() = default;

void MotionBlur::Render(const PostEffectContext& context) {
    Apply({context.sourceColor, context.sourceDepth, context.sourceSize, context.destinationFramebuffer,
           context.destinationRect, context.projection * context.view, context.previousViewProjection,
           context.deltaTime});
}

void MotionBlur::Apply(const MotionBlurFrame& frame) {
    // Made on first use, so constructing or cloning the effect needs no GL context.
    if (!gpu) gpu = std::make_unique<Gpu>();
    const IVec2 size = frame.sourceSize;
    bool remade = gpu->frames[0].Ensure(size.x, size.y);
    // `Ensure` stands on the left of the `||` so that it runs even when the first buffer was
    // remade; the other way round, short-circuiting would skip the second.
    remade = gpu->frames[1].Ensure(size.x, size.y) || remade;
    MotionBlurPlan plan = PlanMotionBlur(shutterAngle, samples, frameBlending, haveHistory && !remade,
                                         frame.previousViewProjection, frame.viewProjection, frame.deltaTime);
    ColorBuffer& history = gpu->frames[gpu->latest];
    // Drawing goes to the buffer that is not being sampled, since GL leaves reading a texture
    // while rendering into it undefined.
    ColorBuffer& output = gpu->frames[1 - gpu->latest];
    glBindFramebuffer(GL_FRAMEBUFFER, output.FramebufferName());
    glViewport(0, 0, size.x, size.y);
    if (gpu->blur.Begin()) {
        gpu->blur.BindTexture(0, "source", frame.sourceColor);
        gpu->blur.BindTexture(1, "depth", frame.sourceDepth);
        gpu->blur.BindTexture(2, "history", history.TextureName());
        gpu->blur.SetInt("haveDepth", frame.sourceDepth != 0 ? 1 : 0);
        gpu->blur.SetFloat("assumedDepth", kAssumedDepth);
        gpu->blur.SetMat4("currentToPrevious", plan.currentToPrevious);
        gpu->blur.SetFloat("motionScale", plan.motionScale);
        gpu->blur.SetInt("samples", plan.samples);
        gpu->blur.SetFloat("historyWeight", plan.historyWeight);
        gpu->blur.Draw();
    }
    const glm::ivec4 rect = frame.destinationRect;
    glBindFramebuffer(GL_FRAMEBUFFER, frame.destinationFramebuffer);
    glViewport(rect.x, rect.y, rect.z, rect.w);
    if (gpu->copy.Begin()) {
        // Copies from the kept buffer because the next frame needs this output as its history.
        gpu->copy.BindTexture(0, "source", output.TextureName());
        gpu->copy.Draw();
    }
    gpu->latest = 1 - gpu->latest;
    haveHistory = true;
}

void MotionBlur::ReleaseGpu() {
    gpu.reset();
    // The new buffers made by a later `Apply` hold no earlier picture to blend.
    haveHistory = false;
}

}  // namespace Engine
