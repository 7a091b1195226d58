#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Curve.h"
#include "engine/physics/RaycastHit.h"
#include "engine/scene/Component.h"
#include "kit/AnimationClipOverrides.h"
#include "kit/BodyPartCollider.h"
#include "kit/HelperRecords.h"
#include "kit/Namespace.h"
#include "kit/ai/AIHelper.h"
#include "kit/multiplayer/MultiplayerHelper.h"

namespace Engine {
class Animator;
class AnimatorController;
class AudioSource;
class Image;
class NavMeshAgent;
class Texture;
}  // namespace Engine

namespace Halvorn::Brask::Scripts {

class AIArea;
class AIAttack;
class Controller;
class MovementBehavior;
class ProjectSettings;
class UIManager;

/// A kit AI enemy, on the root object of its template, driven by root motion over its zone's navigation mesh. It
/// patrols a route or stands watch, raises its attention from what it sees, hears and finds near, searches the
/// check points its zone hands it and fights the player the zone assigns. Its zone must be set before its first
/// frame. The work is spread over topic files: set-up, frame and body, perception and attention, route and search,
/// attack and covers, damage and death.
class AIController : public Copyable<AIController> {
public:
    using States = AIHelper::EnemyStates;
    using Detection = AIHelper::OpponentsDetectionType;
    static constexpr int kBodyPartCount = 11;
    static constexpr int kVisionHits = 20;
    static constexpr int kAllSides = 8;

    // Links.
    Ref<AIArea> aiArea;
    Ref<AIAttack> aiAttack;
    Ref<Controller> globalTarget;
    Ref<Controller> closestTarget;
    AIHelper::OpponentPtr lastOpponentWhoHitThisEnemy;

    // Perception.
    Detection opponentsDetectionType = Detection::All;
    AIHelper::Opponents allPlayersInScene, playersToRemove, allPlayersSeenByEnemy, allPlayersHeardByEnemy,
        allPlayersNearEnemy;
    AIHelper::NavigationAgentParameters navigationAgentParameters;
    Ref<Object> bloodProjector;
    float visionDetectionTime = 5, hearingDetectionTime = 5, rangeDetectionTime = 5;
    float distanceToSee = 30;
    float attackDistancePercent = 50;  ///< Attack range as a share of `distanceToSee`.
    float peripheralHorizontalAngle = 60, centralHorizontalAngle = 30;
    float heightToSee = 20;
    float detectionDistance = 5;
    /// Kept with the template; the attack range is `AttackRange()`.
    float attackDistance = 15;

    // Bot mode: a networked stand-in that runs no perception or damage animation of its own.
    bool multiplayerBot = false;
    std::vector<Helper::ActorID> opponentsWhoAttackedThisAI;
    bool inBattleZone = false;
    int currentBattleZone = -1;
    Ref<Object> currentMultiplayerTarget;
    // A bot's standing and objectives, kept for the match's tables; no step of the enemy reads them.
    int deaths = 0, kills = 0, score = 0, place = 0;
    std::string avatarName;
    bool captureHardPoint = false, captureAPoint = false, captureBPoint = false, captureCPoint = false;

    // Health and damage.
    std::string nickname = "Enemy";
    bool oneShotOneKill = false;
    float health = 100, defaultHealth = 100;
    float headMultiplier = 1, bodyMultiplier = 1, handsMultiplier = 1, legsMultiplier = 1;
    float damageAnimationTimeout = 0, currentDamageAnimationTime = 0;
    float destroyRagdollTime = 10;
    int playDamageSoundsDelay = 0;
    float currentDamageSoundsDelay = 0;
    int currentDamageAnimationIndex = 0;

    // Movement.
    float currentSpeed = 0, walkForwardSpeed = 2, runForwardSpeed = 3, runBackwardSpeed = 1, runLateralSpeed = 1;
    float SpeedOffset = 1;
    float turnSpeed = 3;
    float bodyRotationSpeed = 1;
    int enemyType = 0;  ///< Footstep sound set.
    int currentWayPointIndex = -1, previousWayPointIndex = -1;
    bool rootMotionMovement = true;
    bool setNavigationHeightMoreAccurately = false;
    bool allSidesMovement = false;
    bool runWhileAttacking = true;
    bool observer = false;
    bool useCovers = false;
    bool UseStates = true;
    Ref<MovementBehavior> MovementBehaviour;
    Curve transitionCurve;  ///< Height over an off-mesh jump by normalised time.

