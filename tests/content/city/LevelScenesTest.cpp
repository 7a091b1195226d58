/*
 * Loads the level scenes by build index and checks that the objects play depends on are there. The
 * fixture installs an in-memory preference store and registers the scenes before a test loads one.
 * Loading steps the runtime and returns the active scene, which the tests search by name, tag and
 * component. The city needs further steps, because it is built over several frames.
 */
#include <gtest/gtest.h>

#include "content/Scenes.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Object.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "services/profile/PreferenceStore.h"
#include "world/zones/ReturnZone.h"

namespace Wavebreak {
namespace {

using namespace Engine;

/// The three level scenes loaded as the menu loads them, by build index, and stepped past their first frame.
class LevelScenes : public testing::Test {
protected:
    void SetUp() override {
        InstallPreferences(&store);
        RegisterScenes();
    }
    // The store is a member of the fixture and dies after this call, so the global pointer to it
    // is taken back first.
    void TearDown() override { InstallPreferences(nullptr); }
    Scene& Load(int buildIndex) {
        // An EXPECT, because the fatal ASSERT macros return without a value and cannot be used in
        // a function that returns a reference. A failed load is reported and the test runs on with
        // whichever scene is active.
        EXPECT_TRUE(Scenes::Load(buildIndex));
        runtime.Step(1.0f / 60);
        runtime.Step(1.0f / 60);
        return Scenes::Active();
    }

    MemoryPreferences store;
    Runtime runtime;
    PhysicsWorld world;
};

TEST_F(LevelScenes, TheCityIsBuiltBehindTheLoadingPictureWithItsStartsAndBatches) {
    Scene& game = Load(1);
    // The streets come on the first frame, the buildings and their batches a step later.
    for (int i = 0; i < 15; ++i) runtime.Step(1.0f / 60);
    EXPECT_EQ(game.Name(), "Game");
    Object* city = game.Find("City-Maker");
    ASSERT_NE(city, nullptr);
    EXPECT_NE(city->Find("Static Batch"), nullptr) << "the city draws from merged batches";
    Object* spawner = game.Find("PlayerSpawner");
    ASSERT_NE(spawner, nullptr);
    // The count is asserted before the children are reached by index, so a missing group ends the
    // test here.
    ASSERT_EQ(spawner->ChildCount(), 2u);
    EXPECT_EQ(spawner->Child(0).ChildCount(), 4u) << "four corners";
    EXPECT_EQ(spawner->Child(1).ChildCount(), 3u) << "a titan's start and two finishes";
    EXPECT_NE(game.FindAnyOf<ReturnZone>(), nullptr) << "what falls through the ground comes back";
}

TEST_F(LevelScenes, TheDesertsHoldTheirStartsSpawnPointsAndLoot) {
    for (int buildIndex : {2, 3}) {
        // Fetched anew on each pass, since the next load changes the active scene.
        Scene& desert = Load(buildIndex);
        SCOPED_TRACE(desert.Name());
        EXPECT_NE(desert.Find("Start1", true), nullptr);
        EXPECT_NE(desert.Find("Start2", true), nullptr);
        EXPECT_GE(desert.FindAllWithTag("Respawn").size(), 10u);
        EXPECT_GE(desert.FindAllWithTag("LootPoint").size(), 2u) << "room for two cases";
        const Object* spawner = desert.Find("PlayerSpawner");
        ASSERT_NE(spawner, nullptr);
        ASSERT_EQ(spawner->ChildCount(), 2u);
        // Child 0 marks the start and child 1 the finish: with a start at z = 0 the finish has to
        // lie beyond z = 400.
        EXPECT_GT(spawner->Child(1).transform.Position().z, spawner->Child(0).transform.Position().z + 400)
            << "the finish lies far along the route";
        EXPECT_NE(desert.FindAnyOf<ReturnZone>(), nullptr) << "what falls through the ground comes back";
        for (const Object* spawn : desert.FindAllWithTag("Respawn"))
            EXPECT_GT(spawn->transform.Position().z, 0) << "spawn points lie along the route, ahead of the start";
    }
}

}  // namespace
}  // namespace Wavebreak
