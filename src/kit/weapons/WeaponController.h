#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/physics/RaycastHit.h"
#include "engine/scene/Component.h"
#include "kit/CharacterHelper.h"
#include "kit/Namespace.h"
#include "kit/weapons/Attack.h"
#include "kit/weapons/ik/IKHelper.h"
#include "kit/weapons/ik/WeaponInfo.h"

namespace Engine {
class AudioClip;
class AudioSource;
class Animator;
class Texture;
}  // namespace Engine

namespace Halvorn::Brask::Scripts {

class Controller;
class GameWeapon;
class ProjectSettings;
class WeaponCamera;
class WeaponInventory;

/// A kit weapon in a character's hands: it owns the weapon's attack modes, reads the attack, mode and reload input
/// every frame, gates attacks by fire rate, ammunition, pause and reload, and runs the attack of each kind (bullets
/// with shotgun pellets, rockets and launched grenades, melee swings, the flamethrower, hand grenades). It is
/// disabled while the weapon lies in the level and enabled, linked to its `Controller`, by the inventory.
///
/// With a game gun (`GameWeapon`) under its parent, every attack that passes the gate first asks the gun to shoot;
/// the gun does the damage to the game's enemies and counts the magazine, and when it finds no target the kit plays
/// nothing either. Without one the kit weapon attacks on its own. The work lies in topic files: set-up and frame,
/// input, the gate and modes, each attack kind, reload, aim and wall detection.
class WeaponController : public Copyable<WeaponController> {
public:
    using TypeOfAttack = WeaponsHelper::TypeOfAttack;

    Ref<Scripts::Controller> Controller;
    /// The holder's inventory component; its weapon side is found through `WeaponInventory`.
    Ref<Component> WeaponManager;
    Ref<WeaponController> OriginalScript;
    Ref<Object> ScopeScreen;
    CharacterHelper::BodyObjects BodyObjects;
    std::vector<WeaponsHelper::Attack> Attacks{1};
    int currentAttack = 0;
    float scopeDepth = 0, aimTextureDepth = 0;
    /// Minigun spin, 0 to 30 degrees a frame; it fires from 20.
    float BarrelRotationSpeed = 0;
    int weaponWeight = 5;
    WeaponsHelper::SoundPtr DropWeaponAudio, PickUpWeaponAudio;
    WeaponsHelper::WeaponAnimation weaponAnimations;
    std::shared_ptr<Texture> weaponImage, blipImage, aimCrosshairTexture;
    Color fillColor{0, 0, 0, 1};
    Vec3 attackDirection{0, 0, 0};
    /// Top-down cursor aim in the character's local space.
    Vec3 lastAttackDirection{0, 0, 0};
    ProjectSettings* projectSettings = nullptr;
    RaycastHit hit;
    int bulletTypeInspectorTab = 0;
    int settingsSlotIndex = 0;
    bool PickUpWeapon = false;
    bool autoReload = false;
    bool aimForAttack = true;
    bool switchToFpCamera = false;
    bool useScope = false, useAimTexture = false;
    bool isReloadEnabled = false;
    bool canceledReload = false;
    bool reloadProcessHasBeenStarted = false;
    bool attackAudioPlay = false;
    bool isAimEnabled = false;
    bool uiButtonAttack = false;
    bool activeAimMode = true;
    bool canAttack = false;
    bool canDrawGrenadesPath = true;
    /// Hand-pose transitions done; the hands' transitions clear and set them.
    bool setHandsPositionsAim = true, setHandsPositionsObjectDetection = true, setHandsPositionsCrouch = true;
    bool enableObjectDetectionMode = true;
    bool isShotgun = false;
    bool aimWhileJumping = false;
    bool CanUseIK = false, CanUseElbowIK = false, CanUseWallIK = false, CanUseCrouchIK = false, CanUseAimIK = false;
    /// Pulled back from an obstacle.
    bool DetectObject = false;
    bool isMultiplayerWeapon = false;
    Ref<Object> tempCamera;
    std::vector<Ref<Object>> bulletHitsDecals;
    /// Aim may toggle now; the aim transition of the hands sets it back.
    bool aimTimeout = true;
    bool applyChanges = true;
    bool ActiveCrouchHands = false;
    bool aimIsActivatedByHoldingButton = false;
    bool wasEmptyMagSoundPlayed = false;
    float rateOfAttackTimer = 0;
    /// The live scatter: the mode's, divided by 3 while aimed.
    Vec2 currentBulletsScatter{0, 0};
    // State of the hands' pose transitions, which read and write it.
    float aimingSpeed = 1, aimTimer = 0, crouchTimer = 0;
    Quat handRotationWhenTransitionStarts{1, 0, 0, 0};
    bool canEnableAimTexture = false, wasSetSwitchToFP = false, canUseValuesInAdjustment = false;
    bool correctHandsPosition = false, firstTake = false, canUseSmoothWeaponRotation = false;
    bool hasAimIKChanged = false, hasWallIKChanged = false, hasCrouchIKChanged = false, pinLeftObject = false;
    bool setCrouchHandsFirstly = true;
    bool resetBobbing = false;
    int animationIndex = 0, crouchAnimationIndex = 0;
    int lastAttackAnimationIndex = -1, lastCrouchAttackAnimationIndex = -1;
    int numberOfUsedHands = 2;
    // The hands on the weapon: its targets, its settings slots by character tag, the template's pose slots and
    // the working copies remade on every enable, of which `settingsSlotIndex` picks the active one.
    WeaponsHelper::IKObjects IkObjects;
    std::vector<WeaponsHelper::IKSlot> IkSlots{1};
    IKHelper::IkDebugMode DebugMode = IKHelper::IkDebugMode::Norm;
    std::vector<WeaponsHelper::WeaponInfo> WeaponInfos{1};
    std::vector<WeaponsHelper::WeaponInfo> CurrentWeaponInfo{1};
    int lastSettingsSlotIndex = 0;
    bool ActiveDebug = false;
    /// Seconds without look input; the first-person sway returns the hands to their start pose after it.
    float placeHandsToStartPositionTimeout = 0;
    IKHelper::HandsPositions RightHandPositions, LeftHandPositions;
    CharacterHelper::BobbingValues bobbingValues;
    /// The component of the game's gun under this object's parent, found on the first frame; see `GameGun`.
    Ref<Component> weapon;

