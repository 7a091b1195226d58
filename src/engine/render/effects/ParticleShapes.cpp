/*
 * Draws a random start point and leaving direction for each emitter shape. `SampleShape` has the
 * function for the shape's type produce both in the shape's own axes, then optionally replaces the
 * direction, turns both, and shifts the position. The sphere and circle draws retry until a point
 * fits, so the number of values taken from the generator varies, and adding or removing a draw
 * changes everything drawn after it.
 */
#include "engine/render/effects/ParticleShapes.h"

#include <cmath>

#include "engine/math/Math.h"

namespace Engine {

namespace ParticleRandom {

float Range(RandomSource& random, float min, float max) {
    return min + (max - min) * random.Value01();
}

// Points are drawn in the enclosing cube and those outside the sphere thrown away, which keeps the
// density even. About half are accepted, so it takes two tries on average.
Vec3 InsideUnitSphere(RandomSource& random) {
    while (true) {
        Vec3 point{Range(random, -1, 1), Range(random, -1, 1), Range(random, -1, 1)};
        if (SqrLength(point) <= 1) return point;
    }
}

Vec3 OnUnitSphere(RandomSource& random) {
    constexpr float kShortest = 1e-4f;
    while (true) {
        Vec3 point = InsideUnitSphere(random);
        float length = Length(point);
        // Points very near the centre are redrawn, since dividing by a length close to zero gives
        // no reliable direction.
        if (length > kShortest) return point / length;
    }
}

Vec2 InsideUnitCircle(RandomSource& random) {
    while (true) {
        Vec2 point{Range(random, -1, 1), Range(random, -1, 1)};
        if (SqrLength(point) <= 1) return point;
    }
}

}  // namespace ParticleRandom

namespace {

using namespace ParticleRandom;

Vec3 Outward(Vec3 position, RandomSource& random) {
    return IsUnset(position) ? OnUnitSphere(random) : Normalized(position);
}

ShapeSample SampleSphere(const ParticleShape& shape, RandomSource& random, bool hemisphere) {
    Vec3 point = shape.fromSurface ? OnUnitSphere(random) : InsideUnitSphere(random);
    // Mirroring the lower half upward keeps the spread even without another draw.
    if (hemisphere) point.z = std::fabs(point.z);
    Vec3 direction = Outward(point, random);
    // A point at the centre gets a random direction from `Outward`, which may point down, so the
    // direction is folded as well.
    if (hemisphere) direction.z = std::fabs(direction.z);
    return {point * shape.radius, direction};
}

/// The cone's base is a disc of `radius` in the xy plane; a particle leaves tilted away from the axis by the
/// opening angle in proportion to how far out on the disc it starts.
ShapeSample SampleCone(const ParticleShape& shape, RandomSource& random) {
    Vec2 disc = InsideUnitCircle(random);
    float reach = Length(disc);
    // With an angle of 25, a particle starting halfway out tilts by 12.5 degrees and one at the
    // rim by the full 25.
    float tilt = shape.angle * kDegToRad * reach;
    Vec2 out = reach > 0 ? disc / reach : Vec2{0, 0};
    Vec3 direction{out.x * std::sin(tilt), out.y * std::sin(tilt), std::cos(tilt)};
    return {Vec3{disc.x, disc.y, 0} * shape.radius, direction};
}

ShapeSample SampleBox(const ParticleShape& shape, RandomSource& random) {
    Vec3 point{Range(random, -0.5f, 0.5f), Range(random, -0.5f, 0.5f), Range(random, -0.5f, 0.5f)};
    return {point * shape.boxSize, kForward};
}

ShapeSample SampleCircle(const ParticleShape& shape, RandomSource& random) {
    float turn = Range(random, 0, shape.arc) * kDegToRad;
    // The area within a reach grows with its square, so the root evens out the density: a draw of
    // 0.25 gives reach 0.5, and the inner half of the radius gets a quarter of the particles.
    float reach = shape.fromSurface ? 1 : std::sqrt(random.Value01());
    Vec3 direction{std::cos(turn), std::sin(turn), 0};
    return {direction * (reach * shape.radius), direction};
}

ShapeSample SampleEdge(const ParticleShape& shape, RandomSource& random) {
    return {Vec3{Range(random, -shape.radius, shape.radius), 0, 0}, kForward};
}

ShapeSample SampleType(const ParticleShape& shape, RandomSource& random) {
    switch (shape.type) {
        case ParticleShape::Type::Sphere: return SampleSphere(shape, random, false);
        case ParticleShape::Type::Hemisphere: return SampleSphere(shape, random, true);
        case ParticleShape::Type::Cone: return SampleCone(shape, random);
        case ParticleShape::Type::Box: return SampleBox(shape, random);
        case ParticleShape::Type::Circle: return SampleCircle(shape, random);
        case ParticleShape::Type::Edge: return SampleEdge(shape, random);
    }
    return {};
}

}  // namespace

ShapeSample SampleShape(const ParticleShape& shape, RandomSource& random) {
    if (!shape.enabled) return {};
    ShapeSample sample = SampleType(shape, random);
    if (shape.randomDirection) sample.direction = OnUnitSphere(random);
    if (!IsUnset(shape.rotation)) {
        Quat turn = Euler(shape.rotation);
        sample.position = turn * sample.position;
        sample.direction = turn * sample.direction;
    }
    // Added after the turn, so the rotation spins the shape about its own origin and does not
    // swing the offset around.
    sample.position += shape.position;
    return sample;
}

}  // namespace Engine
