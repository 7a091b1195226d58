#pragma once

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace Engine {

class Renderer;

/// What a post effect reads and writes. GL names are plain numbers so that this header needs no GL header; the
/// effect's own .cpp includes GLES3 and draws with them.
struct PostEffectContext {
    Renderer& renderer;
    /// The camera's picture so far: colour (RGBA8, linear filtering) and depth (24 bits, nearest) textures.
    uint32_t sourceColor = 0;
    uint32_t sourceDepth = 0;
    IVec2 sourceSize{0, 0};
    /// Already bound, with the viewport set to `destinationRect` (x, y, width, height in pixels).
    uint32_t destinationFramebuffer = 0;
    glm::ivec4 destinationRect{0, 0, 0, 0};
    Mat4 view{1};
    Mat4 projection{1};
    /// The camera's view-projection in its previous drawn frame (the current one on its first).
    Mat4 previousViewProjection{1};
    float nearClip = 0.3f;
    float farClip = 1000;
    float deltaTime = 0;  ///< Unscaled seconds since the previous drawn frame.
};

/// A full-screen pass over a camera's picture, as a component beside its `Camera`. While one is live the camera
/// draws off-screen; then every live effect on the camera's object runs in component order, each reading the
/// previous result and writing the whole destination. The last one writes to the camera's real target.
/// `Renderer::DrawFullScreen` and `Renderer::Blit` do the usual drawing.
class PostEffect : public Component {
public:
    virtual void Render(const PostEffectContext& context) = 0;
};

}  // namespace Engine
