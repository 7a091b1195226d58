#pragma once

#include <string_view>

#include "world/bosses/GuardedBoss.h"

namespace Wavebreak {

/// The giant with eye beams and two gun turrets. In each attack phase its attack clip raises `ShotFromEyes`, which
/// turns both beams on the hero and plays them, and `ShootFromTurrets`, which fires one aimed particle from each
/// gun. Every particle that meets the hero hurts it by the boss's damage, through the `ParticleCol` on each beam
/// and gun. Health base 1100, damage base 20, whatever the template holds.
class GiantGMan : public Copyable<GiantGMan, GuardedBoss> {
public:
    static constexpr int kHealthBase = 1100;
    static constexpr int kDamageBase = 20;
    static constexpr std::string_view kEyesEvent = "ShotFromEyes";
    static constexpr std::string_view kTurretsEvent = "ShootFromTurrets";
    /// Logged once at creation when a gun lacks its particles or their damage component.
    static constexpr std::string_view kMissingGunDamage = "Catch GMan";

    /// The eye beams, each with a `ParticleCol`.
    Ref<ParticleSystem> _leftParticle;
    Ref<ParticleSystem> _rightParticle;
    /// The gun turrets, each of which should carry a `ParticleCol`.
    Ref<ParticleSystem> _leftGunParticle;
    Ref<ParticleSystem> _rightGunParticle;

    GiantGMan() {
        movementSpeed = 6;
        attackDistance = 6;
    }

    // Animation events of the attack clip.
    void ShotFromEyes();
    void ShootFromTurrets();
    bool OnMessage(const Message& message) override;

protected:
    /// The common creation, then the boss's damage on the beams' and the guns' damage components.
    void OnCreate() override;
    Bases StatBases() const override { return {kHealthBase, kDamageBase}; }

private:
    void ArmGuns();
};

}  // namespace Wavebreak
