/*
 * Tests the stateless helpers behind enemy sight and movement: the cone and obstacle checks, the
 * choice of animation blend by angle, and the picking of route and search points. The sight tests
 * share a fixture with an eye, a target 10 m ahead and a buffer for ray hits. They place boxes
 * between the two and step the runtime before casting, so that physics knows about the boxes. The
 * remaining tests need no fixture and build what little scene they use.
 */
#include <gtest/gtest.h>

#include <array>

#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/navigation/NavigationSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "kit/ai/AIController.h"
#include "kit/ai/AIHelper.h"

namespace Halvorn::Brask::Scripts {
namespace {

constexpr int kEnemyLayer = 9;

// An eye at the origin looking along +z, with walls and other bodies placed per case.
class AIHelperTest : public testing::Test {
protected:
    void SetUp() override {
        Layers::Define(kEnemyLayer, "Enemy");
        eye = &Scenes::Active().CreateObject("Eye");
        eye->transform.SetPosition({0, 1, 0});
        target = &Scenes::Active().CreateObject("Target");
        target->transform.SetPosition({0, 1, 10});
    }
    // A box placed here can be hit only once physics has taken it in, so callers step the runtime
    // before asking about sight.
    Object& Box(Vec3 at, Vec3 size, int layer = 0) {
        Object& box = Scenes::Active().CreateObject("Wall");
        box.layer = layer;
        box.transform.SetPosition(at);
        box.Add<BoxCollider>(size);
        return box;
    }
    // Only the central angle varies between calls. The flags are passed by reference and keep
    // their values from one call to the next, which the test relies on.
    bool See(float direct, bool& directVision, bool& obstacle, bool& inSight) {
        return AIHelper::CheckRaycast(target->transform, eye->transform, 60, direct, 20, 30, false, directVision,
                                      obstacle, hits, inSight);
    }

