// How detections, decay and hurts move the enemy's attention, and when they alert or rouse its zone.
#include <algorithm>

#include "engine/core/Time.h"
#include "engine/navigation/NavMeshAgent.h"
#include "kit/ai/AIArea.h"
#include "kit/ai/AIController.h"
#include "kit/controller/Controller.h"

namespace Halvorn::Brask::Scripts {
namespace {

// Keeps one number, attentionValue, and compares it with two marks: from about 1 the enemy has its
// zone lay check points, and at 2 it has the zone lay attack points. Sight, hearing and closeness
// each pass through CharacterDetection into IncreaseAttentionValue, where the current state
// decides what a rise means. Damage takes a second path: a hit is recorded first, and
// ManageValuesWhenGetDamage then turns it into attention. Both paths share the zone's list of
// known players and hold back DecayAttention through canReduceAttentionValue.
constexpr float kWarning = 1, kFight = 2;
constexpr float kNearSight = 5;
/// Direct sight is slower to rouse than the edge of the eye.
constexpr float kDirectSightSlowdown = 1.5f;
constexpr float kWarningQuickening = 1.2f;
// Each target lies beyond the mark it must cross (1.5 over 1, 2.5 over 2), because a Lerp
// approaches its target without passing it. A target equal to the mark might never reach it.
constexpr float kHurtRouteTarget = 1.5f, kHurtAlertTarget = 2.5f, kHurtRate = 6;

bool Alive(const AIHelper::OpponentPtr& record) {
    return record && record->controller && record->controller->health > 0;
}

}  // namespace

// The lookup goes by controller, so the zone can recognise a player whatever record the caller
// holds. It needs a non-null aiArea.
bool AIController::KnownByZone(const Controller* controller) const {
    return AIHelper::FindByController(aiArea->allKnowPlayersInZone, controller) != nullptr;
}

void AIController::AddKnown(const AIHelper::OpponentPtr& record) {
    if (record && !KnownByZone(record->controller.Get())) aiArea->allKnowPlayersInZone.push_back(record);
}

void AIController::CalculateAttentionValueBasedOnVisiblePlayers() {
    if (opponentsDetectionType != Detection::Vision && opponentsDetectionType != Detection::All) return;
    // The loop runs on a copy, so it stays valid even if a call into the zone changes the member
    // list.
    const AIHelper::Opponents seen = allPlayersSeenByEnemy;
    for (const auto& record : seen) {
        if (!record || !record->player) continue;
        const float d = Distance(GetTransform().Position(), record->player->transform.Position());
        const bool any = record->seePlayerHips || record->seePlayerHead;
        // Beyond 5 units, direct sight adds one slowed step, while the edge of the eye adds one
        // step for the hips and another for the head. With visionDetectionTime 2 and both visible,
        // direct sight gains 1 in 3 seconds and the edge gains 1 in 1 second. Within 5 units there
        // is one unslowed step, so 2 seconds.
        if (d > kNearSight && record->seeDirectly) {
            if (any) CharacterDetection(visionDetectionTime * kDirectSightSlowdown, seen, "see");
        } else if (d > kNearSight) {
            if (record->seePlayerHips) CharacterDetection(visionDetectionTime, seen, "see");
            if (record->seePlayerHead) CharacterDetection(visionDetectionTime, seen, "see");
        } else if (any) {
            CharacterDetection(visionDetectionTime, seen, "see");
        }
    }
}

void AIController::CalculateAttentionValueBasedOnAudiblePlayers() {
    if (opponentsDetectionType != Detection::Hearing && opponentsDetectionType != Detection::All) return;
    const AIHelper::Opponents heard = allPlayersHeardByEnemy;
    // One step is added per record, so two players heard raise attention twice as fast as one.
    for (size_t i = 0; i < heard.size(); ++i) CharacterDetection(hearingDetectionTime, heard, "hear");
}

void AIController::CalculateAttentionValueBasedOnNearPlayers() {
    if (opponentsDetectionType != Detection::CloseRange && opponentsDetectionType != Detection::All) return;
    const AIHelper::Opponents nearPlayers = allPlayersNearEnemy;
    for (size_t i = 0; i < nearPlayers.size(); ++i) CharacterDetection(rangeDetectionTime, nearPlayers, "near");
}

void AIController::CharacterDetection(float time, const AIHelper::Opponents& activePlayers, std::string_view type) {
    // A shorter time means a faster rise: 6 seconds become 5 once the enemy is in Warning.
    if (currentState == States::Warning) time /= kWarningQuickening;
    IncreaseAttentionValue(time, activePlayers, type);
}

void AIController::IncreaseAttentionValue(float time, const AIHelper::Opponents& activePlayers,
                                          std::string_view /*type*/) {
    // Without a zone there is nobody to alert, and an enemy crossing an off-mesh link ignores
    // detections until it lands.
    if (!aiArea || (agent && agent->IsOnOffMeshLink())) return;
    const float dt = Time::DeltaTime();
    auto missing = [this](const AIHelper::OpponentPtr& r) { return r && !KnownByZone(r->controller.Get()); };
    switch (currentState) {
        // Attention stays untouched in a fight. Only living players new to the zone are added, and
        // the zone redistributes its players once after the loop rather than once per player.
        case States::Attack: {
            bool added = false;
            for (const auto& r : activePlayers)
                if (missing(r) && Alive(r)) {
                    aiArea->allKnowPlayersInZone.push_back(r);
                    added = true;
                }
            if (added) aiArea->ManagePlayersBetweenOpponents();
            break;
        }
        case States::Warning:
            attentionValue += dt / time;
            // The higher mark is tested first, since a value of 2 also passes the test for 1.
            // Between the marks, check points are requested only while some detected player is
            // still unknown to the zone.
            if (attentionValue >= kFight) {
                attentionValue = kFight;
                aiArea->GenerateAttackPoints(this);
            } else if (attentionValue >= kWarning && std::any_of(activePlayers.begin(), activePlayers.end(), missing)) {
                aiArea->GenerateCheckPoints(activePlayers, this);
            }
            break;
        case States::Waypoints:
            // Guards the division below: a detection time of zero has no effect on a patrolling
            // enemy.
            if (time <= 0) break;
            if (!UseStates) {
                attentionValue = kFight;
                for (const auto& r : activePlayers) aiArea->allKnowPlayersInZone.push_back(r);
                aiArea->GenerateAttackPoints(this);
                break;
            }
            // Closes the gate that DecayAttention tests first, and restarts the timer from this
            // latest detection.
            canReduceAttentionValue = false;
            attentionValue += dt / time;
            increaseAttentionValueTimer = 0;
            if (attentionValue <= kWarning) break;
            // A calm zone holds the enemy at 1 and sends it to check. If the zone is already
            // fighting, the enemy skips that stage, jumps to 2 and shares the players it noticed.
            if (!aiArea->globalAttackState) {
                attentionValue = kWarning;
                aiArea->GenerateCheckPoints(activePlayers, this);
            } else {
                attentionValue = kFight;
                for (const auto& r : activePlayers)
                    if (missing(r)) aiArea->allKnowPlayersInZone.push_back(r);
                aiArea->GenerateAttackPoints(this);
            }
            break;
        case States::FindAfterAttack: break;
    }
}

void AIController::DecayAttention() {
    if (!canReduceAttentionValue) return;
    // The clamp keeps a long frame from carrying the value past its target.
    const float t = std::clamp(Time::DeltaTime(), 0.0f, 1.0f);
    const bool nothing = allPlayersSeenByEnemy.empty() && allPlayersHeardByEnemy.empty() && allPlayersNearEnemy.empty();
    if (currentState == States::Waypoints && attentionValue > 0 && nothing) {
        // Each frame removes a fraction of what is left, so the fall slows down: 0.8 becomes 0.72
        // after a frame of 0.1 seconds.
        attentionValue = Lerp(attentionValue, 0, t);
    } else if (currentState == States::Warning && attentionValue > kWarning && aiArea &&
               (!aiArea->hasAnyPlayerInZone || !aiArea->globalAttackState)) {
        // In Warning the floor is 1, not 0, so decay alone does not take the enemy below the alert
        // mark.
        attentionValue = Lerp(attentionValue, kWarning, t);
    }
}

// Only notes the hit. Attention moves later in ManageValuesWhenGetDamage, which needs this flag
// raised.
void AIController::CalculateAttentionValueBasedOnDamageTaken(Controller& player) {
    lastOpponentWhoHitThisEnemy = AIHelper::NewOpponent(player);
    damageTakenFromPlayer = true;
}

void AIController::ManageValuesWhenGetDamage(const AIHelper::OpponentPtr& opponent) {
    // A missing opponent, or one standing in another navigation area, cancels the recorded hit
    // instead of rousing this zone.
    if (!opponent || (opponent->player && opponent->controller &&
                      opponent->controller->currentNavMeshArea != aiArea->navigationArea)) {
        lastOpponentWhoHitThisEnemy = nullptr;
        damageTakenFromPlayer = false;
        return;
    }
    if (!damageTakenFromPlayer) return;
    increaseAttentionValueTimer = 0;
    canReduceAttentionValue = false;
    const float dt = Time::DeltaTime();
    if (UseStates) {
        const float target = currentState == States::Waypoints ? kHurtRouteTarget : kHurtAlertTarget;
        // The flag stays up between calls, so one hit can go on pushing the value. On the route
        // with frames of 0.05 seconds, 30% of the gap to 1.5 closes each time: 0.45, 0.765, 0.986,
        // then 1.14, which crosses the mark.
        attentionValue = Lerp(attentionValue, target, std::clamp(kHurtRate * dt, 0.0f, 1.0f));
    }
    const bool known = KnownByZone(opponent->controller.Get());
    switch (currentState) {
        case States::Attack:
            if (!known && Alive(opponent)) {
                aiArea->allKnowPlayersInZone.push_back(opponent);
                aiArea->ManagePlayersBetweenOpponents();
            }
            break;
        case States::Warning:
            if (attentionValue >= kFight) {
                // Lowering the flag ends the climb, so one hit does not request attack points
                // again on the next call.
                damageTakenFromPlayer = false;
                aiArea->GenerateAttackPoints(this);
            } else if (attentionValue >= kWarning && !known) {
                aiArea->GenerateCheckPoints(opponent, this);
            }
            break;
        case States::Waypoints:
            if (!UseStates) {
                attentionValue = kFight;
                aiArea->allKnowPlayersInZone.push_back(opponent);
                aiArea->GenerateAttackPoints(this);
                break;
            }
            if (attentionValue < kWarning) break;
            damageTakenFromPlayer = false;
            if (!aiArea->globalAttackState) {
                aiArea->GenerateCheckPoints(opponent, this);
            } else {
                attentionValue = kFight;
                AddKnown(opponent);
                aiArea->GenerateAttackPoints(this);
            }
            break;
        case States::FindAfterAttack: break;
    }
}

}  // namespace Halvorn::Brask::Scripts
