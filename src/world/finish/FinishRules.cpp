// The finish's plain figures: rounding money for the log, the match time text and the run's experience.
#include <cmath>

#include <fmt/format.h>

#include "engine/math/Math.h"
#include "world/Finish.h"

namespace Wavebreak {
namespace {

constexpr int kSecondsPerMinute = 60;
constexpr int kSecondsStep = 10;

}  // namespace

int Finish::RoundToQ(float d, int q) {
    const int whole = static_cast<int>(d);
    const int remainder = whole % q;
    const int down = whole - remainder;
    return remainder > q / 2 ? down + q : down;
}

std::string Finish::MatchTimeText(double seconds) {
    const auto total = static_cast<int64_t>(seconds);
    const int64_t minutes = total / kSecondsPerMinute;
    const int64_t rest = total % kSecondsPerMinute;
    return fmt::format("{:02}:{:02}", minutes, rest - rest % kSecondsStep);
}

int Finish::RunExperience(int64_t allDamage, float difficulty) {
    // Only whole lots of damage earn experience, so the division truncates on purpose.
    return RoundToInt(static_cast<float>(allDamage / kDamagePerExp) * difficulty);  // NOLINT(bugprone-integer-division)
}

}  // namespace Wavebreak
