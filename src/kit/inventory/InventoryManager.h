#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/physics/RaycastHit.h"
#include "engine/scene/Component.h"
#include "kit/CharacterHelper.h"
#include "kit/Namespace.h"
#include "kit/controller/CharacterPeers.h"
#include "kit/inventory/HandsLink.h"
#include "kit/weapons/Attack.h"
#include "kit/weapons/WeaponController.h"
#include "kit/weapons/WeaponPeers.h"

namespace Engine {
class AudioSource;
class BoxCollider;
class LineRenderer;
class Texture;
struct Material;
}  // namespace Engine

namespace Halvorn::Brask::Scripts {

class CameraController;
class Controller;
class UIManager;
class WeaponController;

/// The weapon inventory of a kit character, beside its `Controller` on the same object: eight slots of carried
/// weapons and bare-hands entries, the health kits and spare ammo kits, the fist attack, and the one weapon in hand
/// with its take sequence, clips, crosshair and hand IK. It fills the slots from the character's template at start,
/// cycles them on the weapon keys, applies a choice made in the weapon wheel when the wheel closes, drops the weapon
/// in hand as a pick-up and picks items up by view or by touch. Times are seconds.
///
/// Indexes into slots, entries and kits are checked everywhere: an index outside its list names no entry, and the
/// step that needs it is skipped. The work lies in topic files: set-up, switching, taking, the wheel and its view,
/// kits and fists, grenades, the animator and IK, animation events, the HUD's buttons, drop and pick-up, the frame.
class InventoryManager : public CharacterInventory, public WeaponInventory {
public:
    using Kit = CharacterHelper::Kit;
    using Entry = CharacterHelper::Weapon;
    using ClipList = std::vector<WeaponsHelper::ClipPtr>;

    // The slots, kits, current slot and weapon count live in `CharacterInventory`, where pick-ups fill them.
    Ref<Object> currentWeapon;
    int previousSlot = 0, previousWeaponInSlot = 0;
    int currentAmmoKit = 0, currentHealthKit = 0;
    float RateOfAttack = 0.7f;
    float FistDamage = 20;
    float debugIKValue = 1;
    float currentIKWeight = 0, currentHeadIKWeight = 0;
    float flashTimeout = 0;
    std::string DropIdMultiplayer;
    std::string currentPickUpId;  ///< Not read.
    bool hasWeaponTaken = false;
    bool hasAnyWeapon = false;
    bool enablePickUpTooltip = false;
    bool pickUpUiButton = false;
    bool hideAllWeapons = false;
    bool HasFistAttack = false;
    bool inventoryIsOpened = false;
    std::shared_ptr<Texture> FistIcon;
    Ref<LineRenderer> lineRenderer;
    Ref<Object> bloodProjector;
    WeaponsHelper::ClipPtr HandsIdle, HandsWalk, HandsRun;
    ClipList fistAttackHandsAnimations, fistAttackFullBodyAnimations;
    WeaponsHelper::SoundPtr fistAttackAudio;
    Ref<BoxCollider> LeftHandCollider, RightHandCollider;
    std::shared_ptr<Material> trailMaterial;
    /// The shared target of weapon scope screens, made with the first scoped weapon.
    std::shared_ptr<Texture> ScopeScreenTexture;
    Vec3 DropDirection{0, 0, 0};  ///< Not read.
    Ref<Scripts::Controller> Controller;
    Ref<Scripts::WeaponController> WeaponController;
    int weaponId = 0;
    int animationIndex = 0, lastAttackAnimationIndex = -1;
    float _rateOfAttack = 0;
    bool activateMeleeTimer = false;
    bool canChangeWeaponInSlot = false;
    bool closeInventory = false;
    bool hasWeaponChanged = false;
    bool pressedUIInventoryButton = false;
    bool canDropWeapon = true;
    bool setWeaponLayer = true;
    bool firstLayerSet = false;
    bool uiButtonAttack = false;
    bool gamepadInput = false;
    bool fistInstance = false;
    bool inMultiplayerLobby = false;
    bool activeAimByGamepadButton = false;

    // Set-up and filling the slots.
    void InitializeParameters(bool resetWeapons) override;
    void InstantiateWeaponsAtStart();

