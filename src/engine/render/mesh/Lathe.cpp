/*
 * Spins a profile of (radius, height) points round the y axis to make solids. Sphere, Cone and
 * Capsule only build a profile, listed from bottom to top, and leave the rest to Lathe; Cylinder
 * goes through Cone. Lathe cleans the profile, writes one quad per profile step and segment, and
 * closes open ends with discs if asked. That upward order matters, because it decides which side
 * counts as the outside.
 */
#include <algorithm>
#include <cmath>

#include "engine/math/Math.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/mesh/FlatWriter.h"

namespace Engine::MeshBuilder {

namespace {

constexpr float kSamePoint = 1e-6f;

// Angle 0 points along +x and a quarter turn along +z.
Vec3 Around(float radius, float height, float angle) {
    return {radius * std::cos(angle), height, radius * std::sin(angle)};
}

// Maps the disc into the unit square with its centre at 0.5. For radius 2, a point at x = 2, z = 0
// gets (1, 0.5).
Vec2 DiscUv(Vec3 p, float radius) {
    return radius > 0 ? Vec2{0.5f + p.x / (2 * radius), 0.5f + p.z / (2 * radius)} : Vec2{0.5f};
}

// A fan of triangles round the centre, with the same angles as the walls so that the rims meet.
void Cap(FlatWriter& out, Vec2 edge, int segments, bool top) {
    const Vec3 centre{0, edge.y, 0};
    const Vec3 outward = top ? kUp : -kUp;
    for (int j = 0; j < segments; ++j) {
        const float a0 = 2 * kPi * j / segments, a1 = 2 * kPi * (j + 1) / segments;
        const Vec3 p0 = Around(edge.x, edge.y, a0), p1 = Around(edge.x, edge.y, a1);
        out.Triangle(centre, p0, p1, Vec2{0.5f}, DiscUv(p0, edge.x), DiscUv(p1, edge.x), outward);
    }
}

/// The profile with repeated points dropped and radii kept from going below zero.
std::vector<Vec2> Cleaned(const std::vector<Vec2>& profile) {
    std::vector<Vec2> points;
    for (Vec2 p : profile) {
        // Clamped before the comparison, so neighbours that differ only in negative radius merge
        // into one point. Only consecutive repeats are dropped.
        p.x = std::max(p.x, 0.0f);
        if (points.empty() || Distance(points.back(), p) > kSamePoint) points.push_back(p);
    }
    return points;
}

}  // namespace

MeshData Lathe(const std::vector<Vec2>& rawProfile, int segments, const Style& style, bool caps) {
    const std::vector<Vec2> profile = Cleaned(rawProfile);
    // Fewer than three segments would enclose no volume.
    segments = std::max(segments, 3);
    FlatWriter out(style);
    if (profile.size() < 2) return out.Finish();
    std::vector<float> along{0};
    for (size_t k = 1; k < profile.size(); ++k) along.push_back(along.back() + Distance(profile[k - 1], profile[k]));
    // The floor guards the division for v below.
    const float total = std::max(along.back(), kSamePoint);

    for (size_t k = 0; k + 1 < profile.size(); ++k) {
        // A step from (1,0) to (1,2) has the side (2,0), straight away from the axis; one from
        // (0,0) to (1,0) has (0,-1), straight down.
        const Vec2 p0 = profile[k], p1 = profile[k + 1];
        // The outside lies to the right of the profile as it climbs.
        const Vec2 side{p1.y - p0.y, -(p1.x - p0.x)};
        const float v0 = along[k] / total, v1 = along[k + 1] / total;
        for (int j = 0; j < segments; ++j) {
            const float a0 = 2 * kPi * j / segments, a1 = 2 * kPi * (j + 1) / segments;
            // The last segment ends at u = 1, not 0, so a texture wraps round without running
            // backwards.
            const float u0 = static_cast<float>(j) / segments, u1 = static_cast<float>(j + 1) / segments;
            const float mid = 0.5f * (a0 + a1);
            // Taken at the middle of the segment, where the flat face points. Its length does not
            // matter, as FlatWriter uses only the sign of a dot product.
            const Vec3 outward = Vec3{std::cos(mid), 0, std::sin(mid)} * side.x + kUp * side.y;
            // Where one end of the step lies on the axis, two corners coincide and the quad
            // becomes a single triangle.
            out.Quad(Around(p0.x, p0.y, a0), Around(p0.x, p0.y, a1), Around(p1.x, p1.y, a1), Around(p1.x, p1.y, a0),
                     {u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}, outward);
        }
    }
    // An end on the axis is closed already. The first point is taken as the bottom and the last as
    // the top.
    if (caps && profile.front().x > kSamePoint) Cap(out, profile.front(), segments, false);
    if (caps && profile.back().x > kSamePoint) Cap(out, profile.back(), segments, true);
    return out.Finish();
}

MeshData Sphere(float radius, int segments, int rings, const Style& style) {
    // Two rings is the least that gives any width: the points are the south pole, the equator and
    // the north pole.
    rings = std::max(rings, 2);
    std::vector<Vec2> profile;
    for (int i = 0; i <= rings; ++i) {
        const float theta = kPi * i / rings;
        // Rounding can make the sine at the last point slightly negative; Cleaned brings it back
        // to 0.
        profile.push_back({radius * std::sin(theta), -radius * std::cos(theta)});
    }
    return Lathe(profile, segments, style, false);
}

MeshData Cylinder(float radius, float height, int segments, const Style& style) {
    return Cone(radius, height, segments, style, radius);
}

MeshData Cone(float radius, float height, int segments, const Style& style, float topRadius) {
    // Centred on the origin. With a topRadius of 0 the top ends in a point and gets no cap.
    return Lathe({{radius, -height * 0.5f}, {topRadius, height * 0.5f}}, segments, style, true);
}

MeshData Capsule(float radius, float height, int segments, int rings, const Style& style) {
    rings = std::max(rings, 1);
    // Half the straight part, as `height` includes both round ends: a height of 2 and a radius of
    // 0.5 leave 0.5. When the height is less than twice the radius this is 0 and the result is a
    // full sphere, taller than asked.
    const float half = std::max(height * 0.5f - radius, 0.0f);
    std::vector<Vec2> profile;
    for (int i = 0; i <= rings; ++i) {
        const float theta = 0.5f * kPi * i / rings;
        profile.push_back({radius * std::sin(theta), -half - radius * std::cos(theta)});
    }
    // The step from the lower half's last point to this half's first forms the straight wall.
    // Without a straight part the two points coincide and Cleaned drops one.
    for (int i = 0; i <= rings; ++i) {
        const float theta = 0.5f * kPi * i / rings;
        profile.push_back({radius * std::cos(theta), half + radius * std::sin(theta)});
    }
    return Lathe(profile, segments, style, false);
}

}  // namespace Engine::MeshBuilder
