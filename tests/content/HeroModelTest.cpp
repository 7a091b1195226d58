#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "content/characters/HeroLooks.h"
#include "content/characters/HumanoidSkeleton.h"
#include "content/characters/PoseMath.h"
#include "services/profile/Skin.h"

namespace Wavebreak {
namespace {

using namespace Engine;

struct BodyCase {
    const char* label;
    BodyProportions body;
};

// The one skeleton takes every body: soles on the ground, the shoulders and hips as wide as asked, the legs
// carrying the hips at the height the proportions give, and every limb bone a humanoid can name mapped.
TEST(HumanoidSkeleton, FitsEveryBody) {
    const BodyCase cases[] = {
        {"default", {}},
        {"large", {.height = 2.05f, .shoulderWidth = 0.56f, .hipWidth = 0.26f, .armLength = 1.05f}},
        {"woman", {.height = 1.68f, .shoulderWidth = 0.36f, .hipWidth = 0.21f, .legLength = 1.04f, .headSize = 0.95f}},
    };
    for (const BodyCase& c : cases) {
        const auto skeleton = HumanoidSkeleton(c.body, Fingers::Jointed);
        for (int bone = 0; bone <= static_cast<int>(HumanBone::RightToes); ++bone)
            EXPECT_GE(skeleton->Find(static_cast<HumanBone>(bone)), 0) << c.label << " " << bone;
        const std::vector<Vec3> at = BonePositions(*skeleton, skeleton->BindPose());
        const auto place = [&](HumanBone bone) { return at[static_cast<size_t>(skeleton->Find(bone))]; };
        EXPECT_NEAR(place(HumanBone::LeftFoot).y, AnkleHeight(c.body), 1e-5f) << c.label;
        EXPECT_NEAR(Distance(place(HumanBone::LeftUpperArm), place(HumanBone::RightUpperArm)), c.body.shoulderWidth,
                    1e-5f)
            << c.label;
        EXPECT_NEAR(Distance(place(HumanBone::LeftUpperLeg), place(HumanBone::RightUpperLeg)), c.body.hipWidth, 1e-5f)
            << c.label;
        EXPECT_LT(place(HumanBone::LeftUpperArm).x, 0) << c.label << ": left lies at -x";
        const float unit = c.body.height / 1.8f;
        const float legs = place(HumanBone::LeftUpperLeg).y - place(HumanBone::LeftFoot).y;
        EXPECT_NEAR(legs, 0.86f * unit * c.body.legLength, 1e-4f) << c.label;
        EXPECT_GT(place(HumanBone::Head).y, 0.85f * c.body.height) << c.label;
        EXPECT_LT(place(HumanBone::Head).y, c.body.height) << c.label;
    }
}

// Each skin's model keeps to the character budget, is bound rigidly to real bones, and every part sits on the
// bone it follows (a part bound to the wrong bone would fly off when that bone turns).
TEST(HeroModel, EverySkinIsNearTheBudgetAndRigidlyBoundToNearbyBones) {
    ASSERT_EQ(HeroLooks().size(), static_cast<size_t>(kSkinCount));
    for (const HeroLook& look : HeroLooks()) {
        const auto skeleton = HumanoidSkeleton(look.body, Fingers::Jointed);
        const MeshData mesh = BuildHeroMesh(look, *skeleton);
        EXPECT_GT(mesh.TriangleCount(), 700u) << look.name;
        EXPECT_LT(mesh.TriangleCount(), 1400u) << look.name;
        ASSERT_EQ(mesh.boneIndices.size(), mesh.VertexCount());
        ASSERT_EQ(mesh.boneWeights.size(), mesh.VertexCount());
        const std::vector<Vec3> at = BonePositions(*skeleton, skeleton->BindPose());
        const Bounds bounds = mesh.ComputeBounds();
        EXPECT_NEAR(bounds.Min().y, 0, 0.01f) << look.name << ": soles on the ground";
        // Aerials and handles may stand above the crown, but every head rises well clear of its neck.
        const float head = at[static_cast<size_t>(skeleton->Find(HumanBone::Head))].y;
        EXPECT_GT(bounds.Max().y, head + 0.2f * look.body.headSize) << look.name;
        EXPECT_LT(bounds.Max().y, look.body.height + 0.4f) << look.name;
        for (size_t v = 0; v < mesh.VertexCount(); ++v) {
            const int bone = mesh.boneIndices[v].x;
            ASSERT_LT(bone, skeleton->Count());
            ASSERT_EQ(mesh.boneWeights[v], Vec4(1, 0, 0, 0));
            ASSERT_LT(Distance(mesh.positions[v], at[static_cast<size_t>(bone)]), 0.65f)
                << look.name << " vertex " << v << " on " << skeleton->bones[static_cast<size_t>(bone)].name;
        }
    }
}

/// What the eye tells heroes apart by: the colours worn, the outline, and the shape of the head alone.
struct Silhouette {
    std::set<uint32_t> colors;
    Vec3 size{0}, headSize{0};
    size_t triangles = 0;
};

Silhouette SilhouetteOf(const HeroLook& look) {
    const auto skeleton = HumanoidSkeleton(look.body, Fingers::Jointed);
    const MeshData mesh = BuildHeroMesh(look, *skeleton);
    const int head = skeleton->Find(HumanBone::Head);
    Silhouette s;
    s.colors.insert(mesh.colors.begin(), mesh.colors.end());
    s.size = mesh.ComputeBounds().Size();
    Vec3 low{1e9f}, high{-1e9f};
    for (size_t v = 0; v < mesh.VertexCount(); ++v) {
        if (mesh.boneIndices[v].x != head) continue;
        low = glm::min(low, mesh.positions[v]);
        high = glm::max(high, mesh.positions[v]);
    }
    s.headSize = high - low;
    s.triangles = mesh.TriangleCount();
    return s;
}

float SharedShare(const std::set<uint32_t>& a, const std::set<uint32_t>& b) {
    std::vector<uint32_t> shared;
    std::set_intersection(a.begin(), a.end(), b.begin(), b.end(), std::back_inserter(shared));
    return static_cast<float>(shared.size()) / static_cast<float>(std::max(a.size(), b.size()));
}

TEST(HeroModel, HeroesAreToldApartAtAGlance) {
    std::vector<Silhouette> all;
    for (const HeroLook& look : HeroLooks()) all.push_back(SilhouetteOf(look));
    for (size_t a = 0; a < all.size(); ++a)
        for (size_t b = a + 1; b < all.size(); ++b)
            EXPECT_NE(all[a].colors, all[b].colors) << HeroLooks()[a].name << " and " << HeroLooks()[b].name;
    // A second skin wears mostly other colours and some piece more or other than its first.
    constexpr size_t kSecond = 13;
    for (size_t first = 0; first < kSecond; ++first) {
        const Silhouette& one = all[first];
        const Silhouette& two = all[first + kSecond];
        EXPECT_LT(SharedShare(one.colors, two.colors), 0.5f) << HeroLooks()[first].name;
        EXPECT_NE(one.triangles, two.triangles) << HeroLooks()[first].name;
        EXPECT_EQ(HeroLooks()[first + kSecond].name, std::string(HeroLooks()[first].name) + "2");
    }
    // Each kind of head has its own outline: the camera, loudspeaker, television and plunger men and Vormak.
    const size_t heads[] = {0, 1, 2, 3, static_cast<size_t>(Skin::Vormak)};
    for (size_t a : heads) {
        for (size_t b : heads) {
            const Vec3 apart = glm::abs(all[a].headSize - all[b].headSize);
            if (a < b) {
                EXPECT_GT(std::max({apart.x, apart.y, apart.z}), 0.02f)
                    << HeroLooks()[a].name << " and " << HeroLooks()[b].name;
            }
        }
    }
    // Breadth for height: every titan is broader than every large hero, and every large hero than any other.
    const auto breadth = [&](size_t skin) { return all[skin].size.x / all[skin].size.y; };
    const auto isLarge = [](size_t skin) { return HeroLooks()[skin].name.starts_with("Large"); };
    for (size_t a = 0; a < all.size(); ++a) {
        for (size_t b = 0; b < all.size(); ++b) {
            const bool titanOverLarge = IsTitan(static_cast<int>(a)) && isLarge(b);
            const bool largeOverOther =
                isLarge(a) && !isLarge(b) && !IsTitan(static_cast<int>(b)) && b != static_cast<size_t>(Skin::Vormak);
            if (titanOverLarge || largeOverOther) {
                EXPECT_GT(breadth(a), breadth(b)) << HeroLooks()[a].name << " over " << HeroLooks()[b].name;
            }
        }
    }
}

}  // namespace
}  // namespace Wavebreak
