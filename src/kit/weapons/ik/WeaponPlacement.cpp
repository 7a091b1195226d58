// The settings slot, the weapon's own placement in the hand and the run clip swapped while aiming.
#include "kit/weapons/ik/WeaponPlacement.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Object.h"
#include "kit/AnimationClipOverrides.h"
#include "kit/controller/Controller.h"
#include "kit/weapons/WeaponController.h"

namespace Halvorn::Brask::Scripts::WeaponsHelper {
namespace {

using CameraType = CharacterHelper::CameraType;

constexpr int kUpperBodyLayer = 1;

// The first match wins when a tag appears twice. The pointer leads into the weapon's own list, so
// it must not be kept beyond a change to that list.
const IKSlot* SlotWithTag(const WeaponController& w, int tag) {
    for (const IKSlot& slot : w.IkSlots)
        if (slot.currentTag == tag) return &slot;
    return nullptr;
}

int SlotFor(const IKSlot& slot, CameraType type, bool emulateTopDown) {
    switch (type) {
        case CameraType::ThirdPerson: return emulateTopDown ? slot.tdsSettingsSlot : slot.tpsSettingsSlot;
        case CameraType::FirstPerson: return slot.fpsSettingsSlot;
        case CameraType::TopDown: return slot.tdsSettingsSlot;
    }
    // Reached only by a value outside the three camera modes.
    return slot.tpsSettingsSlot;
}

}  // namespace

void SetHandsSettingsSlot(int& SettingsSlotIndex, int tag, CameraType type, const WeaponController& w) {
    if (const IKSlot* slot = SlotWithTag(w, tag)) {
        // A weapon without a controller counts as not emulating top-down.
        SettingsSlotIndex = SlotFor(*slot, type, w.Controller && w.Controller->emulateTDModeLikeTP);
        return;
    }
    // An empty list fails at this access instead of yielding a slot.
    SettingsSlotIndex = SlotFor(w.IkSlots.at(0), type, false);
}

// An unknown tag leaves the index as it was, unlike the overload above, which falls back to entry
// 0.
void SetHandsSettingsSlot(int& SettingsSlotIndex, int tag, const WeaponController& w, bool enable) {
    if (const IKSlot* slot = SlotWithTag(w, tag))
        SettingsSlotIndex = enable ? slot->fpsSettingsSlot : slot->tpsSettingsSlot;
}

void PlaceWeapon(const WeaponInfo& info, Transform& target) {
    // Applying a zero scale would shrink the weapon to nothing.
    if (!IsUnset(info.WeaponSize)) target.SetLocalScale(info.WeaponSize);
    target.SetLocalPosition(info.WeaponPosition);
    target.SetLocalEulerAngles(info.WeaponRotation);
}

void SetWeaponPositions(WeaponController& w, bool placeAll, Transform* dirObj) {
    const WeaponInfo& slot = w.Slot();
    // The flags are refreshed from the slot before the targets are placed, the same order as in
    // SetIK.
    IKHelper::CheckIK(w.CanUseElbowIK, w.CanUseIK, w.CanUseAimIK, w.CanUseWallIK, w.CanUseCrouchIK, slot);
    IKHelper::PlaceAllIKObjects(w, slot, placeAll, dirObj);
    PlaceWeapon(slot, w.GetTransform());
}

void ReplaceRunAnimation(Controller& controller, std::shared_ptr<const AnimationClip> animation, float speedMultiplier,
                         bool resetAnimationSpeed, float aimAnimationMultiplier) {
    Animator* anim = controller.GetAnimator();
    // The clip is stored even when there is no animator to apply it to.
    if (controller.ClipOverrides) {
        controller.ClipOverrides->Set("_WeaponRun", std::move(animation));
        if (anim) controller.ClipOverrides->ApplyTo(*anim);
    }
    if (!anim) return;
    anim->SetFloat("RunAnimationMultiplier", speedMultiplier);
    if (!resetAnimationSpeed) return;
    anim->SetFloat("AimAnimationSpeed", aimAnimationMultiplier);
    // At speed 0 the aim state would stand still, so the layer is sent to the start of "Idle".
    if (aimAnimationMultiplier == 0) anim->Play("Idle", kUpperBodyLayer, 0);
}

}  // namespace Halvorn::Brask::Scripts::WeaponsHelper
