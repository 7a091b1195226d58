/*
 * Gathers triangles that share no vertices and finishes them as one mesh. Triangle is where all
 * geometry enters, so each vertex starts with the normal of its own face. Finish then applies the
 * style, replacing uvs and blending normals where asked, and hands the mesh over.
 */
#include "engine/render/mesh/FlatWriter.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

namespace Engine::MeshBuilder {

namespace {

// Compared with the squared length of the cross product: legs of 0.0005 give 2.5e-7, squared
// 6.25e-14, so that triangle is skipped.
constexpr float kDegenerateArea = 1e-12f;
constexpr float kCreaseCosine = 0.5f;  // 60 degrees
constexpr float kWeldGrid = 1e-4f;     // metres
// A cosine: normals within about a quarter of a degree count as one face.
constexpr float kSameFace = 0.99999f;

// Negative coordinates wrap when cast to unsigned, which is well defined. Different cells may
// share a hash, as the map still compares the cells themselves.
struct CellHash {
    size_t operator()(const glm::ivec3& c) const {
        return static_cast<size_t>(c.x) * 73856093u ^ static_cast<size_t>(c.y) * 19349663u ^
               static_cast<size_t>(c.z) * 83492791u;
    }
};

}  // namespace

FlatWriter::FlatWriter(const Style& s) : style(s), color(s.color.Packed()) {}

void FlatWriter::Triangle(Vec3 a, Vec3 b, Vec3 c, Vec2 uvA, Vec2 uvB, Vec2 uvC, Vec3 outward) {
    Vec3 normal = Cross(b - a, c - a);  // clockwise seen from the front
    if (SqrLength(normal) < kDegenerateArea) return;
    // Swapping two corners reverses the winding, and their uvs have to move with them.
    if (Dot(normal, outward) < 0) {
        std::swap(b, c);
        std::swap(uvB, uvC);
        normal = -normal;
    }
    normal = Normalized(normal);
    const uint32_t first = static_cast<uint32_t>(data.positions.size());
    for (const auto& [p, uv] : {std::pair{a, uvA}, std::pair{b, uvB}, std::pair{c, uvC}}) {
        data.positions.push_back(p);
        data.normals.push_back(normal);
        data.uvs.push_back(uv);
        data.colors.push_back(color);
    }
    data.indices.insert(data.indices.end(), {first, first + 1, first + 2});
}

void FlatWriter::Quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Vec2 uvA, Vec2 uvB, Vec2 uvC, Vec2 uvD, Vec3 outward) {
    // Both halves share the diagonal from a to c. If two neighbouring corners coincide, one half
    // is degenerate and drops out, leaving a single triangle.
    Triangle(a, b, c, uvA, uvB, uvC, outward);
    Triangle(a, c, d, uvA, uvC, uvD, outward);
}

void FlatWriter::ProjectUvs() {
    for (size_t i = 0; i < data.positions.size(); ++i) {
        const Vec3 n = glm::abs(data.normals[i]);
        const Vec3 p = data.positions[i] * style.uvScale;
        // Projects along the normal's largest axis: (0.6, 0.8, 0) is mostly y, so the uv comes
        // from x and z. On a tie x wins, then y.
        if (n.x >= n.y && n.x >= n.z)
            data.uvs[i] = {p.z, p.y};
        else if (n.y >= n.z)
            data.uvs[i] = {p.x, p.z};
        else
            data.uvs[i] = {p.x, p.y};
    }
}

void FlatWriter::SmoothNormals() {
    std::unordered_map<glm::ivec3, std::vector<uint32_t>, CellHash> groups;
    // Corners that round to the same grid cell are treated as one point.
    for (uint32_t i = 0; i < data.positions.size(); ++i)
        groups[glm::ivec3(glm::round(data.positions[i] / kWeldGrid))].push_back(i);
    // A copy, because the loop overwrites the normals it would otherwise still be reading.
    const std::vector<Vec3> faceNormals = data.normals;
    std::vector<Vec3> unique;
    for (const auto& [cell, members] : groups)
        for (uint32_t i : members) {
            // Each neighbouring face counts once, however many triangles it was split into.
            Vec3 sum{0};
            unique.clear();
            for (uint32_t j : members) {
                const Vec3 n = faceNormals[j];
                // Faces at 45 degrees (cosine 0.71) blend, while the sides of a box (cosine 0)
                // stay sharp.
                if (Dot(faceNormals[i], n) < kCreaseCosine) continue;
                if (std::any_of(unique.begin(), unique.end(), [&](Vec3 seen) { return Dot(seen, n) > kSameFace; }))
                    continue;
                unique.push_back(n);
                sum += n;
            }
            data.normals[i] = Normalized(sum);
        }
}

MeshData FlatWriter::Finish() {
    // Has to come before smoothing: the projection picks its axis by face normal, and blended
    // normals could give the corners of one triangle different axes.
    if (style.uv == UvMode::Projected) ProjectUvs();
    if (style.smooth) SmoothNormals();
    // Moves the mesh out, so this is the last call to make on a writer.
    return std::move(data);
}

}  // namespace Engine::MeshBuilder
