/*
 * Computes where the camera should stand and how far the view toward that place is clear. Both
 * CalculatePosition overloads choose a point on the character's vertical axis and let Behind step
 * back from it along the look, without keeping state. CheckCameraPoints first restores the
 * renderers hidden earlier, then casts several lines and reports the shortest hit.
 */
#include "kit/camera/CameraPlacement.h"

#include <array>

#include "engine/math/Math.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Object.h"
#include "kit/Helper.h"
#include "kit/controller/Controller.h"

namespace Halvorn::Brask::Scripts::CharacterHelper {
namespace {

/// Top-down cameras stand this far above the height they are given.
constexpr float kTopDownLift = 2;

// A character without a head object falls back to the height passed in.
float HeadHeight(const Controller& controller, float fallback) {
    const Object* head = controller.BodyObjects.Head.Get();
    return head ? head->transform.Position().y : fallback;
}

Vec3 Behind(Vec3 point, float pitch, float yaw, float distance) {
    return point + Euler(pitch, yaw, 0) * Vec3{0, 0, -distance};
}

/// The distance of the line's hit, or `kNoOcclusion`.
float LineHit(Vec3 start, Vec3 end) {
    RaycastHit hit;
    if (!Physics::Linecast(start, end, hit, uint32_t(Helper::LayerMask()))) return kNoOcclusion;
    return hit.distance;
}

void SwitchRenderersBackOn(std::vector<Ref<Object>>& disabledObjects) {
    // Entries whose object or renderer is gone are passed over, and the list is emptied
    // regardless.
    for (Ref<Object>& hidden : disabledObjects)
        if (Object* object = hidden.Get())
            if (auto* renderer = object->Get<MeshRenderer>()) renderer->SetEnabled(true);
    disabledObjects.clear();
}

}  // namespace

Vec3 CalculatePosition(float pitch, float yaw, float distance, const Controller& controller, float height,
                       bool isJump) {
    const Vec3 at = controller.GetTransform().Position();
    const float h = isJump ? HeadHeight(controller, height) : height;
    return Behind({at.x, h, at.z}, pitch, yaw, distance);
}

Vec3 CalculatePosition(float yaw, float distance, const Controller& controller, float topDownAngle, float height,
                       std::string_view type) {
    const Vec3 at = controller.GetTransform().Position();
    const bool body = type == "body";
    return Behind({at.x, body ? 0 : height + kTopDownLift, at.z}, body ? 0 : topDownAngle, yaw, distance);
}

float CheckCameraPoints(Vec3 start, Vec3 end, std::vector<Ref<Object>>& disabledObjects, const Transform& view,
                        const Camera& camera) {
    const Helper::ClipPlanePoints corners = Helper::NearPoints(end, camera);
    SwitchRenderersBackOn(disabledObjects);
    float nearest = kNoOcclusion;
    for (Vec3 corner : std::array{corners.UpperLeft, corners.UpperRight, corners.LowerLeft, corners.LowerRight}) {
        const float hit = LineHit(start, corner);
        // A miss is -1, lower than any real distance, so it is tested separately or it would win
        // as the nearest. Results of 4, -1 and 3 give 3.
        if (hit != kNoOcclusion && (nearest == kNoOcclusion || hit < nearest)) nearest = hit;
    }
    // Reaching one near distance further back also catches a surface just behind the camera, which
    // the corner lines stop short of.
    const float behind = LineHit(start, end - view.Forward() * camera.nearClip);
    if (behind != kNoOcclusion && (nearest == kNoOcclusion || nearest >= behind)) return behind;
    return nearest;
}

}  // namespace Halvorn::Brask::Scripts::CharacterHelper
