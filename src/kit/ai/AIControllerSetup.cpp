// The enemy's creation, first-frame set-up and the small movement switches the zone also calls.
#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/scene/SceneManager.h"
#include "kit/Helper.h"
#include "kit/ai/AIArea.h"
#include "kit/ai/AIAttack.h"
#include "kit/ai/AIController.h"
#include "kit/ai/MovementBehavior.h"

namespace Halvorn::Brask::Scripts {
namespace {

// This layer exists only when the animator has at least two, hence the LayerCount tests before its
// weight is set.
constexpr int kHandsLayer = 1;
constexpr float kAgentAngularSpeed = 120;
constexpr float kHeardAttackPercent = 100;
constexpr float kHeardHeight = 20;

}  // namespace

// The order is a contract: SetClips pairs entry i with entry i of AllSidesMovementAnimations, so a
// reordering must be made in both.
const std::array<const char*, AIController::kAllSides> AIController::allSidesMovementOverrideAnimations{
    "_EnemyMoveForward", "_EnemyMoveForwardLeft",  "_EnemyMoveForwardRight",  "_EnemyMoveLeft",
    "_EnemyMoveRight",   "_EnemyMoveBackwardLeft", "_EnemyMoveBackwardRight", "_EnemyMoveBackward"};

// Prepares what other objects may need before the first frame: the agent with its dimensions, the
// attack component with its link back, and the animator.
void AIController::OnCreate() {
    NavMeshAgent& navAgent = Owner().Require<NavMeshAgent>();
    navAgent.radius = navigationAgentParameters.radius;
    navAgent.height = navigationAgentParameters.height;
    navAgent.agentTypeId = navigationAgentParameters.agentType;
    navAgent.autoBraking = false;
    navAgent.stoppingDistance = 0;
    agent = &navAgent;
    // Taken while health still has its configured value; UpdateHud divides by it to fill the bar.
    defaultHealth = health;
    AIAttack& attack = Owner().Require<AIAttack>();
    attack.aiController = this;
    aiAttack = &attack;
    if (Animator* animator = Get<Animator>()) {
        anim = animator;
        if (AnimatorController) animator->SetController(AnimatorController);
    }
    for (const auto& item : itemsAppearingAfterDeath)
        if (item && !item->Parent() && &item->OwnerScene() == &Scenes::Active()) item->SetActive(false);
}

// The order matters: isHuman is found first because the hands layer, the canvas height, the
// colliders and the body direction all depend on it, and SetStartState comes near the end because
// it may already start movement or join a fight.
void AIController::OnStart() {
    // Human means that the animator's skeleton has a hips bone; without an animator or a skeleton
    // the generic colliders and body are used.
    isHuman = anim && anim->GetSkeleton() && anim->GetSkeleton()->Find(HumanBone::Hips) >= 0;
    if (agent) {
        agent->autoTraverseOffMeshLink = false;
        agent->angularSpeed = kAgentAngularSpeed;
    }
    Owner().name = Helper::CorrectName(Owner().name);
    audioSource = Get<AudioSource>();
    currentDamageSoundsDelay = static_cast<float>(playDamageSoundsDelay);
    SetClips();
    SetHandsLayer();
    if (weapon) weapon->Require<AudioSource>();
    const auto type = A().AttackType;
    using Types = AIHelper::AttackTypes;
    if (type == Types::Melee) {
        A().UseReload = false;
        SetFlag("Melee", true);
    }
    if (type == Types::Melee || type == Types::Fire) useCovers = false;
    // These enemies do not look for players until they attack. ScanOpponent then casts a sight ray
    // for them too, and the height band of 20 keeps it from failing on a difference in level.
    if (opponentsDetectionType == Detection::Hearing || opponentsDetectionType == Detection::CloseRange) {
        attackDistancePercent = kHeardAttackPercent;
        heightToSee = kHeardHeight;
    }
    // Whatever CurrentAmmo was configured is replaced, so the enemy begins with a full supply.
    A().CurrentAmmo = A().InventoryAmmo;
    rateOfAttack = A().RateOfAttack;
    if (statsCanvas && isHuman && BodyParts[2])
        statsCanvasHeight = Distance(statsCanvas->transform.Position(), BodyParts[2]->transform.Position());
    if (attentionStatusMainObject) attentionStatusMainObject->SetActive(UseStates);
    if (healthBarMainObject) healthBarMainObject->SetActive(true);
    if (nameText) nameText->SetActive(true);
    Helper::ChangeLayersRecursively(GetTransform(), Helper::kEnemyLayer);
    if (isHuman)
        Helper::ManageBodyColliders(BodyParts, *this);
    else
        Helper::ManageBodyColliders(genericColliders, *this);
    // An assigned object is respected. Otherwise one is made as a child of the bone, so sight
    // follows the body's motion, and it takes directionObject's rotation because a bone's own axes
    // need not point forward.
    if (!bodyDirectionObject) {
        Object* bone = isHuman && BodyParts[0] ? BodyParts[0].Get() : genericAvatarBody.Get();
        if (bone) {
            Object& made = Scenes::Active().CreateObject("body direction object", bone);
            made.transform.SetPosition(bone->transform.Position());
            if (directionObject) made.transform.SetRotation(directionObject->transform.Rotation());
            bodyDirectionObject = &made;
        }
    }
    if (type == Types::Melee) allSidesMovement = false;
    SetUpHud();
    SetStartState();
    // Set last, so the flag does not announce an enemy that is still half prepared.
    parametersAreInitialised = true;
}

void AIController::SetClips() {
    if (!anim) return;
    // The table is read afresh from the animator before any change, so slots not named below keep
    // what the controller holds.
    ClipOverrides.clear();
    ClipOverrides.GetOverrides(*anim);
    // An empty clip is skipped and the slot keeps its present animation.
    auto put = [this](const char* key, const AIHelper::Clip& clip) {
        if (clip) ClipOverrides.Set(key, clip);
    };
    put("_EnemyWalk", WalkAnimation);
    put("_EnemyIdle", IdleAnimation);
    put("_SpotRun", SpotRun);
    put("_SpotWalk", SpotWalk);
    // This slot does not go through put: without an attack idle it receives the ordinary idle,
    // even if that is empty as well.
    ClipOverrides.Set("_EnemyAttackIdle", AttackIdleAnimation ? AttackIdleAnimation : IdleAnimation);
    put("_LeftRotation", LeftRotationAnimation);
    put("_RightRotation", RightRotationAnimation);
    put("_EnemyCrouchIdle", CrouchIdleAnimation);
    put("_EnemyRun", RunAnimation);
    put("_EnemyDeath", DeathAnimation);
    put("_EnemyGrenadeReaction", GrenadeReaction);
    put("_EnemyHandsIdle", A().HandsIdleAnimation);
    put("_EnemyHandsAttack", A().HandsAttackAnimation);
    put("_EnemyHandsReload", A().HandsReloadAnimation);
    const auto& swings = A().MeleeAttackAnimations;
    // The first entry may be empty, so the list is searched for one that can be played. If there
    // is none, the slot is set to null.
    const auto first = std::find_if(swings.begin(), swings.end(), [](const AIHelper::Clip& c) { return c != nullptr; });
    ClipOverrides.Set("_EnemyAttack", first != swings.end() ? *first : nullptr);
    currentDamageAnimationIndex = 0;
    for (int j = 0; j < kAllSides; ++j) put(allSidesMovementOverrideAnimations[j], AllSidesMovementAnimations[j]);
    // The changes gather in ClipOverrides and reach the animator in this one call, so a new slot
    // has to be set above it.
    ClipOverrides.ApplyTo(*anim);
}

void AIController::SetHandsLayer() {
    if (!anim || anim->LayerCount() <= kHandsLayer) return;
    const bool melee = A().AttackType == AIHelper::AttackTypes::Melee;
    const bool avatar = anim->GetSkeleton() != nullptr;
    // A human with a ranged attack uses the hands layer fully; melee enemies and non-human
    // skeletons do without it. An animator with no skeleton and no melee attack keeps its weight.
    if (avatar && isHuman && !melee)
        anim->SetLayerWeight(kHandsLayer, 1);
    else if ((avatar && !isHuman) || melee)
        anim->SetLayerWeight(kHandsLayer, 0);
}

void AIController::SetStartState() {
    if (observer) {
        useCovers = false;
        // The first direction of the watch; ObserverBehavior turns it from here. Without it the
        // observer does not turn.
        if (directionObject) currentMonitoringDirection = directionObject->transform.Forward();
        StopMovement();
    }
    GetFindAnimation();
    // Everyone begins stopped, and the branches below release those that have somewhere to go. An
    // observer stays where it is in both.
    StopMovement();
    currentWayPointIndex = previousWayPointIndex = 0;
    // An enemy without a zone only stands.
    if (!aiArea) return;
    const bool shared = aiArea->communicationBetweenAIs == AIHelper::CommunicationBetweenAIs::CommunicateWithEachOther;
    // An enemy that appears while its communicating zone is already fighting joins in directly.
    // Attention 2 gives the yellow image 2 and the red one 1.
    if (aiArea->globalAttackState && shared) {
        currentState = States::Attack;
        attentionValue = 2;
        if (!observer) StartMovement(false);
        aiArea->ManagePlayersBetweenOpponents();
        return;
    }
    Object* first = RoutePoint(0);
    // Without a first point the enemy keeps standing in its initial state.
    if (first && !observer) {
        StartMovement(false);
        SetDest(first->transform.Position());
    }
}

// Switches.

bool AIController::AgentOnMesh() const {
    return agent && agent->Enabled() && agent->IsOnNavMesh();
}

void AIController::SetUpdateRotation(bool value) {
    if (agent) agent->updateRotation = value;
}

bool AIController::Layer0Is(std::initializer_list<std::string_view> names) const {
    if (!anim) return false;
    // Only the current state of layer 0 is asked.
    const AnimatorStateInfo info = anim->GetCurrentStateInfo(0);
    return std::any_of(names.begin(), names.end(), [&info](std::string_view n) { return info.IsName(n); });
}

bool AIController::Flag(std::string_view name) const {
    return anim && anim->GetBool(name);
}

void AIController::SetFlag(std::string_view name, bool value) {
    if (anim) anim->SetBool(name, value);
}

void AIController::SetHandsWeight(float weight) {
    if (isHuman && anim && anim->LayerCount() > kHandsLayer) anim->SetLayerWeight(kHandsLayer, weight);
}

// The point is switched off, not destroyed: WarningState and MovePause both ignore an inactive
// one.
void AIController::HideMovePoint() {
    if (currentPointToMove && currentPointToMove->ActiveSelf()) currentPointToMove->SetActive(false);
}

void AIController::SetDest(Vec3 position) {
    // Off the mesh the request is dropped without notice, and the caller has to ask again later.
    if (AgentOnMesh()) agent->SetDestination(position);
}

// Clears the flags of attack, sideways movement and search, so a walk can follow any of them. The
// agent itself is released later, by UpdateAgentStop.
void AIController::StartMovement(bool coversMovement) {
    SetFlag("Attack", false);
    SetFlag("Covers State", coversMovement);
    SetFlag("AllSidesMovement", false);
    SetFlag("Move", true);
    SetFlag("Find", false);
    SetUpdateRotation(true);
    agentIsStopped = false;
}

void AIController::StopMovement() {
    agentIsStopped = true;
    SetUpdateRotation(false);
    SetFlag("Move", false);
    SetFlag("Run", false);
    // A stop becomes a timed pause when ChoiceNextAction has raised isMovementPause; otherwise it
    // lasts until something calls StartMovement.
    if (isMovementPause) movePauseRoutine = StartRoutine(MovePause(), "MovePause");
}

void AIController::StopRoutines() {
    StopAllRoutines();
    // The stopped routines would have cleared these guards themselves.
    reloadRoutine = {};
    movePauseRoutine = {};
    findRoutine = {};
    linkRoutine = {};
    // Left set, this flag would make the next StopMovement start a pause that nobody asked for.
    isMovementPause = false;
    playStartLinkAnimation = false;
    SetFlag("Reload", false);
    SetFlag("Find", false);
}

// Gives null for a missing route, an index outside it or an empty point, so one test by the caller
// covers all three.
Object* AIController::RoutePoint(int index) const {
    const MovementBehavior* route = MovementBehaviour.Get();
    if (!route || index < 0 || index >= static_cast<int>(route->points.size())) return nullptr;
    return route->points[index].point.Get();
}

}  // namespace Halvorn::Brask::Scripts
