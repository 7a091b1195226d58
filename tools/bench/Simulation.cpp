// The undrawn figures. Step costs are the main thread's CPU time; the game runs on that thread alone.
#include <filesystem>
#include <vector>

#include "bench/Allocations.h"
#include "bench/CityFight.h"
#include "bench/Clocks.h"
#include "bench/Figures.h"
#include "bench/Scratch.h"

namespace Wavebreak::Bench {
namespace {

constexpr double kStepsPerSecond = 60;
constexpr float kFrame = 1.0f / 60;
constexpr int kFewEnemies = 15;
constexpr int kManyEnemies = 150;
/// Game seconds for new enemies to close in before their cost is measured.
constexpr float kSettleSeconds = 3;
constexpr float kHitchQuantile = 0.99;

struct StepSamples {
    std::vector<double> cpu;
    std::vector<double> allocations;
};

StepSamples Sample(CityFight& fight, float seconds) {
    StepSamples samples;
    for (float done = 0; done < seconds; done += kFrame) {
        const std::uint64_t allocationsBefore = AllocationCount();
        const double before = ThreadCpuSeconds();
        fight.Step();
        samples.cpu.push_back(ThreadCpuSeconds() - before);
        samples.allocations.push_back(static_cast<double>(AllocationCount() - allocationsBefore));
    }
    return samples;
}

/// The median step cost with `count` live enemies and the hero holding fire; negative when they never all came.
double CostWith(CityFight& fight, int count, const Lengths& lengths) {
    fight.SetCap(count);
    if (!fight.WaitForEnemies(count, lengths.fillLimitSeconds)) return -1;
    fight.Wait(kSettleSeconds);
    return Median(Sample(fight, lengths.compareSeconds).cpu);
}

/// The step cost with many enemies over that with few, as the median of some rounds: each measures the few, fills
/// up to the many and measures again, then clears the waves. The two halves of a round lie close in time, so they
/// see much the same load on a shared machine. Negative when the waves never filled.
double TenfoldCost(CityFight& fight, const Lengths& lengths) {
    std::vector<double> ratios;
    for (int round = 0; round < lengths.rounds; ++round) {
        const double few = CostWith(fight, kFewEnemies, lengths);
        const double many = CostWith(fight, kManyEnemies, lengths);
        if (few <= 0 || many <= 0 || !fight.ClearEnemies()) return -1;
        ratios.push_back(many / few);
    }
    return Median(ratios);
}

void MeasureFight(CityFight& fight, const Lengths& lengths, Figures& figures) {
    const StepSamples samples = Sample(fight, lengths.measureSeconds);
    double cpu = 0;
    for (double each : samples.cpu) cpu += each;
    const double median = Median(samples.cpu);
    figures.json["realtime_factor"] = static_cast<double>(samples.cpu.size()) / kStepsPerSecond / cpu;
    figures.json["step_p99_over_median"] = Quantile(samples.cpu, kHitchQuantile) / median;
    figures.json["allocations_per_step"] = Median(samples.allocations);
}

}  // namespace

bool MeasureSimulation(const Lengths& lengths, Figures& figures, std::string& error) {
    const Scratch data("sim");
    std::unique_ptr<CityFight> fight = CityFight::Start({.drawn = false, .dataDir = data.Path()}, error);
    if (!fight) return false;
    const double load = fight->Load();
    if (load < 0) return (error = "the city was never revealed"), false;
    figures.json["level_load_steps"] = load * kStepsPerSecond;
    if (!fight->Arm()) return (error = "the hero found no gun to fight with"), false;
    if (!fight->WaitForEnemies(fight->Cap(), lengths.fillLimitSeconds))
        return (error = "the waves never reached their cap"), false;
    MeasureFight(*fight, lengths, figures);
    fight->HoldFire();
    const double tenfold = TenfoldCost(*fight, lengths);
    if (tenfold < 0) return (error = "the waves never came to 15 and 150 enemies"), false;
    figures.json["tenfold_enemies_cost"] = tenfold;
    figures.json["peak_mib"] = PeakResidentMiB();
    return true;
}

}  // namespace Wavebreak::Bench
