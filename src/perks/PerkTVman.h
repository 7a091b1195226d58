#pragma once

#include "perks/GlowingScreenPerk.h"

namespace Wavebreak {

/// The hero's screen lights up for 5 s: blue glow; enemies entering the sphere are stunned for 8 s.
class PerkTVman : public PerkOf<PerkTVman, GlowingScreenPerk> {
public:
    static constexpr std::string_view kName = "PerkTVman";
    PerkTVman() : PerkOf(Color{0, 0, 1, 1}, StunArgs{false, false, 10, 8}) {}
};

}  // namespace Wavebreak
