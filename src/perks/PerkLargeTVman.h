#pragma once

#include "perks/GlowingScreenPerk.h"

namespace Wavebreak {

/// The hero's screen lights up for 5 s: the screen's picture goes off; enemies entering the sphere are frozen for good.
class PerkLargeTVman : public PerkOf<PerkLargeTVman, GlowingScreenPerk> {
public:
    static constexpr std::string_view kName = "PerkLargeTVman";
    PerkLargeTVman() : PerkOf(std::nullopt, StunArgs{true, false, 10, 8}) {}
};

}  // namespace Wavebreak
