/*
 * Bakes navigation meshes over small scenes and checks what sampling, path finding, raycasts, edge
 * searches and agents make of them. Most coordinates lean on one layout: a wall along x whose near
 * face lies at z = -0.2, a gap in it around x = 8, and a hole in the floor centred on (-5, 0, 6).
 * Whatever should shape a mesh has to be in place before its bake, so slabs, modifiers and active
 * flags are set first and queries follow. The last test bakes colliders of its own around x = 60
 * instead.
 */
#include "NavFixture.h"
#include "engine/navigation/NavMeshModifier.h"
#include "engine/physics/BoxCollider.h"

namespace Engine::Testing {
namespace {

using NavMeshQueryTest = NavFixture;

TEST_F(NavMeshQueryTest, SamplesOnTheMeshAndGivesNoPointOffIt) {
    Surface();
    struct Case {
        const char* what;
        Vec3 point;
        float maxDistance;
        int mask;
        bool found;
    };
    // The reach decides the two hole rows: the rim is about 2.5 m from the centre, so 1 finds
    // nothing and 4 does. From the wall top at y = 2 a reach of 0.3 cannot touch the floor, so a
    // hit there could only come from mesh on the wall itself.
    const Case cases[] = {
        {"on the floor", {2, 0.5f, -5}, 1, NavArea::kAllAreas, true},
        {"in the hole, reaching too short", {-5, 0, 6}, 1, NavArea::kAllAreas, false},
        {"in the hole, reaching the rim", {-5, 0, 6}, 4, NavArea::kAllAreas, true},
        {"on the narrow wall top", {-2, 2, 0}, 0.3f, NavArea::kAllAreas, false},
        {"far away", {100, 0, 100}, 2, NavArea::kAllAreas, false},
        {"on the floor, walkable masked out", {2, 0, -5}, 1, ~(1 << NavArea::kWalkable), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto hit = NavMesh::SamplePosition(c.point, c.maxDistance, c.mask);
        ASSERT_EQ(hit.has_value(), c.found);
        if (!hit) continue;
        EXPECT_LE(hit->distance, c.maxDistance);
        // The first point floats at y = 0.5, so this also shows that a hit lies on the mesh and
        // does not echo the query point.
        EXPECT_NEAR(hit->position.y, 0, 0.2f);
        // The hit carries the single bit of the area it landed on, not the mask that was asked
        // for.
        EXPECT_EQ(hit->mask, 1 << NavArea::kWalkable);
    }
    // The rim of the hole is eroded by the agent radius: the nearest point is at least 2.5 m from its centre.
    EXPECT_GE(NavMesh::SamplePosition({-5, 0, 6}, 4, NavArea::kAllAreas)->distance, 2.4f);
}

TEST_F(NavMeshQueryTest, PathRaycastAndEdgeGoAroundTheWall) {
    Surface();
    // The ends are 7 m apart with the wall between them. Going round by x > 6 costs at least 11 m
    // out and 11 m back, which is why the length below must exceed 20.
    const Vec3 from{-5, 0, -5}, to{-5, 0, 2};
    NavMeshPath path;
    ASSERT_TRUE(NavMesh::CalculatePath(from, to, NavArea::kAllAreas, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::Complete);
    // A path with one bend already has three corners: start, turn and end.
    ASSERT_GE(path.corners.size(), 3u);
    EXPECT_NEAR(path.corners.back().z, 2, 0.1f);
    float furthestX = -100;
    for (Vec3 c : path.corners) furthestX = std::max(furthestX, c.x);
    EXPECT_GT(furthestX, 6) << "through the gap";
    EXPECT_GT(PathLength(path), 20);

    NavMeshHit hit;
    // True means that something blocked the ray; the clear run along z = -5 further down gives
    // false.
    EXPECT_TRUE(NavMesh::Raycast(from, to, NavArea::kAllAreas, hit));
    EXPECT_NEAR(hit.position.z, -0.7f, 0.2f) << "the wall face less the agent radius";
    // The normal faces back towards the ray's start, so a wall met from the -z side gives a z near
    // -1.
    EXPECT_LT(hit.normal.z, -0.9f);
    EXPECT_FALSE(NavMesh::Raycast(from, {5, 0, -5}, NavArea::kAllAreas, hit));

    const auto edge = NavMesh::FindClosestEdge({-5, 0, -2}, NavArea::kAllAreas);
    ASSERT_TRUE(edge);
    // The mesh ends at z = -0.7, and from z = -2 that is 1.3 m.
    EXPECT_NEAR(edge->distance, 1.3f, 0.2f);
    EXPECT_FALSE(NavMesh::FindClosestEdge({-5, 0, 6}, NavArea::kAllAreas)) << "in the hole";
    // The same path object still holds the complete result from above, so the Invalid status shows
    // that a failed call overwrites it.
    EXPECT_FALSE(NavMesh::CalculatePath(from, {100, 0, 100}, NavArea::kAllAreas, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::Invalid);
}

TEST_F(NavMeshQueryTest, AreaMasksAndCostsSteerPaths) {
    // The gap's floor is a custom area; a path that may not cross it cannot reach the far side.
    constexpr int kMud = 3;
    Object& gap = Slab({8, 0.02f, 0}, {4, 2});
    auto& modifier = gap.Add<NavMeshModifier>();
    modifier.overrideArea = true;
    modifier.area = kMud;
    Surface();
    const auto onGap = NavMesh::SamplePosition({8, 0, 0}, 0.5f, NavArea::kAllAreas);
    ASSERT_TRUE(onGap);
    EXPECT_EQ(onGap->mask, 1 << kMud);
    NavMeshPath path;
    ASSERT_TRUE(NavMesh::CalculatePath({-5, 0, -5}, {-5, 0, 2}, NavArea::kAllAreas, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::Complete);
    // Clearing bit 3 closes the gap. The call still returns true because a partial path counts as
    // a result; only the status tells that the goal was not reached, and the last corner stays on
    // the near side of the wall.
    ASSERT_TRUE(NavMesh::CalculatePath({-5, 0, -5}, {-5, 0, 2}, ~(1 << kMud), path));
    EXPECT_EQ(path.status, NavMeshPathStatus::Partial);
    EXPECT_LT(path.corners.back().z, 0);
}

TEST_F(NavMeshQueryTest, TwoAgentTypesGetTheirOwnMeshes) {
    // The arguments are the agent type and the radius to bake with. With the wall's face at z =
    // -0.2 the two meshes end at about z = -0.7 and z = -1.7, so z = -1 lies on the first alone,
    // and the 0.1 m reach used below cannot bridge the difference.
    Surface(0, 0.5f);
    Surface(1, 1.5f);
    // A point 0.8 m from the wall's face is on the small agents' mesh, not the big ones'.
    const Vec3 nearWall{-5, 0, -1};
    EXPECT_TRUE(NavMesh::SamplePosition(nearWall, 0.1f, NavMeshQueryFilter{0, NavArea::kAllAreas}));
    EXPECT_FALSE(NavMesh::SamplePosition(nearWall, 0.1f, NavMeshQueryFilter{1, NavArea::kAllAreas}));
    EXPECT_TRUE(NavMesh::SamplePosition(nearWall, 0.1f, NavArea::kAllAreas)) << "any type";

    NavMeshAgent& big = Agent({-5, 0, -5}, 1);
    big.radius = 1.5f;
    // The goal is off this agent's mesh, yet the call is expected to succeed and the agent to stop
    // short, near z = -1.7.
    ASSERT_TRUE(big.SetDestination(nearWall));
    ASSERT_TRUE(StepUntil([&] { return !big.PathPending() && big.RemainingDistance() < 0.1f; }, 10));
    EXPECT_LT(big.GetTransform().Position().z, -1.5f) << "held off the wall by its own mesh";
}

TEST_F(NavMeshQueryTest, RebuildFollowsChangedGeometry) {
    NavMeshSurface& surface = Surface();
    NavMeshAgent& agent = Agent({-5, 0, -5});
    ASSERT_TRUE(agent.SetDestination({-5, 0, 2}));
    runtime.Step(kFrame);
    wall->SetActive(false);
    ASSERT_TRUE(surface.BuildNavMesh());
    NavMeshPath path;
    ASSERT_TRUE(NavMesh::CalculatePath({-5, 0, -5}, {-5, 0, 2}, NavArea::kAllAreas, path));
    EXPECT_EQ(path.corners.size(), 2u) << "straight across where the wall was";
    // The agent moves onto the new mesh and walks the short way.
    ASSERT_TRUE(StepUntil([&] { return Distance(agent.GetTransform().Position(), {-5, 0, 2}) < 0.2f; }, 6));
    EXPECT_TRUE(agent.IsOnNavMesh());

    // With nothing left to bake, the build reports failure and also drops the old data, so samples
    // miss and the agent is off the mesh after the next step.
    for (auto& child : level.Children()) child->SetActive(false);
    EXPECT_FALSE(surface.BuildNavMesh());
    EXPECT_FALSE(surface.HasData());
    EXPECT_FALSE(NavMesh::SamplePosition({2, 0, -5}, 1, NavArea::kAllAreas));
    runtime.Step(kFrame);
    EXPECT_FALSE(agent.IsOnNavMesh());
}

}  // namespace
}  // namespace Engine::Testing

namespace Engine::Testing {
namespace {

TEST_F(NavMeshQueryTest, StaticSolidCollidersCanBeTheSource) {
    Object& yard = scene.CreateObject("Yard");
    auto collider = [&](Vec3 at, Vec3 size, bool trigger) -> Object& {
        Object& o = scene.CreateObject("Collider", &yard);
        o.transform.SetPosition(at);
        o.Add<BoxCollider>(size).SetTrigger(trigger);
        return o;
    };
    // The slab's centre is half its thickness below zero, which puts the floor's top at y = 0,
    // from x = 55 to 65.
    collider({60, -0.1f, 0}, {10, 0.2f, 10}, false);
    collider({63, 1, 0}, {2, 2, 2}, false);
    collider({60, 1, 0}, {2, 2, 2}, true);
    Block({57, 1, 0}, {2, 2, 2}, &yard);
    auto& surface = yard.Add<NavMeshSurface>();
    surface.collectObjects = NavCollectObjects::Children;
    surface.useGeometry = NavGeometry::PhysicsColliders;
    ASSERT_TRUE(surface.BuildNavMesh());
    // The solid box covers x = 62 to 64, so the nearest free floor is at least 1 m away and out of
    // the 0.3 m reach. The trigger and the drawn block have the same size but must leave the floor
    // beneath them walkable.
    EXPECT_FALSE(NavMesh::SamplePosition({63, 0, 0}, 0.3f, NavArea::kAllAreas)) << "a solid collider";
    EXPECT_TRUE(NavMesh::SamplePosition({60, 0, 0}, 0.3f, NavArea::kAllAreas)) << "a trigger";
    EXPECT_TRUE(NavMesh::SamplePosition({57, 0, 0}, 0.3f, NavArea::kAllAreas)) << "drawn only";
}

}  // namespace
}  // namespace Engine::Testing
