#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/Geometry.h"

namespace Engine {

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

    size_t VertexCount() const { return positions.size(); }
    size_t TriangleCount() const { return indices.size() / 3; }
    Bounds ComputeBounds() const;
    /// Smooth normals from the triangles, for meshes built without them.
    void ComputeNormals();
    /// Appends another mesh moved by `transform`, as when static meshes are merged.
    void Append(const MeshData& other, const Mat4& transform);
};

}  // namespace Engine
