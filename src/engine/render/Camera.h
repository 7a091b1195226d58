#pragma once

#include <memory>
#include <vector>

#include "engine/math/Color.h"
#include "engine/render/CameraMath.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

namespace Engine {

class Texture;

/// A view of the world from its object's place, looking along the object's forward axis. All of its geometry works
/// without a renderer, so the game's rules can ask what a camera sees in runs that draw nothing. Cameras draw by
/// rising `depth`; those with a target texture draw before those on the screen.
class Camera : public Copyable<Camera> {
public:
    enum class Clear : uint8_t { Sky, SolidColor, DepthOnly, Nothing };

    float fieldOfView = 60;  ///< Vertical, degrees.
    float nearClip = 0.3f;
    float farClip = 1000;
    Clear clear = Clear::Sky;
    Color background{0.19f, 0.3f, 0.47f, 1};  ///< For `Clear::SolidColor`.
    uint32_t cullingMask = Layers::kEverything;
    float depth = 0;
    /// The part of the target drawn into, as fractions (x, y, width, height) from the lower left corner.
    Vec4 viewport{0, 0, 1, 1};
    /// Draws into this render target in place of the screen (scopes, minimaps).
    std::shared_ptr<Texture> targetTexture;
    bool orthographic = false;
    float orthographicSize = 5;  ///< Half the visible height in metres.

    Camera() = default;
    Camera(const Camera&) = default;
    ~Camera() override;

    /// The size of the target (the screen or `targetTexture`) in pixels.
    IVec2 TargetSize() const;
    PixelRect PixelViewport() const;
    float Aspect() const;
    Projection GetProjection() const;
    Mat4 ViewMatrix() const;
    Mat4 ProjectionMatrix() const;
    Mat4 ViewProjection() const { return ProjectionMatrix() * ViewMatrix(); }

    /// Pixels from the lower left corner of the target, z the distance in front of the camera.
    Vec3 WorldToScreenPoint(Vec3 world) const;
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    Ray ScreenPointToRay(Vec2 screen) const;
    /// Viewport points run from (0, 0) at the lower left to (1, 1); z is the distance in front of the camera.
    Vec3 WorldToViewportPoint(Vec3 world) const;
    Vec3 ViewportToWorldPoint(Vec3 viewportPoint) const;
    /// Whether a box in the world lies at least partly inside the view.
    bool IsVisible(const Bounds& worldBounds) const;

    /// Whether any live camera drawing to the screen or a texture has the box in view.
    static bool SeenByAny(const Bounds& worldBounds);
    /// The first live camera tagged "MainCamera", else the first live camera; null when there is none.
    static Camera* Main();
    /// Live cameras in the order they were enabled.
    static const std::vector<Camera*>& All();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Engine
