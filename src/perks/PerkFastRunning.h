#pragma once

#include "perks/Perk.h"

namespace Wavebreak {

/// The hero runs faster by `_runSpeedMultiply` for `_runTime` seconds, with its effect object shown. Without a run
/// time the boost ends on the next frame.
class PerkFastRunning : public PerkOf<PerkFastRunning> {
public:
    static constexpr std::string_view kName = "PerkFastRunning";
    Ref<Object> _vfx;
    float _runTime = 0;
    float _runSpeedMultiply = 1.5f;

    PerkFastRunning() : PerkOf(30, PerkButton::Second) {}

private:
    Routine StartPerk() override;
};

}  // namespace Wavebreak
