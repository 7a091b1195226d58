#include "engine/render/effects/OneShotBurst.h"

#include "engine/render/effects/ParticleSystem.h"
#include "engine/scene/Object.h"

namespace Engine {

namespace {

/// Long enough for any step length to emit the burst, short enough that a replay can follow at once.
constexpr float kCycleSeconds = 0.2f;

}  // namespace

ParticleSystem& OneShotBurst::AddTo(Object& object) const {
    auto& burst = object.Add<ParticleSystem>();
    burst.main.looping = false;
    burst.main.playOnAwake = playOnAwake;
    burst.main.duration = kCycleSeconds;
    burst.main.startLifetime = lifetime;
    burst.main.startSpeed = speed;
    burst.main.startSize = size;
    burst.main.startColor = color;
    burst.main.gravityModifier = gravity;
    burst.main.simulationSpace = ParticleMain::Space::World;
    burst.emission.rateOverTime = 0;
    burst.emission.bursts = {{.time = 0, .count = static_cast<float>(count)}};
    burst.shape.type = shape;
    burst.shape.radius = radius;
    burst.sizeOverLifetime.enabled = true;
    burst.colorOverLifetime.enabled = fades;
    return burst;
}

}  // namespace Engine
