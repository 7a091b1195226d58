#pragma once

#include <vector>

namespace Wavebreak {

/// The places `step` apart from `from` toward `to`: those below it, or at it too with `inclusive`. Each is
/// `from + i * step`, so a layout's count of places cannot drift with rounding as a running sum would. A step of
/// zero or less gives none.
inline std::vector<float> Places(float from, float to, float step, bool inclusive = false) {
    std::vector<float> places;
    if (step <= 0) return places;
    for (int i = 0;; ++i) {
        const float at = from + static_cast<float>(i) * step;
        if (inclusive ? at > to : at >= to) break;
        places.push_back(at);
    }
    return places;
}

}  // namespace Wavebreak
