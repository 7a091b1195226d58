/*
 * Runs agents over the small walled level and checks how they plan, steer, stop, cross links and
 * react when the mesh changes under them. A test first lays out its extra geometry, then bakes
 * with Surface(), places agents and steps the runtime, as agents move only in steps. Waiting goes
 * through StepUntil, whose time limit turns an agent that is stuck into a failure. The last parts
 * check that a run repeats exactly and that a path can be sampled against an area mask.
 */
#include "NavFixture.h"
#include "engine/navigation/NavMeshLink.h"
#include "engine/navigation/NavMeshModifier.h"
#include "engine/navigation/NavMeshObstacle.h"

namespace Engine::Testing {
namespace {

using NavMeshAgentTest = NavFixture;

TEST_F(NavMeshAgentTest, ReachesItsDestinationAndStopsWithinStoppingDistance) {
    Surface();
    NavMeshAgent& agent = Agent({-5, 0, -5});
    agent.stoppingDistance = 1.0f;
    EXPECT_TRUE(agent.IsOnNavMesh()) << "at once, before any step";
    EXPECT_FALSE(Agent({-5, 0, 6}).IsOnNavMesh()) << "in the hole";
    // The goal is 7 m away in a straight line but behind the wall, so the way leads through the
    // gap at x 6 to 10 and back.
    const Vec3 goal{-5, 0, 2};
    ASSERT_TRUE(agent.SetDestination(goal));
    EXPECT_TRUE(agent.PathPending() || agent.HasPath());
    // RemainingDistance reads 0 when there is no path, so without HasPath the wait could end
    // before the agent has set off.
    ASSERT_TRUE(StepUntil([&] { return agent.HasPath() && agent.RemainingDistance() <= 1.0f; }, 20));
    // One more second lets it come to rest before position and speed are judged.
    for (int i = 0; i < 60; ++i) runtime.Step(kFrame);
    const Vec3 at = agent.GetTransform().Position();
    EXPECT_LE(Distance(at, goal), 1.1f);
    EXPECT_GE(Distance(at, goal), 0.8f) << "stops at the distance, not on the spot";
    EXPECT_LT(Length(agent.Velocity()), 0.01f);
    EXPECT_GT(at.x, -6.5f);
    EXPECT_GT(at.z, 0) << "came round the wall";
    // It faces where it walked: towards the goal, from the gap.
    EXPECT_LT(agent.GetTransform().Forward().x, 0);

    agent.ResetPath();
    EXPECT_FALSE(agent.HasPath());
    EXPECT_EQ(agent.RemainingDistance(), 0);
    EXPECT_FALSE(agent.SetDestination({100, 0, 100})) << "no mesh there";
}

TEST_F(NavMeshAgentTest, WithoutBrakingItKeepsItsSpeedToTheEnd) {
    Surface();
    for (const bool braking : {true, false}) {
        SCOPED_TRACE(braking ? "braking" : "not braking");
        NavMeshAgent& agent = Agent({-5, 0, -5});
        agent.autoBraking = braking;
        // Keeps steering around others out of the speed being measured.
        agent.avoidance = false;
        const Vec3 goal{5, 0, -5};
        ASSERT_TRUE(agent.SetDestination(goal));
        ASSERT_TRUE(StepUntil([&] { return Distance(agent.GetTransform().Position(), goal) < 0.4f; }, 10));
        const float speed = Length(agent.Velocity());
        if (braking)
            EXPECT_LT(speed, agent.speed * 0.5f);
        else
            EXPECT_GT(speed, agent.speed * 0.9f);
        // Unbraked, it must still arrive and not shoot past for good.
        ASSERT_TRUE(StepUntil([&] { return Distance(agent.GetTransform().Position(), goal) < 0.2f; }, 2));
        // The next case starts from the same spot, so the agent goes first and a step follows to
        // let the removal take effect.
        Destroy(agent.Owner());
        runtime.Step(kFrame);
    }
}

TEST_F(NavMeshAgentTest, IsStoppedHoldsItAndWarpMovesIt) {
    Surface();
    NavMeshAgent& agent = Agent({-5, 0, -5});
    ASSERT_TRUE(agent.SetDestination({5, 0, -5}));
    agent.isStopped = true;
    for (int i = 0; i < 60; ++i) runtime.Step(kFrame);
    EXPECT_LT(Distance(agent.GetTransform().Position(), {-5, 0, -5}), 0.15f) << "the mesh lies a voxel above the floor";
    // Stopping pauses the walk but keeps the path, so clearing the flag is enough to go on.
    EXPECT_TRUE(agent.HasPath());
    agent.isStopped = false;
    EXPECT_TRUE(StepUntil([&] { return agent.GetTransform().Position().x > 0; }, 5));

    // Warp puts the body on the mesh below the given point, so a height of 0.3 ends near 0, and it
    // drops the path. A failed warp changes nothing and returns false.
    EXPECT_TRUE(agent.Warp({2, 0.3f, 6}));
    EXPECT_NEAR(agent.GetTransform().Position().y, 0, 0.2f);
    EXPECT_FALSE(agent.HasPath());
    EXPECT_FALSE(agent.Warp({-5, 0, 6})) << "into the hole";
    EXPECT_NEAR(agent.GetTransform().Position().z, 6, 0.1f) << "stays where it was";

    // A body moved by hand takes the agent along, which then goes on to its destination from there.
    ASSERT_TRUE(agent.Warp({-5, 0, -5}));
    ASSERT_TRUE(agent.SetDestination({5, 0, -5}));
    // This spot is on the far side of the wall, so the old route is of no use and the agent has to
    // find a way back through the gap.
    agent.GetTransform().SetPosition({2, 0, 6});
    runtime.Step(kFrame);
    EXPECT_LT(Distance(agent.NextPosition(), {2, 0, 6}), 0.3f);
    EXPECT_TRUE(StepUntil([&] { return Distance(agent.GetTransform().Position(), {5, 0, -5}) < 0.2f; }, 10));
}

TEST_F(NavMeshAgentTest, WithoutPositionUpdatesOnlyTheSimulatedAgentMoves) {
    Surface();
    NavMeshAgent& agent = Agent({-5, 0, -5});
    agent.updatePosition = false;
    agent.updateRotation = false;
    const Quat turned = agent.GetTransform().Rotation();
    ASSERT_TRUE(agent.SetDestination({5, 0, -5}));
    for (int i = 0; i < 60; ++i) runtime.Step(kFrame);
    // Compared exactly: the transform must not be written at all. The simulated agent meanwhile
    // walks on and is read through NextPosition.
    EXPECT_EQ(agent.GetTransform().Position(), Vec3(-5, 0, -5));
    EXPECT_EQ(agent.GetTransform().Rotation(), turned);
    EXPECT_GT(agent.NextPosition().x, -3.5f);
    EXPECT_GT(agent.Velocity().x, 1);
    EXPECT_GT(agent.DesiredVelocity().x, 1);

    // Root motion feeds the body's place back; the agent plans from there.
    agent.SetNextPosition({0, 0, -5});
    // Takes effect at once, before the step. The step then goes on from 0 by one frame's walk,
    // well under 0.2 m, and does not jump back to where the simulation had been.
    EXPECT_NEAR(agent.NextPosition().x, 0, 0.05f);
    runtime.Step(kFrame);
    EXPECT_GT(agent.NextPosition().x, 0);
    EXPECT_LT(agent.NextPosition().x, 0.2f);
}

TEST_F(NavMeshAgentTest, PositionAndRotationUpdatesAreSeparate) {
    Surface();
    struct Case {
        bool position, rotation;
    };
    for (const Case c : {Case{true, false}, Case{false, true}}) {
        NavMeshAgent& agent = Agent({-5, 0, -5});
        agent.updatePosition = c.position;
        agent.updateRotation = c.rotation;
        const Quat start = agent.GetTransform().Rotation();
        // Off to +x while the body faces +z, so a turn would show.
        ASSERT_TRUE(agent.SetDestination({5, 0, -5}));
        for (int i = 0; i < 30; ++i) runtime.Step(kFrame);
        const Transform& body = agent.GetTransform();
        // Comparing against the flag tests both ways: the part that is switched on must change,
        // and the part that is switched off must not.
        EXPECT_EQ(body.Position().x > -4.5f, c.position) << "position update " << c.position;
        EXPECT_EQ(body.Rotation() != start, c.rotation) << "rotation update " << c.rotation;
        if (c.rotation) {
            EXPECT_GT(body.Forward().x, 0.5f) << "turned toward its way";
        }
        Destroy(agent.Owner());
        runtime.Step(kFrame);
    }
}

/// Two platforms 3 m apart with a one-way jump link from the first to the second.
class NavLinkTest : public NavFixture {
protected:
    // The platforms span x 27 to 33 and 36 to 42, away from the main floor, so the link is the one
    // way between them. Its points are local to the object at 34.5 and come out at 32 and 37. The
    // slabs hang under the level for Surface() to collect; the link works without being its child.
    NavLinkTest() {
        Slab({30, 0, 0}, {6, 6});
        Slab({39, 0, 0}, {6, 6});
        Object& o = scene.CreateObject("Jump");
        o.transform.SetPosition({34.5f, 0, 0});
        auto& link = o.Add<NavMeshLink>();
        link.startPoint = {-2.5f, 0, 0};
        link.endPoint = {2.5f, 0, 0};
        link.bidirectional = false;
        link.area = NavArea::kJump;
    }
};

TEST_F(NavLinkTest, AnAgentWaitsOnALinkUntilTheGameCompletesIt) {
    Surface();
    NavMeshAgent& agent = Agent({29, 0, 0});
    // The agent stops at the link's start and stays in the link state until CompleteOffMeshLink is
    // called.
    agent.autoTraverseOffMeshLink = false;
    ASSERT_TRUE(agent.SetDestination({40, 0, 0}));
    ASSERT_TRUE(StepUntil([&] { return agent.IsOnOffMeshLink(); }, 5));
    const OffMeshLinkData data = agent.CurrentOffMeshLinkData();
    EXPECT_TRUE(data.valid);
    EXPECT_NEAR(data.startPos.x, 32, 0.3f);
    EXPECT_NEAR(data.endPos.x, 37, 0.3f);
    EXPECT_EQ(data.area, NavArea::kJump);
    EXPECT_TRUE(data.owner);
    EXPECT_TRUE(agent.HasPath());

    // The game moves the body across by hand; the agent leaves it alone meanwhile.
    for (int i = 0; i < 30; ++i) {
        // The last of these positions is x = 32 + 0.15 * 29 = 36.35, short of the link's end.
        agent.GetTransform().SetPosition({32 + 0.15f * static_cast<float>(i), 0.5f, 0});
        runtime.Step(kFrame);
        ASSERT_TRUE(agent.IsOnOffMeshLink());
    }
    agent.CompleteOffMeshLink();
    EXPECT_FALSE(agent.IsOnOffMeshLink());
    // Completing moves the body the rest of the way to 37, wherever the game had left it, and the
    // agent walks on along its path.
    EXPECT_NEAR(agent.GetTransform().Position().x, data.endPos.x, 0.3f);
    EXPECT_TRUE(StepUntil([&] { return Distance(agent.GetTransform().Position(), {40, 0, 0}) < 0.2f; }, 5));

    // The link is one way: there is no path back.
    NavMeshPath path;
    NavMesh::CalculatePath({40, 0, 0}, {29, 0, 0}, NavArea::kAllAreas, path);
    // Partial means the path leads as near to the goal as the mesh allows, here to the platform's
    // edge.
    EXPECT_EQ(path.status, NavMeshPathStatus::Partial);
}

TEST_F(NavLinkTest, AgentsOutliveTheirLinkAndTheirMesh) {
    NavMeshSurface& surface = Surface();
    NavMeshAgent& jumper = Agent({29, 0, 0});
    jumper.autoTraverseOffMeshLink = false;
    NavMeshAgent& walker = Agent({-5, 0, -5});
    ASSERT_TRUE(jumper.SetDestination({40, 0, 0}));
    ASSERT_TRUE(walker.SetDestination({5, 0, -5}));
    ASSERT_TRUE(StepUntil([&] { return jumper.IsOnOffMeshLink(); }, 5));

    // The link goes while an agent stands on it: the agent still lands, and the link's tile loses it.
    Destroy(*jumper.CurrentOffMeshLinkData().owner->Owner().Get<NavMeshLink>());
    runtime.Step(kFrame);
    EXPECT_FALSE(jumper.CurrentOffMeshLinkData().owner);
    jumper.CompleteOffMeshLink();
    // The far platform begins at 36, so it did land there and not in the gap.
    EXPECT_GT(jumper.GetTransform().Position().x, 36);
    runtime.Step(kFrame);
    NavMeshPath path;
    NavMesh::CalculatePath({29, 0, 0}, {40, 0, 0}, NavArea::kAllAreas, path);
    EXPECT_EQ(path.status, NavMeshPathStatus::Partial);

    // The mesh goes: agents are off it and keep still until one comes back.
    const Vec3 before = walker.GetTransform().Position();
    // Disabling the surface takes its mesh away. Enabling it brings the mesh back at once: the
    // next SetDestination succeeds with no step in between, but the agent needs that new order to
    // move on.
    surface.SetEnabled(false);
    for (int i = 0; i < 10; ++i) runtime.Step(kFrame);
    EXPECT_FALSE(walker.IsOnNavMesh());
    EXPECT_FALSE(walker.SetDestination({5, 0, -5}));
    EXPECT_LT(Distance(walker.GetTransform().Position(), before), 0.5f);
    surface.SetEnabled(true);
    ASSERT_TRUE(walker.SetDestination({5, 0, -5}));
    EXPECT_TRUE(StepUntil([&] { return Distance(walker.GetTransform().Position(), {5, 0, -5}) < 0.2f; }, 10));
    Destroy(surface);
    runtime.Step(kFrame);
    EXPECT_FALSE(walker.IsOnNavMesh());
}

TEST_F(NavLinkTest, AutomaticTraversalCrossesTheLinkAndAMaskCanForbidIt) {
    Surface();
    NavMeshAgent& agent = Agent({29, 0, 0});
    ASSERT_TRUE(agent.SetDestination({40, 0, 0}));
    bool crossed = false;
    EXPECT_TRUE(StepUntil(
        [&] {
            // Latched, because the agent is on the link for just part of the way and has left it
            // again when the wait ends.
            crossed = crossed || agent.IsOnOffMeshLink();
            return Distance(agent.GetTransform().Position(), {40, 0, 0}) < 0.2f;
        },
        8));
    EXPECT_TRUE(crossed);

    NavMeshPath path;
    // The mask holds one bit per area; with the jump bit cleared the planner may not use the link.
    NavMesh::CalculatePath({29, 0, 0}, {40, 0, 0}, ~(1 << NavArea::kJump), path);
    EXPECT_EQ(path.status, NavMeshPathStatus::Partial);
}

TEST_F(NavMeshAgentTest, AgentsSteerRoundAnObstacleThatDoesNotCarve) {
    Surface();
    Object& post = scene.CreateObject("Post");
    // Right in the middle of the straight line the agent would walk.
    post.transform.SetPosition({0, 1, -5});
    auto& obstacle = post.Add<NavMeshObstacle>();
    obstacle.shape = NavObstacleShape::Capsule;
    NavMeshAgent& agent = Agent({-5, 0, -5});
    ASSERT_TRUE(agent.SetDestination({5, 0, -5}));
    float closest = 100;
    EXPECT_TRUE(StepUntil(
        [&] {
            const Vec3 at = agent.GetTransform().Position();
            // Height is left out, since the post's centre lies 1 m up. The smallest distance over
            // the whole walk counts, not the one at the end.
            closest = std::min(closest, Distance(Vec3{at.x, 0, at.z}, Vec3{0, 0, -5}));
            return Distance(at, {5, 0, -5}) < 0.2f;
        },
        10));
    EXPECT_GT(closest, 0.8f) << "the two radii, less a little";
    EXPECT_FALSE(obstacle.IsCarving());
    NavMeshPath path;
    NavMesh::CalculatePath({-5, 0, -5}, {5, 0, -5}, NavArea::kAllAreas, path);
    // Just start and end, a straight line through the post: the detour came from steering, not
    // from the path.
    EXPECT_EQ(path.corners.size(), 2u) << "the mesh itself is whole";
}

TEST_F(NavMeshAgentTest, ACarvingObstacleForcesADetourUntilItGoes) {
    Surface();
    const Vec3 from{-5, 0, -5}, to{-5, 0, 2};
    NavMeshPath path;
    ASSERT_TRUE(NavMesh::CalculatePath(from, to, NavArea::kAllAreas, path));
    ASSERT_EQ(path.status, NavMeshPathStatus::Complete);

    Object& crate = scene.CreateObject("Crate");
    crate.transform.SetPosition({8, 1, 0});
    auto& obstacle = crate.Add<NavMeshObstacle>();
    // Centred at x 8, a width of 4 m covers x 6 to 10, exactly the gap in the wall.
    obstacle.size = {4, 2, 1};
    obstacle.carving = true;
    runtime.Step(kFrame);
    EXPECT_FALSE(obstacle.IsCarving()) << "waits until it has stood still";
    ASSERT_TRUE(StepUntil([&] { return obstacle.IsCarving(); }, 1));
    NavMesh::CalculatePath(from, to, NavArea::kAllAreas, path);
    EXPECT_EQ(path.status, NavMeshPathStatus::Partial) << "the gap is closed";
    EXPECT_FALSE(NavMesh::SamplePosition({8, 0, 0}, 0.5f, NavArea::kAllAreas));

    // An agent sent across meanwhile goes on once the crate is taken away.
    NavMeshAgent& agent = Agent(from);
    // Sent while the gap is closed, so no complete path exists yet. It gets the goal again below,
    // after one step has put the carved tiles back.
    agent.SetDestination(to);
    crate.SetActive(false);
    runtime.Step(kFrame);
    NavMesh::CalculatePath(from, to, NavArea::kAllAreas, path);
    EXPECT_EQ(path.status, NavMeshPathStatus::Complete);
    agent.SetDestination(to);
    EXPECT_TRUE(StepUntil([&] { return Distance(agent.GetTransform().Position(), to) < 0.2f; }, 15));
}

}  // namespace
}  // namespace Engine::Testing

