#pragma once

#include "perks/Perk.h"

namespace Wavebreak {

/// For `_invisTime` seconds the main camera stops drawing the layer "Character" and the enemies ignore the hero.
class PerkInvisible : public PerkOf<PerkInvisible> {
public:
    static constexpr std::string_view kName = "PerkInvisible";
    Ref<Object> _vfx;
    float _invisTime = 0;

    PerkInvisible() : PerkOf(30, PerkButton::Second) {}

private:
    Routine StartPerk() override;
};

}  // namespace Wavebreak
