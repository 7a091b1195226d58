#pragma once

#include "perks/Perk.h"

namespace Wavebreak {

/// A vignette while every wave enemy is frozen, lifted into the air and slammed down to its death; the waves pause
/// for 2.5 s. Child 0 of its object is the vignette.
class PerkTelekinesis : public PerkOf<PerkTelekinesis> {
public:
    static constexpr std::string_view kName = "PerkTelekinesis";
    Ref<Object> viniette;

    PerkTelekinesis() : PerkOf(40, PerkButton::First) {}

private:
    Routine StartPerk() override;
    void TakeParts() override;
    void ThrowUpAllEnemies() const;
};

}  // namespace Wavebreak
