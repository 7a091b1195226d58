#pragma once

#include <memory>

#include "engine/render/PostEffect.h"

namespace Engine {

class PostPass;
class ColorBuffer;

/// What one frame of motion blur does, worked out on the CPU.
struct MotionBlurPlan {
    /// Takes a point of this frame's clip space (window x, y, depth mapped to [-1, 1]) to the previous frame's.
    Mat4 currentToPrevious{1};
    /// Share of the motion since the previous frame that the blur spans: the shutter angle over 360.
    float motionScale = 0;
    /// Taps along the motion, at least 1.
    int samples = 1;
    /// Weight of the previous output blended into this one, in [0, 1).
    float historyWeight = 0;
};

inline constexpr float kFullShutter = 360;
inline constexpr int kMostBlurSamples = 32;
/// The history weight at full frame blending and 60 frames a second; other frame rates keep its fade per second.
inline constexpr float kHistoryWeightAt60 = 0.6f;

/// The plan for a frame `deltaTime` unscaled seconds after the previous one. Without a previous frame
/// (`havePrevious` false) the blur spans nothing and no history is blended.
MotionBlurPlan PlanMotionBlur(float shutterAngle, int samples, float frameBlending, bool havePrevious,
                              const Mat4& previousViewProjection, const Mat4& viewProjection, float deltaTime);

/// One camera picture for the blur: GL names, 0 for none.
struct MotionBlurFrame {
    uint32_t sourceColor = 0;
    /// Window depth in [0, 1]; without it points are taken to lie near the far plane.
    uint32_t sourceDepth = 0;
    IVec2 sourceSize{0, 0};
    /// Where the result goes, and the viewport there.
    uint32_t destinationFramebuffer = 0;
    glm::ivec4 destinationRect{0, 0, 0, 0};
    Mat4 viewProjection{1};
    Mat4 previousViewProjection{1};
    /// Unscaled seconds since the previous picture.
    float deltaTime = 0;
};

/// A camera blur from the camera's own motion, reprojected through depth, plus blending with the previous
/// frames: the flash grenade's daze. With zero shutter angle and zero frame blending it passes the picture on.
class MotionBlur : public PostEffect {
public:
    /// Degrees, 0 to 360: how much of the time between frames the blur covers.
    float shutterAngle = kFullShutter;
    int samples = 10;
    /// 0 to 1: how strongly earlier frames linger.
    float frameBlending = 1;

    MotionBlur();
    MotionBlur(const MotionBlur& other);
    ~MotionBlur() override;
    std::unique_ptr<Component> Clone() const override { return std::make_unique<MotionBlur>(*this); }

    void Render(const PostEffectContext& context) override;
    /// Blurs the picture into the destination; leaves the destination bound with its viewport.
    void Apply(const MotionBlurFrame& frame);
    /// Frees the shaders and the kept frames; call with the GL context current.
    void ReleaseGpu();

protected:
    void OnEnable() override;

private:
    struct Gpu;
    std::unique_ptr<Gpu> gpu;
    bool haveHistory = false;
};

}  // namespace Engine
