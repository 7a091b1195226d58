#pragma once

#include "perks/Perk.h"

namespace Engine {
class CharacterController;
}

namespace Wavebreak {

/// A jump with a long lift: the kit character jumps (when it may) and the hero's capsule rises along a sine over
/// `jumpDuration`, `jumpHeight` times the frame time at its fastest. The perk runs for one frame, so the cooldown
/// starts while the hero still rises. The Space key fires it in any state.
class PerkFlight : public PerkOf<PerkFlight> {
public:
    static constexpr std::string_view kName = "PerkFlight";
    float jumpDuration = 3;
    float jumpHeight = 2;
    Ref<Object> _vfx;
    /// The flight loop.
    SoundClip _sfx;
    bool isJumping = false;
    float jumpTime = 0;
    Ref<Engine::CharacterController> characterController;

    PerkFlight() : PerkOf(30, PerkButton::Second) {}

private:
    Routine StartPerk() override;
    void OnStart() override;
    void OnUpdate() override;
    void Lift();
};

}  // namespace Wavebreak
