/*
 * Checks the order in which one frame runs its parts, and how time scale and long frames affect
 * them. A Recorder registered for every phase, a probe and a Timeline write into one shared
 * journal, whose order of entries is the order of the frame. Tests run a first step to get Start
 * out of the way, clear the journal and then compare the next frame.
 */
#include <gtest/gtest.h>

#include <fmt/format.h>

#include "Probe.h"
#include "engine/core/Prefs.h"
#include "engine/core/Time.h"
#include "engine/scene/Scene.h"
#include "support/TemporaryFolder.h"

namespace Engine::Testing {
namespace {

// Indexed by the value of FramePhase, so the names must stand in the enum's order, one for each
// phase.
constexpr const char* kPhaseNames[] = {"Physics", "Input", "Ui", "Animation", "AfterLateUpdate", "Draw"};

class Recorder : public FrameSystem {
public:
    explicit Recorder(Journal& journal) : journal(&journal) {}
    void RunPhase(FramePhase phase, float deltaTime) override {
        // The time is written in its shortest form, so the tests compare with "Physics 0.02" and,
        // when time stands still, "Input 0".
        journal->push_back(fmt::format("{} {}", kPhaseNames[static_cast<int>(phase)], deltaTime));
    }
    Journal* journal;
};

/// Notes where in the frame its routine and delayed call run.
class Timeline : public Component {
public:
    explicit Timeline(Journal& journal) : journal(&journal) {}
    // Waits before its first entry, so it writes nothing in the frame that starts it. From the
    // next frame on, it writes once after the updates and once at the end of the frame.
    Routine EveryPhase() {
        for (;;) {
            co_await NextFrame{};
            journal->push_back("routine");
            co_await WaitForEndOfFrame{};
            journal->push_back("end of frame");
        }
    }
    Journal* journal;

protected:
    void OnStart() override {
        StartRoutine(EveryPhase());
        // Zero delay and zero interval make the call come back once a frame.
        InvokeRepeating("call", 0, 0, [this] { journal->push_back("call"); });
    }
};

class FrameOrder : public SceneTest {
protected:
    void SetUp() override {
        for (int phase = 0; phase < static_cast<int>(FramePhase::kCount); ++phase)
            runtime.AddSystem(static_cast<FramePhase>(phase), recorder);
    }
    // The recorder is a member of this derived class and is destroyed before the runtime in the
    // base, so it must be taken out first. One call removes it from all its phases.
    void TearDown() override { runtime.RemoveSystem(recorder); }
    Recorder recorder{journal};
};

TEST_F(FrameOrder, OneFrameRunsEveryPartInItsPlace) {
    TemporaryFolder folder;
    std::string error;
    ASSERT_TRUE(Prefs::Open(folder.Path(), error)) << error;
    // The builder writes "load" when the scene is really made, not when the load is asked for.
    Scenes::Register(3, "Next", [this](Scene&) { journal.push_back("load"); });

    Object& object = Active().CreateObject("Object");
    Probe& probe = AddProbe(object, "probe");
    Active().CreateObject("Clock").Add<Timeline>(journal);  // apart: the probe's object goes this frame
    Step(0.02f);
    probe.onLateUpdate = [](Probe& self) {
        Prefs::SetInt("frames", static_cast<int>(Time::FrameCount()));
        // Both this and the load are requests. The journal shows Disable, Destroy and the load
        // coming after Draw, at the very end of the frame.
        Destroy(self.Owner());
        Scenes::Load("Next");
    };
    journal.clear();
    Step(0.02f);
    EXPECT_EQ(journal, (Journal{"probe:FixedUpdate", "Physics 0.02", "Input 0.02", "Ui 0.02", "probe:Update", "routine",
                                "call", "Animation 0.02", "probe:LateUpdate", "AfterLateUpdate 0.02", "end of frame",
                                "Draw 0.02", "probe:Disable", "probe:Destroy", "load"}));
    Prefs::Close();
    ASSERT_TRUE(Prefs::Open(folder.Path(), error));
    // The value is the frame count during the second step, read back after closing and reopening
    // the store.
    EXPECT_EQ(Prefs::GetInt("frames"), 2) << "written at the end of the frame";
    Prefs::Close();
}

TEST_F(FrameOrder, AtTimeScaleZeroUpdatesRunWithoutTimeAndPhysicsStops) {
    Object& object = Active().CreateObject("Object");
    std::vector<float> deltas;
    AddProbe(object, "probe").onUpdate = [&](Probe&) { deltas.push_back(Time::DeltaTime()); };
    Step(0.02f);
    Time::SetTimeScale(0);
    journal.clear();
    for (int frame = 0; frame < 5; ++frame) Step(0.02f);
    EXPECT_EQ(Only(journal, "FixedUpdate"), Journal{});
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "Input 0"), 5);
    EXPECT_EQ(Only(journal, "Update").size(), 5u);
    // One normal frame, then five in which updates still run but see no time pass.
    EXPECT_EQ(deltas, (std::vector<float>{0.02f, 0, 0, 0, 0, 0}));
    EXPECT_NEAR(Time::Now(), 0.02, 1e-6);
    // Unscaled time counts all six frames, 6 * 0.02 = 0.12, while scaled time stays at the first
    // frame's 0.02.
    EXPECT_NEAR(Time::UnscaledNow(), 0.12, 1e-6);

    Time::SetTimeScale(1);
    journal.clear();
    Step(1.0f);
    // A whole second would need 50 fixed steps of 0.02 s, but a single frame runs no more than 10.
    EXPECT_EQ(Only(journal, "FixedUpdate").size(), 10u) << "a long frame catches up only so far";
    journal.clear();
    for (int frame = 0; frame < 6; ++frame) Step(1.0f / 60);
    // 0.1 s is five steps of 0.02 s. Time left over from the long frame must have been dropped, or
    // more would run here.
    EXPECT_EQ(Only(journal, "FixedUpdate").size(), 5u) << "0.1 s at sixty frames a second";
}

TEST_F(FrameOrder, SystemsMayLeaveWhileTheirPhaseRuns) {
    struct Leaver : FrameSystem {
        int runs = 0;
        void RunPhase(FramePhase, float) override {
            ++runs;
            Runtime::Current().RemoveSystem(*this);
        }
    } leaver;
    runtime.AddSystem(FramePhase::Input, leaver);
    runtime.AddSystem(FramePhase::Draw, leaver);
    Step();
    Step();
    // It leaves during Input, the first of its two phases, so the Draw of that same frame must
    // already pass it by.
    EXPECT_EQ(leaver.runs, 1);
}

}  // namespace
}  // namespace Engine::Testing
