// Standing, jumping and falling: the ground tests of the frame, the jump's rise and the fall speed.
#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Object.h"
#include "kit/Helper.h"
#include "kit/controller/Controller.h"
#include "kit/controller/GroundTests.h"
#include "kit/weapons/WeaponController.h"
#include "services/profile/PlayerUpdate.h"

namespace Halvorn::Brask::Scripts {
namespace {

using CameraType = CharacterHelper::CameraType;

// kMeasureDelay is in seconds and the rest are world units. kFallBand is how far the ground ahead
// may differ from defaultHeight, and kRiseDone is how near the jump target counts as reached.
constexpr float kMeasureDelay = 0.1f, kHeightProbe = 100, kAheadProbe = 10, kFallBand = 2, kRiseDone = 0.1f;

}  // namespace

int Controller::SelectedSkin() const {
    return Wavebreak::PlayerUpdate::SelectedSkin();
}

// Measures the standing heights of hips and head by casting down from each bone after a short
// wait. A ray that misses leaves its field as it was. headHeight later bounds the jump under a
// ceiling and sets the origin of the obstacle ray.
Routine Controller::SetDefaultHeight() {
    co_await WaitForSeconds{kMeasureDelay};
    const uint32_t mask = uint32_t(Helper::LayerMask());
    RaycastHit hit;
    if (BodyObjects.Hips &&
        Physics::Raycast(BodyObjects.Hips->transform.Position(), {0, -1, 0}, hit, kHeightProbe, mask))
        defaultHeight = hit.distance;
    if (BodyObjects.Head &&
        Physics::Raycast(BodyObjects.Head->transform.Position(), {0, -1, 0}, hit, kHeightProbe, mask))
        headHeight = hit.distance;
}

// Runs two separate tests: the capsule's own ground test sets OnFloor and ends a jump, while a ray
// one unit in front of the hips sets OnFloorForward. A defaultHeight of -1 switches both off,
// because the second has nothing to compare against.
void Controller::HeightDetection() {
    if (defaultHeight == -1 || !characterController) return;
    const bool onFloor = CharacterHelper::CheckIfGrounded(GetTransform(), *characterController, Helper::LayerMask(),
                                                          ControllerRules::IsTitan(SelectedSkin()));
    SetFlag("OnFloor", onFloor);
    // While flyingUp is set the ground test may still report floor just after takeoff, so landing
    // waits until the rise is over.
    if (onFloor && Flag("Jump") && !flyingUp) Land();
    Object* hips = BodyObjects.Hips.Get();
    if (!hips) return;
    RaycastHit hit;
    const Vec3 start = hips->transform.Position() + GetTransform().Forward();
    if (!Physics::Raycast(start, {0, -1, 0}, hit, kAheadProbe, uint32_t(Helper::LayerMask()))) {
        SetFlag("OnFloorForward", false);
    } else if (std::abs(defaultHeight - hit.distance) > kFallBand) {
        // FallingHeight is written only on the change from floor to no floor, so it keeps the drop
        // first seen at the edge. With defaultHeight 1, a hit at 3.5 differs by 2.5, more than the
        // band of 2, and stores 3.5; a hit at 2.5 still counts as floor.
        if (Flag("OnFloorForward")) SetFloat("FallingHeight", hit.distance);
        SetFlag("OnFloorForward", false);
    } else {
        SetFlag("OnFloorForward", true);
    }
}

void Controller::Land() {
    isJump = flyingUp = false;
    SmoothIKSwitch = 1;
    SetFlag("Jump", false);
    // The earlier timer is stopped first, so two landings in quick succession leave one routine
    // running, and none if the active weapon does not aim while jumping.
    StopRoutine(setHandsAfterJumpTimeout);
    if (const WeaponController* weapon = ActiveWeapon(); weapon && weapon->aimWhileJumping)
        setHandsAfterJumpTimeout = StartRoutine(SetHandsAfterJumpTimeout(), "SetHandsAfterJumpTimeout");
}

void Controller::Jump() {
    // The weapon condition applies only in third person: a character that owns a weapon must have
    // it taken out. An empty inventory or a missing manager counts as ready.
    const bool weaponReady = TypeOfCamera != CameraType::ThirdPerson || !inventoryManager ||
                             !inventoryManager->HasAnyWeapon() || Flag("HasWeaponTaken");
    if (isCrouch || isJump || !weaponReady || !activeJump || isPause || !Flag("OnFloor")) return;
    CalculateJumpParameters();
}

// Marks the jump as begun, then works out how high it may go. ControllerRules::JumpRise weighs the
// ceiling hit against headHeight and the wanted height, and can refuse the jump.
void Controller::CalculateJumpParameters() {
    SmoothIKSwitch = 0;
    isJump = true;
    SetFlag("Jump", true);
    SetFlag("OnFloor", false);
    RaycastHit ceiling;
    const bool hit = characterController && CharacterHelper::CheckIfCeiling(GetTransform(), *characterController,
                                                                            ceiling, Helper::LayerMask());
    const float jumpHeight = TypeOfCamera == CameraType::TopDown       ? TDSpeed.JumpHeight
                             : TypeOfCamera == CameraType::FirstPerson ? FPSpeed.JumpHeight
                                                                       : TPSpeed.JumpHeight;
    const ControllerRules::Rise rise = ControllerRules::JumpRise(hit, ceiling.distance, headHeight, jumpHeight);
    // A refusal leaves flyingUp unset while isJump and the Jump flag are already on. The next
    // HeightDetection that finds floor then calls Land, which clears them.
    if (rise.refused) {
        Log::Info("Your character has not jump because the ceiling is too low.");
        return;
    }
    newJumpHeight = rise.height;
    // The target is an absolute height fixed at takeoff: from y 2 with a rise of 1.5 the character
    // climbs to 3.5.
    JumpPosition = GetTransform().Position().y + rise.height;
    flyingUp = true;
}

void Controller::JumpProcess() {
    const float dt = Time::DeltaTime();
    if (isJump && flyingUp) {
        // ApplyMotion moves the capsule by currentGravity, so it is held at zero here or it would
        // pull against the rise.
        currentGravity = 0;
        const float jumpSpeed = TypeOfCamera == CameraType::TopDown       ? TDSpeed.JumpSpeed
                                : TypeOfCamera == CameraType::FirstPerson ? FPSpeed.JumpSpeed
                                                                          : TPSpeed.JumpSpeed;
        Vec3 position = GetTransform().Position();
        // Each frame covers a fraction of the remaining distance, so the rise slows near the top.
        // With a fraction of 0.25 and 2 units to go, the steps are 0.5, then 0.375. The target is
        // approached rather than hit, hence the kRiseDone tolerance below.
        position.y += (JumpPosition - position.y) * ControllerRules::RiseFraction(jumpSpeed, dt);
        GetTransform().SetPosition(position);
        // Only the rise ends here; isJump stays set through the fall until Land clears it.
        if (std::abs(position.y - JumpPosition) < kRiseDone) flyingUp = false;
        return;
    }
    // Not rising and touching nothing: the fall speed recovers, also when the floor flag lags behind, so a titan
    // whose long ground test still reports ground cannot hover after a jump.
    const bool touching = characterController && characterController->IsGrounded();
    if (!flyingUp && (!Flag("OnFloor") || !touching))
        currentGravity = ControllerRules::RecoverGravity(currentGravity, defaultGravity, dt);
}

}  // namespace Halvorn::Brask::Scripts
