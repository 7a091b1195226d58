/*
 * Drives coroutines and delayed calls frame by frame and compares the lines they leave in a shared
 * list. A Runner's coroutine does nothing for the engine until it is handed to StartRoutine(),
 * which runs it up to its first wait; Step() then resumes it when that wait is over. The list
 * belongs to the fixture, so its lines can still be read after a Runner has been destroyed. The
 * expected lists depend on exact step lengths and on the order in which a frame handles routines
 * and delayed calls.
 */
#include <gtest/gtest.h>

#include "Probe.h"
#include "engine/core/Time.h"
#include "engine/scene/Scene.h"

namespace Engine::Testing {
namespace {

/// A component whose routines write what they reach into a shared list.
class Runner : public Component {
public:
    explicit Runner(std::vector<std::string>& out) : out(&out) {}

    // The label is taken by value because a coroutine copies its parameters into its own frame; a
    // reference to a temporary string would dangle after the first wait. With count 0 there is no
    // wait, so the routine finishes inside StartRoutine().
    Routine Steps(std::string label, int count) {
        for (int i = 0; i < count; ++i) {
            out->push_back(label + std::to_string(i));
            co_await NextFrame{};
        }
        out->push_back(label + " done");
    }
    Routine Waits(std::string label, float seconds, bool realtime) {
        out->push_back(label + " begins");
        if (realtime)
            co_await WaitForSecondsRealtime{seconds};
        else
            co_await WaitForSeconds{seconds};
        out->push_back(label + " ends");
    }
    Routine StopsItself(std::string label) {
        out->push_back(label + " before");
        // Stopping cannot cut off code that is already running. The coroutine goes on to its next
        // co_await and is not resumed from there, so the line after the wait must not appear.
        StopAllRoutines();
        out->push_back(label + " still runs to its wait");
        co_await NextFrame{};
        out->push_back(label + " never");
    }
    Routine DestroysItsObject() {
        out->push_back("destroying");
        Destroy(Owner());
        co_await NextFrame{};
        out->push_back("never");
    }
    Routine Immediate() {
        out->push_back("immediate");
        // Without a wait in the body, co_return is what makes this function a coroutine.
        co_return;
    }
    Routine Phases() {
        co_await WaitForEndOfFrame{};
        out->push_back("end of frame " + std::to_string(Time::FrameCount()));
        co_await WaitForFixedUpdate{};
        out->push_back(std::string("fixed ") + (Time::InFixedStep() ? "inside" : "outside"));
        // The flag lives in the coroutine's frame, so it keeps its address while the routine is
        // suspended. The delayed call writes to it by reference, which needs the routine to stay
        // waiting here until that call has run.
        bool flag = false;
        Invoke("raise", 0.05f, [&flag] { flag = true; });
        co_await WaitUntil{[&flag] { return flag; }};
        out->push_back("until");
    }
    /// Starts many others while it runs, so the routine list moves under it.
    Routine Spawner(int count) {
        for (int i = 0; i < count; ++i) StartRoutine(Steps("s", 1));
        out->push_back("spawned");
        co_await NextFrame{};
        // With count 0 each of these finishes within its StartRoutine() call, so their "t done"
        // lines come before "spawner done".
        for (int i = 0; i < count; ++i) StartRoutine(Steps("t", 0));
        out->push_back("spawner done");
    }
    Routine Parent(RoutineHandle child) {
        co_await WaitForRoutine{child};
        out->push_back("after child");
    }

