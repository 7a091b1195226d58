#pragma once

#include <vector>

/// The benchmark's clocks and gauges, in seconds and mebibytes, and the order statistics over samples.
namespace Wavebreak::Bench {

/// CPU time of the calling thread.
double ThreadCpuSeconds();
/// CPU time of the whole process, every thread.
double ProcessCpuSeconds();
/// A monotonic wall clock.
double WallSeconds();
/// The most resident memory the process has had so far (the kernel's high-water mark); 0 when unknown.
double PeakResidentMiB();

/// The sample below which `share` (0 to 1) of the samples lie, by the nearest rank; 0 for no samples.
double Quantile(std::vector<double> samples, double share);
inline double Median(std::vector<double> samples) {
    return Quantile(std::move(samples), 0.5);
}

}  // namespace Wavebreak::Bench
