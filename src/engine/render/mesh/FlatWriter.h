#pragma once

#include "engine/render/MeshBuilder.h"

namespace Engine::MeshBuilder {

/// Collects triangles with a normal each, turned so that they face `outward`, then finishes them in a style.
class FlatWriter {
public:
    explicit FlatWriter(const Style& style);

    /// Corners in any order; degenerate triangles are skipped.
    void Triangle(Vec3 a, Vec3 b, Vec3 c, Vec2 uvA, Vec2 uvB, Vec2 uvC, Vec3 outward);
    /// Corners in order round the quad.
    void Quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Vec2 uvA, Vec2 uvB, Vec2 uvC, Vec2 uvD, Vec3 outward);
    MeshData Finish();

private:
    void ProjectUvs();
    void SmoothNormals();

    Style style;
    uint32_t color;
    MeshData data;
};

}  // namespace Engine::MeshBuilder
