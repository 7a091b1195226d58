#pragma once

#include <memory>

#include "engine/math/Color.h"
#include "engine/render/PostEffect.h"

namespace Engine {

class PostPass;

/// The colour change the screen-effects setting makes, as the shader does it: contrast scales each channel about
/// mid grey, then brightness multiplies it; the result is clamped to [0, 1] and alpha kept.
Color AdjustContrastBrightness(Color color, float contrast, float brightness);

/// The screen-effects setting on a camera: contrast and brightness, both 1 for an unchanged picture.
class ContrastBrightness : public PostEffect {
public:
    float contrast = 1;
    float brightness = 1;

    ContrastBrightness();
    ContrastBrightness(const ContrastBrightness& other);
    ~ContrastBrightness() override;
    std::unique_ptr<Component> Clone() const override { return std::make_unique<ContrastBrightness>(*this); }

    void Render(const PostEffectContext& context) override { Apply(context.sourceColor); }
    /// Draws `sourceTexture` adjusted into the bound framebuffer and viewport.
    void Apply(uint32_t sourceTexture);
    /// Frees the shader; call with the GL context current.
    void ReleaseGpu();

private:
    std::unique_ptr<PostPass> pass;
};

}  // namespace Engine
