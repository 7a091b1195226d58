/*
 * Runs a single enemy through its calm behaviour and its senses: walking a route with its pauses,
 * standing watch, and gathering attention from players it sees or has close by. Movement is tested
 * by putting the agent on route points and letting frames pass, so the controller's own update
 * does the work. The senses are tested partly that way and partly by calling the scan or the
 * detection directly on hand-made player records. The last test checks that an enemy arriving late
 * takes on the zone's attack when enemies share what they know. Time is counted in fixed frames,
 * so the expected rises and waits can be worked out exactly.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "AIZoneFixture.h"
#include "engine/math/Math.h"
#include "engine/navigation/NavMeshAgent.h"
#include "kit/ai/MovementBehavior.h"

namespace Halvorn::Brask::Scripts {
namespace {

using States = AIHelper::EnemyStates;
using Action = Helper::NextPointAction;
constexpr float kEyeHeight = 1.6f, kHipsHeight = 1.0f;

// One enemy at the zone's middle, facing +z with its eyes at head height; players have hips and head bones to be
// seen by.
class AIControllerTest : public AIZoneFixture {
protected:
    void SetUp() override {
        AIZoneFixture::SetUp();
        enemy = &Enemy({0, 0, 0});
        Object& eyes = Scenes::Active().CreateObject("Eyes", &enemy->Owner());
        eyes.transform.SetLocalPosition({0, kEyeHeight, 0});
        enemy->directionObject = &eyes;
    }
    // Hides the base fixture's version, so players made in these tests also carry the two bones
    // that the sight checks look for.
    Controller& Player(Vec3 at) {
        Controller& c = AIZoneFixture::Player(at);
        c.BodyObjects.Hips = &Bone(c.Owner(), kHipsHeight);
        c.BodyObjects.Head = &Bone(c.Owner(), kEyeHeight);
        return c;
    }
    static Object& Bone(Object& body, float height) {
        Object& bone = Scenes::Active().CreateObject("Bone", &body);
        bone.transform.SetLocalPosition({0, height, 0});
        return bone;
    }
    /// A route of points along x, 10 m apart, each with its wait and action.
    MovementBehavior& Route(std::initializer_list<std::pair<float, Action>> points) {
        MovementBehavior& route = Scenes::Active().CreateObject("Route").Add<MovementBehavior>();
        float x = 0;
        for (const auto& [wait, action] : points) {
            Object& point = Scenes::Active().CreateObject("Point");
            point.transform.SetPosition({x, 0, 0});
            route.points.push_back({&point, wait, action});
            x += 10;
        }
        // Each call replaces the enemy's route, but not the indices it keeps into it; a test that
        // builds several routes has to reset those itself.
        enemy->MovementBehaviour = &route;
        return route;
    }
    /// Puts the enemy on a route point for a frame, then a frame more to leave its arrival behind.
    void Visit(const MovementBehavior& route, int index) {
        // Warping skips the walk, so only what happens on arrival is tested. Afterwards the
        // current index already names the point to go to next, unless the enemy stopped.
        enemy->agent->Warp(route.points[static_cast<size_t>(index)].point->transform.Position());
        Frames(2);
    }
    // Rounds up, so at least the requested time passes and never a frame too little.
    static int FramesIn(float seconds) { return static_cast<int>(std::ceil(seconds / kFrame)); }

    AIController* enemy = nullptr;
};

TEST_F(AIControllerTest, TwoPointRoutesGoToTheOtherPointWhateverTheAction) {
    for (Action action : {Action::NextPoint, Action::RandomPoint, Action::ClosestPoint}) {
        SCOPED_TRACE(static_cast<int>(action));
        const MovementBehavior& route = Route({{0, action}, {0, action}});
        // The same enemy serves all three actions, so the indices left by the previous route are
        // cleared first.
        enemy->currentWayPointIndex = enemy->previousWayPointIndex = 0;
        Visit(route, 0);
        // With two points, a rule that skips both the current and the previous one would find
        // nothing to choose. The walk must still alternate: from 0 to 1, back to 0, and so on.
        for (int expected : {1, 0, 1, 0}) {
            EXPECT_EQ(enemy->currentWayPointIndex, expected);
            Visit(route, enemy->currentWayPointIndex);
        }
    }
}

TEST_F(AIControllerTest, ARandomPointSkipsTheLastTwoAndAStopPointEndsTheWalk) {
    const MovementBehavior& route = Route({{0, Action::NextPoint}, {0, Action::RandomPoint}, {0, Action::Stop}});
    Visit(route, 0);
    ASSERT_EQ(enemy->currentWayPointIndex, 1);
    // From the second, the only point that is neither the current nor the previous one is the third.
    Visit(route, 1);
    ASSERT_EQ(enemy->currentWayPointIndex, 2);
    Visit(route, 2);
    EXPECT_EQ(enemy->currentWayPointIndex, 2) << "a stop point keeps the index";
    EXPECT_TRUE(enemy->agentIsStopped);
    EXPECT_FALSE(enemy->isMovementPause);
}

TEST_F(AIControllerTest, APauseBeforeLeavingLastsTheNextPointsWaitAndTwoSeconds) {
    // Only the second point has a wait, so a pause on leaving the first must take its length from
    // the point ahead: 3 s and the fixed 2 s make 5 s. The checks at about 4.9 s and 5.1 s close
    // in on that end.
    const MovementBehavior& route = Route({{0, Action::NextPoint}, {3, Action::NextPoint}});
    Visit(route, 0);
    ASSERT_EQ(enemy->currentWayPointIndex, 1);
    EXPECT_TRUE(enemy->isMovementPause);
    EXPECT_TRUE(enemy->agentIsStopped);
    Frames(FramesIn(4.9f));
    EXPECT_TRUE(enemy->isMovementPause) << "3 s of the next point and 2 s more";
    Frames(FramesIn(0.2f));
    EXPECT_FALSE(enemy->isMovementPause);
    EXPECT_FALSE(enemy->agentIsStopped) << "walking on to the next point";
}

TEST_F(AIControllerTest, AnObserverTurnsItsWatchAQuarterLeftEveryTenSeconds) {
    enemy->observer = true;
    // Just past ten seconds exactly one turn has happened, taking the watch from +z to -x.
    Frames(FramesIn(10.1f));
    const Vec3 quarter = enemy->currentMonitoringDirection;
    EXPECT_NEAR(quarter.x, -1, 1e-4f);
    EXPECT_NEAR(quarter.z, 0, 1e-4f);
    // The watch direction jumps but the body turns over time, so it gets two seconds. A dot
    // product above 0.99 means it is within about 8 degrees.
    Frames(FramesIn(2));
    EXPECT_GT(Dot(enemy->GetTransform().Forward(), quarter), 0.99f) << "the body follows the watch";
    // In all 42.1 s have now passed, with turns at 10, 20, 30 and 40 s, which brings the watch
    // back to +z.
    Frames(FramesIn(30));
    EXPECT_NEAR(enemy->currentMonitoringDirection.z, 1, 1e-4f) << "four quarters make a full turn";
    EXPECT_TRUE(enemy->agentIsStopped) << "an observer stands";
}

TEST_F(AIControllerTest, OneDetectionRaisesAttentionByTheFrameOverItsTimeQuickerInWarning) {
    Frames(1);
    Controller& hero = Player({0, 0, 8});
    const AIHelper::Opponents seen{AIHelper::NewOpponent(hero)};
    // The zone gets a different record of the same hero. The final size check therefore shows that
    // a known player is recognised by its controller and not by the record's address.
    zone->allKnowPlayersInZone.push_back(AIHelper::NewOpponent(hero));
    struct Case {
        States state;
        float start, rise;
    };
    const float time = enemy->visionDetectionTime;
    // In Warning the detection time is divided by 1.2, so one frame adds 1.2 times as much as in
    // Waypoints. In Attack nothing is added and the value stays at 2.
    for (const Case& c : {Case{States::Waypoints, 0, kFrame / time},
                          Case{States::Warning, 1.5f, kFrame / (time / 1.2f)}, Case{States::Attack, 2, 0}}) {
        SCOPED_TRACE(static_cast<int>(c.state));
        enemy->currentState = c.state;
        enemy->attentionValue = c.start;
        enemy->CharacterDetection(time, seen, "see");
        EXPECT_NEAR(enemy->attentionValue - c.start, c.rise, 1e-6f);
    }
    EXPECT_EQ(zone->allKnowPlayersInZone.size(), 1u) << "a known player is not listed twice";
}

TEST_F(AIControllerTest, PeripheralSightCountsHipsAndHeadAndDirectSightIsSlower) {
    Frames(1);
    ASSERT_EQ(zone->allEnemiesInZone.size(), 1u);
    struct Case {
        const char* name;
        float degreesOff;
        float risePerSecond;
    };
    const float time = enemy->visionDetectionTime;
    // To the side, hips and head each add 1 / time per second, hence 2 / time. Straight ahead the
    // rate is 1 / (1.5 * time), a third of that. A mix-up of the two cases is thus far outside the
    // tolerance of two frames' worth.
    for (const Case& c : {Case{"direct", 0, 1 / (time * 1.5f)}, Case{"peripheral", 25, 2 / time}}) {
        SCOPED_TRACE(c.name);
        // Turning the offset about the vertical keeps both players 10 m away, so only the angle
        // differs between the cases.
        Controller& hero = Player(AngleAxis(c.degreesOff, kUp) * Vec3{0, 0, 10});
        zone->AddPlayerToGlobalList(hero);
        Frames(2);
        // The first two frames let the new player be picked up; zeroing afterwards makes the
        // measured second start from a known value.
        enemy->attentionValue = 0;
        Frames(FramesIn(1));
        EXPECT_NEAR(enemy->attentionValue, c.risePerSecond, 2 * kFrame * c.risePerSecond);
        EXPECT_EQ(enemy->currentState, States::Waypoints);
        // The player leaves the zone's list before its object is destroyed, so that the next
        // case's hero is the front entry and no record outlives its player.
        zone->ClearEmptyPlayer(zone->allPlayersInScene.front(), true);
        Destroy(hero.Owner());
        Frames(1);
    }
}

TEST_F(AIControllerTest, GrassHidesACalmEnemysPreyUnlessItCrouchesWithinTwoMetres) {
    Frames(1);
    struct Case {
        float distance;
        bool crouch;
        States state;
        bool seen;
    };
    // The limit itself is excluded: 1.9 m is noticed and 2.0 m is not. Standing in grass hides the
    // player even at 1 m, while an enemy already in Attack sees through it at 6 m.
    for (const Case& c : {Case{1.9f, true, States::Waypoints, true}, Case{2.0f, true, States::Waypoints, false},
                          Case{1.0f, false, States::Waypoints, false}, Case{6, false, States::Attack, true}}) {
        SCOPED_TRACE(testing::Message() << c.distance << (c.crouch ? " crouching" : " standing"));
        Controller& hero = Player({0, 0, c.distance});
        hero.inGrass = true;
        hero.isCrouch = c.crouch;
        // A fresh record per case keeps sight flags from the previous hero out of this scan.
        enemy->allPlayersInScene = {AIHelper::NewOpponent(hero)};
        enemy->currentState = c.state;
        zone->hasAnyPlayerInZone = true;
        enemy->ScanningProcess();
        const auto& record = *enemy->allPlayersInScene.front();
        // The raw sight flags are set in every case, so the grass rule is shown to act later, when
        // the list of seen players is filled.
        EXPECT_TRUE(record.seePlayerHips || record.seePlayerHead) << "the eye takes it in";
        EXPECT_EQ(enemy->allPlayersSeenByEnemy.size(), c.seen ? 1u : 0u);
        Destroy(hero.Owner());
    }
}

TEST_F(AIControllerTest, EachSenseNoticesOnlyWhatItReaches) {
    Frames(1);
    using Senses = AIHelper::OpponentsDetectionType;
    struct Case {
        Senses senses;
        States state;
        Vec3 at;
        bool seen, near;
    };
    // The two places separate the senses: 10 m ahead is in view but beyond close range, and 3 m
    // behind is within close range but out of view.
    const Vec3 ahead{0, 0, 10}, behind{0, 0, -3};
    // The last row is the exception: an enemy limited to close range still sees ahead once it is
    // in Attack.
    for (const Case& c : {Case{Senses::All, States::Waypoints, ahead, true, false},
                          Case{Senses::All, States::Waypoints, behind, false, true},
                          Case{Senses::Vision, States::Waypoints, behind, false, false},
                          Case{Senses::CloseRange, States::Waypoints, ahead, false, false},
                          Case{Senses::CloseRange, States::Waypoints, behind, false, true},
                          Case{Senses::CloseRange, States::Attack, ahead, true, false}}) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.senses) << " " << static_cast<int>(c.state) << " "
                                        << c.at.z);
        Controller& hero = Player(c.at);
        enemy->allPlayersInScene = {AIHelper::NewOpponent(hero)};
        enemy->opponentsDetectionType = c.senses;
        enemy->currentState = c.state;
        zone->hasAnyPlayerInZone = true;
        enemy->ScanningProcess();
        EXPECT_EQ(enemy->allPlayersSeenByEnemy.size(), c.seen ? 1u : 0u);
        EXPECT_EQ(enemy->allPlayersNearEnemy.size(), c.near ? 1u : 0u);
        Destroy(hero.Owner());
    }
}

TEST_F(AIControllerTest, AnEnemyJoiningASharedAttackFightsAtOnceInsteadOfWalkingItsRoute) {
    // The late enemies' route lies off the origin, where an agent's unset destination would be.
    constexpr Vec3 kAside{0, 0, -6};
    Frames(1);
    Controller& hero = Player({0, 0, 12});
    zone->AddPlayerToGlobalList(hero);
    zone->allKnowPlayersInZone.push_back(AIHelper::NewOpponent(hero));
    // The zone is at war in both passes, so the difference in the late enemy's behaviour can come
    // only from the communication setting.
    zone->globalAttackState = true;
    ASSERT_EQ(zone->communicationBetweenAIs, AIHelper::CommunicationBetweenAIs::CommunicateWithEachOther);
    for (const bool shared : {true, false}) {
        SCOPED_TRACE(shared ? "shared" : "independent");
        zone->communicationBetweenAIs = shared ? AIHelper::CommunicationBetweenAIs::CommunicateWithEachOther
                                               : AIHelper::CommunicationBetweenAIs::IndependentOpponents;
        AIController& late = Enemy({5, 0, 0}, "Late");
        MovementBehavior& route = Route({{0, Action::NextPoint}, {0, Action::NextPoint}});
        for (auto& point : route.points) point.point->transform.SetPosition(point.point->transform.Position() + kAside);
        // The helper gives the route to the fixture's first enemy, so the late one has to be
        // handed it separately, and before its first frame.
        late.MovementBehaviour = &route;
        Frames(1);
        EXPECT_EQ(late.currentState, shared ? States::Attack : States::Waypoints);
        EXPECT_FLOAT_EQ(late.attentionValue, shared ? 2 : 0);
        EXPECT_FALSE(late.agentIsStopped);
        const float toRoute = Distance(late.agent->Destination(), route.points.front().point->transform.Position());
        EXPECT_EQ(toRoute < 0.5f, !shared) << "only a calm enemy heads for its first route point";
    }
}

}  // namespace
}  // namespace Halvorn::Brask::Scripts