namespace Engine::Testing {
namespace {

/// Two files of agents cross through the gap from opposite sides, dodging each other; where they all stand after.
std::vector<Vec3> CrossingRun() {
    // Each run has its own level and runtime, gone when the function returns, so nothing carries
    // over into the second run.
    NavLevel level;
    level.Surface();
    std::vector<NavMeshAgent*> agents;
    for (int i = 0; i < 8; ++i) {
        // Both files use x -4, -2.5, -1 and 0.5, one on each side of the wall, and swap sides.
        // They have to meet in the gap, where the dodging would bring out a difference in order.
        const float x = static_cast<float>(i % 4) * 1.5f - 4;
        agents.push_back(&level.Agent({x, 0, i < 4 ? -4.0f : 2.5f}));
        agents.back()->SetDestination({x, 0, i < 4 ? 2.5f : -4.0f});
    }
    for (int i = 0; i < 240; ++i) level.runtime.Step(kFrame);
    std::vector<Vec3> at;
    at.reserve(agents.size());
    for (NavMeshAgent* agent : agents) at.push_back(agent->GetTransform().Position());
    return at;
}

TEST(NavDeterminismTest, TwinRunsRepeatExactly) {
    const std::vector<Vec3> first = CrossingRun();
    // Exact equality with no tolerance, agent by agent: a rounding difference in one position
    // fails it.
    EXPECT_EQ(first, CrossingRun());
    float moved = 0;
    for (Vec3 p : first) moved = std::max(moved, p.x);
    // They start no further right than 0.5. Without this check, two runs in which nobody moved
    // would count as equal too.
    EXPECT_GT(moved, 5) << "they went through the gap";
}

}  // namespace
}  // namespace Engine::Testing

