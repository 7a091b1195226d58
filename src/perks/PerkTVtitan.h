#pragma once

#include "perks/Perk.h"
#include "perks/ScreenMaterial.h"

namespace Wavebreak {

/// The hero's screen glows red and a light flares while every wave enemy is frozen for good and burnt at a fifth
/// of its health a tick; the waves pause for the 5 s.
class PerkTVtitan : public PerkOf<PerkTVtitan> {
public:
    static constexpr std::string_view kName = "PerkTVtitan";
    ScreenMaterial screen;

    PerkTVtitan() : PerkOf(25, PerkButton::First) {}

private:
    Routine StartPerk() override;
    void KillAllEnemies() const;
    void OnDisable() override;
};

}  // namespace Wavebreak
