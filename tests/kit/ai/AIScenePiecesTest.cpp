/*
 * Exercises three scene pieces: grass zones that mark a controller as hidden, covers that claim
 * and tag objects, and a floor that grows tiles with walls as the hero moves. The zone tests call
 * Mark directly, so the result depends on the positions and flags set just before each call. The
 * cover test relies on when a component is created, and the floor tests on stepping the runtime
 * after the hero has moved. The steps inside a test build on each other, since marks, tile counts
 * and walls carry over.
 */
#include <gtest/gtest.h>

#include "engine/scene/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "kit/ai/Cover.h"
#include "kit/ai/GenerateFloor.h"
#include "kit/ai/StealthZone.h"
#include "kit/controller/Controller.h"

namespace Halvorn::Brask::Scripts {
namespace {

// The body is made inactive before the controller is added, so stepping the runtime does not drive
// it and its fields change only where a test or a zone writes them.
Controller& Character(Vec3 at) {
    Object& body = Scenes::Active().CreateObject("Hero");
    body.SetActive(false);
    body.transform.SetPosition(at);
    return body.Add<Controller>();
}

StealthZone& Grass(Vec3 at, Vec3 scale, bool crouchOnly) {
    Object& box = Scenes::Active().CreateObject("Grass");
    box.transform.SetPosition(at);
    box.transform.SetLocalScale(scale);
    StealthZone& zone = box.Add<StealthZone>();
    zone.hideOnlyWhenSquatting = crouchOnly;
    return zone;
}

TEST(StealthZoneTest, TheOpenBoxHidesAndOnlyItsOwnMarkIsCleared) {
    Runtime runtime;
    StealthZone& tall = Grass({0, 0, 0}, {4, 1, 4}, false);
    StealthZone& low = Grass({10, 0, 0}, {4, 1, 4}, true);
    // The box is 4 wide around x = 0, so it reaches to x = 2 and 1.9 is inside. The height of 30
    // is far above the box and must not matter.
    Controller& hero = Character({1.9f, 30, 0});
    tall.Mark(hero);
    EXPECT_TRUE(hero.inGrass) << "height plays no part";
    EXPECT_EQ(hero.currentGrassID, tall.Owner().InstanceId());
    // The hero is outside the low zone, which spans x from 8 to 12, but currentGrassID names the
    // tall zone, so the low zone may not clear the mark.
    low.Mark(hero);
    EXPECT_TRUE(hero.inGrass) << "another zone's mark stays";

    hero.GetTransform().SetPosition({2, 0, 0});
    tall.Mark(hero);
    EXPECT_FALSE(hero.inGrass) << "the edge is outside";
    EXPECT_EQ(hero.currentGrassID, -1);

    hero.GetTransform().SetPosition({10, 0, 0});
    low.Mark(hero);
    EXPECT_FALSE(hero.inGrass) << "standing in crouch-only grass";
    hero.isCrouch = true;
    low.Mark(hero);
    EXPECT_TRUE(hero.inGrass);
}

TEST(CoverTest, TheCoverAndItsDirectChildrenAreTagged) {
    Runtime runtime;
    Object& wall = Scenes::Active().CreateObject("Wall");
    Object& slab = Scenes::Active().CreateObject("Slab", &wall);
    Object& brick = Scenes::Active().CreateObject("Brick", &slab);
    auto point = std::make_shared<AIHelper::CoverPoint>();
    Cover& cover = wall.Add<Cover>();
    cover.points.push_back(point);
    // Points given before creation are linked at creation.
    Object& other = Scenes::Active().CreateObject("Other");
    other.SetActive(false);
    // Its owner is inactive, which holds back the component's creation step until SetActive(true).
    // The point is therefore already in the list when the links are made.
    Cover& late = other.Add<Cover>();
    late.points.push_back(point);
    other.SetActive(true);
    EXPECT_EQ(point->parentCover.Get(), &late);
    EXPECT_TRUE(cover.Owns(slab.InstanceId()));
    EXPECT_TRUE(slab.CompareTag("Cover"));
    // Brick hangs below Slab and not directly below Wall, so neither the ownership nor the tag
    // reaches it.
    EXPECT_FALSE(cover.Owns(brick.InstanceId()));
    EXPECT_FALSE(brick.CompareTag("Cover"));
}

// A 20 m tile and a wall template placed in the scene.
class GenerateFloorTest : public testing::Test {
protected:
    void SetUp() override {
        Object& root = Scenes::Active().CreateObject("Floor root");
        Object& tile = Scenes::Active().CreateObject("Tile", &root);
        tile.transform.SetLocalScale({20, 1, 20});
        Object& wall = Scenes::Active().CreateObject("Wall");
        wall.transform.SetLocalScale({1, 2, 1});
        hero = &Scenes::Active().CreateObject("Hero");
        floor = &root.Add<GenerateFloor>();
        floor->floor = &tile;
        floor->walls.emplace_back(&wall);
        floor->player = hero;
        // The first frame runs after the template, walls and player are assigned, so the component
        // starts with its references filled in.
        runtime.Step(0.02f);
    }
    int Walls(const Object& tile) const { return static_cast<int>(tile.ChildCount()); }

    Runtime runtime;
    Object* hero = nullptr;
    GenerateFloor* floor = nullptr;
};

TEST_F(GenerateFloorTest, RowsGrowOverlappingAndCarryTheirWalls) {
    // With x at -1 and z at 1, growth happens along z alone. The threshold is 20 - 5 = 15.
    hero->transform.SetPosition({-1, 0, 1});
    runtime.Step(0.02f);
    EXPECT_FLOAT_EQ(floor->overpassZ, 15) << "a tile less five metres";
    EXPECT_EQ(floor->zFloorPartsCount, 1);
    EXPECT_TRUE(floor->buildNavigationMesh);

    // A +z row already exists, so the new +x column needs two tiles to match it: 1 template + 1 +
    // 2 = 4 children.
    hero->transform.SetPosition({1, 0, 1});
    runtime.Step(0.02f);
    EXPECT_EQ(floor->xFloorPartsCount, 1);
    EXPECT_EQ(floor->floor->Parent()->ChildCount(), 4u) << "the template, a +z tile, a +x column of two";

    hero->transform.SetPosition({0, -1, 100});
    runtime.Step(0.02f);
    EXPECT_EQ(floor->zFloorPartsCount, 1) << "below the floor nothing grows";
}

TEST_F(GenerateFloorTest, WallFrequencyIsInvertedAndSpacingMustBePositive) {
    Object& tile = *floor->floor;
    // A higher value gives fewer walls: 100 refuses all places and -1 accepts all 25, which makes
    // both results independent of chance.
    floor->wallsFrequency = 100;
    floor->GenerateObstacles(tile);
    EXPECT_EQ(Walls(tile), 0);
    floor->wallsFrequency = -1;
    floor->GenerateObstacles(tile);
    EXPECT_EQ(Walls(tile), 25) << "five by five places, edges included";
    floor->wallsDistance = 0;
    floor->GenerateObstacles(tile);
    EXPECT_EQ(Walls(tile), 25) << "no spacing, no walls, and the walk ends";
}

}  // namespace
}  // namespace Halvorn::Brask::Scripts
