/*
 * Builds a navigation mesh over a whole city, sends 150 agents through its streets and then cuts
 * an obstacle into it. The fixture's constructor lays out the buildings, the test bakes the mesh
 * from them, and the later stages run on that same mesh. Timings are printed for a reader and not
 * checked, so a slow machine does not fail the test; the checks cover paths, movement and the
 * number of rebuilt tiles.
 */
#include <chrono>
#include <cstdio>

#include "NavFixture.h"

namespace Engine::Testing {
namespace {

/// A 600 m city: a ground slab and 324 buildings on a street grid, as the game's levels lay them out.
class NavCityTest : public NavFixture {
protected:
    static constexpr float kCitySize = 600;
    static constexpr int kBlocksPerSide = 18;
    static constexpr float kStreet = 12;
    // 600 / 18 is about 33.3 m from block to block, which leaves buildings 21.3 m wide between 12
    // m streets.
    static constexpr float kPitch = kCitySize / kBlocksPerSide;

    Object& city = scene.CreateObject("City");

    NavCityTest() {
        // The base class has already built its small level at the origin; switched off, it does
        // not stand in the city.
        level.SetActive(false);
        Slab({0, 0, 0}, {kCitySize, kCitySize}, &city);
        for (int x = 0; x < kBlocksPerSide; ++x)
            for (int z = 0; z < kBlocksPerSide; ++z) {
                // Gives heights from 8 to 32 m in steps of 6. Centred at h / 2, each building
                // stands on the ground at y 0.
                const float h = 8.0f + static_cast<float>((x * 7 + z * 3) % 5) * 6.0f;
                const Vec3 at{-kCitySize / 2 + kPitch * (static_cast<float>(x) + 0.5f), h / 2,
                              -kCitySize / 2 + kPitch * (static_cast<float>(z) + 0.5f)};
                Block(at, {kPitch - kStreet, h, kPitch - kStreet}, &city);
            }
    }

    static double Seconds(std::chrono::steady_clock::time_point since) {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
    }
};

TEST_F(NavCityTest, ACityWideMeshCarriesAHundredAndFiftyAgents) {
    auto& surface = city.Add<NavMeshSurface>();
    surface.collectObjects = NavCollectObjects::Children;
    // Settings for a big open level: coarse voxels and the faster partition.
    surface.settings.voxelSize = 0.5f;
    surface.settings.partition = NavPartition::Monotone;
    ASSERT_TRUE(surface.BuildNavMesh());
    std::printf("city mesh: %.3f s to build\n", surface.LastBuildSeconds());

    // Streets join corner to corner; buildings are solid.
    const float edge = kCitySize / 2 - 3;
    NavMeshPath path;
    ASSERT_TRUE(NavMesh::CalculatePath({-edge, 0, -edge}, {edge, 0, edge}, NavArea::kAllAreas, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::Complete);
    const Vec3 inBuilding{-kCitySize / 2 + kPitch / 2, 0, -kCitySize / 2 + kPitch / 2};
    EXPECT_FALSE(NavMesh::SamplePosition(inBuilding, 1, NavArea::kAllAreas));

    // 150 agents on the streets around the centre, all chasing one point.
    constexpr int kAgents = 150;
    std::vector<NavMeshAgent*> agents;
    for (int i = 0; i < kAgents; ++i) {
        // Multiples of the pitch are street centres, since the block borders start at -300 and
        // nine pitches lead to 0. Odd agents line up on streets along z, even ones on streets
        // along x.
        const float street = kPitch * static_cast<float>(i % 10 - 5);
        const int row = i / 10;
        const float along = static_cast<float>(row) * 4.0f - 30.0f;
        agents.push_back(&Agent(i % 2 ? Vec3{street, 0, along} : Vec3{along, 0, street}));
    }
    for (NavMeshAgent* agent : agents) ASSERT_TRUE(agent->SetDestination({0, 0, 0}));
    // Half a second to get going, kept out of the timing.
    for (int i = 0; i < 30; ++i) runtime.Step(kFrame);
    const auto begin = std::chrono::steady_clock::now();
    constexpr int kSteps = 120;
    for (int i = 0; i < kSteps; ++i) runtime.Step(kFrame);
    std::printf("150 agents: %.3f ms per step\n", Seconds(begin) * 1000.0 / kSteps);
    int moving = 0;
    for (NavMeshAgent* agent : agents) {
        EXPECT_TRUE(agent->IsOnNavMesh());
        if (Length(agent->Velocity()) > 0.5f) ++moving;
    }
    EXPECT_GT(moving, kAgents / 2);

    // A carving obstacle standing in a street rebuilds only the tiles under it.
    Object& crate = scene.CreateObject("Crate");
    crate.transform.SetPosition({kPitch * 2, 1, kPitch * 0.5f});
    auto& obstacle = crate.Add<NavMeshObstacle>();
    obstacle.carving = true;
    // Lets the crate carve in the very next step instead of first having to stand still.
    obstacle.carveOnlyStationary = false;
    const auto carveBegin = std::chrono::steady_clock::now();
    runtime.Step(kFrame);
    std::printf("carve: %d tiles, %.3f ms step\n", navigation.RebuiltTiles(), Seconds(carveBegin) * 1000.0);
    EXPECT_TRUE(obstacle.IsCarving());
    EXPECT_GE(navigation.RebuiltTiles(), 1);
    // A small footprint over a corner where tiles meet touches four of them.
    EXPECT_LE(navigation.RebuiltTiles(), 4);
}

}  // namespace
}  // namespace Engine::Testing
