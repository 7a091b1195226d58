#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/Vector.h"

namespace Engine {

class Object;

/// One camera's picture as the renderer hands it to a post effect. GL object names; 0 means none.
struct PostEffectFrame {
    /// The camera's colour, RGBA, `width` x `height`, sampled with linear filtering and clamped edges.
    uint32_t sourceTexture = 0;
    /// The camera's depth as a sampleable texture (window depth in [0, 1]), or 0 when the target has none.
    uint32_t depthTexture = 0;
    /// Where the result goes: an off-screen buffer of the same size, or 0 for the window.
    uint32_t targetFramebuffer = 0;
    int width = 0;
    int height = 0;
    /// The camera's projection times view for this frame, as used to draw `sourceTexture`.
    Mat4 viewProjection{1};
    /// Unscaled seconds since the previous frame, so that effects keep working at time scale 0.
    float deltaTime = 0;
};

/// A full-screen pass on a camera's picture: contrast and brightness, motion blur. Post effects are components on
/// the camera's object; the renderer draws the camera into an off-screen colour buffer, then calls `Render` on each
/// of `On(cameraObject)` in turn, feeding each the previous one's output, the last writing to the final target.
///
/// GL contract: `Render` runs with the renderer's GLES 3 context current. It sets its own viewport, program, vertex
/// array, textures (units 0 to 3) and framebuffer; it leaves depth test, blending, culling and scissor disabled,
/// and program, vertex array and texture bindings at 0. GPU objects are made on first use and freed by
/// `ReleaseGpu`, which the renderer calls with the context current before the context goes away (the destructor
/// frees them too when a context is still current).
class PostEffect {
public:
    virtual ~PostEffect() = default;

    /// Effects run in rising order; equal orders keep component order.
    virtual int Order() const { return 0; }
    /// False when the effect would leave the picture unchanged at its settings; the renderer then skips it.
    virtual bool WantsRender() const = 0;
    /// Draws `frame.sourceTexture` through the effect into `frame.targetFramebuffer`.
    virtual void Render(const PostEffectFrame& frame) = 0;
    virtual void ReleaseGpu() {}

    /// The live post effects of a camera's object that want to render, in running order.
    static std::vector<PostEffect*> On(const Object& camera);
};

}  // namespace Engine
