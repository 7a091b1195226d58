/*
 * Checks when trigger callbacks fire as bodies move in and out, as triggers are switched, and as
 * objects die inside a callback. Tests put a ContactLog on the trigger or the visitor, step the
 * world, and compare the recorded events. Order matters in them: some changes are expected to show
 * at once and others only after the next step, so a check's place relative to Frames is part of
 * what it tests.
 */
#include "PhysicsFixture.h"

namespace Engine::Testing {
namespace {

using TriggerTest = PhysicsFixture;

/// Destroys whatever enters at once, and hides its own object after `limit` kills.
class KillZone : public Component {
public:
    int kills = 0;
    int limit = 2;

protected:
    void OnTriggerEnter(Collider& other) override {
        // The other object is gone before this callback returns, so its name or components must
        // not be read afterwards.
        DestroyImmediate(other.Owner());
        // Compared for equality, so the zone is switched off once, at the kill that reaches the
        // limit, even if the count could go on.
        if (++kills == limit) Owner().SetActive(false);
    }
};

// The flag is set straight after the collider is added and before any step, so the box never acts
// as a solid one.
BoxCollider& MakeTrigger(Object& object, Vec3 size) {
    auto& box = object.Add<BoxCollider>(size);
    box.SetTrigger(true);
    return box;
}

TEST_F(TriggerTest, KinematicBodyMovedThroughTransformEntersStaysAndExits) {
    Object& zone = Make("Zone", {0, 0, 0});
    MakeTrigger(zone, {2, 2, 2});
    auto& zoneLog = zone.Add<ContactLog>();
    Object& mover = Make("Mover", {-5, 0, 0});
    mover.Add<SphereCollider>(0.5f);
    mover.Add<Rigidbody>().isKinematic = true;
    auto& moverLog = mover.Add<ContactLog>();

    Frames(3);
    EXPECT_TRUE(zoneLog.events.empty());
    mover.transform.SetPosition({0, 0, 0});
    // Three steps inside give one enter and two stays. After the move to x = 5, the first step
    // gives the exit and the second must add nothing.
    Frames(3);
    mover.transform.SetPosition({5, 0, 0});
    Frames(2);
    std::vector<std::string> expected{"trigger-enter:Mover", "trigger-stay:Mover", "trigger-stay:Mover",
                                      "trigger-exit:Mover"};
    EXPECT_EQ(zoneLog.events, expected);
    EXPECT_EQ(moverLog.Count("trigger-enter:Zone"), 1) << "both sides hear the trigger";
    EXPECT_EQ(moverLog.Count("trigger-exit:Zone"), 1);
}

TEST_F(TriggerTest, SwitchingATriggerOnAroundABodyEntersAndOffExits) {
    Floor();
    Rigidbody& ball = Ball("Ball", {0, 0.5f, 0});
    Frames(20);
    Object& zone = Make("Zone", {0, 0.5f, 0});
    BoxCollider& trigger = MakeTrigger(zone, {3, 3, 3});
    auto& log = zone.Add<ContactLog>();
    Frames(1);
    EXPECT_EQ(log.Count("trigger-enter:Ball"), 1) << "created around the body";
    trigger.SetEnabled(false);
    // No step runs between the switch and this check, so the exit has to come from inside
    // SetEnabled.
    EXPECT_EQ(log.Count("trigger-exit:Ball"), 1) << "disabling ends the overlap at once";
    Frames(2);
    trigger.SetEnabled(true);
    Frames(1);
    EXPECT_EQ(log.Count("trigger-enter:Ball"), 2) << "enabled around the body";

    // The box stays enabled and turns solid around the ball, which must still end the trigger
    // overlap.
    trigger.SetTrigger(false);
    Frames(1);
    EXPECT_EQ(log.Count("trigger-exit:Ball"), 2);
    trigger.SetTrigger(true);
    Frames(1);
    EXPECT_EQ(log.Count("trigger-enter:Ball"), 3) << "made a trigger around the body";

    // Unlike DestroyImmediate elsewhere in these tests, the exit is looked for after a step.
    Destroy(ball.Owner());
    Frames(1);
    EXPECT_EQ(log.Count("trigger-exit:Ball"), 3) << "a destroyed body leaves";
}

TEST_F(TriggerTest, CallbacksMayDestroyTheOtherAndHideTheirOwnObject) {
    Object& zone = Make("Zone", {0, 0, 0});
    MakeTrigger(zone, {6, 2, 6});
    auto& killer = zone.Add<KillZone>();
    Object& watcher = Make("Watcher", {0, 0, 0});
    MakeTrigger(watcher, {6, 2, 6});
    auto& log = watcher.Add<ContactLog>();
    for (int i = 0; i < 3; ++i) {
        // The balls stand at x = -1.5, 0 and 1.5, so they are inside both triggers from the first
        // step.
        Object& ball = Make("Ball" + std::to_string(i), {float(i) * 1.5f - 1.5f, 0, 0});
        ball.Add<SphereCollider>(0.4f);
        ball.Add<Rigidbody>().isKinematic = true;
    }
    Frames(3);
    EXPECT_EQ(killer.kills, 2) << "the zone went inactive after its second kill";
    EXPECT_FALSE(zone.ActiveSelf());
    EXPECT_EQ(log.Count("trigger-enter:Ball2"), 1) << "the survivor stays inside the other trigger";
    // Compares sums instead of fixed counts, because the killer may destroy a ball before or after
    // the watcher hears of it. What must hold is that enters and exits balance.
    EXPECT_EQ(log.Count("trigger-exit:Ball0") + log.Count("trigger-exit:Ball1"),
              log.Count("trigger-enter:Ball0") + log.Count("trigger-enter:Ball1"))
        << "destroyed bodies leave every trigger they entered";
}

TEST_F(TriggerTest, TriggersNeverPushAndStaticPairsStaySilent) {
    Object& zone = Make("Zone", {0, 0, 0});
    MakeTrigger(zone, {4, 1, 4});
    auto& log = zone.Add<ContactLog>();
    Box("Wall", {0, 0, 0}, {1, 1, 1});
    // At x = 1.5 with radius 0.5 the ball falls inside the zone, which reaches x = 2, but clears
    // the wall, which ends at 0.5.
    Rigidbody& ball = Ball("Ball", {1.5f, 2, 0});
    Frames(60);
    // Free fall for 1.2 s is 7.06 m.
    EXPECT_NEAR(ball.GetTransform().Position().y, 2 - 7.06f, 0.2f) << "the ball falls through the trigger";
    EXPECT_EQ(log.Count("trigger-enter:Ball"), 1);
    EXPECT_EQ(log.Count("trigger-exit:Ball"), 1);
    EXPECT_EQ(log.Count("trigger-enter:Wall"), 0) << "a static collider inside a static trigger is no pair";
}

TEST_F(TriggerTest, StaticTriggerHearsACharacterWalkingIn) {
    Floor();
    Object& zone = Make("Finish", {3, 1, 0});
    MakeTrigger(zone, {1, 2, 1});
    auto& log = zone.Add<ContactLog>();
    Object& hero = Make("Hero", {0, 1.1f, 0});
    auto& controller = hero.Add<CharacterController>();
    controller.height = 2;
    controller.radius = 0.4f;
    for (int i = 0; i < 30; ++i) {
        controller.Move({0.1f, -0.05f, 0});
        Frames(1);
    }
    EXPECT_EQ(log.Count("trigger-enter:Hero"), 1);
    // 30 moves of 0.1 end at x = 3. A solid box with its face at 2.5 would have stopped the
    // character near 2.1.
    EXPECT_GT(hero.transform.Position().x, 2.9f) << "a trigger does not block the character";
}

}  // namespace
}  // namespace Engine::Testing
