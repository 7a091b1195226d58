/*
 * Keeps a zone's lists of enemies, covers and players, spawns enemies from timed entries, and
 * decides each frame whether the group's attack goes on. The enemies and covers are gathered at
 * creation and again at start, both times through a test against the zone's area of the navigation
 * mesh. The zone and each of its enemies hold separate records of the same player, so records are
 * matched by controller and a player is dropped from all those lists together. The frame step
 * merges what the enemies sense into the zone's own records before anything reads them, then ends
 * or continues the attack, and in calm times sends searchers back to their route.
 */
#include "kit/ai/AIArea.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/navigation/NavMesh.h"
#include "engine/scene/SceneManager.h"
#include "kit/SpawnZone.h"
#include "kit/ai/AIController.h"
#include "kit/ai/Cover.h"
#include "kit/ai/MovementBehavior.h"
#include "kit/controller/Controller.h"

namespace Halvorn::Brask::Scripts {
namespace {

// Keeps the shift that builds the area mask within the 32 bits of an int.
constexpr int kAreaBits = 31;

bool Gone(const AIHelper::OpponentPtr& record) {
    return !record || !record->player;
}

/// Removes the first record that matches: by controller, or with no controller every record whose one is gone.
void RemoveFirstMatch(AIHelper::Opponents& list, const Controller* c) {
    // With a null controller, a record matches when its own controller reference is empty. One
    // call drops one record, so several stale records need several calls; ClearEmptyPlayers makes
    // one for each it gathered.
    auto it = std::find_if(list.begin(), list.end(), [c](const AIHelper::OpponentPtr& r) {
        return r && (c ? r->controller.Get() == c : !r->controller);
    });
    if (it != list.end()) list.erase(it);
}

// Uses the same matching rule as RemoveFirstMatch but leaves the list alone, so the caller can
// queue the record elsewhere.
AIHelper::OpponentPtr FirstMatch(const AIHelper::Opponents& list, const Controller* c) {
    for (const auto& r : list)
        if (r && (c ? r->controller.Get() == c : !r->controller)) return r;
    return nullptr;
}

}  // namespace

AIArea* AIArea::First() {
    return Scenes::FindAnyOf<AIArea>();
}

void AIArea::RegisterCharacter(Controller& character) {
    if (AIArea* zone = First()) zone->AddPlayerToGlobalList(character);
}

// Dropping the record also clears the targets of enemies that were after this character, so the
// attackers are shared out again straight away. If no known player is left, that call turns the
// group to searching.
void AIArea::ForgetCharacter(Controller& character) {
    for (AIArea* zone : Scenes::FindAllOf<AIArea>()) {
        if (zone->multiplayerMatch) break;
        // A zone that never listed the character has nothing to drop.
        if (auto record = AIHelper::FindByController(zone->allPlayersInScene, &character)) {
            zone->ClearEmptyPlayer(record, true);
            zone->ManagePlayersBetweenOpponents();
        }
    }
}

// The area mask limits the sample, so a spot on another area's mesh does not count, however near
// it is.
bool AIArea::OnZoneMesh(Vec3 position, float distance) const {
    return NavMesh::SamplePosition(position, distance, navigationArea).has_value();
}

void AIArea::OnCreate() {
    // Enemies must have their zone before their first frame, whichever the engine starts first; so the lists are
    // gathered with the scene's creation, on a mesh built then if the scene has none yet.
    if (!HasData()) BuildNavMesh();
    // The area number becomes a one-bit mask: area 3 gives 8, and 35 also gives 8 because only its
    // low five bits are kept. It must be set before the two gathering calls, which sample the mesh
    // with it.
    navigationArea = 1 << (defaultArea & kAreaBits);
    GetAllEnemies();
    GetAllCovers();
}

void AIArea::OnStart() {
    // Gathered again on the first frame, as enemies placed after the zone exist by now.
    if (!HasData()) BuildNavMesh();
    // Both calls empty their list first, so gathering a second time leaves no duplicates.
    GetAllEnemies();
    GetAllCovers();
    // The routine runs for as long as the zone does; in a multiplayer match the zone spawns
    // nothing by itself.
    if (!multiplayerMatch) StartRoutine(SpawnEnemies(), "SpawnEnemies");
}

void AIArea::GetAllEnemies() {
    allEnemiesInZone.clear();
    for (AIController* enemy : Scenes::FindAllOf<AIController>()) {
        // Dead enemies and those more than the sample distance from this zone's mesh stay out.
        if (!OnZoneMesh(enemy->GetTransform().Position(), kSetUpSampleDistance) || enemy->health <= 0) continue;
        ClearEmptyEnemies();
        allEnemiesInZone.emplace_back(enemy);
        // The link goes both ways. An enemy that stands on the mesh of two zones ends up with the
        // one that gathered last.
        enemy->aiArea = this;
    }
}

void AIArea::GetAllCovers() {
    allCoversInZone.clear();
    for (Cover* cover : Scenes::FindAllOf<Cover>())
        if (OnZoneMesh(cover->GetTransform().Position(), kSetUpSampleDistance)) allCoversInZone.emplace_back(cover);
}

void AIArea::ClearEmptyEnemies() {
    std::erase_if(allEnemiesInZone, [](const Ref<AIController>& e) { return !e; });
}

Routine AIArea::SpawnEnemies() {
    while (true) {
        SpawnPass();
        co_await NextFrame{};
    }
}

// Each entry runs its own timer and spawns at most one enemy per pass.
void AIArea::SpawnPass() {
    for (auto& entry : enemiesToSpawn) {
        // The timer goes on while the entry is full, so a place that comes free after the timeout
        // is filled on the next pass.
        entry.currentTime += Time::DeltaTime();
        if (entry.currentTime < entry.spawnTimeout) continue;
        // A constant entry compares its count with the whole zone's list, whichever entry the
        // enemies came from, so losses are replaced. Otherwise the count limits what this entry
        // has spawned in total: with a count of 3 it stops for good after its third enemy.
        const int n = entry.spawnConstantly ? static_cast<int>(allEnemiesInZone.size()) : entry.spawnedEnemiesCount;
        if (n >= entry.count || !entry.aiTemplate) continue;
        // Reset before the spawn zone is chosen, so an entry that finds no zone waits a full
        // timeout before it tries again.
        entry.currentTime = 0;
        SpawnZone* zone = entry.spawnZone.Get();
        // Method 0 draws one of the zone's own spawn zones at random; any other value uses the one
        // stored in the entry.
        if (entry.currentSpawnMethodIndex == 0)
            zone =
                spawnZones.empty() ? nullptr : spawnZones[Random::Range(0, static_cast<int>(spawnZones.size()))].Get();
        if (!zone) continue;
        const Vec3 at = SpawnZone::GetRandomPointInRectangleZone(zone->GetTransform());
        // Only the heading of the spawn zone is taken, so an enemy stands upright even in a tilted
        // one.
        const Quat turn = AngleAxis(zone->GetTransform().EulerAngles().y, kUp);
        Object& copy = Instantiate(entry.aiTemplate->Owner(), at, turn);
        copy.name = entry.aiTemplate->Owner().name;
        AIController* enemy = copy.Get<AIController>();
        if (!enemy) continue;
        enemy->aiArea = this;
        ++entry.spawnedEnemiesCount;
        ClearEmptyEnemies();
        allEnemiesInZone.emplace_back(enemy);
        // The new enemy gets its own record of each player, because sight and hearing flags are
        // kept per enemy.
        for (const auto& record : allPlayersInScene)
            if (record && record->controller)
                enemy->allPlayersInScene.push_back(AIHelper::NewOpponent(*record->controller));
        if (entry.movementBehavior) enemy->MovementBehaviour = entry.movementBehavior;
        // Activation comes last, when the zone link, the player records and the route are already
        // in place.
        copy.SetActive(true);
    }
}

// Each list is checked on its own, so a repeated call adds nothing, and an enemy that lacks the
// player still gets a record when the zone already has one.
void AIArea::AddPlayerToGlobalList(Controller& controller) {
    if (!AIHelper::FindByController(allPlayersInScene, &controller))
        allPlayersInScene.push_back(AIHelper::NewOpponent(controller));
    for (const auto& enemy : allEnemiesInZone)
        if (enemy && !AIHelper::FindByController(enemy->allPlayersInScene, &controller))
            enemy->allPlayersInScene.push_back(AIHelper::NewOpponent(controller));
}

// Rebuilds the zone's and the enemies' player lists from the living characters in the scene, on
// this zone's mesh or not.
void AIArea::FindPlayers() {
    allPlayersInScene.clear();
    for (const auto& enemy : allEnemiesInZone)
        if (enemy) enemy->allPlayersInScene.clear();
    // The lists of known, seen, heard and near players are not emptied above, so records of
    // players who are gone are cleaned out of them here.
    ClearEmptyPlayers();
    for (Controller* character : Scenes::FindAllOf<Controller>()) {
        if (character->health <= 0) continue;
        allPlayersInScene.push_back(AIHelper::NewOpponent(*character));
        for (const auto& enemy : allEnemiesInZone)
            if (enemy) enemy->allPlayersInScene.push_back(AIHelper::NewOpponent(*character));
    }
}

void AIArea::ClearEmptyPlayers() {
    // Stale records are collected first, because ClearEmptyPlayer erases from the very lists that
    // are walked here.
    AIHelper::Opponents gone;
    auto gather = [&gone](const AIHelper::Opponents& list) {
        for (const auto& r : list)
            if (Gone(r)) gone.push_back(r);
    };
    gather(allPlayersInScene);
    gather(allKnowPlayersInZone);
    for (const auto& enemy : allEnemiesInZone) {
        if (!enemy) continue;
        gather(enemy->allPlayersInScene);
        gather(enemy->allPlayersHeardByEnemy);
        gather(enemy->allPlayersSeenByEnemy);
        gather(enemy->allPlayersNearEnemy);
    }
    for (const auto& record : gone) ClearEmptyPlayer(record, true);
}

// The record may come from any list, as only its controller is used for matching. With
// removeFromGlobalList false the player stays listed, so enemies can notice them again; with true
// the player leaves the zone's list as well.
void AIArea::ClearEmptyPlayer(const AIHelper::OpponentPtr& opponent, bool removeFromGlobalList) {
    // A missing record has nothing to match, so nothing is dropped.
    if (!opponent) return;
    const Controller* c = opponent->controller.Get();
    if (removeFromGlobalList) RemoveFirstMatch(allPlayersInScene, c);
    RemoveFirstMatch(allKnowPlayersInZone, c);
    for (const auto& enemy : allEnemiesInZone) {
        if (!enemy) continue;
        if (removeFromGlobalList)
            if (auto own = FirstMatch(enemy->allPlayersInScene, c)) enemy->playersToRemove.push_back(own);
        if (enemy->globalTarget.Get() == c) enemy->globalTarget = nullptr;
        if (enemy->closestTarget.Get() == c) enemy->closestTarget = nullptr;
        RemoveFirstMatch(enemy->allPlayersSeenByEnemy, c);
        RemoveFirstMatch(enemy->allPlayersNearEnemy, c);
        RemoveFirstMatch(enemy->allPlayersHeardByEnemy, c);
        if (enemy->lastOpponentWhoHitThisEnemy && enemy->lastOpponentWhoHitThisEnemy->controller.Get() == c)
            enemy->lastOpponentWhoHitThisEnemy = nullptr;
    }
}

// Makes the group forget whom it noticed while the players stay listed. The states must change
// before the points are made, since GenerateRandomCheckPoints reads them to choose who takes part.
void AIArea::EndAttack() {
    const AIHelper::Opponents players = allPlayersInScene;
    for (const auto& record : players) ClearEmptyPlayer(record, false);
    SetWarningStateToAllEnemies();
    GenerateRandomCheckPoints();
}

void AIArea::RefreshSenses() {
    for (const auto& record : allPlayersInScene) {
        if (!record) continue;
        // Cleared on each pass, because the merging below can only set flags; without this a
        // player once seen would count as seen for good.
        record->seePlayerHead = record->seePlayerHips = record->hearPlayer = record->inAttentionZone = false;
        for (const auto& enemy : allEnemiesInZone) {
            if (!enemy) continue;
            const auto own = AIHelper::FindByController(enemy->allPlayersInScene, record->controller.Get());
            if (!own) continue;
            // Any enemy's sense counts for the zone, whichever scanned last.
            record->seePlayerHead |= own->seePlayerHead;
            record->seePlayerHips |= own->seePlayerHips;
            record->hearPlayer |= own->hearPlayer;
            record->inAttentionZone |= own->inAttentionZone;
        }
    }
}

void AIArea::OnUpdate() {
    // Must run before SharedAttackStep, which reads the merged flags to tell whether there is
    // still contact.
    RefreshSenses();
    getCoversTimeout += Time::DeltaTime();
    findPlayersTimer += Time::DeltaTime();
    // The scene is searched only while no player is listed. The timer runs on meanwhile, so a list
    // that empties later is usually refilled on the next frame.
    if (findPlayersTimer > kFindPlayersInterval && allPlayersInScene.empty()) {
        findPlayersTimer = 0;
        FindPlayers();
    }
    hasAnyPlayerInZone = std::any_of(allPlayersInScene.begin(), allPlayersInScene.end(), [this](const auto& r) {
        return r && r->controller && r->controller->onNavMesh && r->controller->currentNavMeshArea == navigationArea;
    });
    // When no player is on the mesh and no check point is left, the attack ends without waiting
    // for the timer.
    if (!hasAnyPlayerInZone && globalAttackState && pointsToCheck.empty()) EndAttack();
    if (hasAnyPlayerInZone && globalAttackState && !Independent()) SharedAttackStep();
    if (allEnemiesInZone.empty() && (globalAttackState || !pointsToCheck.empty())) {
        globalAttackState = false;
        ClearPoints();
    }
    ReturnOneToRoute();
}

void AIArea::SharedAttackStep() {
    // Contact needs a player on this zone's area whom at least one enemy sees, hears or has in its
    // attention zone.
    const bool contact = std::any_of(allPlayersInScene.begin(), allPlayersInScene.end(), [this](const auto& r) {
        return r && r->controller && r->controller->currentNavMeshArea == navigationArea &&
               (r->seePlayerHead || r->seePlayerHips || r->hearPlayer || r->inAttentionZone);
    });
    if (contact) {
        // Only unbroken time without contact counts. With the default limit of 15, one moment of
        // contact at 14 starts the count again from 0.
        endAttackTimer = 0;
    } else {
        endAttackTimer += Time::DeltaTime();
        if (endAttackTimer > disableAttackStateTime) EndAttack();
    }
    // Rating casts rays for each point and known player, so it is spaced out and not done each
    // frame. The timer also runs outside attacks, so an attack that begins after a calm second
    // rates the covers on its first step.
    if (getCoversTimeout > kCoverRatingInterval) {
        GetSuitableCovers();
        getCoversTimeout = 0;
    }
}

// Sends back one enemy per call, so three searchers return to their route over three frames and
// not all at once.
void AIArea::ReturnOneToRoute() {
    if (!pointsToCheck.empty() || globalAttackState || Independent()) return;
    const bool walker = std::any_of(allEnemiesInZone.begin(), allEnemiesInZone.end(),
                                    [](const Ref<AIController>& e) { return e && !e->observer; });
    // A group made up of observers alone is left as it is.
    if (!walker) return;
    allKnowPlayersInZone.clear();
    assignedPointsToCheck.clear();
    for (const auto& enemy : allEnemiesInZone) {
        if (enemy && enemy->currentState != AIHelper::EnemyStates::Waypoints) {
            enemy->currentState = AIHelper::EnemyStates::Waypoints;
            return;
        }
    }
}

}  // namespace Halvorn::Brask::Scripts
