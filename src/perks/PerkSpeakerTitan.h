#pragma once

#include "engine/scene/Scene.h"
#include "perks/Perk.h"

namespace Wavebreak {

/// A sound wave: every wave enemy is stunned for 3 s with ticks of a tenth of its health for 3 s of tick time, and
/// those the perk's solid sphere touches while the wave lasts are frozen for good and burnt at half their health a
/// tick. The waves pause until 2 s after the wave.
class PerkSpeakerTitan : public PerkOf<PerkSpeakerTitan> {
public:
    static constexpr std::string_view kName = "PerkSpeakerTitan";
    /// The wave effect, with a particle system on its root.
    Template waveTemplate;

    PerkSpeakerTitan() : PerkOf(25, PerkButton::First) {}

private:
    Routine StartPerk() override;
    void StanAllEnemies() const;
    void OnCollisionEnter(const Collision& collision) override;
};

}  // namespace Wavebreak
