/*
 * Builds one mesh per generator and checks its geometry by rules that hold for any closed solid,
 * rather than against stored vertices. Shapes supplies named recipes with their expected sizes,
 * and one test runs Watertight, FaceNormal and the bounds over each of them. Further tests cover
 * what those rules miss: a concave lathe's volume, the style options and the triangulation of
 * outlines in both directions.
 */
#include "engine/render/MeshBuilder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <string>

namespace Engine {
namespace {

using namespace MeshBuilder;

// One recipe of the table. The build is deferred to the loop, so a failure is reported under the
// shape's name.
struct Shape {
    std::string name;
    std::function<MeshData()> build;
    Vec3 size;  ///< Expected size of the bounds.
    // False skips the centre test, which holds for convex shapes only.
    bool convex = true;
};

// Takes t as a position in the index list, not a triangle number, so callers step by 3. The result
// is not normalised: its length is twice the triangle's area, and swapping two corners flips it.
Vec3 FaceNormal(const MeshData& m, size_t t) {
    const Vec3 a = m.positions[m.indices[t]], b = m.positions[m.indices[t + 1]], c = m.positions[m.indices[t + 2]];
    return glm::cross(b - a, c - a);
}

/// Every edge of a closed surface belongs to exactly two triangles that run along it in opposite directions.
bool Watertight(const MeshData& m) {
    // Flat shading gives neighbouring faces their own copies of a corner, so corners are matched
    // by position, rounded to a thousandth of a unit, instead of by index.
    auto key = [](Vec3 p) { return glm::ivec3(glm::round(p * 1000.0f)); };
    auto less = [](const glm::ivec3& a, const glm::ivec3& b) {
        return std::tie(a.x, a.y, a.z) < std::tie(b.x, b.y, b.z);
    };
    using Edge = std::pair<glm::ivec3, glm::ivec3>;
    // glm vectors have no operator<, so the map needs its own strict ordering: by start point,
    // then by end point.
    auto edgeLess = [&](const Edge& a, const Edge& b) {
        if (a.first != b.first) return less(a.first, b.first);
        return less(a.second, b.second);
    };
    std::map<Edge, int, decltype(edgeLess)> count(edgeLess);
    for (size_t t = 0; t < m.indices.size(); t += 3)
        for (int e = 0; e < 3; ++e) {
            // The edge is stored with its direction. Corner 2 wraps to corner 0 through (e + 1) %
            // 3.
            const glm::ivec3 from = key(m.positions[m.indices[t + e]]);
            const glm::ivec3 to = key(m.positions[m.indices[t + (e + 1) % 3]]);
            ++count[{from, to}];
        }
    for (const auto& [edge, n] : count) {
        auto reverse = count.find({edge.second, edge.first});
        // A count above 1 means two faces run along the edge the same way, so one is flipped or
        // doubled. A missing reverse means a hole. An empty mesh passes, which is why the caller
        // first asserts that there are triangles.
        if (n != 1 || reverse == count.end() || reverse->second != 1) return false;
    }
    return true;
}

// Runs counter-clockwise, with its inner corner at (0.5, 0.5). The area is 2 * 0.5 for the foot
// plus 0.5 * 1.5 for the stem, 1.75 in all.
const std::vector<Vec2> kLetterL{{0, 0}, {2, 0}, {2, 0.5f}, {0.5f, 0.5f}, {0.5f, 2}, {0, 2}};

std::vector<Shape> Shapes() {
    return {
        {"Box",
         [] {
             return Box({2, 3, 4});
         },
         {2, 3, 4}},
        {"BevelledBoxChamfer",
         [] {
             return BevelledBox({2, 3, 4}, 0.3f, 1);
         },
         {2, 3, 4}},
        {"BevelledBoxRound",
         [] {
             return BevelledBox({2, 1, 1}, 0.25f, 4);
         },
         {2, 1, 1}},
        {"BevelledBoxFullyRound",
         [] {
             // A bevel of 5 is far more than half the box's side of 1, yet the bounds must still
             // come out as 1, so the builder has to limit it.
             return BevelledBox({1, 1, 1}, 5, 3);
         },
         {1, 1, 1}},
        {"Sphere", [] { return Sphere(1.5f, 12, 6); }, {3, 3, 3}},
        {"Cylinder", [] { return Cylinder(0.5f, 2, 8); }, {1, 2, 1}},
        {"Cone", [] { return Cone(1, 2, 8); }, {2, 2, 2}},
        {"Frustum", [] { return Cone(1, 2, 8, {}, 0.5f); }, {2, 2, 2}},
        {"Capsule", [] { return Capsule(0.5f, 3, 8, 3); }, {1, 3, 1}},
        {"ExtrudedSquare",
         [] {
             return Extrusion({{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}, 1, 0.1f);
         },
         {2, 2, 1}},
        {"ExtrudedL", [] { return Extrusion(kLetterL, 1); }, {2, 2, 1}, false},
        {"ExtrudedLBevel", [] { return Extrusion(kLetterL, 1, 0.1f); }, {2, 2, 1}, false},
        {"Vase",
         [] {
             return Lathe({{0.5f, 0}, {1, 1}, {0.4f, 2}, {0.6f, 3}}, 12);
         },
         {2, 3, 2},
         false},
    };
}

TEST(MeshBuilder, ShapesAreClosedOutwardAndSized) {
    for (const Shape& shape : Shapes()) {
        SCOPED_TRACE(shape.name);
        const MeshData m = shape.build();
        ASSERT_GT(m.TriangleCount(), 0u);
        EXPECT_EQ(m.normals.size(), m.VertexCount());
        EXPECT_EQ(m.uvs.size(), m.VertexCount());
        EXPECT_EQ(m.colors.size(), m.VertexCount());
        EXPECT_TRUE(Watertight(m));
        const Bounds b = m.ComputeBounds();
        // The tolerance is 2 percent of each side, so a side of 3 may be off by 0.06.
        for (int i = 0; i < 3; ++i) EXPECT_NEAR(b.Size()[i], shape.size[i], 0.02f * shape.size[i]) << "axis " << i;
        for (size_t t = 0; t < m.indices.size(); t += 3) {
            const Vec3 n = FaceNormal(m, t);
            // Flat shading: the stored normal is the face's, and the face turns clockwise towards it.
            EXPECT_GT(glm::dot(glm::normalize(n), m.normals[m.indices[t]]), 0.999f);
            // On a concave shape an outward face can look towards the centre. The L's inner ledge
            // at y = 0.5 faces up while the centre is at y = 1, so the product would be negative.
            if (shape.convex) {
                const Vec3 centroid =
                    (m.positions[m.indices[t]] + m.positions[m.indices[t + 1]] + m.positions[m.indices[t + 2]]) / 3.0f;
                EXPECT_GT(glm::dot(n, centroid - b.center), 0) << "triangle " << t / 3;
            }
        }
    }
}

TEST(MeshBuilder, LatheProfileGivesOutwardSides) {
    // A closed lathe's volume by the divergence theorem is positive only when every face points out.
    const MeshData m = Lathe({{0.5f, 0}, {1, 1}, {0.4f, 2}, {0.6f, 3}}, 16);
    // Each triangle forms a tetrahedron with the origin, whose signed volume is a · (b × c) / 6.
    // Outward faces add up to the enclosed volume, and inward ones would make it negative.
    float volume = 0;
    for (size_t t = 0; t < m.indices.size(); t += 3) {
        const Vec3 a = m.positions[m.indices[t]], b = m.positions[m.indices[t + 1]], c = m.positions[m.indices[t + 2]];
        volume += glm::dot(a, glm::cross(b, c)) / 6.0f;
    }
    // With pi * h / 3 * (r1² + r1 * r2 + r2²) per ring, the sums are 1.75, 1.56 and 0.76, which
    // gives about 4.26. Sixteen flat sides enclose roughly 2.5 percent less, well within the
    // tolerance.
    EXPECT_NEAR(volume, 4.26f, 0.3f);  // the stacked cones of the round profile
}

TEST(MeshBuilder, StyleSetsColourUvAndSmoothing) {
    Style style;
    style.color = Color(1, 0, 0, 1);
    style.uv = UvMode::Projected;
    style.uvScale = 0.5f;
    const MeshData box = Box({4, 2, 2}, style);
    for (uint32_t c : box.colors) EXPECT_EQ(c, style.color.Packed());
    float widest = 0;
    for (Vec2 uv : box.uvs) widest = std::max(widest, std::abs(uv.x));
    EXPECT_FLOAT_EQ(widest, 1.0f);  // 2 m from the centre at half a repeat per metre

    // The default style keeps u within 0 to 1 whatever the box's size, while the projected mode
    // above grows with it.
    const MeshData unwrapped = Box({4, 2, 2});
    for (Vec2 uv : unwrapped.uvs) {
        EXPECT_GE(uv.x, -1e-5f);
        EXPECT_LE(uv.x, 1 + 1e-5f);
    }

    Style smooth;
    smooth.smooth = true;
    const MeshData cylinder = Cylinder(1, 2, 12, smooth);
    int sideNormalsWithY = 0, capNormals = 0;
    for (size_t i = 0; i < cylinder.VertexCount(); ++i) {
        const Vec3 n = cylinder.normals[i];
        if (std::abs(n.y) > 0.999f) ++capNormals;
        // A tilted normal, neither upright nor level, would mean that smoothing had blended a cap
        // with the side.
        if (std::abs(n.y) > 1e-3f && std::abs(n.y) < 0.999f) ++sideNormalsWithY;
        if (std::abs(n.y) < 1e-3f) {
            // Side normals point straight out from the axis once blended across the segments.
            const Vec3 p = cylinder.positions[i];
            EXPECT_NEAR(glm::dot(n, glm::normalize(Vec3{p.x, 0, p.z})), 1, 1e-4f);
        }
    }
    EXPECT_EQ(sideNormalsWithY, 0);  // the caps' crease stays sharp
    EXPECT_GT(capNormals, 0);
}

TEST(MeshBuilder, TriangulatesConcaveOutlinesEitherWay) {
    // Sums signed areas, positive for counter-clockwise triangles. Overlaps or a wrongly turned
    // triangle therefore change the total even when the number of triangles is right.
    auto area = [](const std::vector<Vec2>& p, const std::vector<uint32_t>& tris) {
        float sum = 0;
        for (size_t t = 0; t < tris.size(); t += 3) {
            const Vec2 a = p[tris[t]], b = p[tris[t + 1]], c = p[tris[t + 2]];
            sum += 0.5f * ((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x));
        }
        return sum;
    };
    const std::vector<uint32_t> forward = Triangulate(kLetterL);
    // A simple outline of n points splits into n - 2 triangles: 6 points give 4, or 12 indices.
    EXPECT_EQ(forward.size(), 3 * (kLetterL.size() - 2));
    EXPECT_NEAR(area(kLetterL, forward), 1.75f, 1e-5f);

    std::vector<Vec2> reversed(kLetterL.rbegin(), kLetterL.rend());
    const std::vector<uint32_t> backward = Triangulate(reversed);
    EXPECT_EQ(backward.size(), forward.size());
    // The negative area shows that the triangles keep the winding of the outline they came from.
    EXPECT_NEAR(area(reversed, backward), -1.75f, 1e-5f);

    EXPECT_TRUE(Triangulate({{0, 0}, {1, 1}}).empty());
    // Three points on one line enclose nothing, so no caps or sides are made either.
    EXPECT_EQ(Extrusion({{0, 0}, {1, 0}, {2, 0}}, 1).TriangleCount(), 0u);
}

}  // namespace
}  // namespace Engine
