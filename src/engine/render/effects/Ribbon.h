#pragma once

#include <vector>

#include "engine/math/Curve.h"
#include "engine/render/MeshData.h"
#include "engine/render/effects/Gradient.h"

namespace Engine {

/// One point of a line or trail in world space.
struct RibbonPoint {
    Vec3 position;
    float width = 1;
    Color color = kWhite;
    /// The texture's u here.
    float u = 0;
};

enum class RibbonTexture : uint8_t {
    /// The texture spans the whole ribbon once.
    Stretch,
    /// The texture repeats once per metre.
    Tile,
};

/// Fills `points` from positions: widths from `widthCurve` times `widthMultiplier` and colours from `colors`, both
/// over the fraction of the length from the first point (over the index when the length is 0), and u by `mode`.
/// Returns the length, the closing segment included.
float ShapeRibbon(const std::vector<Vec3>& positions, const Curve& widthCurve, float widthMultiplier,
                  const Gradient& colors, RibbonTexture mode, bool loop, std::vector<RibbonPoint>& points);

/// Refills `out` with a strip through the points, turned about its own direction to face `viewPosition`: two
/// vertices per point (v 0 on one edge, 1 on the other) and two triangles per segment, with `loop` one more
/// segment back to the start, ending at u `loopEndU`. Fewer than two points give no triangles.
void BuildRibbon(const std::vector<RibbonPoint>& points, Vec3 viewPosition, bool loop, MeshData& out,
                 float loopEndU = 1);

}  // namespace Engine
