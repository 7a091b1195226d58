/*
 * Measures triangle meshes, derives their normals and merges one into another. Vertex data sits in
 * parallel arrays, so code that adds vertices must lengthen each channel in use by the same count.
 * Append does this by padding the old vertices first, then adding the new ones, and shifts indices
 * and parts to match.
 */
#include "engine/render/MeshData.h"

#include <glm/geometric.hpp>
#include <glm/matrix.hpp>

namespace Engine {

namespace {

constexpr uint32_t kOpaqueWhite = 0xFFFFFFFFu;

// Not normalised: the length is twice the triangle's area. Corners (0,0,0), (0,0,1), (1,0,0) give
// (0,1,0), facing up.
Vec3 FaceNormal(Vec3 a, Vec3 b, Vec3 c) {
    // Clockwise seen from the front in a left-handed space.
    return glm::cross(b - a, c - a);
}

/// Pads an optional channel so that it stays as long as the positions once `added` more vertices follow.
template <class T>
void PadChannel(std::vector<T>& channel, size_t existing, bool otherHas, T fallback) {
    if (channel.empty() && otherHas) channel.assign(existing, fallback);
}

}  // namespace

Bounds MeshData::ComputeBounds() const {
    if (positions.empty()) return {};
    // Starting from a real vertex rather than zero keeps the origin out of the box of a mesh that
    // lies away from it.
    Vec3 low = positions.front();
    Vec3 high = low;
    for (const Vec3& p : positions) {
        low = glm::min(low, p);
        high = glm::max(high, p);
    }
    return Bounds::FromMinMax(low, high);
}

void MeshData::ComputeNormals() {
    normals.assign(positions.size(), Vec3{0});
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        const uint32_t a = indices[i], b = indices[i + 1], c = indices[i + 2];
        const Vec3 n = FaceNormal(positions[a], positions[b], positions[c]);  // area-weighted
        normals[a] += n;
        normals[b] += n;
        normals[c] += n;
    }
    // Triangles without area add nothing, so a vertex that has only those, or none, has no
    // direction to normalise and points up.
    for (Vec3& n : normals) {
        const float length = glm::length(n);
        n = length > 1e-12f ? n / length : Vec3{0, 1, 0};
    }
}

void MeshData::Append(const MeshData& other, const Mat4& transform) {
    const size_t base = positions.size();
    // Scale (-1,1,1) has determinant -1 and mirrors; (-1,-1,1) has +1 and is only a half turn, so
    // its winding stays.
    const bool mirrored = glm::determinant(glm::mat3(transform)) < 0;
    // The inverse transpose keeps normals perpendicular to their surfaces under uneven scale; it
    // needs a transform that can be inverted.
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(transform)));

    const bool hasNormals = !normals.empty() || !other.normals.empty();
    const bool hasUvs = !uvs.empty() || !other.uvs.empty();
    const bool hasColors = !colors.empty() || !other.colors.empty();
    const bool hasBones = !boneIndices.empty() || !other.boneIndices.empty();
    PadChannel(normals, base, hasNormals, Vec3{0, 1, 0});
    PadChannel(uvs, base, hasUvs, Vec2{0});
    PadChannel(colors, base, hasColors, kOpaqueWhite);
    PadChannel(boneIndices, base, hasBones, glm::u8vec4{0});
    PadChannel(boneWeights, base, hasBones, Vec4{1, 0, 0, 0});

    for (const Vec3& p : other.positions) positions.push_back(Vec3(transform * Vec4(p, 1)));
    for (size_t i = 0; i < other.positions.size(); ++i) {
        if (hasNormals)
            normals.push_back(other.normals.empty() ? Vec3{0, 1, 0} : glm::normalize(normalMatrix * other.normals[i]));
        if (hasUvs) uvs.push_back(other.uvs.empty() ? Vec2{0} : other.uvs[i]);
        if (hasColors) colors.push_back(other.colors.empty() ? kOpaqueWhite : other.colors[i]);
        if (hasBones) {
            boneIndices.push_back(other.boneIndices.empty() ? glm::u8vec4{0} : other.boneIndices[i]);
            boneWeights.push_back(other.boneWeights.empty() ? Vec4{1, 0, 0, 0} : other.boneWeights[i]);
        }
    }

    const uint32_t firstIndex = static_cast<uint32_t>(indices.size());
    // Indices that were one implicit part must become an explicit one before others follow. With
    // 36 indices here and parts {0,6} and {6,6} appended, the list becomes {0,36}, {36,6}, {42,6}.
    if (!other.subMeshes.empty() && subMeshes.empty() && firstIndex > 0) subMeshes.push_back({0, firstIndex});
    for (size_t i = 0; i + 2 < other.indices.size(); i += 3) {
        // A mirroring transform turns clockwise triangles anticlockwise; swapping two corners keeps them front.
        const uint32_t a = other.indices[i], b = other.indices[i + 1], c = other.indices[i + 2];
        indices.push_back(static_cast<uint32_t>(base + a));
        indices.push_back(static_cast<uint32_t>(base + (mirrored ? c : b)));
        indices.push_back(static_cast<uint32_t>(base + (mirrored ? b : c)));
    }
    for (const SubMesh& sub : other.subMeshes) subMeshes.push_back({firstIndex + sub.firstIndex, sub.indexCount});
}

std::vector<SubMesh> MeshData::Parts() const {
    if (!subMeshes.empty()) return subMeshes;
    return {SubMesh{0, static_cast<uint32_t>(indices.size())}};
}

}  // namespace Engine
