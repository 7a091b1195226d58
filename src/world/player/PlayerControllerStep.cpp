// The twin-stick physics step: the camera's heading, the turn toward the aim with its fire, the look pad's orbit,
// and the walk with its blend values.
#include <algorithm>
#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/math/Math.h"
#include "world/player/OrbitalFollow.h"
#include "world/player/Player.h"
#include "world/player/PlayerController.h"

namespace Wavebreak {

bool PlayerController::FacesAim(const Quat& hero, const Quat& target) {
    // A quaternion and its negative are the same turn, hence the absolute value. A dot of 0.999999
    // is about 0.16 degrees apart, well inside the firing angle.
    return Angle(hero, target) < kFireDegrees || std::abs(Dot(hero, target)) > kSameRotationDot;
}

void PlayerController::OnFixedUpdate() {
    const float step = Time::DeltaTime();
    // Must precede MoveDirection, which reads the forward way of the object turned here.
    KeepCameraHeading();
    // Both right-hand pads can be held if the aim stick was taken first; the aim then wins and the
    // look waits until it is released.
    if (touchRightAnalog)
        TurnAndFire(step);
    else if (touchLook)
        Look();
    const Vec3 direction = MoveDirection();
    BlendWalk(direction, step);
    Walk(direction, step);
}

Transform* PlayerController::CameraTransform() const {
    return camLook ? &camLook->transform : nullptr;
}

void PlayerController::KeepCameraHeading() {
    const Transform* camera = CameraTransform();
    if (!camera || !cameraForward) return;
    Quat heading = camera->Rotation();
    heading.x = 0;
    heading.z = 0;
    // Keeping only w and y leaves a pure turn about the vertical. When both are near zero there is
    // nothing to normalize, so the previous heading stays.
    if (Dot(heading, heading) <= kShortest) return;
    cameraForward->transform.SetRotation(Normalized(heading));
}

void PlayerController::TurnAndFire(float step) {
    Object* hero = player.Get();
    if (!hero) return;
    // Up on the stick is 0 degrees and right is 90, so a base yaw of 30 with the stick to the
    // right aims at 120. A centred stick gives 0, the base yaw itself.
    const float angle = std::atan2(rightInputVectorAnalog.x, rightInputVectorAnalog.z) * kRadToDeg;
    const Quat target = AngleAxis(baseRotation.y + angle, kUp);
    // With a 0.02 s step this covers a tenth of the remaining angle: 90 degrees off becomes 81,
    // then 72.9, and drops under 3 after 33 steps.
    const Quat turned = Slerp(hero->transform.Rotation(), target, kTurnRate * step);
    hero->transform.SetRotation(turned);
    if (!FacesAim(turned, target)) return;
    if (Player* shooter = hero->Get<Player>()) shooter->Fire();
}

void PlayerController::Look() {
    // The heading is set, not accumulated: base yaw 30 and input 0.5 give 120 however long the
    // finger rests.
    if (OrbitalFollow* follow = orbit.Get())
        follow->horizontalAxisValue = inputVectorLook.x * kLookDegrees + baseRotation.y;
}

Vec3 PlayerController::MoveDirection() const {
    const Transform* camera = CameraTransform();
    if (!camera || !cameraForward) return Vec3{0};
    return cameraForward->transform.Forward() * leftInputVectorAnalog.z + camera->Right() * leftInputVectorAnalog.x;
}

void PlayerController::BlendWalk(Vec3 direction, float step) {
    Animator* walk = animator.Get();
    if (!walk || !player) return;
    if (leftInputVectorAnalog.z == 0 && leftInputVectorAnalog.x == 0) {
        const float t = std::clamp(kBlendRestRate * step, 0.0f, 1.0f);
        walk->SetFloat("Vertical", Lerp(walk->GetFloat("Vertical"), 0.0f, t));
        walk->SetFloat("Horizontal", Lerp(walk->GetFloat("Horizontal"), 0.0f, t));
        return;
    }
    // The blend follows the hero's own axes: walking up the screen while turned 90 degrees to the
    // right gives Horizontal -1 and Vertical 0, a step to the left.
    const Vec3 own = player->transform.InverseTransformDirection(direction);
    walk->SetFloat("Vertical", own.z);
    walk->SetFloat("Horizontal", own.x);
}

void PlayerController::Walk(Vec3 direction, float step) {
    Object* hero = player.Get();
    if (!hero) return;
    // Only longer directions are cut, so a half-pushed stick still walks at half speed.
    if (Length(direction) > 1) direction = Normalized(direction);
    hero->transform.SetPosition(hero->transform.Position() + direction * speed * step);
}

}  // namespace Wavebreak
