#pragma once

#include "perks/Perk.h"

namespace Wavebreak {

/// A flash of light and screen glow while every wave enemy is stunned for 3 s, worn down by a twentieth of its
/// health a tick until it dies, and slowed to half speed; the waves pause for the 5 s.
class PerkCameraTitan : public PerkOf<PerkCameraTitan> {
public:
    static constexpr std::string_view kName = "PerkCameraTitan";
    PerkCameraTitan() : PerkOf(25, PerkButton::First) {}

private:
    Routine StartPerk() override;
    void StunAllEnemies() const;
};

}  // namespace Wavebreak
