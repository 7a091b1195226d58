// A profiling aid rather than a figure: `--crowd N SECONDS` loads the city as the benchmark does, fills the waves up
// to N live enemies with the hero holding fire, lets them close in, and then steps SECONDS of game time inside
// `StepCrowd`, the one function a profiler's collection is pointed at. Prints the median step.
#include <iostream>
#include <vector>

#include "bench/CityFight.h"
#include "bench/Clocks.h"
#include "bench/Figures.h"
#include "bench/Scratch.h"

namespace Wavebreak::Bench {
namespace {

constexpr float kFrame = 1.0f / 60;
constexpr float kSettleSeconds = 3;
constexpr float kFillLimitSeconds = 180;

}  // namespace

/// Kept out of line, so that a profiler can start and stop its collection on it.
[[gnu::noinline]] std::vector<double> StepCrowd(CityFight& fight, float seconds) {
    std::vector<double> steps;
    for (float done = 0; done < seconds; done += kFrame) {
        const double before = ThreadCpuSeconds();
        fight.Step();
        steps.push_back(ThreadCpuSeconds() - before);
    }
    return steps;
}

bool RunCrowd(int count, float seconds, std::string& error) {
    const Scratch data("crowd");
    std::unique_ptr<CityFight> fight = CityFight::Start({.drawn = false, .dataDir = data.Path()}, error);
    if (!fight) return false;
    if (fight->Load() < 0) return (error = "the city was never revealed"), false;
    if (!fight->Arm()) return (error = "the hero found no gun to fight with"), false;
    fight->HoldFire();
    fight->SetCap(count);
    if (!fight->WaitForEnemies(count, kFillLimitSeconds)) return (error = "the waves never reached the crowd"), false;
    fight->Wait(kSettleSeconds);
    const std::vector<double> steps = StepCrowd(*fight, seconds);
    std::cout << "{\"enemies\":" << fight->Enemies() << ",\"median_step_ms\":" << Median(steps) * 1000 << "}\n";
    return true;
}

}  // namespace Wavebreak::Bench
