/*
 * Tests loot in two layers: the plain draw rules, called with numbers and text, and the spawner,
 * run in a small scene with a real floor. In the scene, FindPoints gathers the tagged points,
 * Spawn places loot on them, and the items end up as children of an object named Loot, where the
 * tests inspect them. Which items appear is random, so the checks hold for whatever is drawn.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "services/profile/PlayerUpdate.h"
#include "services/profile/PreferenceStore.h"
#include "world/loot/CasePickup.h"
#include "world/loot/LootDraw.h"
#include "world/loot/LootSpawner.h"
#include "world/loot/Medkit.h"

namespace Wavebreak {
namespace {

/// The physics reports contacts within a collision margin of the surface, metres.
constexpr float kContactSlack = 1e-3f;

TEST(LootDraw, CasePointsAreDistinctAndBoundedByThePoints) {
    struct Case {
        int points, cases;
        size_t expected;
    };
    // The rows have more points than cases, as many, fewer, and none: five cases on two points
    // give 2, and no points give an empty list.
    for (const Case& c : {Case{8, 5, 5}, Case{5, 5, 5}, Case{2, 5, 2}, Case{0, 1, 0}}) {
        const std::vector<int> held = LootDraw::CasePoints(c.points, c.cases);
        EXPECT_EQ(held.size(), c.expected) << c.points << " points, " << c.cases << " cases";
        // A set drops repeated values, so equal sizes mean that no point was chosen twice.
        EXPECT_EQ(std::set<int>(held.begin(), held.end()).size(), held.size());
        for (const int index : held) EXPECT_TRUE(index >= 0 && index < c.points);
    }
}

TEST(LootDraw, OwnedWeaponsKeepTheirOrderAndSkipWhatIsNoWeapon) {
    EXPECT_EQ(LootDraw::OwnedWeapons("0,3,6"), (std::vector<int>{0, 3, 6}));
    // The empty part and the letter are left out rather than read as 0, which would have added
    // weapon 0 to the list.
    EXPECT_EQ(LootDraw::OwnedWeapons("2,,x,4"), (std::vector<int>{2, 4}));
    EXPECT_TRUE(LootDraw::OwnedWeapons("").empty());
    EXPECT_EQ(LootDraw::OwnedWeapons("-1,1,7,12,6"), (std::vector<int>{1, 6})) << "only the seven weapon types";
    // Cases come after seven weapons and one medkit, so their first index is 8 and a list of eight
    // entries ends just before it.
    EXPECT_EQ(LootDraw::DrawCase(8), -1) << "a list without case templates draws none";
}

/// Two loot points floating above a floor, a pistol owner, and one template for every loot id.
class LootSpawning : public testing::Test {
protected:
    void SetUp() override {
        InstallPreferences(&store);
        // The profile is cleared first so that no value from another test stays, and then given
        // weapon 0 as the single one owned.
        PlayerUpdate::ClearProfile();
        PlayerUpdate::HaveGun = "0";
        Object& floor = Scenes::Active().CreateObject("Floor");
        floor.transform.SetPosition({0, -1, 0});
        // Two metres high and centred at y -1, the floor has its top at y 0, so an item's height
        // can be compared directly with kAboveGround.
        floor.Add<BoxCollider>(Vec3{100, 2, 100});
        for (const float x : {-4.0f, 4.0f}) {
            Object& point = Scenes::Active().CreateObject("Point");
            point.tag = LootSpawner::TAG;
            // The points hang three metres up, so an item left at its point's own height would
            // fail the height check.
            point.transform.SetPosition({x, 3, 0});
        }
        spawner = &Scenes::Active().CreateObject("Starter").Add<LootSpawner>();
        // The position in this list is the loot id: 0 to 6 are weapons, 7 is the medkit and 8 the
        // case, so the order of these lines matters.
        for (int id = 0; id < 7; ++id) spawner->loot.push_back({"Gun", [](Object&) {}});
        spawner->loot.push_back({"Medkit", [](Object& root) { root.Add<Medkit>(); }});
        spawner->loot.push_back({"Case", [](Object& root) { root.Add<CasePickup>(); }});
        spawner->_caseParticle = {"Burst", [](Object&) {}};
        runtime.Step(1.0f / 60);
    }
    void TearDown() override {
        // Cleared while the store is still installed, and before the store goes away with the
        // fixture.
        PlayerUpdate::ClearProfile();
        InstallPreferences(nullptr);
    }

    Runtime runtime;
    PhysicsWorld world;
    MemoryPreferences store;
    LootSpawner* spawner = nullptr;
};

TEST_F(LootSpawning, TooFewPointsForTheCasesStillFillsEveryPointOnce) {
    // The points must be gathered before Spawn, which sets its loot down on them.
    spawner->FindPoints();
    ASSERT_EQ(spawner->points.size(), 2u);
    spawner->Spawn();
    Object* loot = Scenes::Active().Find("Loot");
    ASSERT_NE(loot, nullptr);
    // Two children for two points: each point is filled, and none is given a second item.
    ASSERT_EQ(loot->ChildCount(), 2u);
    int cases = 0;
    for (const auto& item : loot->Children()) {
        EXPECT_NEAR(item->transform.Position().y, LootSpawner::kAboveGround, kContactSlack) << "set down on the floor";
        if (auto* pickup = item->Get<CasePickup>()) {
            ++cases;
            // The case template sets no effect of its own, so the one found here has to come from
            // the spawner's _caseParticle.
            EXPECT_TRUE(static_cast<bool>(pickup->_destroyEffect));
        } else {
            EXPECT_TRUE(item->name == "Gun(Clone)" || item->name == "Medkit(Clone)") << item->name;
        }
    }
    EXPECT_GE(cases, 1) << "one or two case points away from the city";
}

TEST_F(LootSpawning, TheWeaponNearTheHeroLiesThreeToFiveMetresAhead) {
    // The offset is drawn anew each time, so twenty items are spawned to try the range. From 10 on
    // x and z, an offset of 3 to 5 gives 13 to 15 on each axis, and the starting height of 7 must
    // not show in the result.
    for (int i = 0; i < 20; ++i) spawner->SpawnNearPlayer({10, 7, 10});
    for (const auto& item : Scenes::Active().Find("Loot")->Children()) {
        const Vec3 at = item->transform.Position();
        EXPECT_TRUE(at.x >= 13 && at.x <= 15 && at.z >= 13 && at.z <= 15) << at.x << ", " << at.z;
        EXPECT_NEAR(at.y, LootSpawner::kAboveGround, kContactSlack);
    }
}

}  // namespace
}  // namespace Wavebreak
