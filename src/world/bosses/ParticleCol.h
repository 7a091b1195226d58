#pragma once

#include "engine/render/effects/ParticleSystem.h"
#include "engine/scene/Component.h"
#include "platform/Namespace.h"

namespace Wavebreak {

/// Turns the hits of a boss's particles into hits on the hero: sits beside the particle system (collision messages
/// on), and each message of that system about an object that is the hero, or lies below it, hurts the hero by
/// `damage` once. Hits on anything else, and other systems' particles, do nothing.
class ParticleCol : public Copyable<ParticleCol>, public Engine::ParticleCollisionHandler {
public:
    int damage = 0;

    void SetDamage(int value) { damage = value; }
    void OnParticleCollision(const Engine::ParticleCollision& collision) override;
};

}  // namespace Wavebreak
