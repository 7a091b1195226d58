#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "engine/render/MeshData.h"

namespace Engine::MeshBuilder {

/// How texture coordinates are laid on a shape.
enum class UvMode : uint8_t {
    Unwrapped,  ///< The shape's own 0 to 1 layout: per box face, around and along a lathe, over an outline.
    Projected,  ///< From the local position along the axis a face is most turned to, times `uvScale` (tiles).
};

/// Looks shared by every shape. Shapes are flat-shaded (one normal per triangle) unless `smooth`, which blends
/// normals across edges gentler than 60 degrees and keeps sharper ones.
struct Style {
    Color color = kWhite;  ///< Written into the vertex colours.
    UvMode uv = UvMode::Unwrapped;
    float uvScale = 1;  ///< Texture repeats per metre in `Projected` mode.
    bool smooth = false;
};

/// A box centred on the origin. Sizes in metres.
MeshData Box(Vec3 size, const Style& style = {});
/// A box whose edges and corners are rounded with `bevel` metres (clamped to half the smallest side) in
/// `segments` steps; one segment gives a chamfer.
MeshData BevelledBox(Vec3 size, float bevel, int segments = 1, const Style& style = {});
/// A flat grid in the x-z plane facing up, centred on the origin, with `cells` quads along x and z.
MeshData Plane(Vec2 size, IVec2 cells = {1, 1}, const Style& style = {});
/// A globe of `segments` around and `rings` from pole to pole.
MeshData Sphere(float radius, int segments = 12, int rings = 8, const Style& style = {});
/// Upright along y, centred on the origin, with caps.
MeshData Cylinder(float radius, float height, int segments = 12, const Style& style = {});
/// Upright along y, centred on the origin; a `topRadius` above zero cuts the tip off flat.
MeshData Cone(float radius, float height, int segments = 12, const Style& style = {}, float topRadius = 0);
/// Upright along y, `height` tall overall, with `rings` steps on each half-sphere end.
MeshData Capsule(float radius, float height, int segments = 12, int rings = 3, const Style& style = {});
/// A profile of (radius, height) points, listed from the bottom up, turned about the y axis in `segments` steps.
/// With `caps`, ends of non-zero radius are closed with flat discs.
MeshData Lathe(const std::vector<Vec2>& profile, int segments, const Style& style = {}, bool caps = true);
/// A simple polygon in the x-y plane (either winding, no self-crossing) extruded along z over `depth`, centred on
/// z = 0. A `bevel` chamfers the edges of both faces by that many metres.
MeshData Extrusion(const std::vector<Vec2>& outline, float depth, float bevel = 0, const Style& style = {});

/// Triangles of a simple polygon as index triples into it, wound like the polygon; empty when it is degenerate.
std::vector<uint32_t> Triangulate(const std::vector<Vec2>& polygon);

}  // namespace Engine::MeshBuilder
