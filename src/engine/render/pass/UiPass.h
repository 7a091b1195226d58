#pragma once

#include "engine/render/UiDrawList.h"
#include "engine/render/gl/GlObject.h"
#include "engine/render/pass/FrameState.h"
#include "engine/render/pass/Programs.h"

namespace Engine::Pass {

/// Draws the interface's triangles: those in the world through a camera, the rest over the screen.
class UiPass {
public:
    /// Copies the frame's list to the GPU; call once a frame before drawing its batches.
    void Upload(const UiDrawList& list);
    /// Draws the uploaded batches with `inWorld` as given. `pixelScale` maps the interface's screen pixels to the
    /// framebuffer's (below 1 when the world is drawn at a reduced resolution).
    void Draw(const UiDrawList& list, bool inWorld, const Mat4& projection, float pixelScale, Programs& programs,
              uint32_t whiteTexture, Counters& counters);

private:
    Gl::VertexArray vertexArray;
    Gl::Buffer vertices;
    Gl::Buffer indices;
};

}  // namespace Engine::Pass
