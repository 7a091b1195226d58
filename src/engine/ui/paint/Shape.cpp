/*
 * Builds flat figures as functions from a point to a signed distance. The factories wrap a
 * formula, and the operators and transforms wrap the functions of their operands, so a composed
 * figure is a tree of closures. No distance is computed until `Distance` is called, which then
 * runs down that tree. The closures share ownership of the functions below them, so a result may
 * outlive the shapes it was made from.
 */
#include "engine/ui/paint/Shape.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

float SegmentDistance(Vec2 point, Vec2 a, Vec2 b) {
    const Vec2 along = b - a;
    const float lengthSquared = Dot(along, along);
    // The clamp keeps the nearest point between the ends. A segment of no length would divide by
    // zero, so it counts as the point `a`.
    const float t = lengthSquared > 0 ? Clamp01(Dot(point - a, along) / lengthSquared) : 0;
    return Engine::Distance(point, a + along * t);
}

Vec2 Rotate(Vec2 point, float degrees) {
    const float radians = degrees * kDegToRad;
    const float c = std::cos(radians), s = std::sin(radians);
    return {point.x * c - point.y * s, point.x * s + point.y * c};
}

/// Degrees counter-clockwise from +x, in [0, 360).
float AngleOf(Vec2 direction) {
    float degrees = std::atan2(direction.y, direction.x) * kRadToDeg;
    return degrees < 0 ? degrees + 360 : degrees;
}

}  // namespace

Shape Shape::Circle(Vec2 centre, float radius) {
    return Shape([=](Vec2 p) { return Engine::Distance(p, centre) - radius; });
}

Shape Shape::Box(Vec2 centre, Vec2 size, float cornerRadius) {
    const Vec2 half = size * 0.5f;
    // A corner cannot be rounder than half the shorter side: a 100 by 20 box asked for radius 50
    // gets 10.
    const float radius = std::min({cornerRadius, half.x, half.y});
    return Shape([=](Vec2 p) {
        // Symmetry folds the point into one quadrant. The length measures outside the box, the
        // `min` term inside. For a sharp 20 by 10 box at the origin, (13, 9) gives q = (3, 4) and
        // distance 5; the centre gives q = (-10, -5) and -5.
        const Vec2 q = glm::abs(p - centre) - half + Vec2{radius, radius};
        return Length(glm::max(q, Vec2{0, 0})) + std::min(std::max(q.x, q.y), 0.0f) - radius;
    });
}

Shape Shape::Polygon(std::vector<Vec2> corners) {
    return Shape([corners = std::move(corners)](Vec2 p) {
        if (corners.size() < 3) return kInfinity;
        float nearest = kInfinity;
        // Flips at each crossed edge. An edge counts when its ends lie on different sides of the
        // point's height, so a level edge never reaches the division.
        bool inside = false;
        for (size_t i = 0, j = corners.size() - 1; i < corners.size(); j = i++) {
            const Vec2 a = corners[i], b = corners[j];
            nearest = std::min(nearest, SegmentDistance(p, a, b));
            // Even-odd crossing of a ray toward +x.
            if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
        }
        return inside ? -nearest : nearest;
    });
}

Shape Shape::Line(std::vector<Vec2> points, float width) {
    return Shape([points = std::move(points), half = width / 2](Vec2 p) {
        if (points.empty()) return kInfinity;
        // Starting from the first point makes a single point a round dot.
        float nearest = Engine::Distance(p, points.front());
        for (size_t i = 1; i < points.size(); ++i)
            nearest = std::min(nearest, SegmentDistance(p, points[i - 1], points[i]));
        return nearest - half;
    });
}

Shape Shape::Arc(Vec2 centre, float radius, float fromDegrees, float toDegrees, float width) {
    const float span = std::clamp(toDegrees - fromDegrees, -360.0f, 360.0f);
    // A backward arc is swept forward from its other end: 90 to 0 becomes start 0, sweep 90.
    const float start = span >= 0 ? fromDegrees : fromDegrees + span;
    const float sweep = std::abs(span);
    const Vec2 a = centre + Rotate({radius, 0}, start);
    const Vec2 b = centre + Rotate({radius, 0}, start + sweep);
    return Shape([=](Vec2 p) {
        // Measured from the start, so arcs across +x work: from 350 to 370, a point at 5 degrees
        // lies 15 into a sweep of 20.
        const float angle = Repeat(AngleOf(p - centre) - start, 360);
        if (angle <= sweep) return std::abs(Engine::Distance(p, centre) - radius) - width / 2;
        return std::min(Engine::Distance(p, a), Engine::Distance(p, b)) - width / 2;
    });
}

Shape Shape::Star(Vec2 centre, int points, float outerRadius, float innerRadius) {
    std::vector<Vec2> corners;
    const int count = std::max(points, 2) * 2;
    for (int i = 0; i < count; ++i) {
        const float radius = i % 2 == 0 ? outerRadius : innerRadius;
        corners.push_back(centre + Rotate({0, radius}, 360.0f * static_cast<float>(i) / static_cast<float>(count)));
    }
    return Polygon(std::move(corners));
}

Shape Shape::operator+(const Shape& other) const {
    return Shape([a = distance, b = other.distance](Vec2 p) { return std::min((*a)(p), (*b)(p)); });
}

Shape Shape::operator-(const Shape& other) const {
    return Shape([a = distance, b = other.distance](Vec2 p) { return std::max((*a)(p), -(*b)(p)); });
}

Shape Shape::operator&(const Shape& other) const {
    // Past a corner where the two edges meet, the larger distance is less than the true one, so
    // `Grown` leaves that corner pointed.
    return Shape([a = distance, b = other.distance](Vec2 p) { return std::max((*a)(p), (*b)(p)); });
}

Shape Shape::Grown(float amount) const {
    return Shape([a = distance, amount](Vec2 p) { return (*a)(p)-amount; });
}

Shape Shape::Outline(float width) const {
    return Shape([a = distance, half = width / 2](Vec2 p) { return std::abs((*a)(p)) - half; });
}

Shape Shape::Moved(Vec2 offset) const {
    return Shape([a = distance, offset](Vec2 p) { return (*a)(p - offset); });
}

Shape Shape::Turned(float degrees) const {
    return Shape([a = distance, degrees](Vec2 p) { return (*a)(Rotate(p, -degrees)); });
}

Shape Shape::Scaled(float factor) const {
    if (factor == 0) return Shape([](Vec2) { return kInfinity; });
    // The division shrinks distances too, so they are multiplied back. A circle of radius 10
    // scaled by 2, asked at (30, 0), gives (15 - 10) * 2 = 10.
    return Shape([a = distance, factor](Vec2 p) { return (*a)(p / factor) * std::abs(factor); });
}

Shape Shape::WithMirrorImage() const {
    return Shape([a = distance](Vec2 p) { return std::min((*a)(p), (*a)({-p.x, p.y})); });
}

Shape Shape::RepeatedAround(int copies) const {
    const int count = std::max(copies, 1);
    return Shape([a = distance, count](Vec2 p) {
        float nearest = kInfinity;
        for (int i = 0; i < count; ++i)
            nearest = std::min(nearest, (*a)(Rotate(p, -360.0f * static_cast<float>(i) / static_cast<float>(count))));
        return nearest;
    });
}

}  // namespace Engine