namespace Engine::Testing {
namespace {

TEST_F(NavMeshAgentTest, SamplingThePathStopsWhereTheMaskEnds) {
    constexpr int kMud = 3;
    // A thin slab over x 6 to 10 and z -1 to 1 fills the gap with mud, so a path across cannot
    // miss it. The modifier is added before Surface() because the areas are set when the mesh is
    // baked.
    auto& modifier = Slab({8, 0.02f, 0}, {4, 2}).Add<NavMeshModifier>();
    modifier.overrideArea = true;
    modifier.area = kMud;
    Surface();
    NavMeshAgent& agent = Agent({-5, 0, -5});
    ASSERT_TRUE(agent.SetDestination({-5, 0, 2}));
    ASSERT_TRUE(StepUntil([&] { return agent.HasPath(); }, 1));
    NavMeshHit hit;
    // False means the full distance was walked along the path with nothing to stop it; the hit
    // then holds the point reached.
    EXPECT_FALSE(agent.SamplePathPosition(NavArea::kAllAreas, 2, hit)) << "2 m along, nothing in the way";
    EXPECT_NEAR(hit.distance, 2, 1e-3f);
    // With mud left out of the mask, sampling stops at its near edge, z -1, and the hit names the
    // area that stopped it.
    EXPECT_TRUE(agent.SamplePathPosition(~(1 << kMud), 100, hit));
    EXPECT_EQ(hit.mask, 1 << kMud);
    EXPECT_NEAR(hit.position.z, -1, 0.3f) << "where the path enters the mud";
    EXPECT_GT(hit.position.x, 5);
    // Asking for more than the path has left also returns true, with the hit at its end.
    EXPECT_TRUE(agent.SamplePathPosition(NavArea::kAllAreas, 100, hit)) << "the path's end";
    EXPECT_NEAR(hit.position.z, 2, 0.2f);
}

}  // namespace
}  // namespace Engine::Testing
