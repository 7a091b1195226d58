#pragma once

#include "perks/Perk.h"

namespace Wavebreak {

/// For 5 s the weapon in the hero's hands fires twice as fast with endless ammunition while the hero cannot be
/// hurt; child 0 of its object is the effect. Refused, changing nothing, when the hero holds no weapon.
class PerkCameraWoman : public PerkOf<PerkCameraWoman> {
public:
    static constexpr std::string_view kName = "PerkCameraWoman";
    PerkCameraWoman() : PerkOf(30, PerkButton::First) {}

private:
    Routine StartPerk() override;
};

}  // namespace Wavebreak
