#include "engine/render/effects/MotionBlur.h"
#include "engine/render/effects/PostPass.h"

namespace Engine {

namespace {

/// Where no depth texture is given, points are taken to lie this deep (window depth), near the far plane, so
/// turning the camera still blurs.
constexpr float kAssumedDepth = 0.999f;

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
    int latest = 0;
};

MotionBlur::MotionBlur() = default;

MotionBlur::MotionBlur(const MotionBlur& other)
    : Component(other),
      PostEffect(other),
      shutterAngle(other.shutterAngle),
      samples(other.samples),
      frameBlending(other.frameBlending) {}

void MotionBlur::OnEnable() {
    // Frames from before a hide are not blended into the first one after it.
    havePrevious = false;
}

MotionBlur::~MotionBlur() = default;

void MotionBlur::Render(const PostEffectFrame& frame) {
    if (!gpu) gpu = std::make_unique<Gpu>();
    bool remade = gpu->frames[0].Ensure(frame.width, frame.height);
    remade = gpu->frames[1].Ensure(frame.width, frame.height) || remade;
    MotionBlurPlan plan = PlanMotionBlur(shutterAngle, samples, frameBlending, havePrevious && !remade,
                                         previousViewProjection, frame.viewProjection, frame.deltaTime);
    ColorBuffer& history = gpu->frames[gpu->latest];
    ColorBuffer& output = gpu->frames[1 - gpu->latest];
    if (!gpu->blur.Begin(output.FramebufferName(), frame.width, frame.height)) return;
    gpu->blur.BindTexture(0, "source", frame.sourceTexture);
    gpu->blur.BindTexture(1, "depth", frame.depthTexture);
    gpu->blur.BindTexture(2, "history", history.TextureName());
    gpu->blur.SetInt("haveDepth", frame.depthTexture != 0 ? 1 : 0);
    gpu->blur.SetFloat("assumedDepth", kAssumedDepth);
    gpu->blur.SetMat4("currentToPrevious", plan.currentToPrevious);
    gpu->blur.SetFloat("motionScale", plan.motionScale);
    gpu->blur.SetInt("samples", plan.samples);
    gpu->blur.SetFloat("historyWeight", plan.historyWeight);
    gpu->blur.Draw();
    if (gpu->copy.Begin(frame.targetFramebuffer, frame.width, frame.height)) {
        gpu->copy.BindTexture(0, "source", output.TextureName());
        gpu->copy.Draw();
    }
    gpu->latest = 1 - gpu->latest;
    previousViewProjection = frame.viewProjection;
    havePrevious = true;
}

void MotionBlur::ReleaseGpu() {
    gpu.reset();
    havePrevious = false;
}

}  // namespace Engine
