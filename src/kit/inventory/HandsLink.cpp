// The inventory's calls into the weapon's hand placement and the hand and finger IK.
#include "kit/inventory/HandsLink.h"

#include "engine/scene/Object.h"
#include "kit/controller/Controller.h"
#include "kit/weapons/WeaponController.h"
#include "kit/weapons/ik/HandsIK.h"

namespace Halvorn::Brask::Scripts::InventoryLinks {

namespace {

/// The weapon's current placement slot, or none when its index names no slot.
const WeaponsHelper::WeaponInfo* CurrentSlot(const WeaponController& weapon) {
    const int index = weapon.settingsSlotIndex;
    // With two slots, 0 and 1 pass while -1 and 2 give none.
    if (index < 0 || index >= static_cast<int>(weapon.CurrentWeaponInfo.size())) return nullptr;
    // Points into the live list, so it must be used before that list is refilled.
    return &weapon.CurrentWeaponInfo[static_cast<size_t>(index)];
}

}  // namespace

HandSettings HandsOf(const WeaponController& weapon) {
    const WeaponsHelper::WeaponInfo* slot = CurrentSlot(weapon);
    if (!slot) return {};
    // Copied out, so the result stays valid when the slots are refilled later.
    return {.present = true,
            .disableIkInNormalState = slot->disableIkInNormalState,
            .disableIkInCrouchState = slot->disableIkInCrouchState,
            .disableElbowIK = slot->disableElbowIK,
            .WeaponPosition = slot->WeaponPosition,
            .WeaponRotation = slot->WeaponRotation};
}

void RefillWeaponInfo(WeaponController& weapon) {
    // Without authored data the live list is left as it is.
    if (weapon.WeaponInfos.empty()) return;
    weapon.ResetHandSlots();
}

void FingersRotate(const WeaponController* weapon, Animator& animator, std::string_view mode) {
    // No weapon forces "Null" whatever mode was asked for. A weapon without a valid slot keeps the
    // mode but passes a null slot.
    Helper::FingersRotate(weapon ? CurrentSlot(*weapon) : nullptr, animator, weapon ? mode : "Null");
}

void HandsIK(Controller& controller, WeaponController& weapon, InventoryManager&, float weight) {
    Object* left = weapon.IkObjects.LeftObject.Get();
    Object* right = weapon.IkObjects.RightObject.Get();
    Object* leftHand = controller.BodyObjects.LeftHand.Get();
    Object* rightHand = controller.BodyObjects.RightHand.Get();
    // All four transforms are needed, so one missing object skips the pass for both hands.
    if (!left || !right || !leftHand || !rightHand) return;
    Helper::HandsIK(controller, weapon, left->transform, right->transform, leftHand->transform, rightHand->transform,
                    weight, true);
}

bool HandsIKReady(const WeaponController& weapon) {
    // Asks more than `HandsIK` in needing a slot, and less in not looking at the character's
    // hands, which `HandsIK` checks itself.
    return weapon.IkObjects.LeftObject && weapon.IkObjects.RightObject && CurrentSlot(weapon);
}

}  // namespace Halvorn::Brask::Scripts::InventoryLinks
