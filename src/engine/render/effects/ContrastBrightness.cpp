/*
 * Adjusts contrast and brightness in a full-picture shader pass, with the same formula on the CPU
 * for single colours. `Apply` creates the pass on first use and sets its inputs from the public
 * fields at each draw, so changes show at the next one.
 */
#include "engine/render/effects/ContrastBrightness.h"

#include "engine/math/Math.h"
#include "engine/render/effects/PostPass.h"

namespace Engine {

namespace {

constexpr float kMidGrey = 0.5f;

// Keep in step with AdjustContrastBrightness.
constexpr const char* kFragmentShader = R"(#version 300 es
precision highp float;
in vec2 uv;
out vec4 result;
uniform sampler2D source;
uniform float contrast;
uniform float brightness;
void main() {
    vec4 color = texture(source, uv);
    vec3 adjusted = ((color.rgb - 0.5) * contrast + 0.5) * brightness;
    result = vec4(clamp(adjusted, 0.0, 1.0), color.a);
}
)";

// Clamps only at the end: 0.9 with contrast 2 and brightness 0.5 goes to 1.3, then 0.65, where an
// earlier clamp would give 0.5.
float Channel(float value, float contrast, float brightness) {
    return Clamp01(((value - kMidGrey) * contrast + kMidGrey) * brightness);
}

}  // namespace

Color AdjustContrastBrightness(Color color, float contrast, float brightness) {
    return {Channel(color.r, contrast, brightness), Channel(color.g, contrast, brightness),
            Channel(color.b, contrast, brightness), color.a};
}

ContrastBrightness::ContrastBrightness() = default;

// `pass` is left null, so a clone makes its own and shares no GPU state.
ContrastBrightness::ContrastBrightness(const ContrastBrightness& other)
    : PostEffect(other), contrast(other.contrast), brightness(other.brightness) {}

// Defined here because the header only declares `PostPass`, and `unique_ptr` needs the full type
// to delete it.
ContrastBrightness::~ContrastBrightness() = default;

void ContrastBrightness::Apply(uint32_t sourceTexture) {
    if (!pass) pass = std::make_unique<PostPass>(kFragmentShader);
    if (!pass->Begin()) return;
    pass->BindTexture(0, "source", sourceTexture);
    pass->SetFloat("contrast", contrast);
    pass->SetFloat("brightness", brightness);
    pass->Draw();
}

void ContrastBrightness::ReleaseGpu() {
    if (pass) pass->Release();
}

}  // namespace Engine
