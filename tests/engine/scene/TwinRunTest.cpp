/*
 * Runs a small random simulation several times and compares the journals line by line to show that
 * a run depends only on its seed. Wanderers draw from the shared random source in routines and in
 * fixed steps, so a change in the order of callbacks shifts later draws and shows up in the text.
 */
#include <gtest/gtest.h>

#include <fmt/format.h>

#include "Probe.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/Scene.h"

namespace Engine::Testing {
namespace {

/// Wanders at random, spawns and destroys, and notes what it did with the time it did it.
class Wanderer : public Component {
public:
    explicit Wanderer(Journal& journal) : journal(&journal) {}
    Routine Wander() {
        for (;;) {
            co_await WaitForSeconds{Random::Range(0.05f, 0.3f)};
            GetTransform().Translate(Random::OnUnitSphere());
            journal->push_back(
                fmt::format("{} moved {:.4f} at {:.4f}", Owner().name, GetTransform().Position().x, Time::Now()));
            if (Random::Range(0, 4) == 0) {
                Object& spawned = Owner().OwnerScene().CreateObject(fmt::format("w{}", Random::Range(0, 1000)));
                // The spawned object wanders and may spawn too, until its delayed destruction.
                spawned.Add<Wanderer>(*journal);
                Destroy(spawned, Random::Range(0.1f, 1.0f));
            }
        }
    }
    Journal* journal;

protected:
    void OnStart() override { StartRoutine(Wander()); }
    void OnFixedUpdate() override {
        if (Random::Value() < 0.01f) journal->push_back(fmt::format("{} fixed {}", Owner().name, Time::FrameCount()));
    }
};

Journal RunWithSeed(uint64_t seed) {
    Journal journal;
    // Declared after the journal so that it is destroyed first, as its wanderers hold pointers to
    // the journal.
    Runtime runtime({.seed = seed});
    for (int i = 0; i < 5; ++i) Scenes::Active().CreateObject(fmt::format("root{}", i)).Add<Wanderer>(journal);
    for (int frame = 0; frame < 300; ++frame) {
        if (frame == 100) Time::SetTimeScale(0.5f);
        if (frame == 200) Time::SetTimeScale(1);
        runtime.Step(1.0f / 60);
    }
    return journal;
}

TEST(TwinRuns, TheSameSeedRepeatsTheRunExactly) {
    const Journal first = RunWithSeed(11);
    // Guards against two empty journals comparing equal.
    EXPECT_GT(first.size(), 50u);
    EXPECT_EQ(first, RunWithSeed(11));
    EXPECT_NE(first, RunWithSeed(12));
}

}  // namespace
}  // namespace Engine::Testing
