#pragma once

#include "perks/GlowingScreenPerk.h"

namespace Wavebreak {

/// The hero's screen lights up for 5 s: yellow glow; enemies entering the sphere are frozen for good and burnt at a
/// tenth of their health a tick.
class PerkTVwoman : public PerkOf<PerkTVwoman, GlowingScreenPerk> {
public:
    static constexpr std::string_view kName = "PerkTVwoman";
    PerkTVwoman() : PerkOf(Color{1, 0.92156863f, 0.015686275f, 1}, StunArgs{true, true, 10, 8}) {}
};

}  // namespace Wavebreak