    // Attention and state.
    States currentState = States::Waypoints;
    float attentionValue = 0;
    float increaseAttentionValueTimer = 0;
    float grenadeEffectTimeout = 0;
    float endAttackTimer = 0;
    float rateOfAttack = 0;
    float monitoringTimer = 0;
    float timerBehindCover = 0, timeBehindCover = 5;
    bool grenadeEffect = false;
    bool damageTakenFromPlayer = false;
    bool canReduceAttentionValue = false;
    bool targetOutOfSight = true, notSeeTarget = false, inAttackZone = false;
    bool isMovementPause = false, isNextAction = false;
    bool agentIsStopped = false, canAttack = false, adjustAgentPosition = false;
    bool parametersAreInitialised = false;
    bool playStartLinkAnimation = false;
    bool playEndLinkAnimation = true;  ///< Not read.
    std::vector<Ref<Object>> pointsToCheckForThisEnemy;
    AIHelper::CoverPointPtr currentCoverPoint;
    Ref<Object> currentPointToMove;
    Vec3 currentMonitoringDirection{0, 0, 0};
    Vec3 agentDestination{0, 0, 0};
    Vec2 bodyRotationLimits{30, 30}, currentBodyRotationLimits{0, 0}, desiredBodyRotationAngle{0, 0};
    float desiredRotationAngle = 0;
    Quat desiredRotation{1, 0, 0, 0};
    RoutineHandle reloadRoutine;

    // Body.
    bool isHuman = false;
    bool deleteWeaponAfterDeath = false;
    std::vector<Ref<Object>> BodyParts = std::vector<Ref<Object>>(kBodyPartCount);
    std::vector<Ref<BodyPartCollider>> allBodyColliders;
    MultiplayerHelper::CanKillOthers canKillOthers = MultiplayerHelper::CanKillOthers::OnlyOpponents;
    MultiplayerHelper::Teams multiplayerTeam = MultiplayerHelper::Teams::Null;
    std::vector<AIHelper::GenericCollider> genericColliders;
    std::vector<Helper::Attacker> attackers;
    Ref<Object> directionObject, bodyDirectionObject, genericAvatarBody;
    Ref<Object> weapon, ragdoll;
    std::vector<Ref<Object>> itemsAppearingAfterDeath;
    std::vector<std::shared_ptr<Texture>> BloodHoles{nullptr};
    std::vector<Ref<Object>> additionalHitEffects;
    /// The blood decals the kit's bullets left on this enemy.
    std::vector<Ref<Object>> bloodMarkersOnBody;

    // Sound.
    Ref<AudioSource> FeetAudioSource, audioSource;
    std::vector<std::shared_ptr<const AudioClip>> damageSounds;

    // Attacks and clips.
    std::vector<AIHelper::EnemyAttack> Attacks{AIHelper::EnemyAttack{}};
    AIHelper::Clip LeftRotationAnimation, RightRotationAnimation, SpotRun, SpotWalk, IdleAnimation, AttackIdleAnimation,
        CrouchIdleAnimation, WalkAnimation, RunAnimation, GrenadeReaction, DeathAnimation;
    std::vector<AIHelper::Clip> FindAnimations, DamageAnimations;
    std::array<AIHelper::Clip, kAllSides> AllSidesMovementAnimations{};
    static const std::array<const char*, kAllSides> allSidesMovementOverrideAnimations;

    // HUD above the head and on the minimap.
    Ref<Object> statsCanvas, attentionStatusMainObject, healthBarMainObject, nameText;
    Ref<Image> yellowImg, redImg, healthBarValue;
    float statsCanvasHeight = 0;
    Color opponentHealthBarColor{1, 0, 0, 1};
    Color teammateHealthBarColor{0, 1, 0, 1};  ///< Not read.
    bool rotateBlipWithEnemy = true;
    bool opponentForLocalPlayer = false;
    /// The scene's kit HUD, found at set-up; the minimap blip lives under its map.
    Ref<UIManager> currentUIManager;
    Ref<Image> blipRawImage;
    /// The blip's pictures alive and dead; without the first the enemy has no blip.
    std::shared_ptr<Texture> blipMainTexture, blipDeathTexture;
    Color opponentBlipColor{1, 0, 0, 1};
    Color teammateBlipColor{0, 1, 0, 1};  ///< Not read.

    Ref<Animator> anim;
    std::shared_ptr<Engine::AnimatorController> AnimatorController;
    Helper::AnimationClipOverrides ClipOverrides;
    Ref<NavMeshAgent> agent;
    ProjectSettings* projectSettings = nullptr;  ///< Not read.
    // Counters kept with the template and never read by a step.
    float addPointToCheckFunctionCount = 0;
    int addMovePointFunctionCount = 0;
    float randomMovementTimeout = 0;
    std::array<RaycastHit, kVisionHits> visionHits{};

    /// Attack range: `distanceToSee` * `attackDistancePercent` / 100.
    float AttackRange() const { return distanceToSee * attackDistancePercent / 100; }
    const AIHelper::EnemyAttack& A() const { return Attacks.front(); }
    AIHelper::EnemyAttack& A() { return Attacks.front(); }

