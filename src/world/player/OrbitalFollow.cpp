/*
 * Late in the frame the target's position and vertical scale give a standing point and a look
 * point at one shared yaw, and both go to the main camera.
 */
#include "world/player/OrbitalFollow.h"

#include "engine/math/Math.h"
#include "engine/render/Camera.h"

namespace Wavebreak {

Vec3 OrbitalFollow::CameraPosition(Vec3 pivot, float scale) const {
    return pivot + AngleAxis(horizontalAxisValue, kUp) * (Vec3{shoulder, height, -distance} * scale);
}

Vec3 OrbitalFollow::LookPoint(Vec3 pivot, float scale) const {
    return pivot + AngleAxis(horizontalAxisValue, kUp) * (Vec3{shoulder, lookHeight, 0} * scale);
}

void OrbitalFollow::OnLateUpdate() {
    Camera* camera = Camera::Main();
    if (!camera || !target) return;
    const Vec3 pivot = target->transform.Position();
    const float scale = target->transform.LocalScale().y;
    Transform& view = camera->GetTransform();
    view.SetPosition(CameraPosition(pivot, scale));
    // LookAt turns the camera from where it stands, so the position has to be set first.
    view.LookAt(LookPoint(pivot, scale));
}

}  // namespace Wavebreak
