#pragma once

#include "perks/Perk.h"

namespace Engine {
class CharacterController;
class ParticleSystem;
}  // namespace Engine

namespace Wavebreak {

/// Moves the hero to the waves' nearest spawn point; every enemy in its trigger sphere during the first second
/// there dies. Refused, changing nothing, when the spawner has no point. Child 1 of its object holds the particles.
class PerkTeleport : public PerkOf<PerkTeleport> {
public:
    static constexpr std::string_view kName = "PerkTeleport";
    Ref<Engine::CharacterController> characterController;
    Ref<Engine::ParticleSystem> teleportParticle;

    PerkTeleport() : PerkOf(20, PerkButton::Second) {}

private:
    Routine StartPerk() override;
    void TakeParts() override;
    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
};

}  // namespace Wavebreak
