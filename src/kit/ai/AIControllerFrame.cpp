// The enemy's frame in its fixed order: agent, animator targets, timers, HUD, perception and the state step.
#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/ui/Image.h"
#include "kit/Helper.h"
#include "kit/ai/AIArea.h"
#include "kit/ai/AIAttack.h"
#include "kit/ai/AIController.h"
#include "kit/controller/Controller.h"

namespace Halvorn::Brask::Scripts {
namespace {

constexpr float kNearTarget = 1;
constexpr float kAngleEase = 0.7f;
constexpr float kCalmAfter = 3;
constexpr float kSmokeBlindness = 1;

}  // namespace

// The agent switch, animator targets and timers are settled first, so perception and the state
// step work on this frame's values. DecayAttention runs before the scan, so a player noticed by
// ScanningProcess withdraws canReduceAttentionValue in time for the next frame's decay, not this
// one's.
void AIController::OnUpdate() {
    if (aiArea && !aiArea->allPlayersInScene.empty()) {
        const auto& first = aiArea->allPlayersInScene.front();
        if (first && first->player && first->controller) AIHelper::UILookAtCharacter(*this, *first->controller);
    }
    UpdateAgentStop();
    UpdateAnimatorTargets();
    const float dt = Time::DeltaTime();
    monitoringTimer += dt;
    increaseAttentionValueTimer += dt;
    // ScanOpponent and HearPlayer set this timer back to 0 on each contact, so attention may fall
    // again once more than 3 seconds have passed without one.
    if (increaseAttentionValueTimer > kCalmAfter) canReduceAttentionValue = true;
    DecayAttention();
    if (currentState != States::Attack) SetFlag("Aim", false);
    currentDamageAnimationTime += dt;
    UpdateHud();
    UpdateGrenadeEffect();
    SetFlag("Grenade Reaction", grenadeEffect);
    // Everything below reads aiArea without a check, so this return must stay ahead of it. A bot
    // or an enemy without a zone still gets its animator, HUD and grenade updates.
    if (multiplayerBot || !aiArea) return;
    ScanningProcess();
    // Records queued in playersToRemove leave the list after the scan, so no entry is erased while
    // the scan is running.
    ClearEmptyPlayers();
    ManageValuesWhenGetDamage(lastOpponentWhoHitThisEnemy);
    // Perception may have killed nothing, but a hit in it may have: a disabled enemy takes no state step.
    if (!Enabled()) return;
    StateStep();
    IndependentEndOfAttack();
}

// StartMovement and StopMovement set just the agentIsStopped wish; here it reaches the agent.
// Stopping is immediate, but release waits until layer 0 plays one of the movement states, so the
// body does not slide while still in an idle pose.
void AIController::UpdateAgentStop() {
    if (!agent) return;
    if (agentIsStopped) {
        if (AgentOnMesh()) agent->isStopped = true;
    } else if (Layer0Is({"Walk", "Covers Movement", "Run", "All-Sides Movement"}) && AgentOnMesh()) {
        agent->isStopped = false;
    }
}

void AIController::UpdateAnimatorTargets() {
    if (!anim || !agent || !directionObject) return;
    const Vec3 steering = agent->SteeringTarget();
    const Vec3 eyes = directionObject->transform.Position();
    const float angle = Helper::AngleBetween(directionObject->transform.Forward(), steering - eyes);
    const bool far = Distance(steering, GetTransform().Position()) > kNearTarget;
    // Beyond 1 unit the angle is taken over at once. Closer in it is eased, because the direction
    // to a very near point swings wildly: with a frame of 0.02 s the factor is 0.014, so a jump
    // from 0 to 90 moves the parameter by 1.26.
    const float t = far ? 1.0f : std::clamp(Time::DeltaTime() * kAngleEase, 0.0f, 1.0f);
    anim->SetFloat("AngleToTarget", Lerp(anim->GetFloat("AngleToTarget"), angle, t));
    const bool tracking =
        currentState == States::Attack || (currentState == States::Warning && !pointsToCheckForThisEnemy.empty());
    if (tracking) {
        anim->SetFloat("DistanceToTarget", Distance(GetTransform().Position(), agent->Destination()));
    } else if (const float d = anim->GetFloat("DistanceToTarget"); d > 0) {
        // With nothing to track, the last distance fades towards 0 by the frame time as its share,
        // instead of dropping in one frame.
        anim->SetFloat("DistanceToTarget", Lerp(d, 0, std::clamp(Time::DeltaTime(), 0.0f, 1.0f)));
    }
}

void AIController::UpdateHud() {
    if (yellowImg) yellowImg->SetFillAmount(attentionValue);
    // The two images split one value: at an attentionValue of 1.5 the yellow one is given 1.5 and
    // the red one 0.5.
    if (redImg) redImg->SetFillAmount(attentionValue - 1);
    if (healthBarValue) healthBarValue->SetFillAmount(defaultHealth > 0 ? health / defaultHealth : 0);
    if (statsCanvas && isHuman && BodyParts[2])
        statsCanvas->transform.SetPosition(BodyParts[2]->transform.Position() + kUp * statsCanvasHeight);
}

void AIController::UpdateGrenadeEffect() {
    grenadeEffectTimeout += Time::DeltaTime();
    if (!grenadeEffect) return;
    // Both conditions must hold: the timer has passed 1 second and no flash is running. A flash
    // therefore keeps the enemy blind however far the timer has run.
    if (grenadeEffectTimeout > kSmokeBlindness && !(aiAttack && aiAttack->FlashRunning())) {
        EndGrenadeEffect();
        return;
    }
    SetHandsWeight(0);
    SetFlag("Covers State", false);
}

void AIController::StateStep() {
    switch (currentState) {
        case States::Attack: AttackState(); break;
        case States::Warning: WarningState(); break;
        case States::Waypoints: WayPointsMovement(); break;
        case States::FindAfterAttack: break;
    }
}

void AIController::IndependentEndOfAttack() {
    if (aiArea->communicationBetweenAIs != AIHelper::CommunicationBetweenAIs::IndependentOpponents) return;
    if (currentState == States::Waypoints || !aiArea->hasAnyPlayerInZone) return;
    // One record with a living flag in this zone's navigation area is enough. The flags come from
    // ScanOpponent and HearPlayer, so this check must follow the scan.
    const bool contact = std::any_of(allPlayersInScene.begin(), allPlayersInScene.end(), [this](const auto& r) {
        return r && r->controller && r->controller->currentNavMeshArea == aiArea->navigationArea &&
               (r->seePlayerHead || r->seePlayerHips || r->hearPlayer || r->inAttentionZone);
    });
    if (contact) {
        endAttackTimer = 0;
        return;
    }
    endAttackTimer += Time::DeltaTime();
    // The time has to be unbroken: with a limit of 5, contact at 4.9 seconds starts the count
    // again from 0.
    if (endAttackTimer > aiArea->disableAttackStateTime) {
        endAttackTimer = 0;
        EndAttackIndependentOpponent();
    }
}

void AIController::EndAttackIndependentOpponent() {
    // The loop walks a copy, so it stays valid even if ClearEmptyPlayer changes the zone's list.
    const AIHelper::Opponents players = aiArea->allPlayersInScene;
    for (const auto& record : players) aiArea->ClearEmptyPlayer(record, false);
    HideMovePoint();
    aiArea->globalAttackState = false;
    currentState = States::Waypoints;
    increaseAttentionValueTimer = 0;
    // The route resumes at the point where it was left, not at its start. Without a usable point
    // the enemy stands still.
    if (Object* point = RoutePoint(currentWayPointIndex)) {
        SetDest(point->transform.Position());
        StartMovement(false);
    } else {
        StopMovement();
    }
}

void AIController::RestartEnemyMovement() {
    if (!agent || agentIsStopped) return;
    SetDest(agentDestination);
    StartMovement(false);
}

}  // namespace Halvorn::Brask::Scripts
