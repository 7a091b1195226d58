/*
 * Picks templates by redrawing at random until the usage rule agrees; the rule softens as a
 * scope's draws add up.
 */
#include "world/city/UsageDraw.h"

#include "engine/core/Random.h"

namespace Wavebreak {

bool AcceptsUse(int count, int draw, const UsageRule& rule) {
    if (count == 0 || draw >= rule.any) return true;
    // With `kLotUsage`, a template used once is refused at draw 125 and taken at 126.
    if (count == 1) return draw >= rule.once;
    if (count == 2) return draw >= rule.twice;
    if (count == 3) return draw >= rule.thrice;
    return false;
}

int DrawByUsage(const std::vector<int>& counts, int& draws, const UsageRule& rule,
                const std::function<bool(int)>& allowed) {
    const int size = static_cast<int>(counts.size());
    while (true) {
        const int index = Engine::Random::Range(0, size);
        // Counted before the check, so draws that `allowed` refuses soften the rule too.
        ++draws;
        if (allowed && !allowed(index)) continue;
        if (AcceptsUse(counts[static_cast<size_t>(index)], draws, rule)) return index;
    }
}

}  // namespace Wavebreak