    std::vector<std::string>* out;
};

class Routines : public SceneTest {
protected:
    Runner& MakeRunner(const std::string& name = "Runner") { return Active().CreateObject(name).Add<Runner>(out); }
    std::vector<std::string> out;
};

// Starting writes "a0", the first Step() "a1", and the second finds the loop over and writes "a
// done", after which the handle no longer counts as running.
TEST_F(Routines, RunAtOnceToTheFirstWaitThenOnceAFrame) {
    Runner& runner = MakeRunner();
    const RoutineHandle handle = runner.StartRoutine(runner.Steps("a", 2), "steps");
    EXPECT_EQ(out, std::vector<std::string>{"a0"});
    EXPECT_TRUE(runner.IsRunning(handle));
    EXPECT_TRUE(runner.IsRunning("steps"));
    Step();
    Step();
    EXPECT_EQ(out, (std::vector<std::string>{"a0", "a1", "a done"}));
    EXPECT_FALSE(runner.IsRunning(handle));
    EXPECT_FALSE(runner.StartRoutine(runner.Immediate())) << "no handle for a routine that never waited";
}

TEST_F(Routines, ScaledWaitsStandStillAtTimeScaleZeroAndRealtimeOnesDoNot) {
    Runner& runner = MakeRunner();
    runner.StartRoutine(runner.Waits("scaled", 0.1f, false));
    runner.StartRoutine(runner.Waits("real", 0.1f, true));
    Time::SetTimeScale(0);
    // Ten frames of 0.02 s make 0.2 s of real time, enough for the 0.1 s realtime wait, while
    // scaled time does not move. The scaled wait then needs five frames at scale 1: four give 0.08
    // s, the fifth reaches 0.1 s.
    for (int frame = 0; frame < 10; ++frame) Step(0.02f);
    EXPECT_EQ(out, (std::vector<std::string>{"scaled begins", "real begins", "real ends"}));
    Time::SetTimeScale(1);
    for (int frame = 0; frame < 4; ++frame) Step(0.02f);
    EXPECT_EQ(out.size(), 3u) << "0.08 s of scaled time";
    Step(0.02f);
    EXPECT_EQ(out.back(), "scaled ends");
}

TEST_F(Routines, StopByHandleByNameAllAndFromInside) {
    Runner& runner = MakeRunner();
    RoutineHandle a = runner.StartRoutine(runner.Steps("a", 5));
    runner.StartRoutine(runner.Steps("b", 5), "named");
    runner.StartRoutine(runner.Steps("c", 5), "named");
    runner.StartRoutine(runner.Steps("d", 5));
    runner.StopRoutine(a);
    EXPECT_FALSE(a);
    // Two routines share this name and both stop, so after the next Step() only "d" adds a line.
    runner.StopRoutine("named");
    Step();
    EXPECT_EQ(out, (std::vector<std::string>{"a0", "b0", "c0", "d0", "d1"}));
    runner.StopAllRoutines();
    out.clear();
    runner.StartRoutine(runner.StopsItself("self"), "self");
    Step();
    EXPECT_EQ(out, (std::vector<std::string>{"self before", "self still runs to its wait"}));
    EXPECT_FALSE(runner.IsRunning("self"));
}

TEST_F(Routines, EndWhenTheObjectIsHiddenOrDestroyedButSurviveDisabling) {
    Runner& runner = MakeRunner();
    runner.StartRoutine(runner.Steps("a", 100), "a");
    // Disabling the component and hiding its object differ: the first leaves the routine going and
    // "a1" is written, the second ends it at once and for good.
    runner.SetEnabled(false);
    Step();
    EXPECT_EQ(out.size(), 2u) << "a disabled component's routine goes on";
    runner.Owner().SetActive(false);
    EXPECT_FALSE(runner.IsRunning("a"));
    runner.Owner().SetActive(true);
    Step();
    EXPECT_EQ(out.size(), 2u) << "and does not come back with the object";

    runner.Owner().SetActive(false);
    EXPECT_FALSE(runner.StartRoutine(runner.Steps("hidden", 1))) << "none on a hidden object";
    runner.Owner().SetActive(true);

    Runner& other = MakeRunner("Other");
    other.StartRoutine(other.Steps("b", 100), "b");
    Destroy(other.Owner());
    // Checked before Step(): the routine ends with the call to Destroy(), although the object
    // itself remains until the end of the frame. The list is cleared next so that the earlier "b0"
    // does not count.
    EXPECT_FALSE(other.IsRunning("b"));
    out.clear();
    Step();
    EXPECT_TRUE(std::none_of(out.begin(), out.end(), [](const std::string& line) { return line[0] == 'b'; }));
}

TEST_F(Routines, ARoutineMayDestroyItsOwnObject) {
    Runner& runner = MakeRunner();
    const Ref<Object> object = runner.Owner();
    // "destroying" is written inside StartRoutine(), so the routine asks for the destruction of
    // its owner while it is itself running. It must survive to its wait and then never resume.
    runner.StartRoutine(runner.DestroysItsObject());
    Step();
    Step();
    EXPECT_FALSE(object);
    EXPECT_EQ(out, std::vector<std::string>{"destroying"});
}

TEST_F(Routines, EndOfFrameFixedUpdateUntilAndWaitingForAnother) {
    Runner& runner = MakeRunner();
    runner.StartRoutine(runner.Phases());
    Step(0.01f);
    EXPECT_EQ(out, std::vector<std::string>{"end of frame 1"});
    Step(0.01f);
    EXPECT_EQ(out.back(), "fixed inside") << "the second frame completes the first physics step";
    // The delayed call was made at 0.02 s with a delay of 0.05 s. These two steps reach 0.04 and
    // 0.06 s; the next reaches 0.08 s and raises the flag, but the routines of that frame have
    // already been checked, so "until" needs one step more.
    Step(0.02f);
    Step(0.02f);
    EXPECT_EQ(out.size(), 2u) << "the delayed call is due at 0.07 s and is checked after the routines";
    Step(0.02f);
    Step(0.02f);
    EXPECT_EQ(out.back(), "until");

    out.clear();
    const RoutineHandle child = runner.StartRoutine(runner.Steps("child", 2));
    runner.StartRoutine(runner.Parent(child));
    for (int frame = 0; frame < 4; ++frame) Step();
    EXPECT_EQ(out, (std::vector<std::string>{"child0", "child1", "child done", "after child"}));
}

TEST_F(Routines, ARoutineMayStartManyOthersWhileItRuns) {
    Runner& runner = MakeRunner();
    runner.StartRoutine(runner.Spawner(200), "spawner");
    // 200 lines "s0", one from each routine run to its first wait, and then "spawned".
    EXPECT_EQ(out.size(), 201u);
    out.clear();
    Step();
    EXPECT_EQ(std::count(out.begin(), out.end(), "s done"), 200);
    EXPECT_EQ(std::count(out.begin(), out.end(), "t done"), 200);
    // The spawner resumes first and writes 200 "t done" lines at indexes 0 to 199, then its own at
    // 200. The waiting "s" routines follow.
    EXPECT_EQ(out[200], "spawner done") << "the spawner goes first, as the oldest";
    EXPECT_FALSE(runner.IsRunning("spawner"));
}

TEST_F(Routines, DelayedCallsUseScaledTimeSurviveHidingAndCanBeCancelled) {
    Runner& runner = MakeRunner();
    int once = 0, repeated = 0;
    runner.Invoke("once", 0.1f, [&] { ++once; });
    runner.InvokeRepeating("tick", 0.05f, 0.1f, [&] { ++repeated; });
    EXPECT_TRUE(runner.IsInvoking("once"));
    // Hiding the object ends routines but not delayed calls, so the counts below are reached on a
    // hidden object.
    runner.Owner().SetActive(false);
    for (int frame = 0; frame < 30; ++frame) Step(0.01f);  // 0.30 s
    EXPECT_EQ(once, 1);
    EXPECT_FALSE(runner.IsInvoking("once"));
    EXPECT_EQ(repeated, 3) << "at 0.05, 0.15 and 0.25 s";
    Time::SetTimeScale(0);
    for (int frame = 0; frame < 30; ++frame) Step(0.01f);
    EXPECT_EQ(repeated, 3);
    Time::SetTimeScale(1);
    runner.CancelInvoke("tick");
    for (int frame = 0; frame < 30; ++frame) Step(0.01f);
    EXPECT_EQ(repeated, 3);
    EXPECT_FALSE(runner.IsInvoking("tick"));

    // A call may cancel itself and schedule others.
    int chained = 0;
    // The first run adds 1, cancels the repetition and schedules "next", which adds 10. A
    // repetition that survived its own cancelling would push the total past 11 in the second step.
    runner.InvokeRepeating("chain", 0, 0.01f, [&] {
        ++chained;
        runner.CancelInvoke("chain");
        runner.Invoke("next", 0, [&] { chained += 10; });
    });
    Step(0.01f);
    Step(0.01f);
    EXPECT_EQ(chained, 11);
}

}  // namespace
}  // namespace Engine::Testing
