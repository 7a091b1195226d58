#pragma once

#include "engine/scene/Scene.h"
#include "perks/Perk.h"

namespace Wavebreak {

/// Three quick sound pulses; every enemy the perk's solid sphere touches meanwhile is left at 5 health, or killed
/// when it has 24 or less.
class PerkSpeakerWoman : public PerkOf<PerkSpeakerWoman> {
public:
    static constexpr std::string_view kName = "PerkSpeakerWoman";
    /// The wave effect, with a particle system on its root that sends one ring a pulse.
    Template waveTemplate;

    PerkSpeakerWoman() : PerkOf(30, PerkButton::First) {}

private:
    Routine StartPerk() override;
    void OnCollisionEnter(const Collision& collision) override;
};

}  // namespace Wavebreak
