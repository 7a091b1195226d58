/*
 * Supplies random numbers from a seeded generator and shapes them into ranges, points and
 * rotations. The free functions draw from the runtime's own generator while a runtime exists and
 * from a separate one otherwise. Each draw moves the shared state on, so the order and number of
 * calls decide the later results.
 */
#include "engine/core/Random.h"

#include <cmath>

#include "engine/math/Math.h"
#include "engine/scene/RuntimeState.h"

namespace Engine {

namespace {
uint64_t SplitMix(uint64_t& x) {
    uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}
// `k` must lie between 1 and 63, as shifting by 64 is undefined.
uint64_t RotateLeft(uint64_t x, int k) {
    return (x << k) | (x >> (64 - k));
}
constexpr int kMantissaBits = 24;
// Scales 24 bits, as many as a float holds exactly, to 0 up to but not including 1.
constexpr float kUnitStep = 1.0f / (1u << kMantissaBits);
// Divides by the largest 24-bit value instead, so that 1 itself can come up.
constexpr float kClosedUnitStep = 1.0f / ((1u << kMantissaBits) - 1);
}  // namespace

void RandomSource::Seed(uint64_t seed) {
    uint64_t x = seed;
    // Spreads one seed over the whole state. The four words always differ, so even seed 0 avoids
    // the all-zero state, in which the generator would stay at 0.
    for (auto& word : state) word = SplitMix(x);
}

uint64_t RandomSource::Next() {
    // xoshiro256**
    const uint64_t result = RotateLeft(state[1] * 5, 7) * 9;
    const uint64_t t = state[1] << 17;
    state[2] ^= state[0];
    state[3] ^= state[1];
    state[1] ^= state[2];
    state[0] ^= state[3];
    state[2] ^= t;
    state[3] = RotateLeft(state[3], 45);
    return result;
}

float RandomSource::Value01() {
    return static_cast<float>(Next() >> (64 - kMantissaBits)) * kUnitStep;
}

namespace Random {

RandomSource& Source() {
    if (Runtime::Exists()) return Runtime::Current().GetState().random;
    static RandomSource detached;
    return detached;
}

int Range(int min, int max) {
    if (min == max) return min;
    if (min > max) std::swap(min, max);
    // `max` is left out: Range(0, 10) gives 0 to 9, and an upper half of 0x80000000 picks 5. The
    // subtraction is done in 64 bits because the widest range does not fit an int.
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - min);
    // The upper 32 bits scaled into the span: no division, the same on every machine.
    const uint64_t pick = ((Source().Next() >> 32) * span) >> 32;
    return static_cast<int>(static_cast<int64_t>(min) + static_cast<int64_t>(pick));
}

float Range(float min, float max) {
    return min + (max - min) * Value();
}

float Value() {
    return static_cast<float>(Source().Next() >> (64 - kMantissaBits)) * kClosedUnitStep;
}

Vec3 InsideUnitSphere() {
    for (;;) {
        const Vec3 p{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        // Points of the cube outside the ball are drawn again, which keeps the spread even; about
        // 52 in 100 are kept, so the number of draws varies.
        if (SqrLength(p) <= 1) return p;
    }
}

Vec3 OnUnitSphere() {
    for (;;) {
        const Vec3 p = InsideUnitSphere();
        const float sqr = SqrLength(p);
        // Points very near the centre are drawn again, as dividing by a tiny length would be
        // inexact.
        if (sqr > 1e-4f) return p / std::sqrt(sqr);
    }
}

Vec2 InsideUnitCircle() {
    for (;;) {
        const Vec2 p{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (SqrLength(p) <= 1) return p;
    }
}

Quat Rotation() {
    // Uniform over all rotations: three uniform numbers mapped onto the unit 4-sphere.
    const float u1 = Value(), u2 = Value() * 2 * kPi, u3 = Value() * 2 * kPi;
    // The squares of `a` and `b` add up to 1, so the quaternion already has unit length but for
    // rounding.
    const float a = std::sqrt(1 - u1), b = std::sqrt(u1);
    return Normalized(Quat(a * std::cos(u2), a * std::sin(u2), b * std::sin(u3), b * std::cos(u3)));
}

}  // namespace Random
}  // namespace Engine
