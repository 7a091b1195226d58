/*
 * Checks how a clip's events and root motion come out, first by sampling clips directly and then
 * through an animator on a character. The direct tests pass a from and a to time counted in clip
 * lengths, where 1 is one full pass. The animator tests build a graph with one state, step it and
 * look at what the components heard or how far the object moved.
 */
#include <gtest/gtest.h>

#include "Rig.h"

namespace Engine::Testing {
namespace {

TEST(ClipEvents, EachEventFiresOnceForEveryTimeItIsCrossed) {
    AnimationClip clip("steps", 2, true);
    clip.events = {{0, "Start"}, {1, "Mid"}, {2, "End"}};
    struct Case {
        float from, to;
        bool loop;
        std::vector<std::string> fired;
    };
    const Case cases[] = {
        {0, 0.25f, true, {"Start"}},
        {0.25f, 0.5f, true, {"Mid"}},
        {0.5f, 0.75f, true, {}},
        {0.75f, 1.25f, true, {"End", "Start"}},
        {1.0f, 1.5f, true, {"Mid"}},
        {0.9f, 3.1f, true, {"End", "Start", "Mid", "End", "Start", "Mid", "End", "Start"}},
        {0.5f, 0.5f, true, {}},
        {0, 0.5f, false, {"Start", "Mid"}},
        {0.75f, 1.5f, false, {"End"}},
        {1.0f, 2.0f, false, {}},
    };
    for (const Case& c : cases) {
        clip.loop = c.loop;
        std::vector<std::string> fired;
        ClipSampling::CrossedEvents(clip, c.from, c.to, [&](const AnimationEvent& e) { fired.push_back(e.name); });
        EXPECT_EQ(fired, c.fired) << c.from << " -> " << c.to << (c.loop ? " looping" : "");
    }
}

/// Notes the events it receives.
class Listener : public Component {
public:
    std::vector<std::string> heard;
    bool OnMessage(const Message& message) override {
        heard.push_back(fmt::format("{}:{}:{}:{}", message.name, message.text, message.number, message.integer));
        return true;
    }
};

std::shared_ptr<AnimatorController> OneState(ClipPtr clip) {
    auto graph = std::make_shared<AnimatorController>();
    LayerDef base;
    base.states = {State("Play", std::move(clip))};
    graph->layers = {base};
    return graph;
}

using Events = AnimatorTest;

TEST_F(Events, CrossedEventsReachEveryComponentOnceAlsoOverTheLoop) {
    auto clip = MarkerClip("reload", 0, 1);
    clip->events = {{0.5f, "DropMagazine", "left", 2, 3}};
    Listener& first = character.Add<Listener>();
    Animate(OneState(clip));
    // Added after the animator was set up, and still expected to hear both events. The first
    // listener returning true does not keep them from the second.
    Listener& second = character.Add<Listener>();
    for (int i = 0; i < 7; ++i) Step(0.3f);  // 2.1 s: the event at 0.5 and 1.5
    const std::vector<std::string> expected(2, "DropMagazine:left:2:3");
    EXPECT_EQ(first.heard, expected);
    EXPECT_EQ(second.heard, expected);
}

TEST_F(Events, AHandlerMayDestroyTheCharacterAndLaterEventsStop) {
    auto clip = MarkerClip("die", 0, 1);
    // Both events fall within the first step of 0.5 s, so the second must be dropped in the middle
    // of a step. The further step shows that nothing arrives later either.
    clip->events = {{0.1f, "Die"}, {0.2f, "After"}};
    class Killer : public Component {
    public:
        // Points to a counter in the test, which can still be read after the component is gone.
        int* calls = nullptr;
        bool OnMessage(const Message&) override {
            ++*calls;
            Destroy(Owner());
            return true;
        }
    };
    int calls = 0;
    character.Add<Killer>().calls = &calls;
    Animate(OneState(clip));
    Step(0.5f);
    Step(0.5f);
    EXPECT_EQ(calls, 1);
}

/// Hips travelling 2 m forward over a one-second loop.
std::shared_ptr<AnimationClip> Walk() {
    auto clip = std::make_shared<AnimationClip>("walk", 1, true);
    clip->rootMotion = true;
    BoneTrack hips;
    hips.bone = "Hips";
    hips.positions = {{0, {0, 1, 0}}, {1, {0, 1, 2}}};
    clip->tracks.push_back(hips);
    return clip;
}

TEST(RootMotion, DeltasFollowTheRootAcrossTheLoop) {
    const auto clip = Walk();
    const RootDelta inside = ClipSampling::RootMotion(*clip, 0, 0.25f, 0.5f);
    EXPECT_NEAR(inside.position.z, 0.5f, 1e-5f);
    // From 0.9 to 2.1 the hips cover 0.2 m to the end of the pass, 2 m in a full pass and 0.2 m in
    // the next: 2.4 m. Subtracting the two sampled positions alone would give 0.2 - 1.8 = -1.6.
    const RootDelta wrap = ClipSampling::RootMotion(*clip, 0, 0.9f, 2.1f);
    EXPECT_NEAR(wrap.position.z, 2.4f, 1e-4f);
    EXPECT_NEAR(wrap.position.x, 0, 1e-5f);
    // The pose keeps the hips over the root.
    Pose pose(1);
    ClipSampling::Sample(*clip, std::vector<int>{0}, 0, 0.7f, pose);
    EXPECT_NEAR(Distance(pose[0].position, Vec3{0, 1, 0}), 0, 1e-5f);
}

TEST(RootMotion, ATurningClipTurnsTheRootAndMovesInItsTurnedFrame) {
    AnimationClip clip("turn", 1, false);
    clip.rootMotion = true;
    BoneTrack hips;
    hips.bone = "Hips";
    hips.rotations = {{0, kIdentity}, {1, AngleAxis(90, kUp)}};
    hips.positions = {{0, {0, 1, 0}}, {1, {1, 1, 1}}};
    clip.tracks.push_back(hips);
    const RootDelta half = ClipSampling::RootMotion(clip, 0, 0.5f, 1);
    EXPECT_NEAR(Angle(half.rotation, kIdentity), 45, 1e-3f);
    // From the half-turned frame the remaining half metre of each axis is seen turned back by 45 degrees.
    const Vec3 expected = Inverse(AngleAxis(45, kUp)) * Vec3{0.5f, 0, 0.5f};
    EXPECT_NEAR(Distance(half.position, expected), 0, 1e-4f);
}

using RootMotionApplied = AnimatorTest;

TEST_F(RootMotionApplied, TheObjectMovesByTheRootMotionInItsOwnFrame) {
    character.transform.SetRotation(AngleAxis(90, kUp));
    Animator& animator = Animate(OneState(Walk()));
    for (int i = 0; i < 5; ++i) Step(0.1f);
    // Five steps of 0.1 s at 2 m/s make 1 m, and the quarter turn points the clip's forward along
    // +x. The delta covers just the last step, 0.2 m, and dividing it by 0.1 s gives the velocity
    // of 2.
    EXPECT_NEAR(Distance(character.transform.Position(), Vec3{1, 0, 0}), 0, 1e-4f);
    EXPECT_NEAR(Distance(animator.DeltaPosition(), Vec3{0.2f, 0, 0}), 0, 1e-4f);
    EXPECT_NEAR(Distance(animator.Velocity(), Vec3{2, 0, 0}), 0, 1e-3f);
    EXPECT_NEAR(Distance(BoneOf(HumanBone::Hips).LocalPosition(), Vec3{0, 1, 0}), 0, 1e-5f);
}

TEST_F(RootMotionApplied, AComponentThatHandlesItGetsTheDeltaInstead) {
    class Mover : public Component {
    public:
        Vec3 moved{0};
        int calls = 0;

    protected:
        void OnAnimatorMove() override {
            moved += Get<Animator>()->DeltaPosition();
            ++calls;
        }
    };
    Mover& mover = character.Add<Mover>();
    Animator& animator = Animate(OneState(Walk()));
    // With this set the animator leaves the transform alone, and moving is up to the component.
    // The mover just adds up the deltas, so it ends with 1 m while the character stays at the
    // origin.
    animator.rootMotionHandled = true;
    for (int i = 0; i < 5; ++i) Step(0.1f);
    EXPECT_EQ(mover.calls, 5);
    EXPECT_NEAR(Distance(mover.moved, Vec3{0, 0, 1}), 0, 1e-4f);
    EXPECT_NEAR(Distance(character.transform.Position(), Vec3{0}), 0, 1e-6f);
}

}  // namespace
}  // namespace Engine::Testing