    // Switching.
    void FindWeapon(bool plus, bool sendToNetwork = false);
    void GetNewWeapon(bool sendToNetwork = false);
    void ChooseWeapon(bool sendToNetwork = false);
    void ActivateWeapon(int slot, bool isGrenade, bool sendToNetwork = false) override;
    void ActivateHandsOnlyMode(bool sendToNetwork = false);
    void NullWeapons();
    void SelectWeaponInInventory(int slot) override;
    void WeaponUp() override;
    void WeaponDown() override;

    // The weapon wheel.
    void ActivateInventory();
    void DeactivateInventory();
    void UpInventoryValue(std::string_view type);
    void DownInventoryValue(std::string_view type);
    void CheckInventoryButtons();
    void InventoryGamepadInputs();
    void DeselectAllSlots(int curSlot);

    // Kits, fists and melee.
    void UseKit(std::string_view type);
    void Punch();
    void MeleeAttackTimeout();
    void MeleeColliders(std::string_view status);
    void DisablePunchAttack();

    // Grenades in hand.
    void TakeGrenade(bool fullBody) override;
    void LaunchGrenade();
    void TakeNewGreande();

    // Clips, crosshair, hand IK and the flash.
    void SetWeaponAnimations(bool changeAttack, CharacterHelper::CameraType cameraType) override;
    void SetAnimation(int animationIndex, std::string_view animationProperty, CharacterHelper::CameraType cameraType);
    void SetHandsAnimations();
    void ResetAnimatorParameters();
    void SetCrosshair() override;
    void FlashEffect();
    void ResetFlashTimeout() override { flashTimeout = 0; }

    // Animation events.
    void AddBullet();
    void ChangeMagazineVisibility(std::string_view value);
    void DropMagazine();
    void SpawnShell();
    void PlayAttackSound();
    void ChangeParent(std::string_view side) override;

    // The HUD's buttons.
    void UIAttack() override;
    void UIEndAttack() override;
    void UIAim() override;
    void UIReload() override;
    void UIChangeAttackType() override;
    void UIPickUp() override { pickUpUiButton = true; }
    void UIInventory() override;
    void UIActivateInventory() override { pressedUIInventoryButton = true; }
    void UIDeactivateInventory() override { pressedUIInventoryButton = false; }

    // Drop and pick-up.
    void DropWeapon(bool getNewWeapon) override;
    bool CanDropWeapon(bool getNewWeapon) const override { return DropAllowed(getNewWeapon); }
    void CheckPickUp();
    void Aim();

    // What the controller, the camera rig, the HUD and the weapon read.
    bool HasAnyWeapon() const override { return hasAnyWeapon; }
    bool HasActiveWeapon() const override { return static_cast<bool>(WeaponController); }
    bool ActiveWeaponReloading() const override;
    bool ActiveWeaponAims() const override;
    bool ActiveWeaponHandsReady() const override;
    bool ActiveWeaponMelee() const override;
    float AttackNoiseMultiplier() const override;
    float ContactDamage(bool& perSecond) const override;
    void ToggleAim() override;
    void ResetWeaponButtons() override;
    UIHelper::InventoryButtonFacts ButtonFacts() const override;
    bool PickUpTooltipEnabled() const override { return enablePickUpTooltip; }
    Scripts::WeaponController* CurrentWeaponController() const override { return WeaponController.Get(); }
    Object* BloodProjector() const override { return bloodProjector.Get(); }

