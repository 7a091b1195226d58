// The zone's shared switches between route, search and attack, and the spread of attackers over players.
#include <algorithm>
#include <limits>

#include "engine/navigation/NavMeshAgent.h"
#include "engine/scene/SceneManager.h"
#include "kit/ai/AIArea.h"
#include "kit/ai/AIController.h"
#include "kit/ai/MovementBehavior.h"
#include "kit/controller/Controller.h"

namespace Halvorn::Brask::Scripts {
namespace {

using States = AIHelper::EnemyStates;

// The attention value is set together with the state: 1 when an alert starts a search, 1.1 when an
// attack falls back to one, and 2.2 for an attack.
constexpr float kWarningAttention = 1;
constexpr float kBackToWarningAttention = 1.1f;
constexpr float kAttackAttention = 2.2f;

// Drops the height so that an observer's direction stays level: (3, 5, 4) becomes (3, 0, 4).
Vec3 Flat(Vec3 v) {
    return {v.x, 0, v.z};
}

}  // namespace

// A null originalAI matches nobody, so in independent mode only enemies already off their route
// pass.
bool AIArea::PassesFilter(const AIController& enemy, const AIController* originalAI) const {
    return !Independent() || enemy.currentState != States::Waypoints || &enemy == originalAI;
}

void AIArea::SetWarningState(AIController& aiController, Object* firstPoint) {
    // An alert neither restarts a search already under way nor pulls an attacker back to one.
    if (aiController.currentState == States::Warning || aiController.currentState == States::Attack) return;
    aiController.currentState = States::Warning;
    aiController.attentionValue = kWarningAttention;
    // Observers do not walk to the point, so they turn towards it. With a null point they keep
    // their present direction.
    if (aiController.observer && firstPoint) {
        aiController.monitoringTimer = 0;
        aiController.currentMonitoringDirection =
            Flat(firstPoint->transform.Position() - aiController.GetTransform().Position());
    }
}

// The caller has already put the point in pointsToCheck. Listing it as assigned keeps
// ManagePointsToCheck from handing it out a second time.
void AIArea::SetPointToEnemy(AIController& aiController, Object& point) {
    SetWarningState(aiController, nullptr);
    aiController.pointsToCheckForThisEnemy.emplace_back(&point);
    assignedPointsToCheck.emplace_back(&point);
}

void AIArea::SetAttackState(AIController& aiController) {
    aiController.currentState = States::Attack;
    aiController.attentionValue = kAttackAttention;
    // An active point marks an enemy as on its way to it, so it is switched off when the walk is
    // dropped.
    if (aiController.currentPointToMove) aiController.currentPointToMove->SetActive(false);
    // Only the references go here; GenerateAttackPoints destroys the zone's points afterwards.
    aiController.pointsToCheckForThisEnemy.clear();
    aiController.StopRoutines();
    if (!aiController.observer) aiController.StartMovement(false);
}

void AIArea::SetWarningStateToAllEnemies() {
    const bool walker = std::any_of(allEnemiesInZone.begin(), allEnemiesInZone.end(),
                                    [](const Ref<AIController>& e) { return e && !e->observer; });
    for (const auto& ref : allEnemiesInZone) {
        AIController* enemy = ref.Get();
        // In independent mode only the attackers fall back; the others keep what they were doing.
        if (!enemy || (Independent() && enemy->currentState != States::Attack)) continue;
        if (enemy->currentPointToMove && enemy->currentPointToMove->ActiveSelf())
            enemy->currentPointToMove->SetActive(false);
        globalAttackState = false;
        // Observers cannot walk to check points, so a group without a walker goes straight back to
        // its route state, as independent enemies do.
        if (Independent() || !walker) {
            enemy->currentState = States::Waypoints;
        } else {
            enemy->currentState = States::Warning;
            enemy->attentionValue = kBackToWarningAttention;
        }
        enemy->increaseAttentionValueTimer = 0;
        if (enemy->observer) {
            enemy->monitoringTimer = 0;
            // The observer faces its stored direction again in place of the last alert's.
            if (enemy->directionObject) enemy->currentMonitoringDirection = enemy->directionObject->transform.Forward();
            continue;
        }
        const MovementBehavior* route = enemy->MovementBehaviour.Get();
        const int index = enemy->currentWayPointIndex;
        // The route may be missing, its index out of range or its point gone; in each case the
        // enemy stops where it is.
        const bool hasPoint =
            route && index >= 0 && index < static_cast<int>(route->points.size()) && route->points[index].point;
        if (hasPoint) {
            enemy->SetDest(route->points[index].point->transform.Position());
            enemy->StartMovement(false);
        } else {
            enemy->StopMovement();
        }
    }
}

// Creates no points: it puts the group into attack, destroys the zone's check points and shares
// out the targets. The states come first, because in independent mode the sharing skips enemies
// that are not attacking.
void AIArea::GenerateAttackPoints(AIController* originalAI) {
    globalAttackState = true;
    for (const auto& enemy : allEnemiesInZone)
        if (enemy && PassesFilter(*enemy, originalAI)) SetAttackState(*enemy);
    // Destroyed directly and not through DestroyPoint, which would erase from the list during this
    // loop.
    for (const auto& point : pointsToCheck)
        if (point) Destroy(*point);
    pointsToCheck.clear();
    assignedPointsToCheck.clear();
    ManagePlayersBetweenOpponents();
}

void AIArea::ManagePlayersBetweenOpponents() {
    // Attackers are counted afresh on each call, so enemies that died or changed target leave no
    // trace.
    for (const auto& known : allKnowPlayersInZone)
        if (known) known->enemiesWhoAttackPlayer.clear();
    if (allKnowPlayersInZone.empty()) {
        SetWarningStateToAllEnemies();
        GenerateRandomCheckPoints();
        return;
    }
    for (const auto& ref : allEnemiesInZone) {
        AIController* enemy = ref.Get();
        if (!enemy || (Independent() && enemy->currentState != States::Attack)) continue;
        enemy->globalTarget = nullptr;
        const Vec3 at = enemy->GetTransform().Position();
        // Worked out again for each enemy, since the one before may have taken the last free
        // player. With two players and three enemies, the first enemy takes the nearer player, the
        // second takes the other even if farther away, and the third finds nobody free.
        const bool someFree = std::any_of(allKnowPlayersInZone.begin(), allKnowPlayersInZone.end(),
                                          [](const auto& r) { return r && r->enemiesWhoAttackPlayer.empty(); });
        AIHelper::OpponentPtr taken;
        float best = std::numeric_limits<float>::max();
        size_t fewest = std::numeric_limits<size_t>::max();
        for (const auto& known : allKnowPlayersInZone) {
            if (!known || !known->player) continue;
            if (someFree) {
                const float d = Distance(at, known->player->transform.Position());
                if (known->enemiesWhoAttackPlayer.empty() && d < best) {
                    best = d;
                    taken = known;
                }
            } else if (known->enemiesWhoAttackPlayer.size() < fewest) {
                fewest = known->enemiesWhoAttackPlayer.size();
                taken = known;
            }
        }
        if (taken) {
            enemy->globalTarget = taken->controller;
            taken->enemiesWhoAttackPlayer.emplace_back(enemy);
        }
    }
}

}  // namespace Halvorn::Brask::Scripts
