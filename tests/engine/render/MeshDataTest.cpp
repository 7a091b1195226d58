/*
 * Checks the plain data behind meshes and textures, which needs no window. The mesh tests merge a
 * bare triangle with a mirrored box and derive normals, parts and bounds. The picture test sends
 * pixels through a PNG file and back, then hands them to a texture to see its version and size
 * change.
 */
#include "engine/render/MeshData.h"

#include <gtest/gtest.h>

#include "engine/math/Math.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/Texture.h"
#include "support/TemporaryFolder.h"

namespace Engine {
namespace {

// first is a position in the index list. The result has unit length, so its dot product with a
// stored normal is the cosine between them.
Vec3 FirstFaceNormal(const MeshData& m, size_t first) {
    const Vec3 a = m.positions[m.indices[first]], b = m.positions[m.indices[first + 1]],
               c = m.positions[m.indices[first + 2]];
    return Normalized(Cross(b - a, c - a));
}

TEST(MeshData, AppendMovesPadsAndKeepsMirroredFacesFront) {
    MeshData bare;  // positions only
    bare.positions = {{0, 0, 0}, {0, 1, 0}, {1, 0, 0}};
    bare.indices = {0, 1, 2};
    const MeshData coloured = MeshBuilder::Box({1, 1, 1});

    MeshData merged;
    merged.Append(bare, Mat4{1});
    // A scale of -1 on one axis turns every triangle inside out, so Append has to reverse the
    // corner order for such a matrix.
    merged.Append(coloured, TRS({10, 0, 0}, kIdentity, {-1, 1, 1}));  // mirrored in x
    ASSERT_EQ(merged.VertexCount(), 3 + coloured.VertexCount());
    EXPECT_EQ(merged.colors.size(), merged.VertexCount());
    EXPECT_EQ(merged.colors[0], 0xFFFFFFFFu);  // padded white
    // A missing normal is filled with straight up, not computed: this triangle's own face normal
    // would be (0, 0, -1).
    EXPECT_EQ(merged.normals[0], (Vec3{0, 1, 0}));
    EXPECT_EQ(merged.indices.size(), 3 + coloured.indices.size());
    EXPECT_NEAR(merged.ComputeBounds().Max().x, 10.5f, 1e-5f);
    // Starts at 3 to skip the bare triangle, whose padded normal does not match its face.
    for (size_t t = 3; t < merged.indices.size(); t += 3) {
        // Still facing out of the box and agreeing with the moved normals.
        const Vec3 n = FirstFaceNormal(merged, t);
        const Vec3 centroid = (merged.positions[merged.indices[t]] + merged.positions[merged.indices[t + 1]] +
                               merged.positions[merged.indices[t + 2]]) /
                              3.0f;
        EXPECT_GT(Dot(n, centroid - Vec3{10, 0, 0}), 0);
        EXPECT_GT(Dot(n, merged.normals[merged.indices[t]]), 0.999f);
    }
}

TEST(MeshData, SmoothNormalsAndParts) {
    MeshData quad;
    quad.positions = {{0, 0, 0}, {0, 0, 1}, {1, 0, 1}, {1, 0, 0}};
    quad.indices = {0, 1, 2, 0, 2, 3};
    quad.ComputeNormals();
    for (Vec3 n : quad.normals) EXPECT_NEAR(n.y, 1, 1e-6f);  // clockwise from above faces up
    // A mesh that names no submeshes still reports one part, covering all its indices.
    EXPECT_EQ(quad.Parts().size(), 1u);
    EXPECT_EQ(quad.Parts()[0].indexCount, 6u);
    EXPECT_EQ(MeshData{}.ComputeBounds().extents, Vec3{0});
}

TEST(Pixels, KeepRowsBottomUpThroughPng) {
    TemporaryFolder folder;
    Pixels picture = Pixels::Filled(3, 2, Color(0, 0, 1, 1));
    picture.Set(0, 0, Color(1, 0, 0, 1));  // bottom left
    picture.Set(2, 1, Color(0, 1, 0, 0.5f));
    picture.Set(9, 9, kWhite);  // outside: ignored
    ASSERT_TRUE(picture.SavePng(folder / "p.png"));
    const Pixels loaded = Pixels::Load(folder / "p.png");
    ASSERT_EQ(loaded.width, 3);
    ASSERT_EQ(loaded.height, 2);
    // PNG stores its top row first, so saving and loading must both flip the rows for the bytes to
    // match.
    EXPECT_EQ(loaded.rgba, picture.rgba);
    EXPECT_EQ(loaded.At(0, 0), Color(1, 0, 0, 1));
    EXPECT_EQ(loaded.At(-5, 7), loaded.At(0, 1));  // clamped
    // Eight bits cannot hold 0.5: the nearest steps, 127 / 255 and 128 / 255, are each off by
    // about 0.002.
    EXPECT_NEAR(loaded.At(2, 1).a, 0.5f, 0.003f);
    EXPECT_TRUE(Pixels::Load(folder / "missing.png").Empty());
    EXPECT_FALSE(Pixels{}.SavePng(folder / "empty.png"));

    auto texture = Texture::FromPixels(picture);
    const uint32_t before = texture->Version();
    texture->SetPixels(Pixels::Filled(4, 4, kWhite));
    // The version has to rise with each change of pixels, even when the size changes too, here
    // from 3 x 2 to 4 x 4.
    EXPECT_GT(texture->Version(), before);
    EXPECT_EQ(texture->Width(), 4);
    auto target = Texture::RenderTarget(64, 32);
    EXPECT_TRUE(target->IsRenderTarget());
    EXPECT_EQ(target->CpuPixels(), nullptr);
}

}  // namespace
}  // namespace Engine
