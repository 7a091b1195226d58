#include "world/player/OrbitalFollow.h"

#include "engine/math/Math.h"
#include "engine/render/Camera.h"

namespace Wavebreak {

Vec3 OrbitalFollow::CameraPosition(Vec3 pivot) const {
    return pivot + AngleAxis(horizontalAxisValue, kUp) * Vec3{shoulder, height, -distance};
}

Vec3 OrbitalFollow::LookPoint(Vec3 pivot) const {
    return pivot + AngleAxis(horizontalAxisValue, kUp) * Vec3{shoulder, lookHeight, 0};
}

void OrbitalFollow::OnLateUpdate() {
    Camera* camera = Camera::Main();
    if (!camera || !target) return;
    const Vec3 pivot = target->transform.Position();
    Transform& view = camera->GetTransform();
    view.SetPosition(CameraPosition(pivot));
    view.LookAt(LookPoint(pivot));
}

}  // namespace Wavebreak
