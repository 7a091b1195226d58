/*
 * Builds whole cities from fixed seeds without running a frame and measures them through their
 * bounds. The fixture seeds the shared random source, fills a generator from the content templates
 * and runs its street pass before its building pass. The city tests then walk the tree under the
 * maker object for ground plans, or search the active scene for road containers, tags and named
 * groups. The layout test needs no scene and checks the street tables alone.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "content/city/CityTemplates.h"
#include "content/city/StreetGrid.h"
#include "engine/core/Random.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Object.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "world/city/CityGenerator.h"
#include "world/city/TrelmWaypointsContainer.h"

namespace Wavebreak {
namespace {

using namespace Engine;

/// A building's ground plan on the x-z plane.
struct Plan {
    // Two-dimensional corners: x is world x and y holds world z, so a `.y` read from a plan is a
    // distance along the ground and not a height.
    Vec2 min, max;
    std::string name;
};

/// Every building below `root`: the objects whose root mesh is a building set's floor, seen from their lot marker.
void CollectPlans(const Object& object, std::vector<Plan>& plans) {
    const Object* parent = object.Parent();
    const MeshRenderer* floor = object.Get<MeshRenderer>();
    // Lot blocks and borders are clones too, so they are ruled out by name. They are not recorded,
    // but the walk still goes down through them to the buildings they hold.
    const bool isBuilding = floor && floor->mesh && parent && object.name.ends_with("(Clone)") &&
                            !object.name.starts_with("LargeBlock") && !object.name.starts_with("MiniBorder");
    if (isBuilding) {
        const Bounds world = floor->WorldBounds();
        plans.push_back({{world.Min().x, world.Min().z}, {world.Max().x, world.Max().z}, object.name});
        // A building's own parts are not searched, so a clone nested inside it never counts as a
        // second building overlapping the first.
        return;
    }
    for (const auto& child : object.Children()) CollectPlans(*child, plans);
}

// How deep two plans cut into each other, as the smaller of the two axis overlaps. Spans of 0 to
// 10 and 8 to 20 on x with a shared 10 on z give min(2, 10) = 2. Plans apart on either axis give a
// negative number, so a gap passes any upper limit.
float Overlap(const Plan& a, const Plan& b) {
    const float x = std::min(a.max.x, b.max.x) - std::max(a.min.x, b.min.x);
    const float z = std::min(a.max.y, b.max.y) - std::max(a.min.y, b.min.y);
    return std::min(x, z);
}

class GeneratedCity : public testing::Test {
protected:
    CityGenerator& Build(uint64_t seed) {
        // Seeding must come before the generator draws its first number. The source is shared, so
        // otherwise the city would depend on what ran earlier.
        Random::Source().Seed(seed);
        Object& object = Scenes::Active().CreateObject("CityGenerator");
        CityGenerator& city = object.Add<CityGenerator>();
        FillCityGenerator(city);
        city.GenerateCity(1, false);
        // Buildings go in after the streets have been laid by the call above.
        city.GenerateAllBuildings(true, 100);
        return city;
    }
    static std::vector<Plan> Plans(CityGenerator& city) {
        std::vector<Plan> plans;
        CollectPlans(*city.cityMaker, plans);
        return plans;
    }

    Runtime runtime;
    PhysicsWorld world;
};

TEST(StreetGrid, EveryLayoutIsWholeAndThereAreAtLeastSixteen) {
    const auto& layouts = StreetGrid::Layouts();
    EXPECT_GE(layouts.size(), 16u);
    for (size_t i = 0; i < layouts.size(); ++i) {
        const auto regions = StreetGrid::RegionsOf(layouts[i]);
        ASSERT_FALSE(regions.empty()) << "layout " << i;
        int cells = 0;
        // The areas of the regions must add up to the full square, so a layout that leaves a cell
        // out, or counts one twice without losing another, fails here.
        for (const auto& region : regions) cells += region.rows * region.columns;
        EXPECT_EQ(cells, StreetGrid::kCells * StreetGrid::kCells) << "layout " << i;
    }
    // A single `s` among `M` cells cannot be split into regions, and the empty result is how that
    // is told. The loop above asserts on the same signal before it sums.
    EXPECT_TRUE(StreetGrid::RegionsOf({"sMMMMM", "MMMMMM", "MMMMMM", "MMMMMM", "MMMMMM", "MMMMMM"}).empty());
}

TEST_F(GeneratedCity, TheSameSeedBuildsTheSameCity) {
    // Plans are plain copies of corners and names, so they can still be compared after the city
    // they came from is destroyed.
    const std::vector<Plan> first = Plans(Build(21));
    DestroyImmediate(*Scenes::Active().Find("City-Maker"));
    const std::vector<Plan> second = Plans(Build(21));
    ASSERT_EQ(first.size(), second.size());
    // Compared index by index, so the same seed has to give the same order of objects in the tree
    // and not just the same set of buildings.
    for (size_t i = 0; i < first.size(); ++i) {
        EXPECT_EQ(first[i].name, second[i].name);
        EXPECT_EQ(first[i].min, second[i].min);
    }
    const std::vector<Plan> other = Plans(Build(22));
    EXPECT_FALSE(other.size() == first.size() && other.front().min == first.front().min) << "another seed";
}

TEST_F(GeneratedCity, BuildingsStandOnTheirLotsApartFromEachOtherAndTheRoads) {
    CityGenerator& city = Build(3);
    const std::vector<Plan> plans = Plans(city);
    EXPECT_GT(plans.size(), 250u);
    EXPECT_LT(plans.size(), 400u);
    std::vector<Plan> roads;
    for (auto* lanes : Scenes::Active().FindAllOf<TrelmWaypointsContainer>()) {
        const Bounds area = lanes->Owner().Get<MeshRenderer>()->WorldBounds();
        // The carriageway, without its crossings' stripes that reach onto nothing else.
        roads.push_back({{area.Min().x, area.Min().z}, {area.Max().x, area.Max().z}, lanes->Owner().name});
    }
    constexpr float kRunOver = 8;  // Two lines that meet may each reach 4 metres past their ends.
    // Leaves room for rounding where a building's edge runs along a road's edge.
    constexpr float kTouch = 0.05f;
    for (size_t i = 0; i < plans.size(); ++i) {
        // The road check stops the test at the first hit, while the pair check below goes on and
        // reports each pair that cuts too deep.
        for (const Plan& road : roads) ASSERT_LE(Overlap(plans[i], road), kTouch) << plans[i].name << " on a road";
        // Starting at i + 1 visits each pair once and never sets a building against itself, which
        // would overlap by its full width.
        for (size_t j = i + 1; j < plans.size(); ++j)
            EXPECT_LE(Overlap(plans[i], plans[j]), kRunOver) << plans[i].name << " and " << plans[j].name;
    }
}

TEST_F(GeneratedCity, HoldsEveryMarkerTheLevelNeeds) {
    CityGenerator& city = Build(5);
    size_t waypoints = 0;
    for (auto* lanes : Scenes::Active().FindAllOf<TrelmWaypointsContainer>()) {
        for (const auto& point : lanes->waypoints) ASSERT_TRUE(point) << "a waypoint is a live object";
        // Summed over the road containers, so the lower bound below is for the whole city and a
        // single road may hold few.
        waypoints += lanes->waypoints.size();
    }
    EXPECT_GE(waypoints, 150u) << "spawn and prop points along the roads";
    EXPECT_GE(Scenes::Active().FindAllWithTag("LootPoint").size(), 40u) << "loot points, at least five for cases";
    EXPECT_NE(Scenes::Active().Find("Marcador"), nullptr);
    EXPECT_NE(Scenes::Active().Find("ReturnZone"), nullptr);
    EXPECT_GT(city.nB, 250);
    for (const char* group : {"Blocks", "SuperBlocks", "Double"})
        EXPECT_NE(Scenes::Active().Find(group), nullptr) << group;
}

}  // namespace
}  // namespace Wavebreak
