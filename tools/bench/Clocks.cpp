/*
 * Reads the process's clocks and peak memory from Linux, and picks quantiles from collected
 * samples. The clocks have no meaningful zero for a caller, so take the difference of two readings
 * of the same one.
 */
#include "bench/Clocks.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <fstream>
#include <string>

namespace Wavebreak::Bench {
namespace {

constexpr double kNanoseconds = 1e9;
constexpr double kKibPerMib = 1024;

double Seconds(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / kNanoseconds;
}

}  // namespace

double ThreadCpuSeconds() {
    return Seconds(CLOCK_THREAD_CPUTIME_ID);
}

double ProcessCpuSeconds() {
    return Seconds(CLOCK_PROCESS_CPUTIME_ID);
}

double WallSeconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

double PeakResidentMiB() {
    // The kernel keeps the high-water mark of the resident set as "VmHWM:  <n> kB".
    std::ifstream status("/proc/self/status");
    std::string word;
    // Reads word by word, so the number is simply the next item after the label.
    while (status >> word)
        if (word == "VmHWM:") {
            double kib = 0;
            status >> kib;
            return kib / kKibPerMib;
        }
    return 0;
}

double Quantile(std::vector<double> samples, double share) {
    if (samples.empty()) return 0;
    const auto last = static_cast<double>(samples.size() - 1);
    // Four samples at share 0.5 give 0.5 * 3 = 1.5, rounded to rank 2, the third smallest; nothing
    // is interpolated.
    const auto rank = static_cast<std::size_t>(std::lround(std::clamp(share, 0.0, 1.0) * last));
    // Reorders the samples, which is why they are taken by value.
    std::nth_element(samples.begin(), samples.begin() + static_cast<std::ptrdiff_t>(rank), samples.end());
    return samples[rank];
}

}  // namespace Wavebreak::Bench