    // Called by the zone.
    void StartMovement(bool coversMovement);
    void StopMovement();
    void SetNewPointToCheck();
    void RandomMovementOnMap();
    /// Stops the timed routines and clears the guards they would have cleared.
    void StopRoutines();
    void SetDest(Vec3 position);

    // Damage from kit weapons, explosions, damage zones and hit zones.
    virtual void Damage(float damage, std::string_view attackType, const Helper::ActorID& attacker);
    void TakingDamage(float damage, std::string_view attackType, bool syncInMultiplayer,
                      const Helper::ActorID& attacker);
    void TakingDamageFromBodyColliders(Object& attacker, std::string_view attackType);
    virtual void PlayDamageAnimation();
    void ControlHealth(std::string_view attackType, const Helper::ActorID& attacker);
    void Death(std::string_view attackType, const Helper::ActorID& killer);

    // Perception, called also by hit zones and grenades.
    void ScanningProcess();
    void ClearEmptyPlayers();
    void ManageValuesWhenGetDamage(const AIHelper::OpponentPtr& opponent);
    void CalculateAttentionValueBasedOnDamageTaken(Controller& player);
    void CharacterDetection(float time, const AIHelper::Opponents& activePlayers, std::string_view type);
    void IncreaseAttentionValue(float time, const AIHelper::Opponents& activePlayers, std::string_view type);
    /// A player's noise reached this enemy; walls between them block it.
    void HearPlayer(Controller& player);
    void StopHearing();
    /// A trigger touching one of the enemy's hit zones: melee swings hurt through any zone; noise, smoke and flame
    /// reach it through its main zone.
    void ZoneContact(Collider& other, bool mainZone, BodyPartCollider::Contact contact);
    void EndGrenadeEffect();
    /// A flash grenade went off: every enemy whose sight takes in the flash is blinded for the flash wait.
    static void SeeFlash(const Transform& flash);

    // Animation events.
    void PlayStepSound(float volume);
    void PlayAttackSound();
    void Reload();
    void RestartEnemyMovement();
    /// Animation events by method name: footsteps and the attack sound.
    bool OnMessage(const Message& message) override;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnLateUpdate() override;
    void OnAnimatorMove() override;

private:
    // Set-up.
    void SetClips();
    /// The health bar's colour and the minimap blip, when the scene has a kit HUD.
    void SetUpHud();
    void PlaceBlip();
    void ShowDeathBlip();
    void SetHandsLayer();
    void SetStartState();
    // Frame.
    void UpdateAgentStop();
    void UpdateAnimatorTargets();
    void UpdateHud();
    void UpdateGrenadeEffect();
    void StateStep();
    void IndependentEndOfAttack();
    void EndAttackIndependentOpponent();
    void BodyAim();
    Vec3 AimPointOf(const Controller& target) const;
    void TakeAnimationMotion();
    void SnapToGround();
    void RootMotionSpeed();
    Routine NavigationLinkMovement();
    // Perception.
    void ScanOpponent(AIHelper::Opponent& record, float& nearest, Ref<Controller>& candidate);
    bool SeeBone(AIHelper::Opponent& record, const Ref<Object>& bone);
    void CalculateAttentionValueBasedOnVisiblePlayers();
    void CalculateAttentionValueBasedOnAudiblePlayers();
    void CalculateAttentionValueBasedOnNearPlayers();
    void DecayAttention();
    bool KnownByZone(const Controller* controller) const;
    void AddKnown(const AIHelper::OpponentPtr& record);
    Routine SomeoneSeeCorps();
    // Route and search.
    void WayPointsMovement();
    void ChoiceNextAction();
    void CalculationNextPointIndex(Helper::NextPointAction action);
    Routine MovePause();
    void ObserverBehavior();
    void WarningState();
    Routine PlayFindAnimationTimeout();
    /// A search clip drawn from `FindAnimations`, when it holds any.
    void GetFindAnimation();
    void SetFindAnimation(int index);
    void CalculateNextWarningAction();
    Object* RoutePoint(int index) const;
    // Attack.
    void AttackState();
    void AttackMovement();
    void CoverBehaviour();
    void MoveToPlayer();
    void SetRandomPoint();
    void AllSidesMovement(bool enable);
    void RotateToTarget();
    void AttackBehaviour();
    void Fire();
    void MeleeSwing();
    Routine ReloadTimeout();
    // Helpers.
    bool AgentOnMesh() const;
    void SetUpdateRotation(bool value);
    bool Layer0Is(std::initializer_list<std::string_view> names) const;
    bool Flag(std::string_view name) const;
    void SetFlag(std::string_view name, bool value);
    void SetHandsWeight(float weight);
    void HideMovePoint();

    RoutineHandle movePauseRoutine, findRoutine, linkRoutine;
};

}  // namespace Halvorn::Brask::Scripts
