/*
 * Holds the bodies of the three shooting bosses as plain data: proportions, eight colours and a
 * list of shapes hung on bones. A part names its bone, shape, size, offset, tilt in degrees and
 * paint, and a closing `true` repeats it on the other side of the body. The lookup at the end
 * builds all three looks together and hands out references to them. The rig code takes the
 * skeleton's proportions and the mesh from the same look, and the templates scale their mount
 * points by its height, so a change here reaches all of these.
 */
#include "content/bosses/ShooterBossLooks.h"

#include <array>

namespace Wavebreak {

using Engine::Color;
using B = Engine::HumanBone;
using S = PartShape;
using P = Paint;

// Paint order: skin, top, trim, bottom, shoes, hair, eyes, accent.

EnemyLook SkullLook() {
    // Proportions left out, such as `legLength`, keep their defaults. The robe's chest is 0.24
    // deep around z -0.02, so its front lies at 0.10, and the ribs, 0.03 deep around 0.11, stand
    // 0.025 proud of it. Each rib's x is half its width plus 0.01 (0.12 wide sits at 0.07), which
    // keeps the inner ends in line behind the breastbone as the ribs narrow downwards. The glowing
    // eye ball is smaller than the dark socket but set 0.025 further forward, or the socket would
    // swallow it.
    return {.name = "Skull",
            .body = {.height = 3.1f, .shoulderWidth = 0.52f, .hipWidth = 0.18f, .armLength = 1.15f, .headSize = 1.3f},
            .limbBulk = 0.8f,
            .arms = P::Skin,
            .legs = P::Bottom,
            .colors = PaintColors({0xEDE6D3, 0x4A2372, 0xE0B43A, 0x2A2140, 0x1B1426, 0x141414, 0x8CFF3F, 0xB0203A}),
            .parts = {
                {B::Hips, S::Rounded, {0.34f, 0.28f, 0.24f}, {0, -0.05f, 0}, {}, P::Bottom},
                {B::Spine, S::Box, {0.05f, 0.26f, 0.05f}, {0, 0.1f, -0.02f}, {}, P::Skin},
                {B::Chest, S::Rounded, {0.42f, 0.3f, 0.24f}, {0, 0.12f, -0.02f}, {}, P::Top},
                // Ribs showing through the robe's open front.
                {B::Chest, S::Box, {0.12f, 0.025f, 0.03f}, {0.07f, 0.2f, 0.11f}, {0, 0, -8}, P::Skin, true},
                {B::Chest, S::Box, {0.11f, 0.025f, 0.03f}, {0.065f, 0.14f, 0.11f}, {0, 0, -8}, P::Skin, true},
                {B::Chest, S::Box, {0.1f, 0.025f, 0.03f}, {0.06f, 0.08f, 0.11f}, {0, 0, -8}, P::Skin, true},
                {B::Chest, S::Box, {0.025f, 0.2f, 0.03f}, {0, 0.14f, 0.115f}, {}, P::Skin},
                {B::Chest, S::Cone, {0.07f, 0.16f, 0}, {0.24f, 0.3f, 0}, {0, 0, -35}, P::Trim, true},
                {B::Chest, S::Rounded, {0.46f, 0.1f, 0.18f}, {0, 0.3f, -0.12f}, {}, P::Top},
                {B::Hips, S::Rounded, {0.42f, 0.5f, 0.32f}, {0, -0.2f, 0}, {}, P::Top},
                {B::Neck, S::Cylinder, {0.04f, 0.12f, 0}, {0, 0.05f, 0}, {}, P::Skin},
                {B::Head, S::Ball, {0.17f, 0, 0}, {0, 0.13f, 0}, {}, P::Skin},
                {B::Head, S::Rounded, {0.2f, 0.1f, 0.17f}, {0, 0.01f, 0.04f}, {}, P::Skin},
                {B::Head, S::Ball, {0.045f, 0, 0}, {0.06f, 0.14f, 0.13f}, {}, P::Hair, true},
                {B::Head, S::Ball, {0.025f, 0, 0}, {0.06f, 0.14f, 0.155f}, {}, P::Eyes, true},
                {B::Head, S::Box, {0.03f, 0.04f, 0.02f}, {0, 0.08f, 0.165f}, {}, P::Hair},
                {B::Head, S::Box, {0.14f, 0.03f, 0.02f}, {0, 0.02f, 0.13f}, {}, P::Hair},
                {B::Head, S::Cone, {0.05f, 0.2f, 0}, {0.11f, 0.27f, 0}, {0, 0, -40}, P::Trim, true},
                {B::Head, S::Ball, {0.03f, 0, 0}, {0, 0.3f, 0.05f}, {}, P::Accent},
            }};
}

// Details overlap the surface they sit on and rise slightly above it, since faces in the same
// plane would flicker: the belt's front is at z 0.17 and the buckle spans 0.165 to 0.185. The hat
// band is likewise 0.005 wider than the crown. The gun barrels are 0.3 long around z 0.2 and so
// end at 0.35; the gun mounts in ShooterBossTemplates.cpp stand at x 0.3 either side and z 0.38,
// just past them. Move the barrels and the mounts together, or the shots will start away from the
// muzzles.
EnemyLook GiantGManLook() {
    return {.name = "GiantGMan",
            .body = {.height = 3.6f, .shoulderWidth = 0.66f, .hipWidth = 0.26f, .legLength = 0.95f, .headSize = 0.9f},
            .limbBulk = 1.45f,
            .arms = P::Top,
            .legs = P::Bottom,
            .colors = PaintColors({0xE8C4A0, 0x55708F, 0xD4A017, 0x1F2A44, 0x17120E, 0x2B1D14, 0xFF2A2A, 0x19C3B0}),
            .parts = {
                {B::Hips, S::Rounded, {0.4f, 0.24f, 0.28f}, {0, 0, 0}, {}, P::Top},
                {B::Spine, S::Rounded, {0.46f, 0.22f, 0.32f}, {0, 0.1f, 0}, {}, P::Top},
                {B::Chest, S::Rounded, {0.62f, 0.34f, 0.34f}, {0, 0.12f, 0}, {}, P::Top},
                // The coat's skirt, collar and belt.
                {B::Hips, S::Rounded, {0.44f, 0.42f, 0.3f}, {0, -0.24f, -0.02f}, {}, P::Top},
                {B::Chest, S::Box, {0.16f, 0.16f, 0.04f}, {0.13f, 0.3f, 0.14f}, {0, 0, 20}, P::Top, true},
                {B::Spine, S::Box, {0.48f, 0.06f, 0.34f}, {0, 0, 0}, {}, P::Hair},
                {B::Spine, S::Box, {0.08f, 0.07f, 0.02f}, {0, 0, 0.175f}, {}, P::Trim},
                {B::Chest, S::Box, {0.1f, 0.22f, 0.02f}, {0, 0.16f, 0.172f}, {}, P::Accent},
                {B::Neck, S::Cylinder, {0.085f, 0.12f, 0}, {0, 0.05f, 0}, {}, P::Skin},
                {B::Head, S::Rounded, {0.22f, 0.24f, 0.22f}, {0, 0.11f, 0.02f}, {}, P::Skin},
                {B::Head, S::Box, {0.2f, 0.05f, 0.03f}, {0, 0.14f, 0.12f}, {}, P::Hair},
                {B::Head, S::Ball, {0.03f, 0, 0}, {0.05f, 0.14f, 0.135f}, {}, P::Eyes, true},
                {B::Head, S::Cylinder, {0.28f, 0.03f, 0}, {0, 0.22f, 0}, {}, P::Hair},
                {B::Head, S::Cylinder, {0.14f, 0.12f, 0}, {0, 0.28f, 0}, {}, P::Hair},
                {B::Head, S::Cylinder, {0.145f, 0.025f, 0}, {0, 0.25f, 0}, {}, P::Accent},
                // A gun pod on each shoulder: a drum with three barrels pointing forward.
                {B::Chest, S::Rounded, {0.14f, 0.14f, 0.2f}, {0.3f, 0.36f, -0.02f}, {}, P::Trim, true},
                {B::Chest, S::Cylinder, {0.025f, 0.3f, 0}, {0.3f, 0.4f, 0.2f}, {90, 0, 0}, P::Shoes, true},
                {B::Chest, S::Cylinder, {0.025f, 0.3f, 0}, {0.26f, 0.33f, 0.2f}, {90, 0, 0}, P::Shoes, true},
                {B::Chest, S::Cylinder, {0.025f, 0.3f, 0}, {0.34f, 0.33f, 0.2f}, {90, 0, 0}, P::Shoes, true},
            }};
}

// The chest's front is at z 0.16. The blotches on it reach 0.17 and the bandolier 0.175, so the
// strap lies over the blotches. Only the left knee pad is listed, as its closing `true` supplies
// the right one. The turret's muzzle ring is 0.06 long around z 0.3 and ends at 0.33, and the
// turret mounts in ShooterBossTemplates.cpp sit at the same x and y with z 0.34, so these numbers
// have to change together.
EnemyLook CamouflageLeetLook() {
    return {.name = "CamouflageLeet",
            .body = {.height = 3.0f, .shoulderWidth = 0.6f, .hipWidth = 0.24f, .armLength = 1.05f},
            .limbBulk = 1.3f,
            .arms = P::Top,
            .legs = P::Bottom,
            .colors = PaintColors({0xC99A6B, 0x56712F, 0x6B4A2B, 0x8A8452, 0x222222, 0x37481F, 0xFF9A1F, 0xC2B280}),
            .parts = {
                {B::Hips, S::Rounded, {0.38f, 0.22f, 0.26f}, {0, 0, 0}, {}, P::Bottom},
                {B::Spine, S::Rounded, {0.42f, 0.22f, 0.28f}, {0, 0.1f, 0}, {}, P::Top},
                {B::Chest, S::Rounded, {0.56f, 0.32f, 0.32f}, {0, 0.12f, 0}, {}, P::Top},
                // Camouflage blotches, a bandolier and knee pads.
                {B::Chest, S::Rounded, {0.16f, 0.1f, 0.03f}, {0.12f, 0.2f, 0.155f}, {0, 0, 15}, P::Trim, true},
                {B::Chest, S::Rounded, {0.12f, 0.08f, 0.03f}, {-0.05f, 0.04f, 0.155f}, {0, 0, -20}, P::Accent},
                {B::Spine, S::Rounded, {0.14f, 0.08f, 0.03f}, {0.1f, 0.08f, 0.14f}, {0, 0, 30}, P::Trim},
                {B::Hips, S::Rounded, {0.1f, 0.08f, 0.03f}, {-0.1f, 0, 0.13f}, {}, P::Trim},
                {B::Chest, S::Box, {0.07f, 0.5f, 0.03f}, {0, 0.12f, 0.16f}, {0, 0, 35}, P::Trim},
                {B::LeftLowerLeg, S::Rounded, {0.13f, 0.12f, 0.06f}, {0, 0.02f, 0.08f}, {}, P::Shoes, true},
                {B::Neck, S::Cylinder, {0.07f, 0.12f, 0}, {0, 0.05f, 0}, {}, P::Skin},
                {B::Head, S::Rounded, {0.22f, 0.24f, 0.22f}, {0, 0.11f, 0.02f}, {}, P::Skin},
                {B::Head, S::Rounded, {0.27f, 0.14f, 0.28f}, {0, 0.22f, 0}, {}, P::Hair},
                {B::Head, S::Box, {0.28f, 0.03f, 0.3f}, {0, 0.17f, 0.01f}, {}, P::Hair},
                {B::Head, S::Box, {0.22f, 0.04f, 0.02f}, {0, 0.14f, 0.12f}, {}, P::Shoes},
                {B::Head, S::Ball, {0.04f, 0, 0}, {0.055f, 0.14f, 0.125f}, {}, P::Eyes, true},
                // The backpack with a turret over each shoulder.
                {B::Chest, S::Rounded, {0.4f, 0.36f, 0.18f}, {0, 0.12f, -0.24f}, {}, P::Bottom},
                {B::Chest, S::Box, {0.12f, 0.12f, 0.2f}, {0.2f, 0.42f, -0.18f}, {}, P::Shoes, true},
                {B::Chest, S::Cylinder, {0.035f, 0.42f, 0}, {0.2f, 0.44f, 0.08f}, {90, 0, 0}, P::Shoes, true},
                {B::Chest, S::Cylinder, {0.05f, 0.06f, 0}, {0.2f, 0.44f, 0.3f}, {90, 0, 0}, P::Eyes, true},
            }};
}

// The returned reference stays valid for the rest of the run, because the looks live in a static
// array filled on the first call.
const EnemyLook& ShooterBossLookOf(ShooterBoss boss) {
    // The order must follow the `ShooterBoss` enum, whose value is the index: GiantGMan is 1 and
    // gets the second look. A new boss needs its entry at the matching place and a larger array
    // size, as the index is not checked.
    static const std::array<EnemyLook, 3> looks{SkullLook(), GiantGManLook(), CamouflageLeetLook()};
    return looks[static_cast<size_t>(boss)];
}

}  // namespace Wavebreak
