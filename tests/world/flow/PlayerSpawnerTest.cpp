/*
 * Checks where a level puts the hero and the finish, for ordinary skins, titan skins and deserts.
 * Level stores the skin and level, loads a fresh scene and returns a spawner that has not run yet;
 * each test then calls Spawn or DesertSpawn and reads the results from the spawner, the waves and
 * the scene. Points are spaced evenly along x, so a position can be turned back into a point's
 * index. Where a point is drawn at random, the test repeats the run and collects what it saw in a
 * set.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/scene/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/widgets/Button.h"
#include "services/profile/PlayerUpdate.h"
#include "services/profile/PreferenceStore.h"
#include "world/enemies/EnemySpawner.h"
#include "world/flow/PlayerSpawner.h"
#include "world/player/Player.h"

namespace Wavebreak {
namespace {

constexpr float kFrame = 1.0f / 60;
constexpr float kCornerSpacing = 10, kTitanSpacing = 100;

/// A level with waves that send nobody, and a spawner whose corner group holds four points at x = 0, 10, 20, 30 and
/// whose titan group holds three at x = 0, 100, 200; on a desert the same two children are read as the hero's and
/// the finish's point. The hero template is the game's hero alone, the finish an empty marker.
class PlayerSpawnerTest : public testing::Test {
protected:
    void SetUp() override { InstallPreferences(&store); }
    // The profile and the level are static and would otherwise carry over into the next test.
    void TearDown() override {
        InstallPreferences(nullptr);
        PlayerUpdate::ClearProfile();
        PlayerUpdate::GameLvl = 0;
    }
    // May be called repeatedly in one test, as each call loads the scene again. The caller can
    // still change points and templates before it spawns.
    PlayerSpawner& Level(int skin, int gameLevel) {
        store.SetInt(PlayerUpdate::SELECTED_SKIN, skin);
        PlayerUpdate::GameLvl = gameLevel;
        Scenes::Register(92, "Game", [](Scene&) {});
        Scenes::Load("Game");
        // The step runs between the load and the first use of the active scene, so the objects
        // below are made in the newly loaded one.
        runtime.Step(kFrame);
        Scene& scene = Scenes::Active();
        waves = &scene.CreateObject("Waves").Add<EnemySpawner>();
        Object& root = scene.CreateObject("PlayerSpawner");
        // The order of the two groups matters: the corners must be child 0 and the titan points
        // child 1, as the spawner tells them apart by their place under the root.
        Group(root, 4, kCornerSpacing);
        Group(root, 3, kTitanSpacing);
        gun = &scene.CreateObject("GunBtn").Add<Button>();
        auto& spawner = root.Add<PlayerSpawner>();
        // Every skin gets the same template, so the skin changes only the choice of points and not
        // the hero that is made.
        spawner._playerTemplate.assign(kSkinCount, Template{"Hero", [](Object& hero) { hero.Add<Player>(); }});
        spawner._finishTemplate = {"Finish", [](Object&) {}};
        spawner._gunButton = gun;
        return spawner;
    }
    static void Group(Object& root, int count, float spacing) {
        Object& group = root.OwnerScene().CreateObject("Group", &root);
        for (int i = 0; i < count; ++i)
            root.OwnerScene().CreateObject("Point", &group).transform.SetPosition({spacing * float(i), 0, 0});
    }
    // Finds the finish by the name its copy gets from the template, and gives null when none was
    // made.
    static Object* Finish() { return Scenes::Active().Find("Finish(Clone)"); }

    Runtime runtime;
    MemoryPreferences store;
    EnemySpawner* waves = nullptr;
    Button* gun = nullptr;
};

// The hero's corner and the level give the finish's corner; the bands switch between levels 5 and 6 and 9 and 10,
// and a corner beyond the fourth has no finish.
TEST_F(PlayerSpawnerTest, TheFinishCornerFollowsTheHerosCornerAndTheLevel) {
    struct Case {
        int heroPoint, level, finish;
    };
    // Corner 2 shows all three bands: level 5 sends the finish to corner 3, level 7 to corner 0
    // and level 10 to corner 1. No row puts it on the hero's own corner.
    for (const Case c : {Case{2, 7, 0}, Case{2, 10, 1}, Case{2, 5, 3}, Case{0, 5, 1}, Case{0, 6, 2}, Case{1, 9, 3},
                         Case{1, 10, 2}, Case{3, 1, 2}, Case{3, 9, 1}, Case{3, 40, 0}, Case{4, 1, -1}}) {
        EXPECT_EQ(PlayerSpawner::FinishCorner(c.heroPoint, c.level), c.finish)
            << "corner " << c.heroPoint << " level " << c.level;
    }
}

// Skin 26 is not a titan: it takes the corner group like skin 0. Every corner is drawn over enough runs.
TEST_F(PlayerSpawnerTest, AnOrdinaryHeroStartsOnACornerWithItsHudAndTheFinishOnThePartnerCorner) {
    std::set<int> corners;
    // Levels run from 1 to 12 and so cross all three bands, while the skins alternate. If the
    // corners are drawn evenly, 40 runs miss one of the four about 4 times in 100,000.
    for (int run = 0; run < 40; ++run) {
        const int skin = run % 2 ? 26 : 0;
        const int level = 1 + run % 12;
        PlayerSpawner& spawner = Level(skin, level);
        spawner.Spawn();
        ASSERT_NE(spawner.Player(), nullptr);
        // Reverses the spacing used in Group: x = 20 is corner 2. The finish's expected place is
        // then worked out from the corner that was really drawn.
        const int corner = static_cast<int>(spawner.Player()->GetTransform().Position().x / kCornerSpacing);
        corners.insert(corner);
        ASSERT_NE(Finish(), nullptr);
        EXPECT_FLOAT_EQ(Finish()->transform.Position().x,
                        kCornerSpacing * float(PlayerSpawner::FinishCorner(corner, level)))
            << "corner " << corner << " level " << level;
        EXPECT_EQ(spawner.Player()->gunButton.Get(), gun);
        EXPECT_EQ(waves->player.Get(), spawner.Player()) << "the waves hunt the new hero";
        EXPECT_EQ(spawner.spawnPointsParent.Get(), &spawner.Owner().Child(0));
    }
    EXPECT_EQ(corners.size(), 4u);
}

TEST_F(PlayerSpawnerTest, ATitanStartsOnTheFirstTitanPointAndItsFinishIsOnEitherOfTheOthers) {
    std::set<float> finishes;
    for (int run = 0; run < 30; ++run) {
        PlayerSpawner& spawner = Level(run % 2 ? 10 : 25, 7);
        spawner.Spawn();
        ASSERT_NE(spawner.Player(), nullptr);
        // The first corner lies at x = 0 too, so this alone does not show which group was used.
        // The finishes do: they stand at 100 and 200, beyond the last corner at 30.
        EXPECT_EQ(spawner.Player()->GetTransform().Position(), Vec3{0});
        ASSERT_NE(Finish(), nullptr);
        finishes.insert(Finish()->transform.Position().x);
    }
    EXPECT_EQ(finishes, (std::set<float>{kTitanSpacing, 2 * kTitanSpacing}));
}

TEST_F(PlayerSpawnerTest, OnADesertTheHeroTakesTheFirstPointAndTheFinishTheSecondWithItsTurn) {
    PlayerSpawner& spawner = Level(0, 3);
    // The groups themselves serve as the two points here, so the test moves and turns them before
    // the spawn reads them; the points below them play no part.
    Object& finishPoint = spawner.Owner().Child(1);
    finishPoint.transform.SetPosition({4, 1, 90});
    finishPoint.transform.SetRotation(Euler(0, 180, 0));
    spawner.Owner().Child(0).transform.SetPosition({0, 0.2f, 8});
    spawner.Owner().Child(0).transform.SetRotation(Euler(0, 90, 0));
    spawner.DesertSpawn();
    ASSERT_NE(spawner.Player(), nullptr);
    EXPECT_EQ(spawner.Player()->GetTransform().Position(), (Vec3{0, 0.2f, 8}));
    // The point was turned by 90 degrees above, so a hero who took its rotation would fail here.
    EXPECT_EQ(spawner.Player()->GetTransform().Rotation(), kIdentity) << "the hero's point gives no turn";
    ASSERT_NE(Finish(), nullptr);
    EXPECT_EQ(Finish()->transform.Position(), (Vec3{4, 1, 90}));
    EXPECT_NEAR(Finish()->transform.LocalEulerAngles().y, 180, 1e-3f);
    EXPECT_EQ(waves->player.Get(), spawner.Player());
}

TEST_F(PlayerSpawnerTest, WithoutATemplateForTheSkinNoHeroIsMade) {
    PlayerSpawner& spawner = Level(5, 1);
    // Only the entries for skins 0 to 2 are left, so skin 5 lies past the end of the list.
    spawner._playerTemplate.resize(3);
    spawner.Spawn();
    EXPECT_EQ(spawner.Player(), nullptr);
    EXPECT_EQ(Finish(), nullptr) << "no finish without a hero";
    // The waves must not be given a target either when the spawn stops early.
    EXPECT_FALSE(waves->player);
}

}  // namespace
}  // namespace Wavebreak
