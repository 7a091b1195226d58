#include <gtest/gtest.h>

#include "content/guns/GunModels.h"
#include "engine/math/Geometry.h"

namespace Wavebreak {
namespace {

using Engine::Vec3;

bool Inside(const Engine::Bounds& box, Vec3 point, float slack) {
    const Vec3 low = box.Min() - Vec3{slack}, high = box.Max() + Vec3{slack};
    return glm::all(glm::greaterThanEqual(point, low)) && glm::all(glm::lessThanEqual(point, high));
}

TEST(GunModels, EveryGunIsHeldWhereItsPartsAre) {
    // Real lengths of each kind, metres, with room for a low-poly look.
    const std::array<std::pair<float, float>, kGunKinds> lengths{
        {{0.15f, 0.3f}, {0.4f, 0.7f}, {0.8f, 1.05f}, {0.85f, 1.15f}, {0.7f, 0.95f}, {1.0f, 1.35f}, {0.95f, 1.25f}}};
    for (int i = 0; i < kGunKinds; ++i) {
        const GunModel gun = BuildGunModel(static_cast<GunKind>(i));
        SCOPED_TRACE(std::string(gun.name));
        ASSERT_GT(gun.mesh.VertexCount(), 0u);
        EXPECT_LT(gun.mesh.indices.size() / 3, 1000u) << "a gun in hand stays cheap";
        EXPECT_GE(gun.length, lengths[i].first);
        EXPECT_LE(gun.length, lengths[i].second);
        Engine::Bounds box = Engine::Bounds::FromMinMax(gun.mesh.positions[0], gun.mesh.positions[0]);
        for (Vec3 p : gun.mesh.positions) box.Encapsulate(p);
        EXPECT_TRUE(Inside(box, Vec3{0}, 0)) << "the grip is part of the gun";
        for (Vec3 point : {gun.hold.muzzle, gun.hold.support, gun.hold.sight, gun.hold.stock, gun.hold.shellPort})
            EXPECT_TRUE(Inside(box, point, 0.02f)) << point.x << " " << point.y << " " << point.z;
        EXPECT_NEAR(gun.hold.muzzle.z, box.Max().z, 0.02f) << "shots leave the front of the barrel";
        EXPECT_GT(gun.hold.muzzle.y, 0.0f) << "the barrel lies above the hand";
        if (!gun.hold.oneHanded) {
            EXPECT_GT(gun.hold.support.z, 0.1f) << "the left hand holds ahead of the right";
        }
    }
}

}  // namespace
}  // namespace Wavebreak
