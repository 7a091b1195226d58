// The zone's check points: made where a player or a noise was noticed, spread around and handed to enemies.
#include <algorithm>
#include <limits>

#include "engine/scene/SceneManager.h"
#include "kit/ai/AIArea.h"
#include "kit/ai/AIController.h"
#include "kit/ai/MovementBehavior.h"
#include "kit/controller/Controller.h"

namespace Halvorn::Brask::Scripts {
namespace {

using States = AIHelper::EnemyStates;

constexpr int kRandomPointRadius = 10;
constexpr int kAdditionalPoints = 4;
/// An enemy holding more points than this is given no other.
constexpr size_t kMostHeldPoints = 2;
constexpr float kPointAbovePlayer = 1;

bool Contains(const std::vector<Ref<Object>>& list, const Object* point) {
    return std::any_of(list.begin(), list.end(), [point](const Ref<Object>& p) { return p.Get() == point; });
}

void Remove(std::vector<Ref<Object>>& list, const Object* point) {
    std::erase_if(list, [point](const Ref<Object>& p) { return p.Get() == point; });
}

// An enemy's current point is active while the enemy is on its way to it, so its active state
// serves as the walking flag.
bool Walking(const Object* point) {
    return point && point->ActiveSelf();
}

}  // namespace

// Erases the point from both zone lists before destroying it, so callers must not be looping over
// those lists. An enemy's own list is not touched.
void AIArea::DestroyPoint(Object& point) {
    Remove(pointsToCheck, &point);
    Remove(assignedPointsToCheck, &point);
    Destroy(point);
}

// Returns null when no point is found, and callers then simply go without it.
Object* AIArea::RandomPointNear(const Transform& around) {
    Transform* point =
        AIHelper::RandomNavigationPoint(around, kRandomPointRadius, "warning", navigationArea, nullptr, around);
    return point ? &point->Owner() : nullptr;
}

// The new point is not listed anywhere yet; the caller adds it to pointsToCheck.
Object& AIArea::PointAbove(const Controller& player) {
    return AIHelper::CreatePointToCheck(player.GetTransform().Position() + kUp * kPointAbovePlayer, "warning").Owner();
}

void AIArea::SendToPoints(AIController& enemy) {
    // An enemy on its way to a point finishes that walk first, and one without points has nowhere
    // to go.
    if (enemy.pointsToCheckForThisEnemy.empty() || Walking(enemy.currentPointToMove.Get())) return;
    enemy.StopRoutines();
    enemy.SetNewPointToCheck();
    enemy.StartMovement(false);
}

void AIArea::ClearPoints() {
    // The points are collected and the enemies' lists emptied before anything is destroyed, so no
    // enemy in the zone keeps a reference to a destroyed point.
    std::vector<Ref<Object>> gathered;
    for (const auto& enemy : allEnemiesInZone) {
        if (!enemy) continue;
        gathered.insert(gathered.end(), enemy->pointsToCheckForThisEnemy.begin(),
                        enemy->pointsToCheckForThisEnemy.end());
        enemy->pointsToCheckForThisEnemy.clear();
        if (enemy->currentPointToMove) enemy->currentPointToMove->SetActive(false);
    }
    for (const auto& point : gathered)
        if (point) DestroyPoint(*point);
}

void AIArea::GenerateRandomCheckPoints() {
    ClearPoints();
    for (const auto& enemy : allEnemiesInZone) {
        // Each walker searches around its own position. Observers do not walk, and independent
        // enemies on their route are not part of the search.
        if (!enemy || enemy->observer || (Independent() && enemy->currentState == States::Waypoints)) continue;
        if (Object* point = RandomPointNear(enemy->GetTransform())) pointsToCheck.emplace_back(point);
    }
    // The call to front() below needs at least one point.
    if (pointsToCheck.empty()) return;
    // The first enemy in the warning state stands as the source of the alert. It may stay null,
    // and then the filter favours nobody.
    AIController* original = nullptr;
    for (const auto& enemy : allEnemiesInZone)
        if (enemy && enemy->currentState == States::Warning) {
            original = enemy.Get();
            break;
        }
    AssignPointsToEnemies(original, pointsToCheck.front().Get());
}

// Walkers share out the points, while observers are only alerted and turned towards firstPoint.
void AIArea::AssignPointsToEnemies(AIController* originalAI, Object* firstPoint) {
    ManagePointsToCheck(originalAI);
    for (const auto& enemy : allEnemiesInZone)
        if (enemy && enemy->observer && PassesFilter(*enemy, originalAI)) SetWarningState(*enemy, firstPoint);
}

// Hands out each unassigned point in two rounds: first to the nearest walker still on its route,
// then to the one holding the fewest points. With three walkers on their route and five points,
// each gets one of the first three, because taking a point ends its route state; the fourth and
// fifth go to the first and second in the list.
void AIArea::ManagePointsToCheck(AIController* originalAI) {
    std::vector<Ref<Object>> unwanted;
    const std::vector<Ref<Object>> points = pointsToCheck;
    for (const auto& point : points) {
        if (!point || Contains(assignedPointsToCheck, point.Get())) continue;
        const Vec3 at = point->transform.Position();
        AIController* chosen = nullptr;
        float nearest = std::numeric_limits<float>::max();
        for (const auto& e : allEnemiesInZone) {
            // Independent enemies are skipped here, so they can get points only in the second
            // round. An enemy with two points may still take a third, but not a fourth.
            if (!e || Independent() || e->currentState != States::Waypoints || e->observer || !e->UseStates ||
                e->pointsToCheckForThisEnemy.size() > kMostHeldPoints)
                continue;
            const float d = Distance(e->GetTransform().Position(), at);
            if (d < nearest) {
                nearest = d;
                chosen = e.Get();
            }
        }
        if (!chosen) {
            size_t fewest = std::numeric_limits<size_t>::max();
            for (const auto& e : allEnemiesInZone) {
                // The state no longer matters here, so enemies already searching can be given
                // more, within the same limit.
                if (!e || !e->UseStates || e->observer || e->pointsToCheckForThisEnemy.size() > kMostHeldPoints ||
                    !PassesFilter(*e, originalAI))
                    continue;
                if (e->pointsToCheckForThisEnemy.size() < fewest) {
                    fewest = e->pointsToCheckForThisEnemy.size();
                    chosen = e.Get();
                }
            }
        }
        if (chosen)
            SetPointToEnemy(*chosen, *point);
        else
            unwanted.push_back(point);
    }
    // Enemies set off only after all points are handed out, so each chooses from its full list.
    for (const auto& enemy : allEnemiesInZone)
        if (enemy && PassesFilter(*enemy, originalAI)) SendToPoints(*enemy);
    // Points nobody could take are destroyed last, because DestroyPoint changes the zone's lists.
    for (const auto& point : unwanted)
        if (point) DestroyPoint(*point);
}

// A player already known has been noticed again, so the points held from before are dropped. One
// not yet known joins the list if alive. The record itself must not be null.
void AIArea::ResetCheckPoints(const AIHelper::OpponentPtr& opponent) {
    if (AIHelper::FindByController(allKnowPlayersInZone, opponent->controller.Get())) {
        ClearPoints();
    } else if (opponent->controller && opponent->controller->health > 0) {
        allKnowPlayersInZone.push_back(opponent);
    }
}

// Adds up to four points around the first, fewer where no spot is found.
void AIArea::GenerateAdditionalPoints(Object& firstPoint) {
    for (int i = 0; i < kAdditionalPoints; ++i)
        if (Object* point = RandomPointNear(firstPoint.transform)) pointsToCheck.emplace_back(point);
}

void AIArea::GenerateCheckPoints(const AIHelper::OpponentPtr& opponent, AIController* originalAI) {
    if (!opponent || !opponent->controller) return;
    // Comes before the new points are made, so that the old search is cleared away first.
    ResetCheckPoints(opponent);
    Object& first = PointAbove(*opponent->controller);
    pointsToCheck.emplace_back(&first);
    GenerateAdditionalPoints(first);
    AssignPointsToEnemies(originalAI, &first);
}

void AIArea::GenerateCheckPoints(const AIHelper::Opponents& visiblePlayers, AIController* originalAI) {
    // An empty list names nobody to look for.
    if (visiblePlayers.empty()) return;
    // All players are handled before any new point exists, so that one player's reset cannot
    // affect points made for another.
    for (const auto& player : visiblePlayers)
        if (player) ResetCheckPoints(player);
    // pointsToCheck may hold points from elsewhere, so those made in this call are tracked
    // separately.
    std::vector<Object*> created;
    for (const auto& player : visiblePlayers) {
        if (!player || !player->controller) continue;
        Object& point = PointAbove(*player->controller);
        pointsToCheck.emplace_back(&point);
        created.push_back(&point);
    }
    if (created.empty()) return;
    // One player gives up to five points, the first and four around it. With several, each gets a
    // point and at most one extra, so three players give up to six.
    if (created.size() == 1) {
        GenerateAdditionalPoints(*created.front());
    } else {
        for (Object* point : created)
            if (Object* extra = RandomPointNear(point->transform)) pointsToCheck.emplace_back(extra);
    }
    AssignPointsToEnemies(originalAI, created.front());
}

void AIArea::CheckExplosion(Vec3 explosionPosition) {
    if (multiplayerMatch) return;
    Object& point = AIHelper::CreatePointToCheck(explosionPosition + kUp * kPointAbovePlayer, "explosion").Owner();
    pointsToCheck.emplace_back(&point);
    const Vec3 at = point.transform.Position();
    AIController* nearest = nullptr;
    float best = std::numeric_limits<float>::max();
    for (const auto& e : allEnemiesInZone) {
        if (!e) continue;
        const float d = Distance(e->GetTransform().Position(), at);
        // Only enemies nearer to the blast than their own sight distance react.
        if (d >= e->distanceToSee) continue;
        if (e->observer) {
            // The direction is copied from the point at once, so an observer keeps facing the
            // blast even if the point is destroyed below.
            if (e->currentState == States::Waypoints && e->UseStates) SetWarningState(*e, &point);
        } else if (e->currentState == States::Waypoints && e->pointsToCheckForThisEnemy.size() <= kMostHeldPoints &&
                   d < best) {
            best = d;
            nearest = e.Get();
        }
    }
    if (!Independent() && nearest) {
        SetPointToEnemy(*nearest, point);
        SendToPoints(*nearest);
        return;
    }
    // In independent mode, or with no walker to send, nobody will visit the point, so it does not
    // stay in the zone's list.
    DestroyPoint(point);
}

}  // namespace Halvorn::Brask::Scripts
