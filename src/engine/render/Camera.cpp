/*
 * Answers where things fall in a camera's picture, using only its settings, its transform and the
 * size of its target. The conversions build view and projection matrices afresh on each call and
 * hand them to the functions in CameraMath, so no cached state can go stale. A shared list of raw
 * pointers holds the enabled cameras; enabling adds to it, and disabling or destruction takes
 * away.
 */
#include "engine/render/Camera.h"

#include <algorithm>

#include "engine/render/Screen.h"
#include "engine/render/Texture.h"

namespace Engine {

namespace {

constexpr std::string_view kMainCameraTag = "MainCamera";

std::vector<Camera*>& Registry() {
    static std::vector<Camera*> all;
    return all;
}

/// Takes the camera off the list, when it is switched off or destroyed.
void Forget(const Camera* camera) {
    auto& all = Registry();
    all.erase(std::remove(all.begin(), all.end(), camera), all.end());
}

// With a one by one rectangle the pixel functions return fractions of the viewport. The projection
// still takes its aspect from the real pixel size.
PixelRect UnitViewport() {
    return {0, 0, 1, 1};
}

}  // namespace

IVec2 Camera::TargetSize() const {
    if (targetTexture) return {targetTexture->Width(), targetTexture->Height()};
    return {Screen::Width(), Screen::Height()};
}

PixelRect Camera::PixelViewport() const {
    const Vec2 size(TargetSize());
    // A viewport of (0.5, 0, 0.5, 1) on a 1920 by 1080 target gives x 960, width 960 and height
    // 1080. The floor of one pixel keeps Aspect from dividing by zero when the target has no
    // height.
    return {viewport.x * size.x, viewport.y * size.y, std::max(viewport.z * size.x, 1.0f),
            std::max(viewport.w * size.y, 1.0f)};
}

float Camera::Aspect() const {
    const PixelRect rect = PixelViewport();
    return rect.width / rect.height;
}

Projection Camera::GetProjection() const {
    return {fieldOfView, nearClip, farClip, Aspect(), orthographic, orthographicSize};
}

Mat4 Camera::ViewMatrix() const {
    const Transform& t = GetTransform();
    // The transform's scale is left out, so scaling the object does not distort the view.
    return Engine::ViewMatrix(t.Position(), t.Rotation());
}

Mat4 Camera::ProjectionMatrix() const {
    return Engine::ProjectionMatrix(GetProjection());
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    return WorldToScreen(ViewMatrix(), ProjectionMatrix(), PixelViewport(), world);
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
    return ScreenToWorld(ViewMatrix(), ProjectionMatrix(), PixelViewport(), screen);
}

Ray Camera::ScreenPointToRay(Vec2 screen) const {
    return ScreenToRay(ViewMatrix(), ProjectionMatrix(), PixelViewport(), screen);
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
    return WorldToScreen(ViewMatrix(), ProjectionMatrix(), UnitViewport(), world);
}

Vec3 Camera::ViewportToWorldPoint(Vec3 viewportPoint) const {
    return ScreenToWorld(ViewMatrix(), ProjectionMatrix(), UnitViewport(), viewportPoint);
}

bool Camera::IsVisible(const Bounds& worldBounds) const {
    return Frustum::FromMatrix(ViewProjection()).Intersects(worldBounds);
}

bool Camera::SeenByAny(const Bounds& worldBounds) {
    for (const Camera* camera : Registry())
        if (camera->IsVisible(worldBounds)) return true;
    return false;
}

Camera* Camera::Main() {
    const auto& all = Registry();
    // The list runs in order of enabling, so the earliest enabled of several tagged cameras wins.
    // Switching a camera off and on moves it to the end.
    for (Camera* camera : all)
        if (camera->Owner().CompareTag(kMainCameraTag)) return camera;
    return all.empty() ? nullptr : all.front();
}

const std::vector<Camera*>& Camera::All() {
    // This is the live list, not a copy: enabling or disabling a camera while looping over it
    // invalidates the loop.
    return Registry();
}

Camera::~Camera() {
    Forget(this);
}

void Camera::OnEnable() {
    auto& all = Registry();
    if (std::find(all.begin(), all.end(), this) == all.end()) all.push_back(this);
}

void Camera::OnDisable() {
    Forget(this);
}

}  // namespace Engine
