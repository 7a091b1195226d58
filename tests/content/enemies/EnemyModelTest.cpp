#include <gtest/gtest.h>

#include <set>

#include "content/characters/PoseMath.h"
#include "content/enemies/EnemyLooks.h"

namespace Wavebreak {
namespace {

using namespace Engine;

// Every kind's model keeps to the character budget, stands on the ground, is bound rigidly to real bones with each
// part on or near the bone it follows, and the kinds tell apart: no two share a palette or a silhouette's box.
TEST(EnemyModel, EveryKindIsNearTheBudgetBoundToItsBonesAndItsOwn) {
    std::set<std::vector<float>> palettes, boxes;
    ASSERT_EQ(EnemyLooks().size(), 10u);
    for (size_t kind = 0; kind < EnemyLooks().size(); ++kind) {
        const EnemyLook& look = EnemyLooks()[kind];
        EXPECT_EQ(static_cast<size_t>(look.type), kind) << look.name;
        const auto skeleton = HumanoidSkeleton(look.body);
        const MeshData mesh = BuildEnemyMesh(look, *skeleton);
        std::cout << look.name << ": " << mesh.TriangleCount() << " triangles\n";
        EXPECT_GT(mesh.TriangleCount(), 600u) << look.name;
        EXPECT_LT(mesh.TriangleCount(), 1400u) << look.name;
        ASSERT_EQ(mesh.boneIndices.size(), mesh.VertexCount());
        const std::vector<Vec3> at = BonePositions(*skeleton, skeleton->BindPose());
        const Bounds bounds = mesh.ComputeBounds();
        EXPECT_NEAR(bounds.Min().y, 0, 0.01f) << look.name << ": soles on the ground";
        EXPECT_NEAR(bounds.Max().y, look.body.height, 0.2f * look.body.height) << look.name;
        for (size_t v = 0; v < mesh.VertexCount(); ++v) {
            const int bone = mesh.boneIndices[v].x;
            ASSERT_LT(bone, skeleton->Count());
            ASSERT_EQ(mesh.boneWeights[v], Vec4(1, 0, 0, 0));
            ASSERT_LT(Distance(mesh.positions[v], at[static_cast<size_t>(bone)]), 0.75f)
                << look.name << " vertex " << v << " on " << skeleton->bones[static_cast<size_t>(bone)].name;
        }
        std::vector<float> palette;
        for (Color color : look.colors) palette.insert(palette.end(), {color.r, color.g, color.b});
        palettes.insert(palette);
        const Vec3 size = bounds.Size();
        boxes.insert({std::round(size.x * 20), std::round(size.y * 20), std::round(size.z * 20)});
    }
    EXPECT_EQ(palettes.size(), EnemyLooks().size());
    EXPECT_GE(boxes.size(), EnemyLooks().size() - 1) << "the two giants may share a box, no others";
}

}  // namespace
}  // namespace Wavebreak
