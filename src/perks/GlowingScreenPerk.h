#pragma once

#include <optional>

#include "perks/Perk.h"
#include "perks/ScreenMaterial.h"

namespace Wavebreak {

/// The arguments of the stun a perk puts on an enemy, in `Enemy::StartStan`'s order; the budget is unlimited.
struct StunArgs {
    bool isForever;
    bool withDamage;
    int deathTime;
    int stunTime;
};

/// What the three glowing-screen perks share: for 5 s the light and overlay fade in, the screen material loses its
/// picture (tinted by `glow` when set) and a trigger sphere round the hero stuns every enemy that enters it.
class GlowingScreenPerk : public Perk {
public:
    ScreenMaterial screen;

protected:
    GlowingScreenPerk(std::optional<Color> glow, StunArgs stun)
        : Perk(kCooldown, PerkButton::First), glow(glow), stun(stun) {}

    void OnStart() override;
    void OnDisable() override;
    void OnTriggerEnter(Collider& other) override;
    Routine StartPerk() override;

private:
    static constexpr float kCooldown = 30;

    std::optional<Color> glow;
    StunArgs stun;
};

}  // namespace Wavebreak