    // Checked access. Each is null (or false) when the index is out of range.
    /// The slot's entry at its `currentWeaponInSlot`.
    Entry* SelectedEntry(int slot);
    const Entry* SelectedEntry(int slot) const;
    Entry* EntryInHand() { return SelectedEntry(currentSlot); }
    const Entry* EntryInHand() const { return SelectedEntry(currentSlot); }
    bool FistInHand() const;
    /// The current attack of the weapon in hand.
    WeaponsHelper::Attack* Attack() const;
    UIManager* Hud() const;
    CameraController* Rig() const;

protected:
    void OnUpdate() override;
    void OnAnimatorIK(int layer) override;
    void OnTriggerEnter(Collider& other) override;
    bool OnMessage(const Message& message) override;

private:
    // Set-up.
    void AddStartEntry(int slot, const WeaponsHelper::WeaponSlotInInventory& configured);
    // Switching.
    bool SearchOtherSlots(bool plus);
    bool Blocked(bool attackOnlyForNonGrenade) const;
    // Taking.
    void DressForWeapon(Scripts::WeaponController& weapon);
    void PrepareScope(Scripts::WeaponController& weapon);
    void StartTake(bool isGrenade);
    Routine TakeWeapon(bool isGrenade);
    Routine ShootingTimeout();
    Routine SwitchWeaponTimeOut();
    void LeaveAimOrChoose();
    InventoryLinks::HandSettings Hands() const;
    bool HandsIKOff() const;
    // The wheel.
    void StepIndex(int& index, int count, int by);
    void StepInventoryValue(std::string_view type, int by);
    void ColorSlot(int slot, std::string_view look);
    void ShowPanel(std::string_view part);
    // Kits.
    void UseHealthKit();
    void UseAmmoKit();
    void SetMeleeVolumes(bool on);
    // The animator, in a file of its own.
    Routine ChangeAnimatorLayers(int value);
    Routine SetAnimParameters();
    Routine SetWeaponPosition();
    void SetAnimBool(std::string_view name, bool value);
    bool AnimBool(std::string_view name) const;
    void PlayOnUpperLayers(std::string_view state);
    void CrossFadeUpperLayers(std::string_view state, float duration);
    void CrossFadeLayer(std::string_view state, float duration, int layer);
    bool LayerInState(int layer, std::string_view state) const;
    float LayerWeight(int layer) const;
    void SetLayerWeight(int layer, float weight);
    void ApplyOverride(std::string_view slot, const WeaponsHelper::ClipPtr& clip);
    void ApplyOverrides();
    void FistClipToSlot(const WeaponsHelper::ClipPtr& clip, bool thirdPerson);
    // IK.
    void AdvanceHandWeight();
    void SetLayerWeights();
    /// The arms layer takes what the hand layer leaves, so the two always cover the arms together while a weapon is
    /// in hand; nothing in first person or with bare fists.
    void MatchArmsLayer();
    void EaseHandLayerWithoutIK(bool aims);
    void PlaceHandsAndHead(int layer);
    /// In the placement tools, the hands on the markers of the pose being edited instead of the weight and blends.
    void PlacementToolsIK();
    // Frame.
    void FrameInputs();
    void FistInputs();
    void PanelInput();
    void ShowPickUpTooltip();
    void ShowAmmoReadOut();
    void ShowWeaponPicture();
    void DrawTrajectory();
    Routine DropTimeOut(Ref<Object> dropped);
    bool DropAllowed(bool getNewWeapon) const;
    void TakeAfterDrop(bool getNewWeapon);
    bool IsMobile() const;
    bool PickUpPressed() const;

    Ref<AudioSource> audioSource;
    Ref<Object> pickUpInReach;
    /// The frame whose hand weight and finger bends have been advanced; the IK pass runs once per layer.
    uint64_t ikFrame = ~uint64_t{0};
    bool wheelKeyWasHeld = false;
};

/// Rules of the slots and the wheel, as plain functions of their inputs.
namespace CharacterHelper {

/// A bare-hands entry, or a weapon whose current attack is not a hand grenade or still has grenades.
bool CheckWeapon(const Weapon& entry);
/// From `index` upward (`plus`) or downward, the first usable entry of the slot; -1 when there is none or
/// `index` lies outside the entries in the searched direction.
int FindWeapon(const std::array<InventorySlot, 8>& slots, int slot, int index, bool plus);
/// Switches a hand collider off; the other arguments are not used.
void SetMeleeCollider(BoxCollider* collider, const Controller& controller, float damage, std::string_view kind);
/// Binds the wheel's buttons to the inventory and remembers their normal looks; nothing without a HUD root.
void SetInventoryUI(Controller& controller, InventoryManager& inventoryManager);

}  // namespace CharacterHelper

namespace UIHelper {

/// The wheel slot the stick direction points at (1 straight up, rising clockwise, 0 up-left), or -1.
int WheelSlot(Vec2 stick);

}  // namespace UIHelper

namespace WeaponsHelper {

/// The character's own copy of a weapon template in `slot`: it keeps the template's name, loses any pick-up, is set
/// up as the character's weapon and becomes the slot's first entry.
void InstantiateWeapon(const Object& weapon, int slot, InventoryManager& inventory, Controller& controller);

}  // namespace WeaponsHelper

}  // namespace Halvorn::Brask::Scripts
