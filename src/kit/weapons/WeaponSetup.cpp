// Set-up when enabled and on the first frame, the end of a hold, and the holder's peers.
#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/Scene.h"
#include "kit/controller/Controller.h"
#include "kit/weapons/WeaponController.h"
#include "kit/weapons/WeaponPeers.h"
#include "kit/weapons/ik/WeaponPlacement.h"

namespace Halvorn::Brask::Scripts {
namespace {

constexpr const char* kTempCameraName = "tempCamera";

/// A weapon in hand neither falls nor collides: its body is held and its volume only senses.
void HoldStill(Object& object) {
    if (auto* body = object.Get<Rigidbody>()) {
        body->useGravity = false;
        body->isKinematic = true;
    }
    if (auto* box = object.Get<BoxCollider>())
        box->SetTrigger(true);
    else if (auto* sphere = object.Get<SphereCollider>())
        sphere->SetTrigger(true);
}

// Attacks may have no collider, so an empty reference is passed over.
void SwitchOff(const Ref<BoxCollider>& collider) {
    if (collider) collider->SetEnabled(false);
}

}  // namespace

void WeaponController::OnEnable() {
    setCrouchHandsFirstly = false;
    // The slot is chosen first, since the lines below record settingsSlotIndex and place the
    // weapon by Slot(). The adjustment scene keeps the index it already has.
    if (Controller && !Controller->AdjustmentScene)
        WeaponsHelper::SetHandsSettingsSlot(settingsSlotIndex, Controller->characterTag, Controller->TypeOfCamera,
                                            *this);
    // SetAimPosition and SetWallPosition run their closing steps only while these two flags are
    // false. Starting them at true keeps a newly enabled weapon from closing a glide that was
    // never begun.
    aimTimeout = true;
    applyChanges = true;
    // Lets SmoothWeaponMovement capture the resting hand pose anew before it sways the hands
    // again.
    firstTake = false;
    lastSettingsSlotIndex = settingsSlotIndex;
    ResetHandSlots();
    HoldStill(Owner());
    // Without a holder the hand slots are still rebuilt and the body held still, but attacks,
    // audio and IK stay untouched.
    if (!Controller) return;
    BodyObjects = Controller->BodyObjects;
    BarrelRotationSpeed = 0;
    PrepareAttacks();
    if (A().AttackType == TypeOfAttack::Bullets || A().AttackType == TypeOfAttack::Minigun) ChangeBulletType();
    if (!isMultiplayerWeapon) {
        // The earlier helper goes first, so enabling the weapon repeatedly leaves one camera
        // object, not one for each time.
        ReleaseTempCamera();
        Object& helper = Owner().OwnerScene().CreateObject(kTempCameraName);
        helper.SetActive(false);
        tempCamera = &helper;
        currentBulletsScatter = {A().bulletsScatterX, A().bulletsScatterY};
    }
    // The colliders of all attacks are switched off, not just that of the current one.
    for (auto& attack : Attacks) SwitchOff(attack.AttackCollider);
    rateOfAttackTimer = A().RateOfAttack;
    // While this is false SetAimPosition and SetWallPosition move no hand target, so it is cleared
    // before the IK set-up below.
    CanUseIK = false;
    DetectObject = false;
    if (AudioSource* audio = Audio()) audio->SetEnabled(true);
    // The adjustment scene reaches its IK through a routine; elsewhere SetIK runs within this same
    // call.
    if (Controller->AdjustmentScene)
        StartRoutine(SetIKTimeout(), "SetIKTimeout");
    else
        SetIK();
}

// Rebuilds the working list from WeaponInfos in the same order, so an index means the same entry
// in both lists. Clearing it first drops the earlier working entries, and the weapon is then
// placed by the active slot.
void WeaponController::ResetHandSlots() {
    CurrentWeaponInfo.clear();
    CurrentWeaponInfo.reserve(WeaponInfos.size());
    for (const auto& info : WeaponInfos) CurrentWeaponInfo.emplace_back().Clone(info);
    WeaponsHelper::PlaceWeapon(Slot(), GetTransform());
}

void WeaponController::PrepareAttacks() {
    // HideAndCreateNewMagazine takes no argument, so the loop points currentAttack at each attack
    // in turn. The saved index must be put back at the end, or the last attack would stay
    // selected.
    const int saved = currentAttack;
    for (size_t i = 0; i < Attacks.size(); ++i) {
        auto& attack = Attacks[i];
        currentAttack = static_cast<int>(i);
        // An attack that already holds a temporary magazine gets no second one when the weapon is
        // enabled again.
        if (attack.magazine && attack.TempMagazine.empty() && attack.magazine->ActiveInHierarchy())
            HideAndCreateNewMagazine();
        if (attack.AttackType == TypeOfAttack::Bullets &&
            (bulletTypeInspectorTab == 0 || bulletTypeInspectorTab == 1)) {
            const int preferred = bulletTypeInspectorTab;
            // With tab 0 the other type is 1, and with tab 1 it is 0. If tab 1 is chosen but
            // setting 1 is inactive, the attack starts with type 0. Any other tab value leaves the
            // bullet type as it was.
            const int other = 1 - preferred;
            attack.currentBulletType = attack.BulletsSettings[size_t(preferred)].Active ? preferred : other;
            attack.attackImage = attack.BulletsSettings[size_t(preferred)].attackImage;
        } else if (attack.AttackType == TypeOfAttack::Minigun) {
            attack.currentBulletType = WeaponsHelper::kAutoMode;
            // A minigun has no choice of type, so the auto setting is made active whatever was
            // configured.
            attack.BulletsSettings[WeaponsHelper::kAutoMode].Active = true;
        }
    }
    currentAttack = saved;
}

void WeaponController::OnStart() {
    if (useAimTexture) switchToFpCamera = true;
    if (Controller && !Controller->AdjustmentScene) ActiveDebug = false;
    // Must come before curAmmo is filled: a grenade attack with inventoryAmmo 3 gets maxAmmo 3 and
    // then curAmmo 3. This touches the current attack only.
    if (A().AttackType == TypeOfAttack::Grenade) A().maxAmmo = A().inventoryAmmo;
    A().curAmmo = A().maxAmmo;
    Object* parent = Owner().Parent();
    // Searching from the parent also finds a GameWeapon on a sibling object. The first match wins,
    // and weapon stays null when there is none.
    const Object& searchFrom = parent ? *parent : Owner();
    weapon = nullptr;
    for (Component* component : searchFrom.GetAllInChildren<Component>(true)) {
        if (dynamic_cast<GameWeapon*>(component)) {
            weapon = component;
            break;
        }
    }
}

// Gives null when OnStart found no match, so callers must check the result.
GameWeapon* WeaponController::GameGun() const {
    return dynamic_cast<GameWeapon*>(weapon.Get());
}

void WeaponController::OnDisable() {
    // A weapon put away in mid-reload must not come back still reloading.
    if (reloadProcessHasBeenStarted || isReloadEnabled || startAutoReloadProcess) ClearReloadState();
    if (attackAudioPlay) FireAttackOff();
}

void WeaponController::OnDestroy() {
    ReleaseTempCamera();
}

// Clearing the pointer makes a second call harmless, which matters because both OnEnable and
// OnDestroy come here.
void WeaponController::ReleaseTempCamera() {
    if (tempCamera) Destroy(*tempCamera);
    tempCamera = nullptr;
}

WeaponCamera* WeaponController::CameraPeer() const {
    return Controller ? dynamic_cast<WeaponCamera*>(Controller->CameraController.Get()) : nullptr;
}

// A WeaponManager that is set takes precedence; the holder's inventory is asked only when it is
// empty. The result is null if the chosen component is not a WeaponInventory.
WeaponInventory* WeaponController::InventoryPeer() const {
    if (WeaponManager) return dynamic_cast<WeaponInventory*>(WeaponManager.Get());
    return Controller ? dynamic_cast<WeaponInventory*>(Controller->inventoryManager.Get()) : nullptr;
}

Object* WeaponController::CameraObject() const {
    return Controller ? Controller->thisCamera.Get() : nullptr;
}

AudioSource* WeaponController::Audio() const {
    return Get<AudioSource>();
}

bool WeaponController::Paused() const {
    const WeaponCamera* camera = CameraPeer();
    return (Controller && Controller->isPause) || (camera && camera->CameraPaused());
}

// Third person counts only while emulateTDModeLikeTP is on. Without a holder the answer is false.
bool WeaponController::TopDownAim() const {
    using CameraType = CharacterHelper::CameraType;
    return Controller && (Controller->TypeOfCamera == CameraType::TopDown ||
                          (Controller->TypeOfCamera == CameraType::ThirdPerson && Controller->emulateTDModeLikeTP));
}

}  // namespace Halvorn::Brask::Scripts

namespace Halvorn::Brask::Scripts::WeaponsHelper {

void SetWeaponController(Object& instantiatedWeapon, const Object& originalWeapon, Component* manager,
                         Scripts::Controller& controller) {
    auto* weapon = instantiatedWeapon.Get<WeaponController>();
    if (!weapon) return;
    weapon->OriginalScript = originalWeapon.Get<WeaponController>();
    for (auto& attack : weapon->Attacks)
        attack.curAmmo = attack.AttackType == TypeOfAttack::Grenade ? attack.inventoryAmmo : attack.maxAmmo;
    Object* hand = controller.BodyObjects.RightHand.Get();
    if (hand && instantiatedWeapon.Parent() != hand) instantiatedWeapon.SetParent(hand, true);
    weapon->WeaponManager = manager;
    weapon->Controller = &controller;
    // Enabling comes last because OnEnable returns early without a Controller and reads its body
    // objects, camera type and scene kind.
    weapon->SetEnabled(true);
}

}  // namespace Halvorn::Brask::Scripts::WeaponsHelper
