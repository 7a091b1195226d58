/*
 * Turns a path into a camera-facing strip in two stages. `ShapeRibbon` gives each position its
 * width, colour and texture u from the distance along the path, and `BuildRibbon` widens those
 * points into vertex pairs and joins them with triangles. Only the second stage depends on the
 * viewer, so shaped points can serve several views.
 */
#include "engine/render/effects/Ribbon.h"

#include <algorithm>

#include "engine/render/effects/FrameMeshes.h"

namespace Engine {

namespace {

/// The direction at point i, from its neighbours (or the one neighbour at an open end).
Vec3 Tangent(const std::vector<RibbonPoint>& points, size_t i, bool loop) {
    size_t count = points.size();
    // With 4 points, point 0 of a loop uses points 3 and 1; on an open path it uses itself and
    // point 1.
    size_t previous = i > 0 ? i - 1 : (loop ? count - 1 : i);
    size_t next = i + 1 < count ? i + 1 : (loop ? 0 : i);
    return Normalized(points[next].position - points[previous].position);
}

void AddEdgePair(MeshData& out, const RibbonPoint& point, Vec3 tangent, Vec3 viewPosition, float u) {
    Vec3 toCamera = Normalized(viewPosition - point.position);
    Vec3 side = Normalized(Cross(tangent, toCamera));
    // The cross product vanishes when the ribbon runs straight towards or away from the camera.
    // World up then stands in for the view direction, and a fixed axis covers a ribbon that is
    // vertical as well.
    if (IsUnset(side)) side = Normalized(Cross(tangent, kUp));
    if (IsUnset(side)) side = kRight;
    Vec3 half = side * (point.width * 0.5f);
    uint32_t color = point.color.Packed();
    out.positions.push_back(point.position - half);
    out.positions.push_back(point.position + half);
    for (int edge = 0; edge < 2; ++edge) {
        out.normals.push_back(toCamera);
        out.uvs.push_back({u, static_cast<float>(edge)});
        out.colors.push_back(color);
    }
}

}  // namespace

float ShapeRibbon(const std::vector<Vec3>& positions, const Curve& widthCurve, float widthMultiplier,
                  const Gradient& colors, RibbonTexture mode, bool loop, std::vector<RibbonPoint>& points) {
    points.resize(positions.size());
    if (positions.empty()) return 0;
    std::vector<float> along(positions.size(), 0);
    for (size_t i = 1; i < positions.size(); ++i) along[i] = along[i - 1] + Distance(positions[i - 1], positions[i]);
    // Segments of 3 and 1 give `along` 0, 3, 4 and, when open, t of 0, 0.75, 1. If a loop closes
    // with another 4, the total is 8 and the last point's t is only 0.5, leaving the rest for the
    // closing segment.
    float total = along.back() + (loop && positions.size() > 1 ? Distance(positions.back(), positions.front()) : 0);
    // At least 1, so a single point does not divide by zero. Three points on one spot get t of 0,
    // 0.5 and 1.
    float lastIndex = static_cast<float>(std::max<size_t>(positions.size() - 1, 1));
    for (size_t i = 0; i < positions.size(); ++i) {
        float t = total > 0 ? along[i] / total : static_cast<float>(i) / lastIndex;
        float width = widthCurve.Empty() ? widthMultiplier : widthCurve.Evaluate(t) * widthMultiplier;
        points[i] = {positions[i], width, colors.Evaluate(t), mode == RibbonTexture::Stretch ? t : along[i]};
    }
    return total;
}

void BuildRibbon(const std::vector<RibbonPoint>& points, Vec3 viewPosition, bool loop, MeshData& out, float loopEndU) {
    // Cleared before the size check, so too few points leave an empty mesh and not the previous
    // strip.
    ClearKeepingCapacity(out);
    if (points.size() < 2) return;
    for (size_t i = 0; i < points.size(); ++i)
        AddEdgePair(out, points[i], Tangent(points, i, loop), viewPosition, points[i].u);
    size_t segments = points.size() - 1;
    if (loop) {
        // The closing segment ends on a copy of the first pair, so the texture can finish at its end.
        AddEdgePair(out, points.front(), Tangent(points, 0, true), viewPosition, loopEndU);
        ++segments;
    }
    for (size_t s = 0; s < segments; ++s) {
        auto a = static_cast<uint32_t>(s * 2);
        auto b = a + 2;
        // Segment 1 has a = 2 and b = 4, giving triangles 2, 3, 5 and 2, 5, 4. This relies on each
        // point having added exactly two vertices, in order.
        for (uint32_t index : {a, a + 1, b + 1, a, b + 1, b}) out.indices.push_back(index);
    }
}

}  // namespace Engine
