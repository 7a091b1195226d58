/*
 * Exercises the zone that coordinates a group of enemies: who belongs to it, which player each one
 * attacks, who investigates a noise or a sighting, and how the attack ends. The tests work on the
 * zone's shared lists of enemies, players and points to check, either calling one zone method
 * directly or letting frames run. Several run a frame first and then fill the enemy list by hand,
 * so that both the roster and its order are known when the method under test walks it.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "AIZoneFixture.h"
#include "kit/SpawnZone.h"

namespace Halvorn::Brask::Scripts {
namespace {

using States = AIHelper::EnemyStates;

class AIAreaTest : public AIZoneFixture {
protected:
    // Puts a player straight into the zone's known list, bypassing detection. The returned pointer
    // shares the record with the zone, so a test can later read the attackers the zone has entered
    // in it.
    AIHelper::OpponentPtr Known(Controller& player) {
        auto record = AIHelper::NewOpponent(player);
        zone->allKnowPlayersInZone.push_back(record);
        return record;
    }
};

TEST_F(AIAreaTest, SetUpListsEnemiesOnTheMeshAndEntriesSpawnUpToTheirCount) {
    AIController& placed = Enemy({2, 0, 2});
    AIController& away = Enemy({200, 0, 0});
    Controller& hero = Player({0, 0, 5});
    Object& grunt = Scenes::Active().CreateObject("Grunt");
    // The template is switched off before it gets its controller and must not count as a zone
    // member itself: the four enemies expected below are the placed one and three copies.
    grunt.SetActive(false);
    grunt.Add<AIController>();
    Object& rectangle = Scenes::Active().CreateObject("Spawn");
    // A width of 4 centred on the origin reaches 2 to either side, which is the bound the spawned
    // positions are held to below.
    rectangle.transform.SetLocalScale({4, 1, 4});
    zone->spawnZones.emplace_back(&rectangle.Add<SpawnZone>());
    zone->enemiesToSpawn.push_back({grunt.Get<AIController>(), 3});
    zone->enemiesToSpawn.push_back({grunt.Get<AIController>(), 5});  // no zone to draw: never spawns
    zone->enemiesToSpawn.back().currentSpawnMethodIndex = 1;
    Frames(1);
    zone->AddPlayerToGlobalList(hero);
    zone->AddPlayerToGlobalList(hero);
    EXPECT_EQ(zone->allPlayersInScene.size(), 1u) << "listed once";
    EXPECT_EQ(placed.aiArea.Get(), zone);
    EXPECT_EQ(std::count(zone->allEnemiesInZone.begin(), zone->allEnemiesInZone.end(), Ref<AIController>(&away)), 0)
        << "off the zone's mesh";
    // Three frames are enough for three spawns at one a frame; the extra ones show that spawning
    // stops at the count.
    Frames(5);
    ASSERT_EQ(zone->allEnemiesInZone.size(), 4u) << "the placed one and three spawned, one a frame";
    for (size_t i = 1; i < 4; ++i) {
        AIController& spawned = *zone->allEnemiesInZone[i];
        EXPECT_EQ(spawned.Owner().name, "Grunt");
        EXPECT_LE(std::abs(spawned.GetTransform().Position().x), 2.0f);
        // The hero was listed before these copies existed, so each must receive the players
        // already known to the zone, in a record of its own that its senses can change separately.
        ASSERT_EQ(spawned.allPlayersInScene.size(), 1u);
        EXPECT_EQ(spawned.allPlayersInScene.front()->controller.Get(), &hero);
        EXPECT_NE(spawned.allPlayersInScene.front(), zone->allPlayersInScene.front()) << "its own record";
    }
}

TEST_F(AIAreaTest, AttackersSpreadOverTheKnownPlayers) {
    Frames(1);
    Controller& west = Player({-10, 0, 0});
    Controller& east = Player({10, 0, 0});
    // List order decides the outcome. The enemy at -9 takes west, 1 m away. The one at -8 is also
    // closest to west, but west already has an attacker, so it gets east. The one at 9 stands
    // beside east, yet both players now have one attacker each, and the tie goes to west as the
    // first listed.
    for (float x : {-9.0f, -8.0f, 9.0f}) zone->allEnemiesInZone.emplace_back(&Enemy({x, 0, 0}));
    auto westRecord = Known(west);
    Known(east);
    zone->ManagePlayersBetweenOpponents();
    EXPECT_EQ(zone->allEnemiesInZone[0]->globalTarget.Get(), &west) << "the nearest free player";
    EXPECT_EQ(zone->allEnemiesInZone[1]->globalTarget.Get(), &east) << "the other is still free";
    EXPECT_EQ(zone->allEnemiesInZone[2]->globalTarget.Get(), &west) << "the first of the least attacked";
    EXPECT_EQ(westRecord->enemiesWhoAttackPlayer.size(), 2u);

    // With nobody known the attack ends: back to Warning at 1.1.
    zone->allKnowPlayersInZone.clear();
    zone->globalAttackState = true;
    for (auto& e : zone->allEnemiesInZone) e->currentState = States::Attack;
    zone->ManagePlayersBetweenOpponents();
    EXPECT_FALSE(zone->globalAttackState);
    EXPECT_EQ(zone->allEnemiesInZone[0]->currentState, States::Warning);
    EXPECT_FLOAT_EQ(zone->allEnemiesInZone[0]->attentionValue, 1.1f);
}

TEST_F(AIAreaTest, OneNoticedPlayerGivesFivePointsAndAWarning) {
    Frames(1);
    Controller& hero = Player({0, 0, 0});
    AIController& guard = Enemy({5, 0, 5});
    AIController& fighter = Enemy({-5, 0, 5});
    fighter.currentState = States::Attack;
    // Replacing the list puts the guard first, which matters when the points are shared out: five
    // over two enemies gives the guard three and the fighter two.
    zone->allEnemiesInZone = {&guard, &fighter};
    zone->SetWarningState(fighter, nullptr);
    EXPECT_EQ(fighter.currentState, States::Attack) << "a fighting enemy is left alone";

    zone->GenerateCheckPoints(AIHelper::NewOpponent(hero), nullptr);
    EXPECT_EQ(zone->pointsToCheck.size(), 5u);
    EXPECT_NEAR(zone->pointsToCheck.front()->transform.Position().y, 1, 1e-4f) << "a metre above the player";
    EXPECT_EQ(zone->allKnowPlayersInZone.size(), 1u);
    EXPECT_EQ(guard.currentState, States::Warning);
    EXPECT_EQ(guard.pointsToCheckForThisEnemy.size(), 3u) << "at most a third point for one enemy";
    EXPECT_TRUE(fighter.pointsToCheckForThisEnemy.size() == 2u) << "the rest to the other";

    // A dead enemy gives its points up, so the others do not wait on them.
    guard.Damage(500, "bullet", {});
    EXPECT_EQ(zone->pointsToCheck.size(), 2u);
    EXPECT_EQ(zone->allEnemiesInZone.size(), 1u);
}

TEST_F(AIAreaTest, ANoiseSendsTheNearestIdleEnemyOnlyWhenEnemiesShare) {
    Frames(1);
    AIController& near = Enemy({3, 0, 0});
    AIController& far = Enemy({12, 0, 0});
    AIController& watch = Enemy({0, 0, 6});
    watch.observer = true;
    // The far enemy is listed first, so choosing by list order would fail the test. The observer
    // at 6 m is closer than the far one at 12 m, but it only turns and is given no point to walk
    // to.
    zone->allEnemiesInZone = {&far, &near, &watch};
    zone->CheckExplosion({0, 0, 0});
    EXPECT_EQ(near.currentState, States::Warning);
    EXPECT_EQ(near.pointsToCheckForThisEnemy.size(), 1u);
    EXPECT_EQ(far.currentState, States::Waypoints);
    EXPECT_EQ(watch.currentState, States::Warning) << "the observer turns toward the noise";
    EXPECT_EQ(zone->pointsToCheck.size(), 1u);

    // Both states are reset so that a Warning seen after the second noise must come from that
    // noise. The zone's earlier point is kept, which is why the count is expected to stay at 1
    // rather than fall to 0.
    for (AIController* e : {&near, &watch}) e->currentState = States::Waypoints;
    near.pointsToCheckForThisEnemy.clear();
    zone->communicationBetweenAIs = AIHelper::CommunicationBetweenAIs::IndependentOpponents;
    zone->CheckExplosion({0, 0, 0});
    EXPECT_EQ(near.currentState, States::Waypoints);
    EXPECT_EQ(watch.currentState, States::Warning);
    EXPECT_EQ(zone->pointsToCheck.size(), 1u) << "the new point is destroyed at once";
}

TEST_F(AIAreaTest, TheZoneSensesAPlayerWhenAnyEnemyDoes) {
    Controller& hero = Player({0, 0, 0});
    AIController& seeing = Enemy({2, 0, 0});
    AIController& blind = Enemy({-2, 0, 0});
    Frames(1);
    zone->AddPlayerToGlobalList(hero);
    zone->allEnemiesInZone = {&seeing, &blind};
    zone->AddPlayerToGlobalList(hero);
    // The flag is set on the enemy's own record and no frame runs before the refresh, so no scan
    // can change it in between. The zone's record has to combine the enemies' flags: copying each
    // in turn would end with the blind enemy's false.
    seeing.allPlayersInScene.front()->seePlayerHips = true;
    zone->RefreshSenses();
    EXPECT_TRUE(zone->allPlayersInScene.front()->seePlayerHips) << "the blind enemy, scanned last, does not undo it";
}

TEST_F(AIAreaTest, StoppingAnEnemysRoutinesClearsTheirGuards) {
    Frames(1);
    AIController& enemy = Enemy({0, 0, 0});
    zone->allEnemiesInZone = {&enemy};
    Frames(1);
    // The guard flag is raised by hand along with the pause it stands for. Entering the attack has
    // to lower it again, or the enemy would still count as pausing.
    enemy.isMovementPause = true;
    enemy.StopMovement();  // starts the pause
    zone->SetAttackState(enemy);
    EXPECT_FALSE(enemy.isMovementPause);
    EXPECT_FALSE(enemy.agentIsStopped) << "it moves into the attack";
    EXPECT_FLOAT_EQ(enemy.attentionValue, 2.2f);
    zone->ClearEmptyPlayer(nullptr, true);  // nothing to drop, nothing breaks
}

}  // namespace
}  // namespace Halvorn::Brask::Scripts

namespace Halvorn::Brask::Scripts {
namespace {

TEST_F(AIAreaTest, AFlashBlindsOnlyTheEnemiesWhoSeeIt) {
    AIController& facing = Enemy({0, 0, 0});
    // Both enemies face +z and the flash goes off at z = 6: that is 6 m ahead of the one at 0, but
    // 4 m behind the one at 10.
    AIController& away = Enemy({0, 0, 10});
    for (AIController* e : {&facing, &away}) {
        Object& eyes = Scenes::Active().CreateObject("Eyes", &e->Owner());
        eyes.transform.SetLocalPosition({0, 1.6f, 0});
        e->directionObject = &eyes;
    }
    Frames(2);
    Object& flash = Scenes::Active().CreateObject("Flash");
    flash.transform.SetPosition({0, 1.6f, 6});
    AIController::SeeFlash(flash.transform);
    EXPECT_TRUE(facing.grenadeEffect);
    EXPECT_FALSE(away.grenadeEffect) << "it faces +z, away from the flash";
    // Counting sixty frames to a second, the two checks fall at 3 s and 8 s, one on each side of
    // the effect's end.
    Frames(60 * 3);
    EXPECT_TRUE(facing.grenadeEffect) << "a flash blinds for longer than smoke's second";
    Frames(60 * 5);
    EXPECT_FALSE(facing.grenadeEffect) << "and ends after its seven seconds";
}

}  // namespace
}  // namespace Halvorn::Brask::Scripts
