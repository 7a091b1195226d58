/*
 * Builds each kind of gun and checks its mesh against the points where hands, eye and shots meet
 * it, then samples each gun's picture to check its shape. Both tests walk the kinds by index, so a
 * new kind is covered once it is counted in `kGunKinds` and given a length range.
 */
#include <gtest/gtest.h>

#include "content/guns/GunModels.h"
#include "content/guns/GunPictures.h"
#include "engine/math/Geometry.h"
#include "engine/ui/paint/Drawing.h"

namespace Wavebreak {
namespace {

using Engine::Vec3;

// True when the point lies in the box grown by `slack` on every side; the faces themselves count
// as inside.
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
        // The box starts from a real vertex, not from the origin, since the grip check below would
        // otherwise pass for any mesh. This needs the vertex asserted above.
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

// The picture is the gun from the side: a long shape across a clear sheet, its corners empty.
TEST(GunModels, PicturesShowTheGunAcrossAClearSheet) {
    for (int i = 0; i < kGunKinds; ++i) {
        const Engine::Sprite picture = GunPicture(static_cast<GunKind>(i));
        // An assertion, because the drawing is dereferenced next.
        ASSERT_TRUE(picture.GetDrawing());
        const Engine::Drawing& drawing = *picture.GetDrawing();
        const Engine::Vec2 half = drawing.Size() * 0.5f;
        EXPECT_GT(drawing.Size().x, drawing.Size().y);
        int covered = 0, samples = 0;
        // Samples a grid four units apart about the drawing's centre and counts the mostly opaque
        // points. A 120 by 40 drawing gives 30 * 10 = 300 samples, of which 26 to 149 must be
        // covered.
        for (float x = -half.x; x < half.x; x += 4)
            for (float y = -half.y; y < half.y; y += 4, ++samples) covered += drawing.Sample({x, y}, 1).a > 0.5f;
        EXPECT_GT(covered, samples / 12) << i;
        EXPECT_LT(covered, samples / 2) << i;
        // Two opposite corners, each sampled two units in from both edges, must be fully clear.
        EXPECT_EQ(drawing.Sample(half - Engine::Vec2{2}, 1).a, 0.0f) << i;
        EXPECT_EQ(drawing.Sample(-half + Engine::Vec2{2}, 1).a, 0.0f) << i;
    }
}

}  // namespace
}  // namespace Wavebreak
