// What the character asks of the weapon in its hands: the crouching pose, the pose of the mode, and the hands taken
// out of the aim after a jump that kept it.
#include "engine/math/Math.h"
#include "engine/scene/Object.h"
#include "kit/controller/Controller.h"
#include "kit/weapons/WeaponController.h"
#include "kit/weapons/WeaponPeers.h"
#include "kit/weapons/ik/WeaponPlacement.h"

namespace Halvorn::Brask::Scripts {
namespace {

/// The landing animation settles before the hands move.
constexpr float kHandsAfterJumpDelay = 0.7f;

}  // namespace

WeaponController* Controller::ActiveWeapon() const {
    const auto* inventory = dynamic_cast<const WeaponInventory*>(inventoryManager.Get());
    return inventory ? inventory->CurrentWeaponController() : nullptr;
}

void Controller::CrouchHands() {
    if (WeaponController* weapon = ActiveWeapon()) weapon->CrouchHands();
}

void Controller::ResetWeaponPositions() {
    WeaponController* weapon = ActiveWeapon();
    if (!weapon) return;
    WeaponsHelper::SetWeaponPositions(*weapon, true, DirectionObject ? &DirectionObject->transform : nullptr);
}

Routine Controller::SetHandsAfterJumpTimeout() {
    co_await WaitForSeconds{kHandsAfterJumpDelay};
    WeaponController* weapon = ActiveWeapon();
    if (!weapon) co_return;
    Object* right = weapon->IkObjects.RightObject.Get();
    if (Object* left = weapon->IkObjects.LeftObject.Get(); left && right) left->SetParent(right);
    if (right && BodyObjects.TopBody && BodyObjects.RightHand) {
        right->SetParent(BodyObjects.TopBody.Get());
        const Transform& hand = BodyObjects.RightHand->transform;
        const Quat turn = handDirectionObject ? Euler(CharacterOffset.handsDirectionObjRotation) : kIdentity;
        right->transform.SetPosition(hand.Position());
        right->transform.SetRotation(hand.Rotation() * turn);
    }
    weapon->setHandsPositionsAim = false;
    SetFlag("CanWalkWithWeapon", false);
    weapon->aimWhileJumping = false;
}

}  // namespace Halvorn::Brask::Scripts
