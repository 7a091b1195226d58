/*
 * Checks how lot names turn into lengths, how templates are drawn by past use, and how the
 * generator fills lots with buildings. The fixture tests put small box templates into the
 * generator's public sets and mostly run GenerateAllBuildings before calling a single build step.
 * Lots are plain scene objects whose names say what to build, and the results are read back as
 * their children. Use counters such as _BB and _BK carry over from one draw to the next, and the
 * shared random source is seeded first so that runs repeat.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/math/Math.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Object.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "services/profile/PlayerUpdate.h"
#include "services/profile/PreferenceStore.h"
#include "world/city/CityGenerator.h"
#include "world/city/LotLength.h"
#include "world/city/UsageDraw.h"

namespace Wavebreak {
namespace {

using namespace Engine;

// A name that holds no number, such as "Block", reads as 0 instead of failing. LotName goes the
// other way and writes no trailing zeros, so 16 becomes "16", the very name the corner test looks
// up.
TEST(LotLength, ReadsNamesWhateverTheNumberFormat) {
    const std::pair<const char*, float> cases[] = {{"54.5", 54.5f}, {"36", 36},        {"16", 16},
                                                   {"2.25", 2.25f}, {"90.05", 90.05f}, {"Block", 0}};
    for (const auto& [name, length] : cases) EXPECT_FLOAT_EQ(LotLength(name), length) << name;
    EXPECT_EQ(LotName(16), "16");
    EXPECT_EQ(LotName(54.5f), "54.5");
}

// The pairs sit on both sides of each limit: with the corner table a template used once is refused
// at draw 100 and taken at 101, one used twice waits until 151, and one used three times until
// 201.
TEST(UsageDraw, TakesATemplateAgainOnlyAfterEnoughDraws) {
    struct Case {
        int count, draw;
        bool taken;
    };
    const Case cases[] = {{0, 1, true},    {1, 100, false}, {1, 101, true},  {2, 150, false}, {2, 151, true},
                          {3, 200, false}, {3, 201, true},  {9, 250, false}, {9, 251, true}};
    for (const Case& c : cases)
        EXPECT_EQ(AcceptsUse(c.count, c.draw, kCornerUsage), c.taken) << c.count << " at draw " << c.draw;
    EXPECT_FALSE(AcceptsUse(1, 125, kLotUsage));
    EXPECT_TRUE(AcceptsUse(5, 201, kMiddleUsage));
}

// Index 2 is the only unused entry. The other three have one use each, which the corner table
// refuses up to draw 100.
TEST(UsageDraw, PrefersUnusedTemplates) {
    Random::Source().Seed(5);
    std::vector<int> counts{1, 1, 0, 1};
    int draws = 0;
    EXPECT_EQ(DrawByUsage(counts, draws, kCornerUsage), 2);
}

/// A generator over a floor, with building sets of plain boxes whose floors have the sizes asked for.
class CityGeneratorFixture : public testing::Test {
protected:
    void SetUp() override { Random::Source().Seed(11); }

    // The floor is moved back by half its depth, so the building's origin lies on its front edge:
    // Box(8, 12) spans x from -4 to 4 and z from -12 to 0. The optional child is what marks a
    // template as built for a slope.
    static Template Box(float width, float depth, bool slopeChild = false) {
        return {"Box", [=](Object& root) {
                    MeshData floor = MeshBuilder::Box({width, 0.1f, depth});
                    for (Vec3& p : floor.positions) p.z -= depth / 2;
                    root.Add<MeshRenderer>(std::make_shared<Mesh>(std::move(floor)), nullptr);
                    if (slopeChild) Scenes::Active().CreateObject("Base-Corner-03-Collider", &root);
                }};
    }
    CityGenerator& Generator() {
        Object& object = Scenes::Active().CreateObject("CityGenerator");
        return object.Add<CityGenerator>();
    }
    static Object& Marker(std::string name, Object* parent = nullptr) {
        return Scenes::Active().CreateObject(std::move(name), parent);
    }
    // Looks at direct children only. The pointers do not own the objects, so use them before
    // another pass replaces the buildings.
    static std::vector<Object*> Named(const Object& parent, std::string_view name) {
        std::vector<Object*> found;
        for (const auto& child : parent.Children())
            if (child->name == name) found.push_back(child.get());
        return found;
    }

    Runtime runtime;
    PhysicsWorld world;
};

TEST_F(CityGeneratorFixture, ATitanNeverGetsTheNarrowBlock) {
    MemoryPreferences store;
    // The store is a local installed by pointer, so it has to be uninstalled before this test
    // returns.
    InstallPreferences(&store);
    CityGenerator& city = Generator();
    for (int i = 0; i < 16; ++i) city.largeBlocks.push_back({"Block" + std::to_string(i), [](Object&) {}});
    city.miniBorder = {Template{"Border", [](Object&) {}}};
    const auto drawn = [&](int skin) {
        PlayerUpdate::SetSelectedSkin(skin);
        std::vector<int> blocks(16, 0);
        for (int run = 0; run < 320; ++run) {
            // The child count stays at two on every run, so a new city replaces the last one
            // instead of adding to it.
            city.GenerateCity(1, false);
            EXPECT_EQ(city.cityMaker->ChildCount(), 2u) << "a block and a border";
            // Dropping the five letters of "Block" leaves the index, and stoi stops at the first
            // character that is not a digit, so a suffix after the number does no harm.
            const std::string name = city.cityMaker->Child(0).name;
            ++blocks[static_cast<size_t>(std::stoi(name.substr(5)))];
        }
        return blocks;
    };
    const std::vector<int> titan = drawn(10), other = drawn(26);
    EXPECT_EQ(titan[14], 0);
    // With 16 equally likely blocks, 320 runs give about 20 each; at double the chance block 15
    // comes to about 40.
    EXPECT_GT(titan[15], other[15]) << "block 15 comes twice as often";
    EXPECT_GT(other[14], 0);
    InstallPreferences(nullptr);
}

// The corner lot is 36 m square. A 30 by 32 building is stretched by 1.2 and 1.125 to fill it,
// while a 20 by 20 one keeps its size and leaves 36 - 20 = 16 m on two sides, each filled as a
// line named "16".
TEST_F(CityGeneratorFixture, ACornerBuildingStretchesToItsLotOrLeavesTwoLines) {
    CityGenerator& city = Generator();
    city.BB = {Box(8, 12)};
    city.EB = {Box(30, 32)};
    city.GenerateAllBuildings(false, 100);
    Object& wide = Marker("E");
    ASSERT_TRUE(city.CreateBuildingsInCorners(wide, false));
    ASSERT_EQ(wide.ChildCount(), 1u) << "no line beside a building that fills the lot";
    EXPECT_FLOAT_EQ(wide.Child(0).transform.LocalScale().x, 36.0f / 30);
    EXPECT_FLOAT_EQ(wide.Child(0).transform.LocalScale().z, 36.0f / 32);
    EXPECT_FLOAT_EQ(wide.Child(0).transform.LocalPosition().x, -18) << "fills the lot from its corner";

    city.EB = {Box(20, 20)};
    city.GenerateAllBuildings(false, 100);
    Object& small = Marker("E");
    ASSERT_TRUE(city.CreateBuildingsInCorners(small, false));
    EXPECT_EQ(Named(small, "16").size(), 2u);
    for (Object* line : Named(small, "16")) EXPECT_EQ(line->ChildCount(), 2u) << "two 8-metre buildings in 16";
}

TEST_F(CityGeneratorFixture, ALineIsFilledToItsLengthAndAShortOneStaysEmpty) {
    CityGenerator& city = Generator();
    city.BB = {Box(8, 12), Box(11, 12), Box(13, 12)};
    city.GenerateAllBuildings(false, 100);
    Object& line = Marker("54.5");
    city.CreateBuildingsInLine(line, 90, false);
    // Four is the fewest that can fit: four of the widest make 52 m and need only a slight stretch
    // to reach 54.5.
    ASSERT_GE(line.ChildCount(), 4u);
    float covered = 0, end = 0;
    for (const auto& building : line.Children()) {
        // The mesh gives the unscaled width, so the scale is applied to count stretched buildings
        // at their real size. Turned by 90 degrees, a building's width runs along the line's z
        // axis.
        const float width =
            building->Get<MeshRenderer>()->mesh->LocalBounds().Size().x * building->transform.LocalScale().x;
        covered += width;
        EXPECT_NEAR(building->transform.LocalPosition().z - width / 2, end, 1e-3f) << "buildings touch, in order";
        end = building->transform.LocalPosition().z + width / 2;
        EXPECT_NEAR(building->transform.LocalEulerAngles().y, 90, 1e-3f);
    }
    EXPECT_GE(covered, 54.5f - 1e-3f);
    EXPECT_LE(covered, 54.5f + 4);
    Object& tiny = Marker("3.5");
    city.CreateBuildingsInLine(tiny, 90, false);
    EXPECT_EQ(tiny.ChildCount(), 0u);
}

TEST_F(CityGeneratorFixture, ASlopeCornerTakesOnlyTemplatesBuiltForASlope) {
    CityGenerator& city = Generator();
    city.BB = {Box(8, 12)};
    city.EB = {Box(30, 30), Box(31, 31, true), Box(32, 32)};
    // Runs before the markers exist, so the corner is filled by the CreateBuildingsInLines call
    // below.
    city.GenerateAllBuildings(false, 100);
    Object& group = Marker("Marcador");
    Marker("EL", &group);
    city.CreateBuildingsInLines();
    Object& corner = group.Child(0);
    ASSERT_EQ(corner.ChildCount(), 1u);
    EXPECT_TRUE(CityGenerator::TestBaseBuildindCornerOnTheSlope(corner.Child(0)));
    // Zero means the flat template was never drawn before the slope one was found.
    for (size_t i : {0u, 2u})
        EXPECT_TRUE(city._EBS[i] == 0 || city._EBS[i] == 100) << "a flat template is marked once it failed";
}

TEST_F(CityGeneratorFixture, DowntownCentresOnTheOnlyGroupAndANewPassReplacesTheOld) {
    CityGenerator& city = Generator();
    city.BB = {Box(10, 12)};
    city.BC = {Box(12, 14)};
    Object& group = Marker("Marcador");
    group.transform.SetPosition({40, 0, -25});
    Marker("30", &group);
    city.GenerateAllBuildings(true, 100);
    EXPECT_EQ(city.center, Vec3(40, 0, -25));
    const size_t first = group.Child(0).ChildCount();
    EXPECT_GT(first, 0u);
    EXPECT_EQ(city.nB, static_cast<int>(first));
    EXPECT_FLOAT_EQ(group.Child(0).Child(0).Get<MeshRenderer>()->mesh->LocalBounds().Size().x, 12)
        << "downtown draws the downtown set";
    city.GenerateAllBuildings(true, 100);
    // With a single 12 m template each pass builds the same number. No frame is stepped in
    // between, so old buildings must leave the line at once or the count would grow.
    EXPECT_EQ(group.Child(0).ChildCount(), first) << "the earlier buildings are gone";
}

TEST_F(CityGeneratorFixture, UsageCountsSpreadBlocksOverEveryTemplate) {
    Random::Source().Seed(12);
    CityGenerator& city = Generator();
    city.BK = {Box(72, 72), Box(72, 72), Box(72, 72), Box(72, 72), Box(72, 72)};
    Object& blocks = Marker("Blocks");
    for (int lot = 0; lot < 20; ++lot) Marker("Block", &blocks);
    city.GenerateAllBuildings(false, 100);
    int total = 0;
    for (int count : city._BK) total += count;
    // Without enough uses the spread check would prove nothing: with all counts at zero it
    // compares 0 with -1 and passes.
    ASSERT_GE(total, 10) << "most lots take a whole-block building";
    // None comes back before every other has had as many turns, up to three.
    const auto [least, most] = std::minmax_element(city._BK.begin(), city._BK.end());
    // If the most used template has 3 uses, the least used needs 2; from 4 upward, 3 are enough.
    EXPECT_GE(*least, std::min(*most - 1, 3)) << "uses from " << *least << " to " << *most;
}

// A template with no mesh has width 0, and adding zero widths would never reach the end of the 20
// m line.
TEST_F(CityGeneratorFixture, ATemplateWithoutAFloorMeasuresNothingAndIsLeftOut) {
    CityGenerator& city = Generator();
    city.BB = {Template{"Bare", [](Object&) {}}};
    city.GenerateAllBuildings(false, 100);
    EXPECT_EQ(city.GetWith(&city.BB[0]), 0);
    Object& line = Marker("20");
    city.CreateBuildingsInLine(line, 90, false);
    EXPECT_EQ(line.ChildCount(), 0u);
    EXPECT_GT(city._BB[0], 0) << "counted, so that it is drawn less";
}

}  // namespace
}  // namespace Wavebreak
