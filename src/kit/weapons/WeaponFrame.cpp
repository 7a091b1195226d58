// The frame: timers, the aim an attack brought up, the obstacle probe, the automatic reload, then the input.
#include "engine/core/Time.h"
#include "kit/controller/Controller.h"
#include "kit/weapons/WeaponController.h"
#include "kit/weapons/WeaponPeers.h"
#include "kit/weapons/ik/WeaponPlacement.h"

namespace Halvorn::Brask::Scripts {
namespace {

/// An aim raised by an attack drops this long after the last attack.
constexpr float kAimAfterAttack = 5;

}  // namespace

// Hands, timers and barrel are updated for every weapon; the probe, the automatic reload and the
// input run only for the active local character.
void WeaponController::OnUpdate() {
    const float dt = Time::DeltaTime();
    // The last index is stored only once the positions are set, so a slot change without a
    // controller is caught up later.
    if (settingsSlotIndex != lastSettingsSlotIndex && Controller) {
        Transform* direction = Controller->DirectionObject ? &Controller->DirectionObject->transform : nullptr;
        WeaponsHelper::SetWeaponPositions(*this, true, direction);
        lastSettingsSlotIndex = settingsSlotIndex;
    }
    if (const WeaponCamera* camera = CameraPeer(); camera && camera->LookDelta().x != 0)
        canUseSmoothWeaponRotation = true;
    WeaponsHelper::SmoothWeaponMovement(*this);
    // The probe follows the muzzle, or the right hand for melee weapons and grenades. It stops
    // following during a pull-back: otherwise it would leave the wall with the weapon, report it
    // clear and send the hands back and forth.
    if (Controller && !Controller->AdjustmentScene && Controller->ColliderToObjectsDetection && !DetectObject &&
        setHandsPositionsObjectDetection) {
        const bool handHeld = A().AttackType == TypeOfAttack::Melee || A().AttackType == TypeOfAttack::Grenade;
        if (!handHeld && A().AttackSpawnPoint)
            Controller->ColliderToObjectsDetection->transform.SetPosition(A().AttackSpawnPoint->transform.Position());
        else if (handHeld && IkObjects.RightObject)
            Controller->ColliderToObjectsDetection->transform.SetPosition(IkObjects.RightObject->transform.Position());
    }
    // Turns the barrel by the spin of the previous frame, as the input that changes it comes last.
    WeaponsHelper::MinigunBarrelRotation(*this);
    rateOfAttackTimer += dt;
    disableAimAfterAttackTimer += dt;
    // Runs before the hands are placed, so a dropped aim starts its hand transition in the same
    // frame.
    DropAimAfterAttacks();
    IKHelper::ManageHandsPositions(*this);
    if (!WeaponManager || !Controller || Controller->AdjustmentScene || isMultiplayerWeapon ||
        !Controller->ActiveCharacter)
        return;
    DetectObjects();
    AutomaticReload();
    CheckButtons();
}

void WeaponController::DropAimAfterAttacks() {
    if (!Controller || Controller->TypeOfCamera != CharacterHelper::CameraType::ThirdPerson) return;
    // Only an aim raised by PassGate is dropped; one the player raised stays. Each attack that
    // passes the gate sets the timer back to 0, and a reload postpones the drop.
    if (disableAimAfterAttackTimer > kAimAfterAttack && isAimEnabled && aimWasSetBeforeAttack && !isReloadEnabled) {
        Aim(true, false, false);
        // Aim returns before clearing this flag when the weapon is pulled back, so it is cleared
        // here too.
        aimWasSetBeforeAttack = false;
    }
}

void WeaponController::AutomaticReload() {
    // Needs an empty magazine and something in reserve; with both at 0 no reload starts.
    if (!autoReload || A().curAmmo > 0 || A().inventoryAmmo <= 0) return;
    if (isReloadEnabled || startAutoReloadProcess) return;
    // Set at once because this method runs every frame and would otherwise start another routine
    // before `isReloadEnabled` turns true.
    startAutoReloadProcess = true;
    const float length = WeaponsHelper::ClipLength(A().reloadAnimation);
    reloadRoutine = StartRoutine(ReloadTimeout(length), "ReloadTimeout");
}

}  // namespace Halvorn::Brask::Scripts

namespace Halvorn::Brask::Scripts::WeaponsHelper {

// Adds the spin to one local axis and leaves the other two: an angle of 40 at a spin of 20 becomes
// 60.
void MinigunBarrelRotation(WeaponController& weaponController) {
    const Attack& attack = weaponController.A();
    if (attack.AttackType != TypeOfAttack::Minigun || !attack.Barrel || weaponController.Paused()) return;
    Transform& barrel = attack.Barrel->transform;
    Vec3 angles = barrel.LocalEulerAngles();
    const float spin = weaponController.BarrelRotationSpeed;
    switch (attack.barrelRotationAxes) {
        case Helper::RotationAxes::X: angles.x += spin; break;
        case Helper::RotationAxes::Y: angles.y += spin; break;
        case Helper::RotationAxes::Z: angles.z += spin; break;
    }
    barrel.SetLocalEulerAngles(angles);
}

}  // namespace Halvorn::Brask::Scripts::WeaponsHelper
