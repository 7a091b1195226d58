/*
 * Extrudes a flat outline along z into a closed solid, with optional bevels at both ends.
 * Extrusion turns the outline anticlockwise, stacks copies of it as rings, joins neighbouring
 * rings with quads and fills the first and last ring using Triangulate. FlatWriter receives the
 * triangles along with a rough outward direction and settles their winding and normals.
 * Triangulate also works by itself, on polygons of either winding.
 */
#include <algorithm>
#include <cmath>

#include "engine/render/MeshBuilder.h"
#include "engine/render/mesh/FlatWriter.h"

namespace Engine::MeshBuilder {

namespace {

/// How far a corner may move inward for a bevel, in bevels, so sharp corners do not shoot across the shape.
constexpr float kMaxMiter = 3;

// Shoelace formula, positive for anticlockwise polygons. The unit square (0,0), (1,0), (1,1),
// (0,1) adds 0 + 1 + 1 + 0 = 2, which gives an area of 1.
float SignedArea(const std::vector<Vec2>& polygon) {
    float area = 0;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const Vec2 a = polygon[i], b = polygon[(i + 1) % polygon.size()];
        area += a.x * b.y - b.x * a.y;
    }
    return area * 0.5f;
}

// Twice the signed area of the triangle: positive when a, b, c turn anticlockwise, 0 when they lie
// on a line.
float CrossZ(Vec2 a, Vec2 b, Vec2 c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

// Expects an anticlockwise triangle. Points on its edges count as inside, so a corner that merely
// touches an ear blocks it.
bool Inside(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    return CrossZ(a, b, p) >= 0 && CrossZ(b, c, p) >= 0 && CrossZ(c, a, p) >= 0;
}

/// Anticlockwise in the x-y plane: the outside of each edge lies to its right.
Vec2 OutwardNormal(Vec2 from, Vec2 to) {
    return Normalized(Vec2{to.y - from.y, -(to.x - from.x)});
}

// Moves each corner inward so that both edges beside it shift by `distance`. At the corner (0,0)
// of an anticlockwise unit square the normals are (-1,0) and (0,-1), `along` is 0.707, and a
// distance of 0.1 gives (0.1,0.1). The number and order of points stay the same, which lets the
// walls pair them by index.
std::vector<Vec2> Inset(const std::vector<Vec2>& outline, float distance) {
    std::vector<Vec2> inset(outline.size());
    const size_t n = outline.size();
    for (size_t i = 0; i < n; ++i) {
        const Vec2 prev = outline[(i + n - 1) % n], here = outline[i], next = outline[(i + 1) % n];
        const Vec2 n0 = OutwardNormal(prev, here), n1 = OutwardNormal(here, next);
        const Vec2 miter = Normalized(n0 + n1);
        // The sharper the corner, the smaller this cosine; the floor of 1/3 limits the move to
        // three times the distance.
        const float along = std::max(Dot(miter, n0), 1.0f / kMaxMiter);
        inset[i] = here - miter * (distance / along);
    }
    return inset;
}

struct Ring {
    std::vector<Vec2> points;
    float z;
};

}  // namespace

// Ear clipping: cuts off one convex corner at a time whose triangle holds no other remaining
// corner. A simple polygon with 5 corners gives 3 triangles, so 9 indices into `polygon`; fewer
// than 3 corners give none.
std::vector<uint32_t> Triangulate(const std::vector<Vec2>& polygon) {
    std::vector<uint32_t> result;
    if (polygon.size() < 3) return result;
    const bool anticlockwise = SignedArea(polygon) > 0;
    std::vector<uint32_t> open(polygon.size());
    // Lists the corners anticlockwise, as the tests below expect; four clockwise points are
    // visited as 3, 2, 1, 0.
    for (uint32_t i = 0; i < open.size(); ++i) open[i] = anticlockwise ? i : static_cast<uint32_t>(open.size() - 1 - i);
    size_t guard = open.size() * open.size();
    while (open.size() > 3 && guard-- > 0) {
        bool clipped = false;
        for (size_t i = 0; i < open.size(); ++i) {
            const uint32_t a = open[(i + open.size() - 1) % open.size()], b = open[i], c = open[(i + 1) % open.size()];
            if (CrossZ(polygon[a], polygon[b], polygon[c]) <= 0) continue;  // a reflex corner is no ear
            bool empty = true;
            for (uint32_t other : open)
                if (other != a && other != b && other != c &&
                    Inside(polygon[other], polygon[a], polygon[b], polygon[c]))
                    empty = false;
            if (!empty) continue;
            result.insert(result.end(), {a, b, c});
            open.erase(open.begin() + static_cast<std::ptrdiff_t>(i));
            clipped = true;
            break;
        }
        // With no ear left, as can happen when an outline crosses itself, the triangles found so
        // far are kept.
        if (!clipped) break;
    }
    if (open.size() == 3) result.insert(result.end(), {open[0], open[1], open[2]});
    // Gives the triangles back the winding of the polygon passed in.
    if (!anticlockwise)
        for (size_t i = 0; i + 2 < result.size(); i += 3) std::swap(result[i + 1], result[i + 2]);
    return result;
}

MeshData Extrusion(const std::vector<Vec2>& rawOutline, float depth, float bevel, const Style& style) {
    FlatWriter out(style);
    std::vector<Vec2> outline = rawOutline;
    // An outline with almost no area yields an empty mesh.
    if (outline.size() < 3 || std::abs(SignedArea(outline)) < 1e-10f) return out.Finish();
    if (SignedArea(outline) < 0) std::reverse(outline.begin(), outline.end());
    // Two bevels can take up the whole depth at most. With a depth of 1, a bevel of 0.8 becomes
    // 0.5, both middle rings meet at z = 0, and FlatWriter skips the flat quads between them. The
    // depth must not be negative, because std::clamp needs ordered bounds.
    bevel = std::clamp(bevel, 0.0f, depth * 0.5f);
    const float half = depth * 0.5f;

    std::vector<Ring> rings;
    if (bevel > 0) {
        const std::vector<Vec2> inset = Inset(outline, bevel);
        // A depth of 2 and a bevel of 0.25 put the rings at z = -1, -0.75, 0.75 and 1.
        rings = {{inset, -half}, {outline, -half + bevel}, {outline, half - bevel}, {inset, half}};
    } else {
        rings = {{outline, -half}, {outline, half}};
    }

    Vec2 low = outline[0], high = outline[0];
    for (Vec2 p : outline) {
        low = glm::min(low, p);
        high = glm::max(high, p);
    }
    const Vec2 extent = glm::max(high - low, Vec2{1e-6f});
    // Has one entry more than the outline, so the closing wall ends at u = 1 instead of running
    // back to 0.
    std::vector<float> along{0};
    for (size_t i = 0; i < outline.size(); ++i)
        along.push_back(along.back() + Distance(outline[i], outline[(i + 1) % outline.size()]));
    const float perimeter = std::max(along.back(), 1e-6f);

    const size_t n = outline.size();
    for (size_t r = 0; r + 1 < rings.size(); ++r) {
        const Ring &near = rings[r], &far = rings[r + 1];
        const float v0 = (near.z + half) / std::max(depth, 1e-6f), v1 = (far.z + half) / std::max(depth, 1e-6f);
        for (size_t i = 0; i < n; ++i) {
            const size_t j = (i + 1) % n;
            // Only a hint for which side is out. It serves the slanted bevel quads as well,
            // because FlatWriter computes the real normal from the corners.
            const Vec2 normal = OutwardNormal(outline[i], outline[j]);
            const float u0 = along[i] / perimeter, u1 = along[i + 1] / perimeter;
            out.Quad({near.points[i], near.z}, {near.points[j], near.z}, {far.points[j], far.z}, {far.points[i], far.z},
                     {u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}, Vec3{normal, 0});
        }
    }
    for (const Ring* face : {&rings.front(), &rings.back()}) {
        const Vec3 outward{0, 0, face == &rings.front() ? -1.0f : 1.0f};
        const std::vector<uint32_t> triangles = Triangulate(face->points);
        for (size_t t = 0; t + 2 < triangles.size(); t += 3) {
            Vec3 corners[3];
            Vec2 uvs[3];
            for (int c = 0; c < 3; ++c) {
                const Vec2 p = face->points[triangles[t + c]];
                corners[c] = {p, face->z};
                // Measured against the full outline, so a bevelled face covers less than 0 to 1: a
                // width of 2 with a bevel of 0.1 runs from 0.05 to 0.95.
                uvs[c] = (p - low) / extent;
            }
            out.Triangle(corners[0], corners[1], corners[2], uvs[0], uvs[1], uvs[2], outward);
        }
    }
    return out.Finish();
}

}  // namespace Engine::MeshBuilder
