#pragma once

#include "platform/Namespace.h"

namespace Engine {
class Object;
class ParticleSystem;
}  // namespace Engine

namespace Wavebreak {

/// The children that wave enemies and bosses share by place: the hit particles (child 0), the death particles
/// (child 1) and the reward text (child 2). All null when the body has fewer children.
struct EnemyParts {
    ParticleSystem* hitEffect = nullptr;
    ParticleSystem* deathEffect = nullptr;
    Object* moneyText = nullptr;
};

EnemyParts FindEnemyParts(Object& body);

}  // namespace Wavebreak