    /// The current attack mode.
    WeaponsHelper::Attack& A() { return Attacks.at(static_cast<size_t>(currentAttack)); }
    const WeaponsHelper::Attack& A() const { return Attacks.at(static_cast<size_t>(currentAttack)); }
    /// The active pose slot; a slot index outside the list is a template fault and throws.
    WeaponsHelper::WeaponInfo& Slot() { return CurrentWeaponInfo.at(static_cast<size_t>(settingsSlotIndex)); }
    const WeaponsHelper::WeaponInfo& Slot() const {
        return CurrentWeaponInfo.at(static_cast<size_t>(settingsSlotIndex));
    }

    // Input, gate and modes.
    void CheckButtons();
    void Attack(bool isAttack, std::string_view type);
    void SwitchAttack(std::string_view type);
    void ChangeAttack();
    void ChangeBulletType();
    void PlayNoAmmoSound();
    void HideAndCreateNewMagazine();
    /// The reload key: the game's gun reloads when there is one (and drives the kit's reload), else the kit's own.
    void ReloadButton();

    // Attack kinds.
    void BulletAttack();
    void RocketAttack();
    void MeleeAttack();
    void MeleeAttackOff();
    void FireAttack();
    void FireAttackOff();
    void ThrowGrenade(bool fullBody);
    void LaunchGrenade();
    /// One spent shell out of the attack's shell point, falling on its own; nothing without shell or point.
    void EjectShell();
    /// The launch velocity of a launched or thrown grenade from `start`.
    Vec3 LaunchVelocity(Vec3 start, bool handGrenade) const;

    // Reload, aim, wall and crouch hands.
    void Aim(bool instantly, bool notSendToMultiplayer, bool gamepadInput);
    void Reload(float time);
    void CancelReload(float time);
    void PlayReloadAudio();
    void DetectObjects();
    void CrouchHands();
    /// Makes the hand targets when missing, reads the pose flags and places every target.
    void SetIK();
    /// Lets the character walk with the weapon again after a short wait, as after a reload or a mode change.
    Routine WalkWithWeaponTimeout();

