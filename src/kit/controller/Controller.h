#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Time.h"
#include "engine/math/Vector.h"
#include "engine/physics/RaycastHit.h"
#include "engine/scene/Component.h"
#include "kit/CharacterHelper.h"
#include "kit/HelperRecords.h"
#include "kit/Namespace.h"
#include "kit/controller/CharacterPeers.h"
#include "kit/controller/ControllerRules.h"
#include "kit/ik/IKHelper.h"
#include "kit/input/InputCharacter.h"
#include "kit/multiplayer/MultiplayerHelper.h"

namespace Engine {
class Animator;
class AnimatorController;
class AudioClip;
class AudioSource;
class CharacterController;
class FloatingJoystick;
class SphereCollider;
class Texture;
}  // namespace Engine

namespace Halvorn::Brask::Scripts {

namespace Helper {
class AnimationClipOverrides;
}
class HitMarker;
class WeaponController;

/// The playable character: its configuration and run-time state, its set-up, and the frame that turns input into
/// posture, motion, jumps and turns. It runs on the object's character capsule and animator; the camera rig, the
/// inventory and the HUD root are optional peers (see `CharacterPeers.h`). Distances are metres, angles degrees,
/// times seconds. Health falls through `Damage`; at zero the character falls as a ragdoll and stops.
///
/// The work lies in topic files: set-up and the frame, locomotion with sprint and crouch, body aim and rotation,
/// health and death, ground tests with jumps and gravity.
class Controller : public Component, public InputCharacter {
public:
    using Direction = ControllerRules::Direction;

    /// The eleven hit-zone bones: 0 and 1 body, 2 head, 3 to 6 legs, 7 to 10 hands.
    static constexpr int kBodyPartCount = 11;

    // Peers and components, found at set-up where not given.
    Ref<CharacterController> characterController;
    Ref<CharacterInventory> inventoryManager;
    Ref<CharacterHud> UIManager;
    Ref<CharacterCamera> CameraController;
    Ref<Object> thisCamera;
    Ref<Animator> anim;
    Ref<AudioSource> audioSource;
    /// Plays the footsteps; hidden in the hierarchy at set-up.
    Ref<AudioSource> FeetAudioSource;
    Ref<SphereCollider> noiseCollider;
    /// The scene's floating joystick, the move input of a phone.
    Ref<FloatingJoystick> floatingJoystick;
    Vec2 MobileMoveStickDirection{0, 0}, MobileTouchjPointA{0, 0}, MobileTouchjPointB{0, 0};

    // Configuration.
    CharacterHelper::CameraType TypeOfCamera = CharacterHelper::CameraType::ThirdPerson;
    CharacterHelper::CameraType PreviousTypeOfCamera = CharacterHelper::CameraType::ThirdPerson;
    CharacterHelper::CameraParameters CameraParameters;
    CharacterHelper::MovementType movementType = CharacterHelper::MovementType::Standard;
    CharacterHelper::CharacterOffset CharacterOffset;
    CharacterHelper::Speeds FPSpeed, TPSpeed, TDSpeed;
    CharacterHelper::BodyObjects BodyObjects;
    IKHelper::FeetIKVariables IKVariables;
    std::vector<Ref<Object>> BodyParts = std::vector<Ref<Object>>(kBodyPartCount);
    Ref<Object> DirectionObject;
    Ref<Object> handDirectionObject;
    /// Blood decal pictures for bullets that hit this character, and effects the kit's shots spawn at their hits.
    std::vector<std::shared_ptr<Texture>> BloodHoles{nullptr};
    std::vector<Ref<Object>> additionalHitEffects;
    std::vector<std::shared_ptr<const AudioClip>> damageSounds;
    /// Minimap blip pictures: this character's, a remote one's, and a dead one's.
    std::shared_ptr<Texture> blipMainTexture, blipMultiplayerTexture, blipDeathTexture;
    std::shared_ptr<AnimatorController> characterAnimatorController;  ///< Put on the animator at every set-up.
    /// The override pairs of the animator, refilled at every set-up.
    std::shared_ptr<Helper::AnimationClipOverrides> ClipOverrides;
    float TPspeedOffset = 1;
    float CrouchIdleNoise = 0, CrouchMovementNoise = 0, SprintMovementNoise = 0, MovementNoise = 0, IdleNoise = 0;
    float JumpNoise = 0;        ///< Not read.
    float CrouchHeight = 0.5f;  ///< The capsule centre's shift in a first-person crouch.
    float headMultiplier = 1, bodyMultiplier = 1, handsMultiplier = 1, legsMultiplier = 1;
    int playDamageSoundsDelay = 0;  ///< Hits (or seconds of fire) between damage sounds.
    int characterTag = 0;
    bool oneShotOneKill = false;
    bool activeJump = true;
    bool DebugMode = false;  ///< Freezes the character rotation step.
    bool SmoothCameraWhenMoving = true;
    bool CameraFollowCharacter = true;
    /// Third-person run animation speed factor; the perks scale it.
    float runAnimSpeed = 1;
    /// In first person the hands lag behind the look; the value (1 and up) makes the lag larger.
    bool smoothHandsMovement = true;
    float smoothHandsMovementValue = 1;
    /// The damage-direction markers on the HUD; they add and remove themselves.
    std::vector<Ref<HitMarker>> hitMarkers;

