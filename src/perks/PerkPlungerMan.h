#pragma once

#include "perks/Perk.h"

namespace Wavebreak {

/// The plunger effect (child 0) and a trigger sphere for 4 s; every enemy entering takes 4 s of damage ticks of
/// 25 scaled by the player's damage upgrade.
class PerkPlungerMan : public PerkOf<PerkPlungerMan> {
public:
    static constexpr std::string_view kName = "PerkPlungerMan";
    PerkPlungerMan() : PerkOf(45, PerkButton::First) {}

    /// The tick damage at a damage upgrade level: 25 times its factor, rounded half to even.
    static int TickDamage(int damageLevel);

private:
    Routine StartPerk() override;
    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace Wavebreak
