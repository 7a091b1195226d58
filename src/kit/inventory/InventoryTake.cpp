// Taking: the weapon in hand, its take sequence and the wait for the upper body's idle, and empty hands.
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "kit/Helper.h"
#include "kit/camera/CameraController.h"
#include "kit/controller/Controller.h"
#include "kit/hud/MobileButtons.h"
#include "kit/hud/UIManager.h"
#include "kit/inventory/InventoryManager.h"
#include "kit/weapons/WeaponController.h"

namespace Halvorn::Brask::Scripts {
namespace {

using CameraType = CharacterHelper::CameraType;

// Added to a divider of 1 for each unit of weapon weight: a weight of 10 gives 1 + 0.3 = 1.3.
constexpr float kSpeedPerWeight = 0.03f;
constexpr float kGrenadeIdleFade = 0.5f;
constexpr int kHandLayer = 1;
constexpr int kScopeTextureSize = 1024;

}  // namespace

// Takes the slot's selected weapon into the hands. The checks come before anything is hidden, so a
// fist entry, or an object without a `WeaponController`, leaves the current weapon as it was.
void InventoryManager::ActivateWeapon(int slot, bool isGrenade, bool) {
    Entry* entry = SelectedEntry(slot);
    if (!entry || !entry->weapon) return;
    auto* weapon = entry->weapon->Get<Scripts::WeaponController>();
    if (!weapon) return;
    // A take still waiting for the previous weapon would otherwise finish later and mark this one
    // as taken too early.
    StopRoutine("TakeWeapon");
    NullWeapons();
    entry->weapon->SetActive(true);
    // Set before the steps below, because `Attack`, `Hands` and `HandsIKOff` all read it.
    WeaponController = weapon;
    // Stays false until `ShootingTimeout` sees the hand layer in its idle state.
    weapon->canAttack = false;
    weapon->Controller = Controller;
    weapon->WeaponManager = this;
    weapon->SetEnabled(true);
    InventoryLinks::RefillWeaponInfo(*weapon);
    // A grenade take skips this, so `currentWeapon`, the scope and the aim texture stay those of
    // the weapon before it.
    if (!isGrenade) DressForWeapon(*weapon);
    UIHelper::ManageUIButtons(*Controller, this, Hud(), false);
    SetCrosshair();
    firstLayerSet = false;
    // Keeps `Blocked` true during the take; `TakeWeapon` sets it once its wait is over.
    hasWeaponTaken = false;
    StartTake(isGrenade);
    SetAnimBool("CanWalkWithWeapon", true);
    Controller->speedDivider = 1 + kSpeedPerWeight * float(weapon->weaponWeight);
    hasAnyWeapon = true;
    CameraController* rig = Rig();
    if (!Controller->isRemoteCharacter && !isGrenade && rig && rig->isCameraAimEnabled &&
        (Controller->TypeOfCamera != CameraType::ThirdPerson || !Controller->isAlwaysTpAimEnabled))
        rig->Aim();
}

// Fits the character and HUD to the weapon: animations, head bobbing, hand layer, render layer,
// scope and aim texture. `currentWeapon` is set here, and the slot search and the wheel compare
// against it to recognise the held weapon.
void InventoryManager::DressForWeapon(Scripts::WeaponController& weapon) {
    ResetAnimatorParameters();
    SetWeaponAnimations(false, Controller->TypeOfCamera);
    if (CameraController* rig = Rig()) rig->InitializeHeadBobbingValues(&weapon);
    // The hand layer is blended in only for a local character outside first person, and only if
    // the weapon uses hand IK in the present stance.
    if (Controller->TypeOfCamera != CameraType::FirstPerson && !Controller->isRemoteCharacter && !HandsIKOff()) {
        StopRoutine("ChangeAnimatorLayers");
        StartRoutine(ChangeAnimatorLayers(1), "ChangeAnimatorLayers");
    }
    currentWeapon = &weapon.Owner();
    Helper::ChangeLayersRecursively(weapon.GetTransform(), Helper::kCharacterLayer);
    SetAnimBool("HasWeaponTaken", false);
    currentIKWeight = 0;
    PrepareScope(weapon);
    UIManager* hud = Hud();
    if (weapon.useAimTexture && hud && hud->CharacterUI.aimPlaceholder) {
        hud->CharacterUI.aimPlaceholder->sprite = Sprite(weapon.aimCrosshairTexture);
        if (hud->leftFillImageComponent && hud->rightFillImageComponent) {
            hud->leftFillImageComponent->color = weapon.fillColor;
            hud->rightFillImageComponent->color = weapon.fillColor;
        }
    }
}

// The render target is created for the first scoped weapon and then reused, so later scopes show
// the same texture. Weapons without a scope or a screen object never create it.
void InventoryManager::PrepareScope(Scripts::WeaponController& weapon) {
    if (!weapon.useScope || !weapon.ScopeScreen) return;
    if (!ScopeScreenTexture) ScopeScreenTexture = Texture::RenderTarget(kScopeTextureSize, kScopeTextureSize);
    if (auto* screen = weapon.ScopeScreen->Get<MeshRenderer>(); screen && screen->GetMaterial())
        screen->GetMaterial()->texture = ScopeScreenTexture;
}

// Crouching and standing have separate switches, so the answer can change with the stance while
// the weapon stays the same. No weapon counts as IK not switched off.
bool InventoryManager::HandsIKOff() const {
    if (!WeaponController) return false;
    const InventoryLinks::HandSettings hands = Hands();
    return Controller->isCrouch ? hands.disableIkInCrouchState : hands.disableIkInNormalState;
}

// Default settings stand in when no weapon is held, so callers need no null test.
InventoryLinks::HandSettings InventoryManager::Hands() const {
    return WeaponController ? InventoryLinks::HandsOf(*WeaponController) : InventoryLinks::HandSettings{};
}

// In the adjustment scene the weapon goes straight to idle and no routine starts, so
// `hasWeaponTaken` stays false. Elsewhere only a grenade without a take animation skips the clip;
// one that has it is taken like any other weapon and waits for its length.
void InventoryManager::StartTake(bool isGrenade) {
    if (Controller->AdjustmentScene) {
        PlayOnUpperLayers("Idle");
        return;
    }
    const WeaponsHelper::Attack* attack = Attack();
    if (isGrenade && attack && !attack->useTakeAnimation) {
        CrossFadeUpperLayers("Idle", kGrenadeIdleFade);
        StartRoutine(TakeWeapon(true), "TakeWeapon");
    } else {
        PlayOnUpperLayers("Take Weapon");
        StartRoutine(TakeWeapon(false), "TakeWeapon");
    }
}

Routine InventoryManager::TakeWeapon(bool isGrenade) {
    if (!isGrenade && WeaponController) {
        float wait = WeaponsHelper::ClipLength(WeaponController->weaponAnimations.take);
        // Standing with hand IK switched off halves the wait: a clip of 1.2 seconds holds for 0.6.
        if (!Controller->isCrouch && Hands().disableIkInNormalState) wait /= 2;
        co_await WaitForSeconds{wait};
    }
    hasWeaponTaken = true;
    currentIKWeight = 0;
    if (WeaponController) WeaponController->canDrawGrenadesPath = true;
    // Read after the wait, so that the settings and the stance are those of this moment and not of
    // the start of the take.
    const InventoryLinks::HandSettings hands = Hands();
    // Crouching follows the crouch switch in every camera, while standing also needs a camera
    // other than third person.
    firstLayerSet = Controller->isCrouch
                        ? hands.disableIkInCrouchState
                        : hands.disableIkInNormalState && Controller->TypeOfCamera != CameraType::ThirdPerson;
    SetAnimBool("HasWeaponTaken", false);
    // Leaves a single routine waiting to allow attacks when weapons are changed quickly.
    StopRoutine("ShootingTimeout");
    StartRoutine(ShootingTimeout(), "ShootingTimeout");
}

Routine InventoryManager::ShootingTimeout() {
    // The layer's state machine runs at any weight, so this holds while the hand layer is blended out too.
    while (!(WeaponController && LayerInState(kHandLayer, "Idle"))) co_await NextFrame{};
    // The loop ends only with a weapon in hand, so the pointer is valid here. While the hands are
    // empty it goes on waiting.
    WeaponController->canAttack = true;
}

// Empties the hands but leaves the weapons in their slots, so they can be taken again later.
void InventoryManager::ActivateHandsOnlyMode(bool) {
    NullWeapons();
    SetAnimBool("NoWeapons", true);
    // Without this, a take begun just before would finish and set `hasWeaponTaken` with nothing
    // held.
    StopRoutine("TakeWeapon");
    // Undoes the weight of the last weapon, which `ActivateWeapon` had added to the divider.
    Controller->speedDivider = 1;
    PlayOnUpperLayers("Take Weapon");
    // Bare hands hold nothing for the hand layer to carry: it lets go, so that a punch swings the whole body
    // rather than being masked by the last weapon's arms.
    if (Controller->TypeOfCamera != CameraType::FirstPerson && !Controller->isRemoteCharacter) {
        // Ends a blend towards 1 begun by an earlier weapon, which would pull against this one
        // towards 0.
        StopRoutine("ChangeAnimatorLayers");
        StartRoutine(ChangeAnimatorLayers(0), "ChangeAnimatorLayers");
    }
    currentIKWeight = 0;
    SetHandsAnimations();
    if (CameraController* rig = Rig()) rig->InitializeHeadBobbingValues(nullptr);
    UIHelper::ManageUIButtons(*Controller, this, Hud(), false);
    UIManager* hud = Hud();
    if (hud && hud->CharacterUI.WeaponAmmoImagePlaceholder && FistIcon)
        hud->CharacterUI.WeaponAmmoImagePlaceholder->sprite = Sprite(FistIcon);
    // The request is used up here, whereas `hasWeaponChanged` is cleared by `ChooseWeapon`.
    hideAllWeapons = false;
    hasAnyWeapon = false;
    // From here `Attack` gives null and `Hands` gives defaults. `currentWeapon` is left alone,
    // which is why the slot search tests this pointer as well.
    WeaponController = nullptr;
}

// Hides the weapon of each entry in all slots, not just the one in hand; fist entries have no
// object and are passed over.
void InventoryManager::NullWeapons() {
    for (auto& slot : slots)
        for (auto& entry : slot.weaponSlotInGame)
            if (entry.weapon) entry.weapon->SetActive(false);
}

}  // namespace Halvorn::Brask::Scripts