    // State the rest of the kit reads.
    float health = 100;
    float healthPercent = 0;   ///< The health at the first set-up: the bar's full mark.
    float speedDivider = 1;    ///< Set by the inventory from the weapon's weight.
    float defaultHeight = -1;  ///< Hips above the ground; -1 until measured.
    float headHeight = -1;     ///< Head above the ground; -1 until measured.
    float middleAngleX = 0;    ///< Spine pitch relative to the hips.
    float noiseRadius = 0;
    float CurrentSpeed = 0;
    float angleBetweenCharacterAndCamera = 0;
    float changeCameraTypeTimeout = 0;
    float currentGravity = 0, defaultGravity = 0;
    float SmoothIKSwitch = 1;  ///< Feet IK weight.
    float JumpPosition = 0, newJumpHeight = 0;
    float defaultCharacterCenter = 0;
    int currentAnimatorLayer = 2;  ///< The animator layer of the weapon's pose: 1 in first person, else 2.
    float currentDamageSoundsDelay = 0;
    float bodyRotationUpLimit_y = 0, bodyRotationDownLimit_y = 0, bodyRotationUpLimit_x = 0,
          bodyRotationDownLimit_x = 0;
    float hipsAngleX = 0, spineAngleX = 0;
    float checkOnNavMeshTimer = 0;
    int currentNavMeshArea = -1;
    Direction MoveDirection = Direction::Forward;
    Vec3 MoveVector{0, 0, 0};
    Vec3 CheckCollisionVector{0, 0, 0};
    Vec3 BodyLocalEulerAngles{0, 0, 0};
    Quat RotationAngle{1, 0, 0, 0};
    Quat CurrentRotation{1, 0, 0, 0};
    RaycastHit distanceInfo;
    bool ActiveCharacter = false;
    bool isRemoteCharacter = false;
    /// Who this character may hurt, and its side; a session manager in the scene makes it `Everyone`.
    MultiplayerHelper::CanKillOthers canKillOthers = MultiplayerHelper::CanKillOthers::OnlyOpponents;
    MultiplayerHelper::Teams multiplayerTeam = MultiplayerHelper::Teams::Null;
    bool AdjustmentScene = false;
    bool emulateTDModeLikeTP = false;
    bool isAlwaysTpAimEnabled = false;
    bool isJump = false, flyingUp = false;
    bool isObstacle = false, CanMove = false;
    bool bodyLimit = false;
    bool crouchTimeOut = true;
    bool firstSceneStart = true;
    bool onNavMesh = false, inGrass = false;
    /// The instance id of the stealth zone's object that hides the character; -1 for none.
    int currentGrassID = -1;
    std::vector<Helper::Attacker> colliderAttackers;
    Ref<Object> ColliderToObjectsDetection;
    Ref<Object> blipRawImage;  ///< This character's minimap blip, made once the HUD has a minimap.