    /// The game's gun; null without one.
    GameWeapon* GameGun() const;

    // The holder's peers and parts; null when missing.
    Engine::Animator* CharacterAnimator() const;
    WeaponCamera* CameraPeer() const;
    WeaponInventory* InventoryPeer() const;
    Object* CameraObject() const;
    AudioSource* Audio() const;
    bool Paused() const;
    /// The holder aims as from above: top-down, or third person played like it.
    bool TopDownAim() const;

    // The holder's animator, kept in a file of its own (its headers cannot meet the input layer's); an absent
    // animator reads as false and 0 and ignores writes.
    bool LayerInState(int layer, std::string_view state) const;
    float LayerWeight(int layer) const;
    void CrossFade(std::string_view state, float duration, int layer);
    void SetAnimBool(std::string_view name, bool value);
    bool AnimBool(std::string_view name) const;
    void SetAnimFloat(std::string_view name, float value);
    float AnimFloat(std::string_view name) const;

    void ResetHandSlots();

protected:
    void OnEnable() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    // Set-up and frame.
    void PrepareAttacks();
    void AutomaticReload();
    void DropAimAfterAttacks();
    void ReleaseTempCamera();
    // Input.
    void AimInput();
    void AttackInput();
    bool AutoTargetInReach() const;
    // Gate.
    void PassGate(std::string_view type);
    void BlockedGate(std::string_view type);
    Routine SetAimBeforeAttackTimeout(std::string type);
    // Attacks.
    void ShootRay();
    void ResolveShot(const RaycastHit& shot);
    void SpawnMuzzleFlash(Object& spawnPoint);
    void SpawnShell();
    void FireRocket(Object& spawnPoint);
    void FireLauncherGrenade(Object& spawnPoint);
    float MeleeClipLength();
    Routine FlyGrenade(bool fullBody);
    void PlayOnce(const WeaponsHelper::SoundPtr& clip);
    // Reload.
    void StartReloadNow(float time, bool setSpeed);
    Routine ReloadTimeout(float time);
    Routine ReloadProcess(float time);
    Routine DisableAnimation(float time);
    void ClearReloadState();
    // Hands.
    /// The pose the hands stand in out of aim: crouched in third person, else normal.
    WeaponsHelper::HandsPose StandingPose() const;
    /// Re-anchors the live targets on the pose the hands leave, as a transition starts.
    void StartHandsFrom(const WeaponsHelper::HandsPose& pose);
    Routine SetIKTimeout();

    RoutineHandle reloadRoutine;
    bool aimWasSetBeforeAttack = false;
    bool startAutoReloadProcess = false;
    bool activateMeleeTimer = false;
    float disableAimAfterAttackTimer = 0;
    float rateOfAttackLimit = 0;
};

/// Small rules of weapon set-up and clips.
namespace WeaponsHelper {
/// Seconds; 0 for no clip.
float ClipLength(const ClipPtr& clip);
/// A clip index at random, never the last one chosen when there are two or more; it becomes the last one.
int GetRandomIndex(const std::vector<ClipPtr>& clips, int& lastAttackAnimationIndex);
/// Whether the clip switches the melee volume on itself, by a "MeleeColliders" event.
bool HasAnimationCollidersEvent(const ClipPtr& clip);
/// Aiming is allowed: always for a remote weapon; not in top-down, while paused or while the camera is occluded.
bool CanAim(bool isMultiplayerWeapon, const Scripts::Controller& controller);
/// Links a character's own copy of a weapon to the character and its inventory and enables it: the copy remembers
/// the original's controller, fills every attack (a hand grenade from its reserve) and goes into the right hand.
void SetWeaponController(Object& instantiatedWeapon, const Object& originalWeapon, Component* manager,
                         Scripts::Controller& controller);
/// Spins a minigun's barrel by the live spin, in degrees a frame about its axis, while nothing is paused.
void MinigunBarrelRotation(WeaponController& weaponController);
}  // namespace WeaponsHelper

}  // namespace Halvorn::Brask::Scripts
