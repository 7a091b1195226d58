/*
 * Describes the arsenal weapons as fixed tables: each weapon has an array of blocks, tubes or
 * outlines, and one row per kind ties that array to its handling, colours and muzzle point. In
 * these rows z runs forward to the muzzle, y runs up, and the origin is the centre of the right
 * hand's grip. Muzzle points are written by hand from the part rows, so a barrel that changes
 * length or height needs its muzzle changed too. The two functions at the end only hand out views
 * of the tables.
 */
#include <array>

#include "content/guns/KitArsenal.h"

namespace Wavebreak {

using Engine::Color;
using Engine::Vec3;
using Type = Halvorn::Brask::Scripts::WeaponsHelper::TypeOfAttack;

namespace {

// Row makers, so that each weapon reads as a list of parts; the right hand's grip centre is the origin.
constexpr GunPart Block(Tone tone, Vec3 from, Vec3 to) {
    // Each row below gives the low corner first on all three axes. Radius and outline stay at
    // their defaults.
    return {.shape = PartShape::Block, .tone = tone, .a = from, .b = to};
}
// Both ends share x and y, so a tube made here always lies along z.
constexpr GunPart Tube(Tone tone, float x, float y, float fromZ, float toZ, float radius) {
    return {.shape = PartShape::Tube, .tone = tone, .a = {x, y, fromZ}, .b = {x, y, toZ}, .radius = radius};
}

// The main pieces meet end to end along z: the stock runs from -0.4 to -0.12, the receiver to 0.2,
// the fore part to 0.4 and the barrel to 0.56, which is also the muzzle's z. A boundary that moves
// has to move in both neighbours, or a gap opens.
constexpr std::array kCarbine{
    Block(Tone::Metal, {-0.024f, 0.045f, -0.12f}, {0.024f, 0.115f, 0.2f}),
    Block(Tone::Dark, {-0.02f, 0.05f, 0.2f}, {0.02f, 0.1f, 0.4f}),
    Tube(Tone::Dark, 0, 0.08f, 0.4f, 0.56f, 0.009f),
    Block(Tone::Dark, {-0.014f, -0.11f, 0.05f}, {0.014f, 0.045f, 0.11f}),
    Block(Tone::Furniture, {-0.02f, 0.02f, -0.4f}, {0.02f, 0.1f, -0.12f}),
    Block(Tone::Accent, {-0.022f, 0.0f, -0.42f}, {0.022f, 0.105f, -0.4f}),
    Block(Tone::Accent, {-0.006f, 0.115f, -0.06f}, {0.006f, 0.14f, 0.0f}),
    Block(Tone::Dark, {-0.004f, 0.1f, 0.5f}, {0.004f, 0.125f, 0.51f}),
};

// The three metal collars start 0.12 apart and, at radius 0.024, stand 0.008 proud of the barrel's
// 0.016.
constexpr std::array kNeedleRifle{
    Block(Tone::Metal, {-0.026f, 0.045f, -0.15f}, {0.026f, 0.12f, 0.22f}),
    Tube(Tone::Accent, 0, 0.085f, 0.22f, 0.72f, 0.016f),
    Tube(Tone::Metal, 0, 0.085f, 0.36f, 0.39f, 0.024f),
    Tube(Tone::Metal, 0, 0.085f, 0.48f, 0.51f, 0.024f),
    Tube(Tone::Metal, 0, 0.085f, 0.6f, 0.63f, 0.024f),
    Block(Tone::Glass, {-0.018f, -0.09f, 0.06f}, {0.018f, 0.045f, 0.13f}),
    Block(Tone::Furniture, {-0.02f, 0.01f, -0.45f}, {0.02f, 0.1f, -0.15f}),
    Block(Tone::Glass, {-0.01f, 0.12f, -0.08f}, {0.01f, 0.145f, 0.1f}),
};

// The upper tube is the barrel, so the muzzle takes its height of 0.09 and its end at 0.62. The
// lower tube stops at 0.55 and just touches it: its top is at 0.055 + 0.016 = 0.071, the barrel's
// underside at 0.09 - 0.02 = 0.07.
constexpr std::array kBreacher{
    Block(Tone::Metal, {-0.026f, 0.045f, -0.1f}, {0.026f, 0.11f, 0.16f}),
    Tube(Tone::Dark, 0, 0.09f, 0.16f, 0.62f, 0.02f),
    Tube(Tone::Metal, 0, 0.055f, 0.16f, 0.55f, 0.016f),
    Block(Tone::Furniture, {-0.022f, 0.0f, -0.44f}, {0.022f, 0.1f, -0.1f}),
    Block(Tone::Accent, {-0.027f, 0.07f, -0.05f}, {0.027f, 0.08f, 0.1f}),
    Block(Tone::Dark, {-0.005f, 0.11f, 0.58f}, {0.005f, 0.122f, 0.6f}),
};

// Only the parts that stand still. The two rings at y 0.08 surround the place of the barrel
// bundle, which has its own table because it turns.
constexpr std::array kMinigunBody{
    Block(Tone::Metal, {-0.05f, 0.02f, -0.15f}, {0.05f, 0.14f, 0.15f}),
    Tube(Tone::Metal, 0, 0.08f, 0.15f, 0.2f, 0.05f),
    Tube(Tone::Metal, 0, 0.08f, 0.7f, 0.73f, 0.05f),
    Block(Tone::Accent, {-0.09f, -0.08f, -0.1f}, {-0.05f, 0.08f, 0.1f}),
    Block(Tone::Dark, {-0.01f, 0.14f, -0.05f}, {0.01f, 0.19f, 0.08f}),
    Block(Tone::Dark, {-0.03f, 0.0f, -0.3f}, {0.03f, 0.1f, -0.15f}),
};
/// The barrels turn about their own axis: these rows are centred on it.
constexpr float kMinigunRing = 0.032f;
// Six barrels at 60 degree steps round a thin core: 0.866 is the sine of 60 degrees, which gives
// points such as (0.016, 0.0277). Neighbours are 0.032 apart and 0.022 thick, leaving gaps of
// 0.01. The outer edge, 0.032 + 0.011 = 0.043, fits inside the body's rings of 0.05. The z values
// match the body's, but the axis here is y 0, so the bundle has to be raised by 0.08 to line up
// with the rings and the muzzle.
constexpr std::array kMinigunBarrels{
    Tube(Tone::Dark, kMinigunRing, 0, 0.2f, 0.8f, 0.011f),
    Tube(Tone::Dark, -kMinigunRing, 0, 0.2f, 0.8f, 0.011f),
    Tube(Tone::Dark, kMinigunRing / 2, kMinigunRing * 0.866f, 0.2f, 0.8f, 0.011f),
    Tube(Tone::Dark, -kMinigunRing / 2, kMinigunRing * 0.866f, 0.2f, 0.8f, 0.011f),
    Tube(Tone::Dark, kMinigunRing / 2, -kMinigunRing * 0.866f, 0.2f, 0.8f, 0.011f),
    Tube(Tone::Dark, -kMinigunRing / 2, -kMinigunRing * 0.866f, 0.2f, 0.8f, 0.011f),
    Tube(Tone::Metal, 0, 0, 0.2f, 0.8f, 0.008f),
};

// The muzzle lies at 0.6, a little ahead of the front collar's end at 0.58. The accent band is
// 0.057 to each side against the tube's radius of 0.055, so it shows as a thin stripe on both
// flanks.
constexpr std::array kRocketLauncher{
    Tube(Tone::Furniture, 0, 0.13f, -0.45f, 0.5f, 0.055f),
    Tube(Tone::Dark, 0, 0.13f, 0.5f, 0.58f, 0.065f),
    Tube(Tone::Dark, 0, 0.13f, -0.52f, -0.45f, 0.065f),
    Block(Tone::Dark, {-0.085f, 0.12f, 0.0f}, {-0.055f, 0.2f, 0.08f}),
    Block(Tone::Metal, {-0.02f, 0.045f, -0.08f}, {0.02f, 0.09f, 0.1f}),
    Block(Tone::Accent, {-0.057f, 0.12f, 0.3f}, {0.057f, 0.14f, 0.36f}),
};

// The wide tube is the drum and the narrow one the barrel; both are centred on y 0.09, the
// muzzle's height.
constexpr std::array kGrenadeLauncher{
    Block(Tone::Metal, {-0.026f, 0.045f, -0.1f}, {0.026f, 0.12f, 0.12f}),
    Tube(Tone::Dark, 0, 0.09f, 0.12f, 0.28f, 0.06f),
    Tube(Tone::Dark, 0, 0.09f, 0.28f, 0.5f, 0.028f),
    Block(Tone::Furniture, {-0.02f, 0.01f, -0.4f}, {0.02f, 0.09f, -0.1f}),
    Block(Tone::Accent, {-0.062f, 0.085f, 0.18f}, {0.062f, 0.095f, 0.22f}),
};

// The tank hangs beside the body: centred on x -0.07 with radius 0.042, its near side is at
// -0.028, just clear of the body's side at -0.025.
constexpr std::array kFlamethrower{
    Block(Tone::Metal, {-0.025f, 0.045f, -0.15f}, {0.025f, 0.11f, 0.25f}),
    Tube(Tone::Accent, -0.07f, 0.06f, -0.18f, 0.2f, 0.042f),
    Tube(Tone::Dark, 0, 0.08f, 0.25f, 0.68f, 0.015f),
    Tube(Tone::Metal, 0, 0.08f, 0.64f, 0.72f, 0.022f),
    Block(Tone::Glass, {-0.006f, 0.05f, 0.66f}, {0.006f, 0.06f, 0.7f}),
    Block(Tone::Furniture, {-0.02f, 0.02f, -0.4f}, {0.02f, 0.1f, -0.15f}),
};

// The knife: a straight handle through the fist, a small guard and the blade running on from it, with no pistol
// grip or trigger, so that it reads as a blade in the hand and in its picture.
constexpr std::array<SidePoint, 5> kKnifeBlade{
    {{0.042f, -0.016f}, {0.215f, -0.016f}, {0.29f, 0.01f}, {0.25f, 0.02f}, {0.042f, 0.02f}}};
// The blade's outline gives forward distance first and height second. It starts at 0.042, the
// front face of the guard, and its point at 0.29 is the muzzle's z, so a longer blade needs both
// numbers changed.
constexpr std::array kKnife{
    Block(Tone::Furniture, {-0.014f, -0.021f, -0.075f}, {0.014f, 0.023f, 0.03f}),
    Block(Tone::Dark, {-0.016f, -0.025f, -0.088f}, {0.016f, 0.027f, -0.075f}),
    Block(Tone::Dark, {-0.017f, -0.034f, 0.03f}, {0.017f, 0.038f, 0.042f}),
    GunPart{.shape = PartShape::Side, .tone = Tone::Metal, .a = {0, 0, 0}, .b = {0.006f, 0, 0}, .outline = kKnifeBlade},
    Block(Tone::Accent, {-0.0035f, 0.006f, 0.06f}, {0.0035f, 0.011f, 0.2f}),
};

// Hand grenades: a body the hand closes round, a fuse cap and the lever.
constexpr std::array kFrag{
    Tube(Tone::Furniture, 0, 0, -0.035f, 0.035f, 0.034f),
    Block(Tone::Dark, {-0.012f, 0.034f, -0.012f}, {0.012f, 0.05f, 0.012f}),
    Block(Tone::Metal, {-0.006f, 0.046f, -0.03f}, {0.006f, 0.052f, 0.012f}),
    Tube(Tone::Accent, 0, 0, -0.004f, 0.004f, 0.036f),
};
// The accent band's radius is 0.002 larger than the body's, so it is not hidden inside it. The cap
// starts at y 0.028, the top of the body.
constexpr std::array kFlash{
    Tube(Tone::Metal, 0, 0, -0.04f, 0.04f, 0.028f),
    Tube(Tone::Accent, 0, 0, -0.02f, 0.02f, 0.03f),
    Block(Tone::Dark, {-0.01f, 0.028f, -0.01f}, {0.01f, 0.044f, 0.01f}),
    Block(Tone::Metal, {-0.005f, 0.04f, -0.035f}, {0.005f, 0.046f, 0.01f}),
};
// The glass pad on the front end reaches z 0.042, still behind the muzzle point at 0.05.
constexpr std::array kSticky{
    Tube(Tone::Furniture, 0, 0, -0.03f, 0.03f, 0.036f),
    Tube(Tone::Glass, 0, 0, 0.03f, 0.042f, 0.026f),
    Block(Tone::Dark, {-0.012f, 0.036f, -0.012f}, {0.012f, 0.05f, 0.012f}),
    Block(Tone::Accent, {-0.006f, 0.046f, -0.03f}, {0.006f, 0.052f, 0.012f}),
};

// Shared by every palette except the flamethrower's, which has a blue of its own.
constexpr Color kGlass = Color::Hex(0x7FE3FF);

// Rows must keep the order of `ArsenalKind`, as they are looked up by its value. Values are
// matched to the fields of `ArsenalDesign` by position, so a weapon without a grip still names a
// grip kind to reach the palette after it. Too many rows do not compile, but a missing one does:
// the last kind would then get an empty name and no parts.
const std::array<ArsenalDesign, kArsenalKinds> kDesigns{{
    {"Carbine",
     Type::Bullets,
     false,
     GunKind::M4,
     true,
     GripKind::Raked,
     {Color::Hex(0x5A6272), Color::Hex(0x262A33), Color::Hex(0x3E7C59), Color::Hex(0xF2A33A), kGlass},
     kCarbine,
     {0, 0.08f, 0.56f}},
    {"Needle Rifle",
     Type::Bullets,
     true,
     GunKind::AK74,
     true,
     GripKind::Upright,
     {Color::Hex(0xD8DEE8), Color::Hex(0x30354A), Color::Hex(0x6A4FC8), Color::Hex(0x4BE3C8), kGlass},
     kNeedleRifle,
     {0, 0.085f, 0.72f}},
    {"Breacher",
     Type::Bullets,
     false,
     GunKind::Shotgun,
     true,
     GripKind::Raked,
     {Color::Hex(0x454A55), Color::Hex(0x1E2026), Color::Hex(0xB0733A), Color::Hex(0xF04E7A), kGlass},
     kBreacher,
     {0, 0.09f, 0.62f}},
    {"Minigun",
     Type::Minigun,
     false,
     GunKind::MachineGun,
     true,
     GripKind::Raked,
     {Color::Hex(0x8A929E), Color::Hex(0x2A2C30), Color::Hex(0x55606E), Color::Hex(0xE8C547), kGlass},
     kMinigunBody,
     {0, 0.08f, 0.8f}},
    {"Rocket Launcher",
     Type::Rockets,
     false,
     GunKind::Shotgun,
     true,
     GripKind::Upright,
     {Color::Hex(0x4C5A3A), Color::Hex(0x22261C), Color::Hex(0x6E7F45), Color::Hex(0xF05A28), kGlass},
     kRocketLauncher,
     {0, 0.13f, 0.6f}},
    {"Grenade Launcher",
     Type::GrenadeLauncher,
     false,
     GunKind::Shotgun,
     true,
     GripKind::Raked,
     {Color::Hex(0x3F4A5C), Color::Hex(0x1D222B), Color::Hex(0x8D6B44), Color::Hex(0x5FD35A), kGlass},
     kGrenadeLauncher,
     {0, 0.09f, 0.5f}},
    {"Flamethrower",
     Type::Flame,
     false,
     GunKind::MachineGun,
     true,
     GripKind::Raked,
     {Color::Hex(0x7A7F88), Color::Hex(0x25272B), Color::Hex(0x4A4035), Color::Hex(0xE0402B), Color::Hex(0x5AB8FF)},
     kFlamethrower,
     {0, 0.08f, 0.72f}},
    {"Knife",
     Type::Melee,
     false,
     GunKind::Pistol,
     false,
     GripKind::Upright,
     {Color::Hex(0xDCE3EC), Color::Hex(0x1F2228), Color::Hex(0x2C2F36), Color::Hex(0x9AA5B5), kGlass},
     kKnife,
     {0, 0.002f, 0.29f}},
    {"Frag Grenade",
     Type::Grenade,
     false,
     GunKind::Pistol,
     false,
     GripKind::Raked,
     {Color::Hex(0x9098A3), Color::Hex(0x2A2D31), Color::Hex(0x56703A), Color::Hex(0xE8C23A), kGlass},
     kFrag,
     {0, 0, 0.05f}},
    {"Flash Grenade",
     Type::Grenade,
     false,
     GunKind::Pistol,
     false,
     GripKind::Raked,
     {Color::Hex(0xB9C2CC), Color::Hex(0x2A2D31), Color::Hex(0x9AA3AD), Color::Hex(0xFFE44D), kGlass},
     kFlash,
     {0, 0, 0.05f}},
    {"Sticky Grenade",
     Type::Grenade,
     false,
     GunKind::Pistol,
     false,
     GripKind::Raked,
     {Color::Hex(0x9098A3), Color::Hex(0x23262B), Color::Hex(0x2F7DD8), Color::Hex(0xFF7A2F), kGlass},
     kSticky,
     {0, 0, 0.05f}},
}};

}  // namespace

// The view stays valid for the whole program, and so do the part spans inside it, since they all
// refer to static tables.
std::span<const ArsenalDesign> ArsenalDesigns() {
    return kDesigns;
}

// The Minigun's design lists only its body, so whoever draws the whole weapon needs these rows as
// well.
std::span<const GunPart> MinigunBarrelParts() {
    return kMinigunBarrels;
}

}  // namespace Wavebreak