    // Set-up and frame.
    void InitializeParameters();
    void ChangeCameraType();
    void ChangeMovementType();
    /// Makes this character's minimap blip once, when the HUD has a minimap and the character a blip picture.
    void CreateNewBlip();
    /// Which skin the game has selected; titans test the ground and obstacles at their scale.
    virtual int SelectedSkin() const;

    // Locomotion, sprint and crouch.
    void Sprint(bool active, std::string_view type);
    void ActivateSprint();
    void DeactivateSprint();
    void Crouch(bool active, std::string_view type);
    void ActivateCrouch();
    void DeactivateCrouch();
    /// A footstep at `volume`, sent by the movement animations where a foot lands: the surface under the character
    /// gives the sound.
    void PlayStepSound(float volume);

    // Body aim and rotation, called by the camera rig after it has placed itself.
    void BodyLookAt(Transform& bodyLookAt);
    void TopBodyOffset();
    void CharacterRotation();

    // Health, damage and death.
    void Damage(float damage, std::string_view attackType, const Helper::ActorID& attacker);
    void Damage(float damage);
    void TakingDamageFromColliders(Object& attacker, std::string_view type);
    void TakingDamage(float damage, std::string_view attackType, bool syncInMultiplayer,
                      const Helper::ActorID& attacker);
    void ControlHealth(std::string_view attackType, const Helper::ActorID& attacker);
    void Death(std::string_view attackType, const Helper::ActorID& killer);

    // Ground tests, jumping and gravity.
    void Jump();

    Animator* GetAnimator() const override;
    bool PickUpTooltipShown() const override;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnEnable() override;
    void OnUpdate() override;
    void OnLateUpdate() override;
    void OnFixedUpdate() override;
    bool OnMessage(const Message& message) override;
    void OnAnimatorMove() override;
    void OnAnimatorIK(int layer) override;
    void OnDestroy() override;

private:
    // Set-up.
    void FirstSetUp();
    void EverySetUp();
    void ChooseCameraMode();
    void ResetCapsule();
    void ResetAnimator();
    void SubscribeDevices();
    Routine CrouchTimeout();
    // Frame.
    void InputActions();
    void SprintAndCrouchInput();
    void CheckNavMesh();
    /// Waits until the weapon's hands are placed for aiming, then switches to `type`.
    Routine ChangeCameraTimeout(CharacterHelper::CameraType type);
    void UpdateBlip();
    // Locomotion.
    void GetLocomotionInput();
    void ReadMoveInput();
    void UpdateNoise();
    void UpdateMoveAnimator();
    void EaseCameraDistance();
    void CurrentMoveDirection();
    void ProcessMotion();
    void DetectObstacle();
    /// While blocked the titan looks for a way out along the input, since its facing cannot change.
    void DetectTitanObstacle(bool wasBlocked);
    void ApplyMotion(Vec3 worldInput);
    void MoveByAnimation(CharacterController& capsule, const Animator& animator);
    bool StandingRoom() const;
    Routine ChangeBodyHeight();
    const CharacterHelper::Speeds& ModeSpeeds() const;
    // Body aim.
    void SnapAlignCharacterWithCamera();
    void TurnBy(float degrees, float rate);
    void UpdateBodyLimits();
    // Ground.
    void HeightDetection();
    void Land();
    /// After a landing with the aim held through the jump, the hands leave the aim pose.
    Routine SetHandsAfterJumpTimeout();
    // The weapon in hand.
    WeaponController* ActiveWeapon() const;
    /// Moves the hands between the standing and the crouching pose.
    void CrouchHands();
    /// Puts the weapon back into the pose of the current mode.
    void ResetWeaponPositions();
    void CalculateJumpParameters();
    void JumpProcess();
    Routine SetDefaultHeight();
    // Helpers shared by the topics.
    bool InState(std::string_view state) const;
    bool Flag(std::string_view name) const;
    void SetFlag(std::string_view name, bool value);
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;
    bool IsMobile() const;
    void ReleaseCursor();
    bool CrouchWalking() const;
    Transform* CameraTransform() const;

    Event<>::Id deviceSubscription{};
    bool subscribed = false;
    RoutineHandle bodyHeightRoutine;
    RoutineHandle setHandsAfterJumpTimeout;
};

}  // namespace Halvorn::Brask::Scripts
