// The first-person sway: the hand targets lag behind the look and drift back once it rests.
#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/math/Math.h"
#include "engine/scene/Object.h"
#include "kit/controller/Controller.h"
#include "kit/weapons/WeaponController.h"
#include "kit/weapons/WeaponPeers.h"
#include "kit/weapons/ik/WeaponPlacement.h"

namespace Halvorn::Brask::Scripts::WeaponsHelper {
namespace {

using CameraType = CharacterHelper::CameraType;

constexpr int kWeaponLayer = 1;
// The look rate is divided by base minus step times (setValue - 1), so a larger setting sways
// more. At 1 the divisors are 200 and 20000; at 11 they are 100 and 10000. The setting has to stay
// below 21, where both reach 0.
constexpr float kRotationBase = 200, kRotationStep = 10;
constexpr float kPositionBase = 20000, kPositionStep = 1000;
constexpr float kDirectionEpsilon = 1e-5f;
/// Frames of still look before the hands go back.
constexpr float kRestFrames = 5;
constexpr float kRotationLimit = 6, kRotationLimitPerWeight = 0.3f, kPositionLimit = 0.1f;
constexpr float kSwaySpeed = 10, kSwaySpeedPerWeight = 0.4f, kLeftSlowdown = 1.5f, kPositionSpeedShare = 0.5f;

// Brings an angle read as 0 to 360 into a range around zero, so 350 becomes -10 and 180 stays 180.
// Without this a small tilt below zero would look like almost a full turn.
float FoldAbove180(float angle) {
    return angle > 180 ? angle - 360 : angle;
}

// Limits each axis separately: around a centre of 2 with a limit of 6 the value stays between -4
// and 8.
Vec2 ClampAround(Vec2 value, Vec2 centre, float limit) {
    return {std::clamp(value.x, centre.x - limit, centre.x + limit),
            std::clamp(value.y, centre.y - limit, centre.y + limit)};
}

// The fraction is held to 0 through 1, so a long frame lands on the target instead of shooting
// past it.
Vec2 Toward(Vec2 current, Vec2 target, float fraction) {
    return current + (target - current) * std::clamp(fraction, 0.0f, 1.0f);
}

// In any other state of this layer CalculateHandPosition sends the hands back to their start pose.
bool InIdleWalkOrAttack(const WeaponController& w) {
    return w.LayerInState(kWeaponLayer, "Idle") || w.LayerInState(kWeaponLayer, "Walk") ||
           w.LayerInState(kWeaponLayer, "Attack");
}

bool InventoryOpen(const WeaponController& w) {
    const auto* inventory = w.Controller ? w.Controller->inventoryManager.Get() : nullptr;
    return inventory && inventory->ButtonFacts().inventoryIsOpened;
}

// Without a camera the look counts as still, so the hands drift back to rest.
Vec2 LookDelta(const WeaponController& w) {
    const WeaponCamera* camera = w.CameraPeer();
    return camera ? camera->LookDelta() : Vec2{0, 0};
}

// The pose is captured only while the weapon idles after a finished aim glide, so a passing pose
// is not taken for the resting one. The caller must have checked Controller.
bool CanCapture(const WeaponController& w) {
    const Controller& c = *w.Controller;
    return w.setHandsPositionsAim && !c.AdjustmentScene && !w.firstTake && c.TypeOfCamera == CameraType::FirstPerson &&
           w.LayerInState(kWeaponLayer, "Idle") && w.AnimBool("HasWeaponTaken") && w.AnimBool("CanWalkWithWeapon");
}

// Needs firstTake to be true where CanCapture needs it false, so sway cannot start from a pose
// that was never captured. An unfinished aim or wall glide, or a detected obstacle, blocks it
// because those drive the same targets.
bool CanSway(const WeaponController& w) {
    const Controller& c = *w.Controller;
    return w.canUseSmoothWeaponRotation && c.smoothHandsMovement && !c.AdjustmentScene && w.firstTake &&
           w.AnimBool("HasWeaponTaken") && !w.LayerInState(kWeaponLayer, "Take Weapon") && w.setHandsPositionsAim &&
           w.setHandsPositionsObjectDetection && !w.DetectObject && c.TypeOfCamera == CameraType::FirstPerson &&
           !(w.isShotgun && w.LayerInState(kWeaponLayer, "Attack"));
}

}  // namespace

void SmoothWeaponMovement(WeaponController& w) {
    if (w.isMultiplayerWeapon || !w.Controller) return;
    Object* right = w.IkObjects.RightObject.Get();
    Object* left = w.IkObjects.LeftObject.Get();
    if (!right || !left) return;
    if (CanCapture(w)) {
        // This call already sets firstTake. The left hand is still captured because CanCapture was
        // asked once, before either call.
        SetHand(w.RightHandPositions, right->transform, w.firstTake);
        SetHand(w.LeftHandPositions, left->transform, w.firstTake);
        return;
    }
    if (!CanSway(w)) return;
    const float weight = static_cast<float>(w.weaponWeight);
    // For a weight of 5 the limit is 6 + 1.5 = 7.5 degrees and the speed is 10 - 2 = 8. Heavier
    // weapons thus swing wider but follow more slowly, and the left hand follows at 8 / 1.5, about
    // 5.3.
    const float rotationLimit = kRotationLimit + kRotationLimitPerWeight * weight;
    const float speed = kSwaySpeed - kSwaySpeedPerWeight * weight;
    const float setValue = w.Controller->smoothHandsMovementValue;
    CalculateHandPosition(w.RightHandPositions, right->transform, w, rotationLimit, kPositionLimit, speed,
                          w.placeHandsToStartPositionTimeout, setValue);
    if (w.numberOfUsedHands == 1)
        CalculateHandPosition(w.LeftHandPositions, left->transform, w, rotationLimit, kPositionLimit,
                              speed / kLeftSlowdown, w.placeHandsToStartPositionTimeout, setValue);
}

void SetHand(IKHelper::HandsPositions& p, Transform& ikHandle, bool& firstTake) {
    const Vec3 angles = ikHandle.LocalEulerAngles();
    const Vec3 position = ikHandle.LocalPosition();
    p.startHandRotation = {FoldAbove180(angles.x), FoldAbove180(angles.y)};
    // The pair holds local y and z, in that order; the code that writes it back must use the same
    // order. Local x is not swayed.
    p.startHandPosition = {position.y, position.z};
    // Starting the current values at the captured ones avoids a jump on the first swayed frame.
    p.currentHandRotation = p.startHandRotation;
    p.currentHandPosition = p.startHandPosition;
    firstTake = true;
}

// Works from the pose SetHand stored: it picks a desired offset, limits it, eases the current
// values toward it and writes them to the target. Both hands pass the same timer.
void CalculateHandPosition(IKHelper::HandsPositions& p, Transform& ikHandle, const WeaponController& w,
                           float rotationLimit, float positionLimit, float speed, float& timer, float setValue) {
    const float dt = Time::DeltaTime();
    if (InventoryOpen(w) || !InIdleWalkOrAttack(w)) {
        p.desiredHandRotation = p.startHandRotation;
        p.desiredHandPosition = p.startHandPosition;
    } else if (const Vec2 m = LookDelta(w); Length(m) > 0) {
        const float l = Length(m);
        timer = 0;
        const Vec2 n = l > kDirectionEpsilon ? m / l : Vec2{0, 0};
        // Dividing by the frame time turns the look into a rate, so sway does not depend on the
        // frame rate. A look of 2 in 0.02 s gives 100, which at setting 1 means 0.5 degrees and
        // 0.005 units.
        const float rate = std::abs(l / dt);
        p.desiredHandRotation = p.startHandRotation + n / (kRotationBase - kRotationStep * (setValue - 1)) * rate;
        p.desiredHandPosition = p.startHandPosition + n / (kPositionBase - kPositionStep * (setValue - 1)) * rate;
    } else {
        // Until the timer passes the limit the last desired pose stays in force, so a brief pause
        // in the look does not pull the hands back.
        timer += dt;
        if (timer > kRestFrames * dt) {
            p.desiredHandPosition = p.startHandPosition;
            p.desiredHandRotation = p.startHandRotation;
        }
    }
    p.desiredHandRotation = {FoldAbove180(p.desiredHandRotation.x), FoldAbove180(p.desiredHandRotation.y)};
    p.desiredHandRotation = ClampAround(p.desiredHandRotation, p.startHandRotation, rotationLimit);
    // At speed 8 and a frame of 0.02 s the rotation covers 0.16 of the remaining way; the position
    // below covers half that, 0.08.
    p.currentHandRotation = Toward(p.currentHandRotation, p.desiredHandRotation, dt * speed);
    p.desiredHandPosition = ClampAround(p.desiredHandPosition, p.startHandPosition, positionLimit);
    p.currentHandPosition = Toward(p.currentHandPosition, p.desiredHandPosition, dt * speed * kPositionSpeedShare);
    // A zero frame time with look input gives no number; such a value never reaches the target.
    const Vec3 angles = ikHandle.LocalEulerAngles();
    if (!std::isnan(p.currentHandRotation.x) && !std::isnan(p.currentHandRotation.y) && !std::isnan(angles.z))
        ikHandle.SetLocalEulerAngles({p.currentHandRotation.x, p.currentHandRotation.y, angles.z});
    const Vec3 position = ikHandle.LocalPosition();
    if (!std::isnan(p.currentHandPosition.x) && !std::isnan(p.currentHandPosition.y) && !std::isnan(position.x))
        ikHandle.SetLocalPosition({position.x, p.currentHandPosition.x, p.currentHandPosition.y});
}

// Writes the stored current values at once, with no easing or limit, so they must have been filled
// by SetHand or CalculateHandPosition. Local x and the z angle are kept.
void SmoothHandMovement(const IKHelper::HandsPositions& p, Transform& ikHandle) {
    const Vec3 angles = ikHandle.LocalEulerAngles();
    const Vec3 position = ikHandle.LocalPosition();
    ikHandle.SetLocalEulerAngles({p.currentHandRotation.x, p.currentHandRotation.y, angles.z});
    ikHandle.SetLocalPosition({position.x, p.currentHandPosition.x, p.currentHandPosition.y});
}

}  // namespace Halvorn::Brask::Scripts::WeaponsHelper
