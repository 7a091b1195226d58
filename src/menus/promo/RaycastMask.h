#pragma once

#include "engine/ui/Edges.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"
#include "platform/Namespace.h"

namespace Engine {
class Camera;
class Image;
}  // namespace Engine

namespace Wavebreak {

/// Lets taps through the transparent parts of the picture on its object: a tap counts only where the sprite's texel
/// under it has some alpha. A picture whose pixels cannot be read on the CPU ends the mask, which then takes itself
/// off the object.
class RaycastMask : public Component, public HitFilter {
public:
    Ref<Image> _image;
    /// The picture's sprite at the last test.
    Sprite _sprite;

    /// Whether a tap at the screen point hits the picture. The camera is the canvas's, unused by screen canvases.
    bool IsRaycastLocationValid(Vec2 screenPoint, const Camera* camera);

    /// The texel under `position`, a point of a `rectSize` rectangle counted from its lower-left corner, on a
    /// picture of `textureSize` texels; a sliced picture keeps its borders 1:1 and stretches only its middle. The
    /// result is rounded down and clamped into the picture.
    static Vec2 TexelAt(Vec2 position, Vec2 rectSize, Vec2 textureSize, const Edges& borders, bool sliced);

private:
    void OnStart() override;
    bool AcceptsHit(Vec2 screenPoint) override { return IsRaycastLocationValid(screenPoint, nullptr); }
};

}  // namespace Wavebreak
