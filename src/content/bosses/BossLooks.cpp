#include "content/bosses/BossRig.h"

namespace Wavebreak {

using Engine::Color;
using Engine::Vec3;
using B = Engine::HumanBone;
using S = PartShape;
using P = Paint;

namespace {

/// Hips, belly, chest and neck in the sizes of a body at the default height; they grow with the boss.
std::vector<EnemyPart> Trunk(Vec3 hips, Vec3 belly, Vec3 chest, float neck, P lower, P upper) {
    return {{B::Hips, S::Rounded, hips, {0, 0, 0}, {}, lower},
            {B::Spine, S::Rounded, belly, {0, 0.1f, 0}, {}, upper},
            {B::Chest, S::Rounded, chest, {0, 0.12f, 0}, {}, upper},
            {B::Neck, S::Cylinder, {neck, 0.12f, 0}, {0, 0.05f, 0}, {}, P::Skin}};
}

std::vector<EnemyPart> Join(std::vector<EnemyPart> a, const std::vector<EnemyPart>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

}  // namespace

EnemyLook BruteLook() {
    return {.name = "Brute",
            .body = {.height = 3.4f, .shoulderWidth = 1.15f, .hipWidth = 0.42f, .armLength = 1.15f, .headSize = 0.8f},
            .limbBulk = 1.7f,
            .arms = P::Skin,
            .legs = P::Bottom,
            // Skin, plates, rust trim, trousers, boots, horn, eyes, brass.
            .colors = PaintColors({0x8E3B46, 0x3A3F4B, 0xC8602A, 0x22252B, 0x141414, 0xE8DCC0, 0xFF3B1F, 0xF2B53A}),
            .parts = Join(
                Trunk({0.4f, 0.22f, 0.26f}, {0.44f, 0.24f, 0.28f}, {0.62f, 0.34f, 0.34f}, 0.09f, P::Bottom, P::Top),
                {// Riveted breastplate and a brass-studded belt.
                 {B::Chest, S::Box, {0.5f, 0.24f, 0.04f}, {0, 0.14f, 0.17f}, {}, P::Top},
                 {B::Chest, S::Ball, {0.025f, 0, 0}, {0.18f, 0.22f, 0.2f}, {}, P::Accent, true},
                 {B::Chest, S::Ball, {0.025f, 0, 0}, {0.18f, 0.06f, 0.2f}, {}, P::Accent, true},
                 {B::Hips, S::Box, {0.46f, 0.07f, 0.3f}, {0, 0.08f, 0}, {}, P::Trim},
                 {B::Hips, S::Box, {0.1f, 0.07f, 0.04f}, {0, 0.08f, 0.16f}, {}, P::Accent},
                 // Pauldrons with a spike each.
                 {B::LeftUpperArm, S::Rounded, {0.26f, 0.14f, 0.26f}, {0, 0.02f, 0}, {}, P::Top, true},
                 {B::LeftUpperArm, S::Cone, {0.05f, 0.18f, 0}, {0.05f, 0.15f, 0}, {0, 0, -20}, P::Hair, true},
                 // Gauntlets with knuckle spikes.
                 {B::LeftLowerArm, S::Cylinder, {0.07f, 0.16f, 0}, {0, -0.14f, 0}, {}, P::Top, true},
                 {B::LeftHand, S::Cone, {0.02f, 0.07f, 0}, {0, -0.1f, 0.05f}, {90, 0, 0}, P::Hair, true},
                 {B::LeftHand, S::Cone, {0.02f, 0.07f, 0}, {0.04f, -0.1f, 0.05f}, {90, 0, 0}, P::Hair, true},
                 // Knee guards.
                 {B::LeftLowerLeg, S::Rounded, {0.12f, 0.1f, 0.08f}, {0, 0.02f, 0.06f}, {}, P::Top, true},
                 // A small head sunk between the shoulders: brow ridge, jaw plate, horns, eyes.
                 {B::Head, S::Ball, {0.13f, 0, 0}, {0, 0.1f, 0.01f}, {}, P::Skin},
                 {B::Head, S::Box, {0.24f, 0.04f, 0.08f}, {0, 0.14f, 0.1f}, {}, P::Skin},
                 {B::Head, S::Rounded, {0.2f, 0.07f, 0.14f}, {0, 0.0f, 0.06f}, {}, P::Top},
                 {B::Head, S::Ball, {0.025f, 0, 0}, {0.05f, 0.11f, 0.12f}, {}, P::Eyes, true},
                 {B::Head, S::Cone, {0.04f, 0.22f, 0}, {0.1f, 0.2f, 0}, {-15, 0, -55}, P::Hair, true},
                 {B::Head, S::Cone, {0.025f, 0.1f, 0}, {0.2f, 0.33f, 0}, {-10, 0, -10}, P::Hair, true}})};
}

EnemyLook ScientistLook() {
    return {
        .name = "Scientist",
        .body = {.height = 2.7f,
                 .shoulderWidth = 0.72f,
                 .hipWidth = 0.3f,
                 .armLength = 1.3f,
                 .legLength = 0.95f,
                 .headSize = 1.25f},
        .limbBulk = 0.95f,
        .arms = P::Top,
        .legs = P::Bottom,
        // Skin, coat, brew, trousers, shoes, mane, goggles, tank.
        .colors = PaintColors({0xA8B89A, 0xE8EEF0, 0x5BFF7A, 0x3B2A4F, 0x2A1E14, 0xF4F4F4, 0xFFB300, 0x6C7A89}),
        .parts = Join(Trunk({0.3f, 0.2f, 0.22f}, {0.32f, 0.2f, 0.24f}, {0.42f, 0.28f, 0.26f}, 0.05f, P::Top, P::Top),
                      {// The coat's tails, stained with brew, and its collar.
                       {B::Hips, S::Box, {0.36f, 0.5f, 0.26f}, {0, -0.2f, -0.02f}, {}, P::Top},
                       {B::Hips, S::Box, {0.12f, 0.08f, 0.02f}, {0.08f, -0.3f, 0.135f}, {}, P::Trim},
                       {B::Chest, S::Box, {0.14f, 0.08f, 0.04f}, {0.09f, 0.26f, 0.13f}, {0, 0, 20}, P::Top, true},
                       // The brew tank on the back with its glowing window and a hose over the shoulder.
                       {B::Chest, S::Cylinder, {0.13f, 0.42f, 0}, {0, 0.12f, -0.26f}, {}, P::Accent},
                       {B::Chest, S::Cylinder, {0.08f, 0.3f, 0}, {0, 0.12f, -0.32f}, {}, P::Trim},
                       {B::Chest, S::Ball, {0.1f, 0, 0}, {0, 0.36f, -0.26f}, {}, P::Accent},
                       {B::Chest, S::Capsule, {0.025f, 0.4f, 0}, {0.14f, 0.3f, -0.08f}, {60, 0, 0}, P::Trim},
                       // A syringe in the right hand, vials on the belt.
                       {B::RightHand, S::Cylinder, {0.03f, 0.16f, 0}, {0, -0.12f, 0.04f}, {}, P::Trim},
                       {B::RightHand, S::Cone, {0.008f, 0.1f, 0}, {0, -0.25f, 0.04f}, {180, 0, 0}, P::Accent},
                       {B::Spine, S::Cylinder, {0.025f, 0.08f, 0}, {0.12f, 0.0f, 0.12f}, {}, P::Trim, true},
                       // A swollen bald crown, goggles and a wild white mane.
                       {B::Head, S::Ball, {0.17f, 0, 0}, {0, 0.14f, 0.01f}, {}, P::Skin},
                       {B::Head, S::Ball, {0.15f, 0, 0}, {0, 0.24f, -0.03f}, {}, P::Skin},
                       {B::Head, S::Cylinder, {0.045f, 0.04f, 0}, {0.06f, 0.15f, 0.14f}, {90, 0, 0}, P::Eyes, true},
                       {B::Head, S::Box, {0.3f, 0.025f, 0.3f}, {0, 0.15f, 0.02f}, {}, P::Shoes},
                       {B::Head, S::Cone, {0.05f, 0.16f, 0}, {0.15f, 0.2f, -0.05f}, {0, 0, -70}, P::Hair, true},
                       {B::Head, S::Cone, {0.05f, 0.14f, 0}, {0.13f, 0.1f, -0.1f}, {0, 0, -100}, P::Hair, true},
                       {B::Head, S::Cone, {0.045f, 0.14f, 0}, {0.08f, 0.3f, -0.12f}, {-40, 0, -40}, P::Hair, true},
                       {B::Head, S::Box, {0.1f, 0.02f, 0.02f}, {0, 0.02f, 0.15f}, {}, P::Shoes}})};
}

const EnemyLook& BossLookOf(BossKind kind) {
    static const EnemyLook brute = BruteLook();
    static const EnemyLook scientist = ScientistLook();
    return kind == BossKind::Brute ? brute : scientist;
}

}  // namespace Wavebreak
