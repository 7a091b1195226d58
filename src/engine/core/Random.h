#pragma once

#include <cstdint>

#include "engine/math/Vector.h"

namespace Engine {

/// A seeded generator whose sequence is the same on every machine. The runtime owns the game's one; the static
/// functions of `Random` draw from it.
class RandomSource {
public:
    explicit RandomSource(uint64_t seed = 1) { Seed(seed); }
    void Seed(uint64_t seed);
    uint64_t Next();
    /// [0, 1).
    float Value01();

private:
    uint64_t state[4];
};

namespace Random {

/// [min, max): the upper bound is excluded, and equal bounds give that bound. Reversed bounds draw from [max, min).
int Range(int min, int max);
/// [min, max], both included.
float Range(float min, float max);
/// [0, 1].
float Value();
Vec3 InsideUnitSphere();
Vec3 OnUnitSphere();
Vec2 InsideUnitCircle();
Quat Rotation();
/// The generator behind these functions.
RandomSource& Source();

}  // namespace Random
}  // namespace Engine
