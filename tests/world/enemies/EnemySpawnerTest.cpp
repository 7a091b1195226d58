#include <algorithm>

#include "EnemyFixture.h"
#include "world/enemies/EnemySpawner.h"
#include "world/enemies/EnemyWaves.h"

namespace Wavebreak::EnemyTests {
namespace {

/// A spawner of plain enemies in a named scene, with a hero at the origin who is invisible to them, so that every
/// enemy stays at the point it was made.
class EnemySpawnerTest : public EnemyWorld {
protected:
    void Start(const std::string& scene, int skin, int cap) {
        PlayerUpdate::SetSelectedSkin(skin);
        Enter(scene);
        hero = &Hero({0, 0, 0});
        hero->invisible = true;
        spawner = &Scenes::Active().CreateObject("Spawner").Add<EnemySpawner>();
        spawner->_enemyTemplates = {PlainEnemy(eEnemyType::Default), PlainEnemy(eEnemyType::Large)};
        spawner->_maxEnemyCount = cap;
        Frames(1);
    }
    Object& Point(Vec3 at) {
        Object& point = Scenes::Active().CreateObject("Waypoint");
        point.transform.SetPosition(at);
        spawner->waypoints.push_back(&point);
        return point;
    }
    int Live() const { return static_cast<int>(spawner->allEnemies.size()); }

    TestHero* hero = nullptr;
    EnemySpawner* spawner = nullptr;
};

// Each row: the scene and skin, and which of the points the next batch takes. Behind the hero lie points at 28
// and 75, ahead at 30 and 90; outside the city a point must be ahead, and only the city and titans look far.
TEST_F(EnemySpawnerTest, ABatchTakesTheNearestPointInTheScenesWindow) {
    struct Case {
        const char* scene;
        int skin;
        Vec3 expected;
    };
    for (const Case& c : {Case{"Game", 0, {0, 0, -75}}, Case{"Game", 26, {0, 0, -75}},
                          Case{"DesertScene", 0, {18, 0, 24}}, Case{"DesertScene", 12, {0, 0, 90}},
                          Case{"DesertScene", 26, {18, 0, 24}}, Case{"DesertTitan", 24, {0, 0, 90}}}) {
        Start(c.scene, c.skin, 1);
        spawner->player = hero;
        for (Vec3 at : {Vec3{0, 0, -28}, Vec3{0, 0, 90}, Vec3{0, 0, -75}, Vec3{18, 0, 24}}) Point(at);
        EXPECT_EQ(spawner->FindNearestPoint(), c.expected) << c.scene << " skin " << c.skin;
    }
    spawner->waypoints.clear();
    EXPECT_EQ(spawner->FindNearestPoint(), Vec3{0}) << "no spawn points";
}

// In the city at level 3 waves come every 13 s with 1 to 3 enemies, all at the spawn point, and the cap is never
// passed; a titan's waves come every 2 s up to its own cap of 12.
TEST_F(EnemySpawnerTest, WavesComeOnTimeAtTheSpawnPointAndStopAtTheCap) {
    struct Case {
        int skin, cap, wait, biggest, finalCap;
    };
    for (const Case& c : {Case{0, 4, 13, 3, 4}, Case{11, 4, 2, 7, 12}}) {
        PlayerUpdate::GameLvl = 3;
        Start("Game", c.skin, c.cap);
        const Vec3 point = Point({5, 0, 80}).transform.Position();
        spawner->SetPlayer(hero);
        Seconds(static_cast<float>(c.wait) - 0.1f);
        EXPECT_EQ(Live(), 0) << "skin " << c.skin;
        int before = 0;
        for (int wave = 0; wave < 12; ++wave) {
            Seconds(static_cast<float>(c.wait));
            const int now = Live();
            EXPECT_LE(now - before, c.biggest) << "skin " << c.skin;
            EXPECT_LE(now, c.finalCap);
            EXPECT_EQ(spawner->CurrentEnemyCount(), now);
            before = now;
        }
        EXPECT_EQ(before, c.finalCap) << "skin " << c.skin;
        for (const Ref<Enemy>& enemy : spawner->allEnemies) {
            EXPECT_EQ(enemy->GetTransform().Position(), point);
            EXPECT_EQ(enemy->Owner().Parent(), spawner->container.Get()) << "under the Enemy Container";
        }
    }
}

// The finish's first touch kills every wave enemy without reward and stops the waves for good.
TEST_F(EnemySpawnerTest, TheBossFightClearsTheEnemiesAndKeepsTheWavesOff) {
    PlayerUpdate::GameLvl = 8;
    Start("Game", 0, 6);
    Point({0, 0, 80});
    spawner->SetPlayer(hero);
    Seconds(40);
    ASSERT_GT(Live(), 1);
    spawner->DestroyAllEnemies();
    spawner->DisableSpawnEnemy();
    Finish::SetIsBossActived(true);
    Frames(1);
    EXPECT_EQ(Live(), 0);
    EXPECT_EQ(spawner->CurrentEnemyCount(), 0);
    EXPECT_EQ(spawner->container->ChildCount(), 0u);
    EXPECT_EQ(Finish::MoneyCount, 0);
    spawner->EnableSpawnEnemy();
    Seconds(40);
    EXPECT_EQ(Live(), 0);
}

// The area perks restart the waves without always stopping them first; the routine that ran must not be lost, or
// the finish's stop would leave it spawning into the boss fight.
TEST_F(EnemySpawnerTest, RestartedWavesStillStopAtTheFinish) {
    PlayerUpdate::GameLvl = 8;
    Start("DesertScene", 0, 30);
    Point({0, 0, 40});
    spawner->SetPlayer(hero);
    spawner->EnableSpawnEnemy();
    spawner->EnableSpawnEnemy();
    spawner->DisableSpawnEnemy();
    Seconds(30);
    EXPECT_EQ(Live(), 0);
}

// In the desert far enemies nobody sees are cleared one a tick, 0.2 s apart.
TEST_F(EnemySpawnerTest, TheDesertClearsFarEnemiesOneATick) {
    Start("DesertScene", 0, 6);
    spawner->SetPlayer(hero);
    for (int i = 0; i < 2; ++i) {
        Enemy& far = MakeEnemy({0, 0, 70.0f + static_cast<float>(i)});
        spawner->allEnemies.push_back(&far);
        far.SetData(hero, *spawner);
    }
    Enemy& near = MakeEnemy({0, 0, 40});
    spawner->allEnemies.push_back(&near);
    near.SetData(hero, *spawner);
    Seconds(0.21f);
    EXPECT_EQ(Live(), 2);
    Seconds(0.2f);
    EXPECT_EQ(Live(), 1);
    Seconds(1);
    EXPECT_EQ(Live(), 1);
    EXPECT_EQ(spawner->allEnemies.front().Get(), &near);
}

}  // namespace
}  // namespace Wavebreak::EnemyTests
