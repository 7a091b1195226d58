#pragma once

#include <string_view>

#include "engine/scene/Scene.h"
#include "world/bosses/GuardedBoss.h"

namespace Wavebreak {

/// The boss that spits a glowing projectile from its eyes: in each attack phase its attack clip raises
/// `ShotFromEyes`, which launches one `GlimmoProjectileScript` shot at the hero carrying the boss's damage.
/// Health base 900, damage base 50, whatever the template holds.
class Skull : public Copyable<Skull, GuardedBoss> {
public:
    static constexpr int kHealthBase = 900;
    static constexpr int kDamageBase = 50;
    /// The push given to a shot over one physics step, newtons: its speed is this times the step over its mass.
    static constexpr float kLaunchForce = 2000;
    static constexpr std::string_view kShotEvent = "ShotFromEyes";

    /// The projectile: a rigid body and a `GlimmoProjectileScript`.
    Template _particleObj;
    /// Where shots leave, at the eyes: the transform of this object.
    Ref<Object> _spawnPoint;

    Skull() {
        movementSpeed = 6;
        attackDistance = 6;
    }

    /// Animation event of the attack clip.
    void ShotFromEyes();
    bool OnMessage(const Message& message) override;

protected:
    Bases StatBases() const override { return {kHealthBase, kDamageBase}; }
};

}  // namespace Wavebreak