    Runtime runtime;
    PhysicsWorld world;
    std::array<RaycastHit, AIController::kVisionHits> hits{};
    Object* eye = nullptr;
    Object* target = nullptr;
};

TEST_F(AIHelperTest, SightAnswersByConeWallAndCentralAngle) {
    bool direct = false, obstacle = false, inSight = false;
    EXPECT_TRUE(See(30, direct, obstacle, inSight));
    EXPECT_TRUE(direct && inSight && !obstacle);

    // Cleared by hand, because the point is that this call does not set the flag; whether it would
    // reset an old true is a separate matter.
    direct = false;
    EXPECT_TRUE(See(0, direct, obstacle, inSight)) << "no central angle: seen, never directly";
    EXPECT_FALSE(direct);

    // The wall fills z 4.9 to 5.1 and y -1 to 3, so it cuts the level line from the eye to the
    // target at height 1.
    Box({0, 1, 5}, {4, 4, 0.2f});
    runtime.Step(0.02f);
    EXPECT_FALSE(See(30, direct, obstacle, inSight));
    EXPECT_TRUE(inSight) << "inside the cone";
    EXPECT_TRUE(obstacle) << "but behind the wall";

    // Outside the peripheral half-angle the ray flags keep their values.
    target->transform.SetPosition({10, 1, 0});
    // The target is now 90 degrees to the side. Both ray flags are true going in, one set here and
    // one left by the wall, so finding them still true shows that the call returned without
    // touching them.
    direct = true;
    EXPECT_FALSE(See(30, direct, obstacle, inSight));
    EXPECT_FALSE(inSight);
    EXPECT_TRUE(direct && obstacle);
}

TEST_F(AIHelperTest, CharactersEnemiesTheEnemyLayerAndTriggersAreNoObstacle) {
    // This body stays on the default layer, so only its controller can exempt it; the next box has
    // no controller and is exempt through its layer alone.
    Object& comrade = Box({0, 1, 3}, {1, 2, 1});
    comrade.Add<AIController>();
    Box({0, 1, 6}, {1, 2, 1}, kEnemyLayer);
    // A trigger (a pick-up, a noise sphere, a grass patch) is seen through.
    Box({0, 1, 7}, {2, 2, 0.5f}).Get<BoxCollider>()->SetTrigger(true);
    runtime.Step(0.02f);
    EXPECT_FALSE(AIHelper::IsObstacle(target->transform.Position(), eye->transform, hits));
    EXPECT_FALSE(AIHelper::IsObstacle(target->transform.Position(), eye->transform, std::span<RaycastHit>{}))
        << "an empty buffer reports nothing";
    // A plain box behind the three exempt ones must still block, so the search cannot stop at the
    // first hit it ignores.
    Box({0, 1, 8}, {1, 2, 1});
    runtime.Step(0.02f);
    EXPECT_TRUE(AIHelper::IsObstacle(target->transform.Position(), eye->transform, hits));
}

TEST(AIHelperBlend, SectorsAreOpenBelowAndClosedAbove) {
    // Because the sectors exclude their lower edge and include their upper one, mirrored angles do
    // not mirror: 23 still counts as straight ahead, but -23 falls in the forward-left sector.
    // Likewise 158 is back-right while -158 is already straight back.
    const std::pair<float, Vec2> cases[] = {
        {0, {0, 1}},    {23, {0, 1}},           {23.5f, {0.75f, 0.75f}}, {68, {0.75f, 0.75f}},
        {90, {1, 0}},   {158, {0.75f, -0.75f}}, {180, {0, -1}},          {-23, {-0.75f, 0.75f}},
        {-90, {-1, 0}}, {-158, {0, -1}},
    };
    for (const auto& [angle, blend] : cases) {
        EXPECT_EQ(AIHelper::AllSidesBlend(angle).x, blend.x) << angle;
        EXPECT_EQ(AIHelper::AllSidesBlend(angle).y, blend.y) << angle;
    }
}

TEST(AIHelperPoints, NearestRoutePointSkipsTheCurrentAndPreviousOnes) {
    Runtime runtime;
    std::vector<AIHelper::CheckPoint> route;
    // The two nearby points are the current and the previous one, so the point at 50 m wins
    // although it is by far the farthest.
    for (float z : {0.0f, 1.0f, 50.0f}) {
        Object& point = Scenes::Active().CreateObject("Stop");
        point.transform.SetPosition({0, 0, z});
        route.push_back({&point});
    }
    EXPECT_EQ(AIHelper::GetNearestPoint(route, {0, 0, 0}, 0, 1), 2);
    // With that point gone only skipped ones are left, and the answer falls back to index 0.
    route.pop_back();
    EXPECT_EQ(AIHelper::GetNearestPoint(route, {0, 0, 0}, 0, 1), 0) << "nothing qualifies";
}

TEST(AIHelperPoints, PointsBehindAndOnTheMesh) {
    Runtime runtime;
    NavigationSystem navigation;
    Object& ground = Scenes::Active().CreateObject("Ground");
    // The box is 0.2 thick, so lowering its centre by 0.1 puts the walkable top at y = 0. It
    // reaches 10 m from the origin along x and z.
    ground.transform.SetPosition({0, -0.1f, 0});
    ground.Add<BoxCollider>(Vec3{20, 0.2f, 20});
    auto& surface = ground.Add<NavMeshSurface>();
    // The ground has a collider but no visible mesh, so the surface must be built from colliders.
    surface.useGeometry = NavGeometry::PhysicsColliders;
    ASSERT_TRUE(surface.BuildNavMesh());

    Object& enemy = Scenes::Active().CreateObject("Enemy");
    // At angle 0 the point lies straight behind the enemy, which faces +z: a radius of 4 gives z =
    // -4.
    const Vec3 behind = AIHelper::RandomPointInCircle(enemy.transform, 4, 0);
    EXPECT_NEAR(behind.z, -4, 1e-5f);
    EXPECT_NEAR(behind.x, 0, 1e-5f);

    Transform* near =
        AIHelper::RandomNavigationPoint(enemy.transform, 5, "warning", NavArea::kAllAreas, nullptr, enemy.transform);
    ASSERT_NE(near, nullptr);
    EXPECT_EQ(near->Owner().name, "Point to check");
    EXPECT_LE(Distance(near->Position(), {0, 0, 0}), 10.5f);

    // Far off the mesh no point is made, rather than one at the world origin.
    enemy.transform.SetPosition({500, 0, 0});
    EXPECT_EQ(
        AIHelper::RandomNavigationPoint(enemy.transform, 5, "warning", NavArea::kAllAreas, nullptr, enemy.transform),
        nullptr);
}

}  // namespace
}  // namespace Halvorn::Brask::Scripts
