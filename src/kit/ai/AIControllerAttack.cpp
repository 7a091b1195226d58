// The Attack state's movement: chase, hold, strafe, and the cycle of hiding and firing at a cover point.
#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/scene/SceneManager.h"
#include "kit/Helper.h"
#include "kit/ai/AIArea.h"
#include "kit/ai/AIController.h"
#include "kit/controller/Controller.h"

namespace Halvorn::Brask::Scripts {
namespace {

constexpr float kBetterCoverBeyond = 10;
constexpr float kAtCover = 1;
constexpr float kCrouchNearCover = 7;
constexpr float kOnTheWayDistance = 10;
constexpr float kAtStrafePoint = 1;
constexpr int kStrafeRadius = 10;
constexpr int kHideLeast = 3, kHideMost = 5;
constexpr int kFireLeast = 7, kFireMost = 10;
constexpr float kAngleRate = 3;

// Caps an interpolation share so that a long frame lands on the goal instead of passing it: a rate
// of 3 over 0.5 seconds gives 1.5, cut to 1.
float Factor(float rate) {
    return std::clamp(rate, 0.0f, 1.0f);
}

}  // namespace

// A blinded enemy stops and does nothing else. Otherwise AttackBehaviour goes first, so a
// canAttack changed by AttackMovement can only reach it on a later call.
void AIController::AttackState() {
    if (grenadeEffect) {
        if (!agentIsStopped) StopMovement();
        return;
    }
    AttackBehaviour();
    if (!multiplayerBot) AttackMovement();
}

void AIController::AttackMovement() {
    if (!globalTarget) return;
    if (runWhileAttacking) SetFlag("Run", true);
    const Vec3 at = GetTransform().Position();
    const float range = AttackRange();
    inAttackZone = Distance(at, globalTarget->GetTransform().Position()) < range;
    const auto type = A().AttackType;
    const bool closeKind = type == AIHelper::AttackTypes::Fire || type == AIHelper::AttackTypes::Melee;
    // Fire and melee are judged against the global target, other attacks against the closest one
    // when there is one.
    const Controller* tracked = closestTarget && !closeKind ? closestTarget.Get() : globalTarget.Get();
    // Seeing the head or hips is enough to count as seen; otherwise the record's obstacle flag
    // decides. With no record the previous value stays.
    if (auto own = AIHelper::FindByController(allPlayersInScene, tracked))
        notSeeTarget = own->seePlayerHead || own->seePlayerHips ? false : own->isObstacle;
    if (!useCovers) {
        RandomMovementOnMap();
        return;
    }
    if (!currentCoverPoint || !currentCoverPoint->pointTransform) {
        aiArea->SetSuitableCoverPoint(*this);
        return;
    }
    if (Distance(at, globalTarget->GetTransform().Position()) > range) {
        // The point's link to this enemy is cleared before the pointer is dropped, as afterwards
        // the enemy has no way to reach it.
        currentCoverPoint->aIController = nullptr;
        currentCoverPoint = nullptr;
        return;
    }
    const Vec3 cover = currentCoverPoint->pointTransform->transform.Position();
    SetDest(cover);
    const float f = Distance(at, cover);
    // The zone may hand over another point here, but the rest of this pass still works with the
    // distance to the old one.
    if (f > kBetterCoverBeyond) aiArea->SetSuitableCoverPoint(*this);
    if (f <= kAtCover) {
        if (!agentIsStopped) StopMovement();
        CoverBehaviour();
        return;
    }
    const Controller* target = closestTarget ? closestTarget.Get() : globalTarget.Get();
    if (anim) anim->SetFloat("DistanceToTarget", kOnTheWayDistance);
    // With the default sight of 30 and 50 percent, the range is 15 and this branch starts below
    // 7.5. Here the covers flag is only ever cleared, beyond 7 units from the cover, so an enemy
    // already crouching nearer than that stays down and holds its fire.
    if (Distance(at, target->GetTransform().Position()) < range / 2) {
        if (f > kCrouchNearCover) SetFlag("Covers State", false);
        if (Flag("Covers State")) {
            canAttack = false;
        } else {
            canAttack = true;
            AllSidesMovement(true);
            RotateToTarget();
        }
    } else {
        canAttack = false;
        SetFlag("Covers State", f <= kCrouchNearCover);
        AllSidesMovement(false);
    }
}

// Alternates hiding and firing on one timer. Arrival always begins with hiding, and each switch
// draws the length of the next phase.
void AIController::CoverBehaviour() {
    if (!Flag("Covers State")) {
        canAttack = false;
        SetFlag("Covers State", true);
    }
    timerBehindCover += Time::DeltaTime();
    const bool reloading = anim && anim->LayerCount() > 1 && anim->GetCurrentStateInfo(1).IsName("Reload");
    // The timer keeps counting during a reload, so an overdue switch happens on the first frame
    // after the clip ends.
    if (timerBehindCover > timeBehindCover && !reloading) {
        timerBehindCover = 0;
        if (canAttack) {
            timeBehindCover = static_cast<float>(Random::Range(kHideLeast, kHideMost));
            canAttack = false;
            // Reloads on going into hiding once half or less is left: with an InventoryAmmo of 30,
            // 15 rounds reload and 16 don't.
            if (A().UseReload && A().CurrentAmmo <= A().InventoryAmmo / 2) Reload();
        } else {
            timeBehindCover = static_cast<float>(Random::Range(kFireLeast, kFireMost));
            canAttack = true;
        }
    }
    if (canAttack) RotateToTarget();
}

// Holds and fires while the target is in range and not hidden, otherwise chases it without firing.
// An observer turns and fires but never leaves its place.
void AIController::RandomMovementOnMap() {
    if (!globalTarget) return;
    if (observer || (inAttackZone && !notSeeTarget)) {
        canAttack = true;
        RotateToTarget();
        SetUpdateRotation(false);
        if (observer) return;
        if (!allSidesMovement) {
            if (!agentIsStopped) StopMovement();
            return;
        }
        if (!currentPointToMove || !currentPointToMove->ActiveSelf()) {
            SetRandomPoint();
        } else if (Distance(GetTransform().Position(), currentPointToMove->transform.Position()) <= kAtStrafePoint) {
            // Switching the point off marks it as used up, so the next pass finds it inactive and
            // picks a new one.
            currentPointToMove->SetActive(false);
        } else {
            AllSidesMovement(true);
        }
        return;
    }
    MoveToPlayer();
    AllSidesMovement(false);
    HideMovePoint();
    canAttack = false;
}

void AIController::MoveToPlayer() {
    SetFlag("Covers State", false);
    if (agentIsStopped) StartMovement(false);
    if (globalTarget) SetDest(globalTarget->GetTransform().Position());
}

void AIController::SetRandomPoint() {
    if (globalTarget) {
        // An existing marker is offered for reuse, so strafing doesn't need a new object for each
        // point.
        Transform* reuse = currentPointToMove ? &currentPointToMove->transform : nullptr;
        Transform* point = AIHelper::RandomNavigationPoint(globalTarget->GetTransform(), kStrafeRadius, "attack",
                                                           aiArea->navigationArea, reuse, GetTransform());
        if (point) currentPointToMove = &point->Owner();
    } else if (!currentPointToMove) {
        currentPointToMove = &Scenes::Active().CreateObject("Point to check");
    }
    if (!currentPointToMove || !currentPointToMove->ActiveSelf()) {
        SetFlag("AllSidesMovement", false);
        StopMovement();
        return;
    }
    SetDest(currentPointToMove->transform.Position());
}

// While strafing, the agent's own turning is off so that RotateToTarget can keep the body on the
// target; the angle between facing and velocity picks the clip. Turning it off gives rotation back
// to the agent.
void AIController::AllSidesMovement(bool enable) {
    if (enable) {
        if (anim && agent && directionObject)
            AIHelper::AllSidesMovement(Helper::AngleBetween(directionObject->transform.Forward(), agent->Velocity()),
                                       *anim);
        if (agentIsStopped) StartMovement(false);
        SetUpdateRotation(false);
    } else {
        SetUpdateRotation(true);
    }
    if (Flag("AllSidesMovement") != enable) SetFlag("AllSidesMovement", enable);
}

void AIController::RotateToTarget() {
    // A melee swing in progress keeps its facing, so the enemy doesn't swivel after the target in
    // mid-blow.
    if (A().AttackType == AIHelper::AttackTypes::Melee && Layer0Is({"Attack"})) return;
    const Controller* target = closestTarget ? closestTarget.Get() : globalTarget.Get();
    if (!target || !directionObject) return;
    Vec3 direction = target->GetTransform().Position() - directionObject->transform.Position();
    // Flattened so the body turns without tilting; a target straight above or below then leaves no
    // direction, which the next check catches.
    direction.y = 0;
    if (IsUnset(direction)) return;
    desiredRotation = LookRotation(direction);
    desiredRotationAngle = Helper::AngleBetween(directionObject->transform.Forward(), direction);
    const float dt = Time::DeltaTime();
    // Moves a share of the remaining way each frame: at 0.02 seconds the share is 0.06, so from 0
    // towards 50 degrees the first step is 3.
    if (anim) anim->SetFloat("Angle", Lerp(anim->GetFloat("Angle"), desiredRotationAngle, Factor(kAngleRate * dt)));
    GetTransform().SetRotation(Slerp(GetTransform().Rotation(), desiredRotation, Factor(dt * turnSpeed)));
}

}  // namespace Halvorn::Brask::Scripts
