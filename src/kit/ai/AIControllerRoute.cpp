// The route with its pauses, the observer's watch and the search of check points, with footstep sounds.
#include <algorithm>
#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Layers.h"
#include "engine/scene/SceneManager.h"
#include "kit/Helper.h"
#include "kit/ai/AIArea.h"
#include "kit/ai/AIController.h"
#include "kit/ai/MovementBehavior.h"
#include "kit/controller/StepSounds.h"
#include "kit/weapons/Surface.h"

namespace Halvorn::Brask::Scripts {
namespace {

using Action = Helper::NextPointAction;

constexpr float kRoutePointReach = 2;
constexpr float kCheckPointReach = 3;
// Added to a point's waitTime, so a waitTime of 3 gives a pause of 5 seconds.
constexpr float kPauseExtra = 2;
constexpr float kWatchTurnInterval = 10;
constexpr float kWatchTurn = -90;
// Turning is slow while the angle is more than 5 off and faster for the last stretch, where the
// eased turn would otherwise creep.
constexpr float kWatchSlowRate = 3, kWatchFastRate = 7, kWatchSettled = 5;
constexpr float kSearchTime = 5;
constexpr float kStepLift = 2, kStepReach = 100;

}  // namespace

// Walks the route by watching the distance to the current point. WarningState also calls this when
// the enemy has no point to check.
void AIController::WayPointsMovement() {
    if (Flag("Run")) SetFlag("Run", false);
    if (anim) anim->SetFloat("Angle", 0);
    if (observer) {
        ObserverBehavior();
        return;
    }
    const MovementBehavior* route = MovementBehaviour.Get();
    if (!route || route->points.empty()) return;
    Object* point = RoutePoint(currentWayPointIndex);
    if (!point) return;
    if (Distance(GetTransform().Position(), point->transform.Position()) <= kRoutePointReach) {
        // isNextAction makes an arrival count once. Without it, each frame spent within 2 units
        // would choose another point; it is released when the current point lies farther away than
        // that.
        if (!isNextAction) {
            ChoiceNextAction();
            isNextAction = true;
        }
    } else {
        isNextAction = false;
    }
}

void AIController::ChoiceNextAction() {
    const auto& points = MovementBehaviour->points;
    const Action action = points[currentWayPointIndex].action;
    if (action == Action::Stop)
        StopMovement();
    else
        CalculationNextPointIndex(action);
    // This is read after the index has moved on, so the waitTime is that of the point chosen next,
    // and the pause is spent before setting off towards it.
    const AIHelper::CheckPoint& now = points[currentWayPointIndex];
    if (now.waitTime > 0 && now.action != Action::Stop) {
        // The flag has to be set before StopMovement, which starts MovePause only when it finds it
        // set.
        isMovementPause = true;
        StopMovement();
    } else if (now.point) {
        SetDest(now.point->transform.Position());
    }
}

void AIController::CalculationNextPointIndex(Action action) {
    const auto& points = MovementBehaviour->points;
    const int count = static_cast<int>(points.size());
    if (count < 2) {
        StopMovement();
        return;
    }
    const int next = currentWayPointIndex + 1 < count ? currentWayPointIndex + 1 : 0;
    const int current = currentWayPointIndex;
    switch (action) {
        case Action::NextPoint: currentWayPointIndex = next; break;
        case Action::RandomPoint: {
            // The point just reached and the one before it are left out, compared by object so
            // that a point listed twice is excluded at both places. With four different points,
            // current 2 and previous 1, the choice is between 0 and 3; with two points nothing may
            // remain, and the next in order is taken.
            std::vector<int> candidates;
            const Object* here = points[current].point.Get();
            const Object* before = previousWayPointIndex >= 0 && previousWayPointIndex < count
                                       ? points[previousWayPointIndex].point.Get()
                                       : nullptr;
            for (int i = 0; i < count; ++i)
                if (points[i].point.Get() != here && points[i].point.Get() != before) candidates.push_back(i);
            currentWayPointIndex =
                candidates.empty() ? next : candidates[Random::Range(0, static_cast<int>(candidates.size()))];
            break;
        }
        case Action::ClosestPoint:
            // GetNearestPoint excludes the current and the previous point, so a route of fewer
            // than three could leave it nothing to choose.
            currentWayPointIndex = count < 3 ? next
                                             : AIHelper::GetNearestPoint(points, GetTransform().Position(), current,
                                                                         previousWayPointIndex);
            break;
        case Action::Stop: return;
    }
    // Stored after the choice, because the random and closest searches still need the older value.
    previousWayPointIndex = current;
}

// Waits, then restores movement. The route may change meanwhile, so the point is looked up afresh
// through RoutePoint instead of through the pointer taken before the wait.
Routine AIController::MovePause() {
    const MovementBehavior* route = MovementBehaviour.Get();
    const bool valid =
        route && currentWayPointIndex >= 0 && currentWayPointIndex < static_cast<int>(route->points.size());
    const float wait = valid ? route->points[currentWayPointIndex].waitTime : 0;
    co_await WaitForSeconds{wait + kPauseExtra};
    isMovementPause = false;
    SetUpdateRotation(true);
    agentIsStopped = false;
    // An active check point keeps its destination; sending the enemy back to the route here would
    // break off its search.
    const bool walkingToPoint = currentPointToMove && currentPointToMove->ActiveSelf();
    if (AgentOnMesh() && !walkingToPoint)
        if (Object* point = RoutePoint(currentWayPointIndex)) SetDest(point->transform.Position());
    SetFlag("Move", true);
    movePauseRoutine = {};
}

void AIController::ObserverBehavior() {
    if (monitoringTimer > kWatchTurnInterval) {
        monitoringTimer = 0;
        // Each turn is a quarter circle, so four turns, about 40 seconds, bring the watch back to
        // its first direction.
        currentMonitoringDirection = AngleAxis(kWatchTurn, kUp) * currentMonitoringDirection;
    }
    // The direction stays unset when SetStartState found no directionObject, and there is no
    // rotation to build from it.
    if (IsUnset(currentMonitoringDirection)) return;
    desiredRotation = LookRotation(currentMonitoringDirection);
    desiredRotationAngle = Helper::AngleBetween(GetTransform().Forward(), currentMonitoringDirection);
    if (anim) anim->SetFloat("Angle", desiredRotationAngle);
    const float rate = std::abs(desiredRotationAngle) > kWatchSettled ? kWatchSlowRate : kWatchFastRate;
    // The share is capped at 1 so that a long frame cannot turn past the goal. At 0.02 s a frame
    // it is 0.06 when far off and 0.14 when nearly settled.
    GetTransform().SetRotation(
        Slerp(GetTransform().Rotation(), desiredRotation, std::clamp(rate * Time::DeltaTime(), 0.0f, 1.0f)));
}

void AIController::WarningState() {
    if (anim) anim->SetFloat("Angle", 0);
    // With nothing left to check the enemy goes about its usual duty, though its state is still
    // Warning until CalculateNextWarningAction finds the zone's list empty.
    if (pointsToCheckForThisEnemy.empty()) {
        if (observer)
            ObserverBehavior();
        else
            WayPointsMovement();
        return;
    }
    if (!currentPointToMove || !currentPointToMove->ActiveSelf()) return;
    // StopMovement below sets agentIsStopped, which keeps the following frames from starting a
    // second search at the same point.
    if (!agentIsStopped &&
        Distance(GetTransform().Position(), currentPointToMove->transform.Position()) <= kCheckPointReach) {
        StopMovement();
        findRoutine = StartRoutine(PlayFindAnimationTimeout(), "PlayFindAnimationTimeout");
    }
}

Routine AIController::PlayFindAnimationTimeout() {
    // The clip is put in its slot before the Find flag goes up, so the search starts with the
    // newly drawn animation.
    GetFindAnimation();
    SetUpdateRotation(false);
    SetFlag("Find", true);
    co_await WaitForSeconds{kSearchTime};
    CalculateNextWarningAction();
    SetFlag("Find", false);
    SetUpdateRotation(true);
    findRoutine = {};
}

void AIController::GetFindAnimation() {
    if (!FindAnimations.empty()) SetFindAnimation(Random::Range(0, static_cast<int>(FindAnimations.size())));
}

// The index must lie within FindAnimations; it is not checked here. An empty clip leaves the
// previous override in place.
void AIController::SetFindAnimation(int index) {
    const auto& clip = FindAnimations[static_cast<size_t>(index)];
    if (!clip || !anim) return;
    ClipOverrides.Set("_EnemyFind", clip);
    ClipOverrides.ApplyTo(*anim);
}

// Retires the point just searched, then goes to the nearest remaining one or back to the route.
void AIController::CalculateNextWarningAction() {
    if (Object* point = currentPointToMove.Get()) {
        std::erase_if(pointsToCheckForThisEnemy, [point](const Ref<Object>& p) { return p.Get() == point; });
        if (aiArea) std::erase_if(aiArea->pointsToCheck, [point](const Ref<Object>& p) { return p.Get() == point; });
        if (point->ActiveSelf()) point->SetActive(false);
    }
    if (!pointsToCheckForThisEnemy.empty()) {
        SetNewPointToCheck();
        StartMovement(false);
        return;
    }
    // The search lasts 5 seconds, and an enemy that has changed state meanwhile must not be sent
    // back to its route.
    if (currentState != States::Warning) return;
    // One enemy running out of points does not end the alarm: it leaves Warning when the zone's
    // shared list is empty too.
    if (aiArea && aiArea->pointsToCheck.empty()) currentState = States::Waypoints;
    if (!AgentOnMesh()) return;
    Object* point = RoutePoint(currentWayPointIndex);
    if (!point) {
        StopMovement();
        return;
    }
    SetDest(point->transform.Position());
    StartMovement(false);
}

void AIController::SetNewPointToCheck() {
    // CalculateNextWarningAction has already erased the finished point from the list, so the
    // search below does not pick the object destroyed here.
    if (currentPointToMove) Destroy(*currentPointToMove);
    currentPointToMove = nullptr;
    std::vector<Transform*> points;
    for (const auto& p : pointsToCheckForThisEnemy)
        if (p) points.push_back(&p->transform);
    // GetNearestPoint needs a non-empty list. With none, currentPointToMove stays null and
    // WarningState does nothing with it.
    if (points.empty()) return;
    Transform* nearest = AIHelper::GetNearestPoint(points, GetTransform().Position());
    currentPointToMove = &nearest->Owner();
    SetDest(nearest->Position());
}

void AIController::PlayStepSound(float volume) {
    // The enemy's own layer is among those left out, otherwise the ray could end on its colliders
    // instead of the ground.
    const uint32_t mask = ~Layers::Mask({Helper::kEnemyLayer, Helper::kGrassLayer, Helper::kCharacterLayer,
                                         Helper::kHeadLayer, Helper::kNoiseLayer, Helper::kSmokeLayer});
    RaycastHit hit;
    // The ray starts 2 units above the enemy's position and so reaches 98 below it; the lift lets
    // it find ground lying slightly higher than that position.
    if (!Physics::Raycast(GetTransform().Position() + kUp * kStepLift, -kUp, hit, kStepReach, mask)) return;
    const Object* ground = hit.GetObject();
    const Surface* surface = ground ? ground->Get<Surface>() : nullptr;
    if (!surface || !surface->EnemyFootstepsSounds || surface->EnemyFootstepsSounds->empty() || !FeetAudioSource)
        return;
    CharacterHelper::PlayStepSound(surface, *FeetAudioSource, enemyType, volume, "enemy");
}

}  // namespace Halvorn::Brask::Scripts
