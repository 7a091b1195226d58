#pragma once

#include "engine/math/Vector.h"
#include "engine/render/gl/GlObject.h"

namespace Engine::Pass {

/// An off-screen picture with colour and depth textures, for drawing the world at a reduced size or for post
/// effects to read.
class FrameTarget {
public:
    /// Makes or remakes the target at that size; nothing when it already is.
    void Ensure(int width, int height);
    void Bind() const;
    uint32_t Framebuffer() const { return framebuffer.Id(); }
    uint32_t Color() const { return color.Id(); }
    uint32_t Depth() const { return depth.Id(); }
    IVec2 Size() const { return size; }

private:
    Gl::Framebuffer framebuffer;
    Gl::TextureObject color;
    Gl::TextureObject depth;
    IVec2 size{0, 0};
};

}  // namespace Engine::Pass
