#pragma once

#include "platform/Namespace.h"

namespace Engine {
class Object;
}

namespace Wavebreak {

/// The two effects a gun of the levels shows when it fires by itself at its target: a short flash at the muzzle
/// ("GunParticles") and a streak that flies from the muzzle towards the target ("Bullet Tracer Particle"). Both
/// stand at the model's muzzle, emit nothing of themselves and give one particle per shot.
void AddShotEffects(Engine::Object& model);

}  // namespace Wavebreak
