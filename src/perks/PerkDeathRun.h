#pragma once

#include "perks/Perk.h"

namespace Wavebreak {

/// The hero runs faster by `_runSpeedMultiply` for `_runTime` seconds, and every enemy in its trigger sphere
/// meanwhile dies with a paying death. Child 2 of its object is the effect.
class PerkDeathRun : public PerkOf<PerkDeathRun> {
public:
    static constexpr std::string_view kName = "PerkDeathRun";
    float _runTime = 10;
    float _runSpeedMultiply = 1.5f;
    Ref<Object> vfx;

    PerkDeathRun() : PerkOf(30, PerkButton::Third) {}

private:
    Routine StartPerk() override;
    void TakeParts() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
};

}  // namespace Wavebreak
