/*
 * Generates box, bevelled box and flat grid meshes as triangles passed to a FlatWriter, which
 * returns the finished data. A bevelled box is put together from three sets of pieces around a
 * smaller inner box: flat faces, quarter-round strips along the edges and sphere patches at the
 * corners. The pieces share no vertices, so they join without gaps only because all of them use
 * the same inner size, bevel and segment count. Boxes are centred on the origin, and the triangle
 * helpers rely on that to tell outside from inside.
 */
#include "engine/render/MeshBuilder.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Math.h"
#include "engine/render/mesh/FlatWriter.h"

namespace Engine::MeshBuilder {

namespace {

/// A box face's own 0..1 layout: the point across the two axes the face spans.
Vec2 FaceUv(Vec3 p, Vec3 normal, Vec3 size) {
    const Vec3 n = glm::abs(normal);
    // Maps -size/2..size/2 to 0..1 on each axis. For size (2, 4, 6), the point (1, 1, 0) on an x
    // face gets z 3/6 = 0.5 and y 3/4 = 0.75. The lower limit avoids dividing by zero on a flat
    // box.
    const Vec3 t = (p + size * 0.5f) / glm::max(size, Vec3{1e-6f});
    if (n.x >= n.y && n.x >= n.z) return {t.z, t.y};
    if (n.y >= n.z) return {t.x, t.z};
    return {t.x, t.y};
}

/// Convex shapes centred on the origin face away from it.
void ConvexTriangle(FlatWriter& out, Vec3 a, Vec3 b, Vec3 c, Vec3 size) {
    // The triangle's centre doubles as its outward direction, which holds only while the origin
    // lies inside the shape.
    const Vec3 outward = (a + b + c) / 3.0f;
    const Vec3 normal = Cross(b - a, c - a);
    const Vec3 facing = Dot(normal, outward) < 0 ? -normal : normal;
    out.Triangle(a, b, c, FaceUv(a, facing, size), FaceUv(b, facing, size), FaceUv(c, facing, size), outward);
}

void ConvexQuad(FlatWriter& out, Vec3 a, Vec3 b, Vec3 c, Vec3 d, Vec3 size) {
    // The quad is split along a to c, so its corners must be given in order around the outline.
    ConvexTriangle(out, a, b, c, size);
    ConvexTriangle(out, a, c, d, size);
}

Vec3 Axis(int i) {
    Vec3 axis{0};
    axis[i] = 1;
    return axis;
}

/// The flat middle of each face of a bevelled box.
void BevelFaces(FlatWriter& out, Vec3 inner, float bevel, Vec3 size) {
    for (int axis = 0; axis < 3; ++axis)
        for (float sign : {-1.0f, 1.0f}) {
            const int u = (axis + 1) % 3, v = (axis + 2) % 3;
            // Inner plus bevel is half the full size, so the face lies on the box's outer surface.
            // Both signs use the same corner order and so wind opposite ways as seen from outside;
            // the outward vector tells them apart.
            const Vec3 n = Axis(axis) * sign * (inner[axis] + bevel);
            const Vec3 du = Axis(u) * inner[u], dv = Axis(v) * inner[v];
            ConvexQuad(out, n - du - dv, n + du - dv, n + du + dv, n - du + dv, size);
        }
}

/// The rounded strips along the twelve edges.
void BevelEdges(FlatWriter& out, Vec3 inner, float bevel, int segments, Vec3 size) {
    for (int along = 0; along < 3; ++along) {
        const int i = (along + 1) % 3, j = (along + 2) % 3;
        for (float si : {-1.0f, 1.0f})
            for (float sj : {-1.0f, 1.0f}) {
                const Vec3 base = Axis(i) * si * inner[i] + Axis(j) * sj * inner[j];
                const Vec3 reach = Axis(along) * inner[along];
                for (int k = 0; k < segments; ++k) {
                    // Two segments cut the quarter turn at 0, 45 and 90 degrees. The first
                    // direction points straight along axis i and the last along axis j, so the
                    // strip starts and ends on the rims of the two flat faces.
                    const float a0 = 0.5f * kPi * k / segments, a1 = 0.5f * kPi * (k + 1) / segments;
                    const Vec3 d0 = (Axis(i) * si * std::cos(a0) + Axis(j) * sj * std::sin(a0)) * bevel;
                    const Vec3 d1 = (Axis(i) * si * std::cos(a1) + Axis(j) * sj * std::sin(a1)) * bevel;
                    ConvexQuad(out, base + d0 - reach, base + d1 - reach, base + d1 + reach, base + d0 + reach, size);
                }
            }
    }
}

/// The eight rounded corners, each a triangular grid on an eighth of a sphere whose edges meet the strips exactly.
void BevelCorners(FlatWriter& out, Vec3 inner, float bevel, int segments, Vec3 size) {
    for (float sx : {-1.0f, 1.0f})
        for (float sy : {-1.0f, 1.0f})
            for (float sz : {-1.0f, 1.0f}) {
                const Vec3 signs{sx, sy, sz};
                auto point = [&](int i, int j) {
                    const int k = segments - i - j;
                    const float q = 0.5f * kPi / segments;
                    // The three indices add up to the segment count. Where one is zero, the other
                    // two sines are the sine and cosine of one angle, which gives the same points
                    // as the neighbouring strip.
                    const Vec3 dir = Normalized(Vec3{std::sin(q * i), std::sin(q * j), std::sin(q * k)} * signs);
                    return inner * signs + dir * bevel;
                };
                for (int i = 0; i < segments; ++i)
                    for (int j = 0; j < segments - i; ++j) {
                        ConvexTriangle(out, point(i, j), point(i + 1, j), point(i, j + 1), size);
                        // Each grid cell has a second, inverted triangle except along the last
                        // diagonal. Two segments make 3 upright and 1 inverted, 4 per corner.
                        if (i + j < segments - 1)
                            ConvexTriangle(out, point(i + 1, j), point(i + 1, j + 1), point(i, j + 1), size);
                    }
            }
}

}  // namespace

MeshData Box(Vec3 size, const Style& style) {
    return BevelledBox(size, 0, 1, style);
}

MeshData BevelledBox(Vec3 size, float bevel, int segments, const Style& style) {
    size = glm::max(size, Vec3{0});
    // A bevel cannot exceed half the shortest side, or the inner box would turn negative: size (1,
    // 2, 0.2) with bevel 0.5 is cut to 0.1. A cube at its full bevel becomes a ball.
    bevel = std::clamp(bevel, 0.0f, std::min({size.x, size.y, size.z}) * 0.5f);
    // The strip and corner angles divide by this count, so it must be at least one.
    segments = std::max(segments, 1);
    const Vec3 inner = size * 0.5f - Vec3{bevel};
    FlatWriter out(style);
    BevelFaces(out, inner, bevel, size);
    if (bevel > 0) {
        BevelEdges(out, inner, bevel, segments, size);
        BevelCorners(out, inner, bevel, segments, size);
    }
    return out.Finish();
}

MeshData Plane(Vec2 size, IVec2 cells, const Style& style) {
    cells = glm::max(cells, IVec2{1});
    FlatWriter out(style);
    const Vec2 step = size / Vec2(cells);
    const Vec2 origin = -size * 0.5f;
    for (int x = 0; x < cells.x; ++x)
        for (int z = 0; z < cells.y; ++z) {
            // A plane 10 wide with 5 cells has steps of 2, so its first cell runs from -5 to -3
            // and covers 0 to 0.2 of the texture. The texture spans the whole plane once rather
            // than repeating in each cell.
            const Vec2 low = origin + step * Vec2(x, z), high = low + step;
            const Vec2 uvLow = Vec2(x, z) / Vec2(cells), uvHigh = Vec2(x + 1, z + 1) / Vec2(cells);
            out.Quad({low.x, 0, low.y}, {low.x, 0, high.y}, {high.x, 0, high.y}, {high.x, 0, low.y}, uvLow,
                     {uvLow.x, uvHigh.y}, uvHigh, {uvHigh.x, uvLow.y}, kUp);
        }
    return out.Finish();
}

}  // namespace Engine::MeshBuilder
