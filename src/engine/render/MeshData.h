#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/Geometry.h"

namespace Engine {

/// A run of indices drawn with one material: the n-th material of a renderer draws the n-th part.
struct SubMesh {
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
};

/// Triangles in memory, wound clockwise seen from the front (left-handed space). Optional channels are either empty or
/// as long as `positions`.
struct MeshData {
    std::vector<Vec3> positions;
    std::vector<Vec3> normals;
    std::vector<Vec2> uvs;
    std::vector<uint32_t> colors;  ///< Packed as `Color::Packed`.
    /// Up to four bones per vertex, for skinned meshes.
    std::vector<glm::u8vec4> boneIndices;
    std::vector<Vec4> boneWeights;
    std::vector<uint32_t> indices;  ///< Three per triangle.
    /// Parts for several materials; empty means one part of all the indices.
    std::vector<SubMesh> subMeshes;

    size_t VertexCount() const { return positions.size(); }
    size_t TriangleCount() const { return indices.size() / 3; }
    Bounds ComputeBounds() const;
    /// Smooth normals from the triangles, for meshes built without them.
    void ComputeNormals();
    /// Appends another mesh moved by `transform`, as when static meshes are merged.
    /// Mirroring transforms keep the triangles front-facing; missing channels are padded with defaults (normal up,
    /// uv zero, white, bone 0 at full weight).
    void Append(const MeshData& other, const Mat4& transform);
    /// The parts to draw, at least one.
    std::vector<SubMesh> Parts() const;
};

}  // namespace Engine
