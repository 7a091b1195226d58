#pragma once

#include "engine/render/effects/MinMax.h"
#include "engine/render/effects/ParticleModules.h"

namespace Engine {

class Object;
class ParticleSystem;

/// A one-off burst: `count` particles thrown out at once from a small sphere or hemisphere, left in the world where
/// they flew and shrinking as they age. Hits, deaths, sparks and blasts share this shape and differ in their numbers.
struct OneShotBurst {
    int count = 0;
    MinMax lifetime;
    MinMax speed;
    MinMax size;
    MinMaxColor color;
    /// Multiplies gravity: positive falls, negative rises.
    float gravity = 0;
    ParticleShape::Type shape = ParticleShape::Type::Sphere;
    float radius = 0;
    /// Fades the particles out over their lives as well as shrinking them.
    bool fades = false;
    /// Off for a burst that its owner plays when something happens rather than when it is switched on.
    bool playOnAwake = true;

    /// Adds the burst's particle system to `object`.
    ParticleSystem& AddTo(Object& object) const;
};

}  // namespace Engine
