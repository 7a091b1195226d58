#pragma once

#include "engine/core/Random.h"
#include "engine/render/effects/ParticleModules.h"

namespace Engine {

/// Where one particle starts and the unit direction it leaves in, in the emitter's space (shape offset applied).
struct ShapeSample {
    Vec3 position{0, 0, 0};
    Vec3 direction{0, 0, 1};
};

/// Draws a start point from the shape. A disabled shape emits from the origin along +z.
ShapeSample SampleShape(const ParticleShape& shape, RandomSource& random);

/// Uniform draws from an explicit generator, so that each particle system keeps its own sequence.
namespace ParticleRandom {
float Range(RandomSource& random, float min, float max);
Vec3 InsideUnitSphere(RandomSource& random);
Vec3 OnUnitSphere(RandomSource& random);
Vec2 InsideUnitCircle(RandomSource& random);
}  // namespace ParticleRandom

}  // namespace Engine
