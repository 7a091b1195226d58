/*
 * Measures how near a ray's segment comes to a capsule's core segment, to decide whether the
 * costly shape test can be skipped. PassesWideOfCapsules supplies the object's shape and world
 * pose, WideOfShape handles a lone capsule or walks a compound's children, and WideOfCapsule
 * compares the gap with the padded radius. A missing shape or another kind of shape gives false,
 * which leaves the object to its full test.
 */
#include "engine/physics/internal/CapsuleGap.h"

#include <algorithm>
#include <cmath>

namespace Engine::Detail {
namespace {

/// Far more than the shape tests' own tolerance, so that a ray passed over could never have met the capsule.
constexpr double kClearance = 0.05;
constexpr double kParallel = 1e-12;

struct Segment {
    btVector3 a, b;
};

double Dot(const btVector3& u, const btVector3& v) {
    return static_cast<double>(u.x()) * v.x() + static_cast<double>(u.y()) * v.y() + static_cast<double>(u.z()) * v.z();
}

/// The squared distance between two segments, from the closest points of their lines clamped to both.
double SquaredGap(const Segment& p, const Segment& q) {
    const btVector3 d1 = p.b - p.a, d2 = q.b - q.a, r = p.a - q.a;
    const double a = Dot(d1, d1), e = Dot(d2, d2), f = Dot(d2, r), c = Dot(d1, r), b = Dot(d1, d2);
    const double denominator = a * e - b * b;
    // Parallel lines have no single closest pair, so s starts at 0 and t is solved for that point.
    double s = denominator > kParallel ? std::clamp((b * f - c * e) / denominator, 0.0, 1.0) : 0.0;
    double t = e > kParallel ? (b * s + f) / e : 0.0;
    // Clamping t moves the point on q, so the s found for the old point no longer fits and is
    // solved again.
    if (t < 0 || t > 1) {
        t = std::clamp(t, 0.0, 1.0);
        s = a > kParallel ? std::clamp((b * t - c) / a, 0.0, 1.0) : 0.0;
    }
    double gap = 0;
    for (int i = 0; i < 3; ++i) {
        const double between = (p.a[i] + d1[i] * s) - (q.a[i] + d2[i] * t);
        gap += between * between;
    }
    return gap;
}

bool WideOfCapsule(const btCapsuleShape& capsule, const btTransform& pose, const Segment& ray) {
    btVector3 half(0, 0, 0);
    half[capsule.getUpAxis()] = capsule.getHalfHeight();
    const Segment core{pose * -half, pose * half};
    const double reach = capsule.getRadius() + kClearance;
    // Squares are compared to spare a root. With radius 0.5 the reach is 0.55, squared 0.3025: a
    // gap of 0.6 (0.36) is wide, while 0.52 (0.2704) still goes to the full test.
    return SquaredGap(ray, core) > reach * reach;
}

bool WideOfShape(const btCollisionShape& shape, const btTransform& pose, const Segment& ray) {
    if (shape.getShapeType() == CAPSULE_SHAPE_PROXYTYPE)
        return WideOfCapsule(static_cast<const btCapsuleShape&>(shape), pose, ray);
    if (shape.getShapeType() != COMPOUND_SHAPE_PROXYTYPE) return false;
    const auto& compound = static_cast<const btCompoundShape&>(shape);
    // Without the count check an empty compound would fall through the loop and count as wide.
    if (compound.getLocalScaling() != btVector3(1, 1, 1) || compound.getNumChildShapes() == 0) return false;
    for (int i = 0; i < compound.getNumChildShapes(); ++i) {
        const btCollisionShape* child = compound.getChildShape(i);
        if (child->getShapeType() != CAPSULE_SHAPE_PROXYTYPE ||
            !WideOfCapsule(*static_cast<const btCapsuleShape*>(child), pose * compound.getChildTransform(i), ray))
            return false;
    }
    return true;
}

}  // namespace

bool PassesWideOfCapsules(const btCollisionObject& object, const btVector3& from, const btVector3& to) {
    const btCollisionShape* shape = object.getCollisionShape();
    return shape && WideOfShape(*shape, object.getWorldTransform(), {from, to});
}

}  // namespace Engine::Detail
