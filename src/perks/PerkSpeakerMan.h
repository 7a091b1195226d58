#pragma once

#include "engine/scene/Scene.h"
#include "perks/Perk.h"

namespace Wavebreak {

/// Sound pulses for 5 s: at each one the perk's solid sphere is on for 0.4 s and off for 0.1 s, so the physics
/// pushes the enemies' bodies out of it. It handles no contact of its own.
class PerkSpeakerMan : public PerkOf<PerkSpeakerMan> {
public:
    static constexpr std::string_view kName = "PerkSpeakerMan";
    /// The wave effect shown while the pulses last.
    Template waveTemplate;

    PerkSpeakerMan() : PerkOf(30, PerkButton::First) {}

private:
    Routine StartPerk() override;
    Routine StartSound();
};

}  // namespace Wavebreak
