/*
 * Holds the shapes, colours and hold points of the guns as constant tables, and hands them out as
 * spans. Small row makers turn short calls into parts, part arrays gather the rows, and the design
 * table ties each array to a palette, a grip kind and its hold points. Grips are kept apart from
 * the gun bodies, so several guns share one grip and the hand solver can read its outline.
 * Everything lies in one frame in metres: x to the right, y up, z forward along the barrel, with
 * the grip near the origin. Hold points repeat numbers from the part rows by hand, so moving a
 * part means moving its point too.
 */
#include <array>

#include "content/guns/GunParts.h"

namespace Wavebreak {

using Engine::Color;
using Engine::Vec3;

namespace {

// Row makers, so that each gun reads as a list of parts.
GunPart Block(Tone tone, Vec3 from, Vec3 to) {
    // Opposite corners of the box; the rows keep `from` as the lower value on every axis.
    return {.shape = PartShape::Block, .tone = tone, .a = from, .b = to};
}
// One x and y serve both ends, so a tube can only run parallel to the barrel.
GunPart Tube(Tone tone, float x, float y, float fromZ, float toZ, float radius) {
    return {.shape = PartShape::Tube, .tone = tone, .a = {x, y, fromZ}, .b = {x, y, toZ}, .radius = radius};
}
// Outline points are (z, y) pairs, forward first and then up. The part keeps only a span, so the
// outline must outlive it; that is why the outlines are named constants and not temporaries.
GunPart Side(Tone tone, std::span<const SidePoint> outline, float width, float x = 0) {
    // For this shape `b` is no position: its x carries the width, while `a.x` carries the sideways
    // offset.
    return {.shape = PartShape::Side, .tone = tone, .a = {x, 0, 0}, .b = {width, 0, 0}, .outline = outline};
}

// Grips: the hand's centre is the origin.
constexpr std::array<SidePoint, 4> kRakedGrip{
    {{0.03f, 0.045f}, {-0.015f, 0.045f}, {-0.045f, -0.065f}, {-0.005f, -0.07f}}};
// Almost vertical: the middle line moves 2 mm in z over 105 mm of height, against 32.5 mm over
// 112.5 mm for the raked grip. The right hand is turned along that line, so reshaping a grip also
// turns the wrist.
constexpr std::array<SidePoint, 4> kUprightGrip{
    {{0.03f, 0.045f}, {-0.02f, 0.045f}, {-0.022f, -0.06f}, {0.028f, -0.06f}}};
// The side outline must stay first and keep its order of front top, back top, back bottom, front
// bottom: GripOf in GunGrip.cpp takes the front part and reads those four points by index. The
// guard's front post ends at y 0.046, 1 mm inside a gun body that starts at 0.045, so no gap
// shows.
const std::array kRakedGripParts{
    Side(Tone::Dark, kRakedGrip, 0.03f),
    Block(Tone::Dark, {-0.004f, 0.012f, 0.02f}, {0.004f, 0.018f, 0.076f}),
    Block(Tone::Dark, {-0.004f, 0.012f, 0.07f}, {0.004f, 0.046f, 0.076f}),
    Block(Tone::Metal, {-0.002f, 0.02f, 0.04f}, {0.002f, 0.046f, 0.048f}),
};
const std::array kUprightGripParts{
    Side(Tone::Furniture, kUprightGrip, 0.032f),
    Block(Tone::Dark, {-0.004f, 0.012f, 0.028f}, {0.004f, 0.018f, 0.08f}),
    Block(Tone::Dark, {-0.004f, 0.012f, 0.074f}, {0.004f, 0.046f, 0.08f}),
    Block(Tone::Metal, {-0.002f, 0.02f, 0.045f}, {0.002f, 0.046f, 0.053f}),
};

const std::array kPistol{
    Block(Tone::Dark, {-0.014f, 0.045f, -0.035f}, {0.014f, 0.062f, 0.135f}),
    Block(Tone::Metal, {-0.015f, 0.062f, -0.045f}, {0.015f, 0.095f, 0.15f}),
    Tube(Tone::Dark, 0, 0.078f, 0.15f, 0.162f, 0.007f),
    Block(Tone::Accent, {-0.01f, 0.095f, -0.04f}, {0.01f, 0.104f, -0.03f}),
    Block(Tone::Accent, {-0.003f, 0.095f, 0.135f}, {0.003f, 0.103f, 0.143f}),
    Block(Tone::Dark, {-0.016f, 0.07f, -0.035f}, {0.016f, 0.09f, 0.0f}),
};

// The block from y -0.16 to -0.06 carries on straight below the upright grip, whose bottom edge is
// at -0.06, so this body fits that grip and not the raked one.
const std::array kUzi{
    Block(Tone::Metal, {-0.025f, 0.045f, -0.12f}, {0.025f, 0.11f, 0.17f}),
    Block(Tone::Dark, {-0.018f, 0.11f, -0.1f}, {0.018f, 0.118f, 0.14f}),
    Block(Tone::Dark, {-0.008f, 0.118f, 0.02f}, {0.008f, 0.13f, 0.04f}),
    Tube(Tone::Dark, 0, 0.075f, 0.17f, 0.235f, 0.011f),
    Block(Tone::Dark, {-0.012f, -0.16f, -0.005f}, {0.012f, -0.06f, 0.02f}),
    Block(Tone::Dark, {-0.015f, -0.17f, -0.008f}, {0.015f, -0.16f, 0.024f}),
    Block(Tone::Dark, {-0.02f, 0.06f, -0.27f}, {0.02f, 0.075f, -0.12f}),
    Block(Tone::Accent, {-0.022f, 0.02f, -0.285f}, {0.022f, 0.1f, -0.27f}),
    Block(Tone::Accent, {-0.026f, 0.05f, 0.1f}, {0.026f, 0.06f, 0.16f}),
};

// Bends forward as it drops, with an inward corner at (0.1, -0.09), so the outline is not convex.
// It also runs the opposite way round from the grips, so code that reads outlines cannot count on
// one winding.
constexpr std::array<SidePoint, 7> kAkMagazine{{{0.05f, 0.045f},
                                                {0.115f, 0.045f},
                                                {0.17f, -0.06f},
                                                {0.2f, -0.16f},
                                                {0.13f, -0.19f},
                                                {0.1f, -0.09f},
                                                {0.065f, 0.0f}}};
// The front edge at z -0.1 meets the back of the receiver; move both together.
constexpr std::array<SidePoint, 6> kAkStock{
    {{-0.1f, 0.1f}, {-0.1f, 0.045f}, {-0.14f, 0.02f}, {-0.44f, -0.06f}, {-0.45f, 0.06f}, {-0.2f, 0.095f}}};
// The muzzle tube starts at 0.76, inside the barrel that ends at 0.8, and is wider (0.015 against
// 0.011), so the overlap hides the join. The butt plate is 1 mm wider than the stock on each side.
const std::array kAk74{
    Block(Tone::Metal, {-0.024f, 0.045f, -0.1f}, {0.024f, 0.1f, 0.3f}),
    Block(Tone::Metal, {-0.02f, 0.1f, -0.08f}, {0.02f, 0.115f, 0.26f}),
    Block(Tone::Furniture, {-0.027f, 0.045f, 0.3f}, {0.027f, 0.095f, 0.52f}),
    Block(Tone::Furniture, {-0.02f, 0.1f, 0.3f}, {0.02f, 0.125f, 0.47f}),
    Tube(Tone::Dark, 0, 0.112f, 0.47f, 0.6f, 0.009f),
    Tube(Tone::Dark, 0, 0.072f, 0.52f, 0.8f, 0.011f),
    Tube(Tone::Metal, 0, 0.072f, 0.76f, 0.83f, 0.015f),
    Block(Tone::Dark, {-0.006f, 0.085f, 0.68f}, {0.006f, 0.135f, 0.7f}),
    Block(Tone::Dark, {-0.012f, 0.115f, 0.26f}, {0.012f, 0.128f, 0.3f}),
    Side(Tone::Accent, kAkMagazine, 0.032f),
    Side(Tone::Furniture, kAkStock, 0.04f),
    Block(Tone::Dark, {-0.021f, -0.065f, -0.46f}, {0.021f, 0.065f, -0.445f}),
};

constexpr std::array<SidePoint, 6> kLongStock{
    {{-0.08f, 0.1f}, {-0.08f, 0.04f}, {-0.12f, 0.0f}, {-0.44f, -0.07f}, {-0.45f, 0.07f}, {-0.2f, 0.095f}}};
// The bead near the muzzle tops out at y 0.11, which is also the height of the design's sight
// point, so the line of sight runs level over it.
const std::array kShotgun{
    Block(Tone::Metal, {-0.025f, 0.045f, -0.08f}, {0.025f, 0.105f, 0.2f}),
    Tube(Tone::Metal, 0, 0.088f, 0.2f, 0.74f, 0.015f),
    Tube(Tone::Dark, 0, 0.055f, 0.2f, 0.66f, 0.014f),
    Tube(Tone::Dark, 0, 0.055f, 0.66f, 0.68f, 0.016f),
    Block(Tone::Accent, {-0.03f, 0.035f, 0.3f}, {0.03f, 0.075f, 0.48f}),
    Block(Tone::Accent, {-0.003f, 0.103f, 0.72f}, {0.003f, 0.11f, 0.73f}),
    Side(Tone::Furniture, kLongStock, 0.042f),
    Block(Tone::Dark, {-0.022f, -0.075f, -0.47f}, {0.022f, 0.075f, -0.45f}),
};

// The foot at y 0.115 sinks 1 mm into the fore-end tube, whose top is 0.088 + 0.028 = 0.116.
constexpr std::array<SidePoint, 4> kM4FrontSight{{{0.43f, 0.115f}, {0.47f, 0.115f}, {0.455f, 0.16f}, {0.445f, 0.16f}}};
constexpr std::array<SidePoint, 4> kM4Magazine{{{0.04f, 0.045f}, {0.1f, 0.045f}, {0.115f, -0.16f}, {0.055f, -0.165f}}};
constexpr std::array<SidePoint, 5> kM4Stock{
    {{-0.22f, 0.115f}, {-0.36f, 0.12f}, {-0.37f, -0.02f}, {-0.33f, -0.02f}, {-0.22f, 0.06f}}};
const std::array kM4{
    Block(Tone::Metal, {-0.022f, 0.07f, -0.12f}, {0.022f, 0.115f, 0.2f}),
    Block(Tone::Metal, {-0.021f, 0.04f, -0.08f}, {0.021f, 0.07f, 0.14f}),
    Block(Tone::Dark, {-0.012f, 0.115f, -0.11f}, {0.012f, 0.125f, 0.19f}),
    Tube(Tone::Furniture, 0, 0.088f, 0.2f, 0.46f, 0.028f),
    Tube(Tone::Dark, 0, 0.088f, 0.46f, 0.64f, 0.009f),
    Tube(Tone::Dark, 0, 0.088f, 0.62f, 0.68f, 0.013f),
    Side(Tone::Dark, kM4FrontSight, 0.01f),
    Block(Tone::Dark, {-0.01f, 0.125f, -0.09f}, {0.01f, 0.145f, -0.07f}),
    Side(Tone::Accent, kM4Magazine, 0.028f),
    Tube(Tone::Dark, 0, 0.09f, -0.3f, -0.12f, 0.016f),
    Side(Tone::Furniture, kM4Stock, 0.038f),
};

constexpr std::array<SidePoint, 5> kSniperForeEnd{
    {{0.25f, 0.07f}, {0.52f, 0.07f}, {0.52f, 0.045f}, {0.45f, 0.03f}, {0.25f, 0.03f}}};
// The top edge rises from 0.1 to 0.12 at z -0.2 and falls again, which makes an inward corner at
// (-0.3, 0.1).
constexpr std::array<SidePoint, 7> kSniperStock{{{-0.1f, 0.1f},
                                                 {-0.1f, 0.03f},
                                                 {-0.16f, 0.0f},
                                                 {-0.46f, -0.075f},
                                                 {-0.48f, 0.075f},
                                                 {-0.3f, 0.1f},
                                                 {-0.2f, 0.12f}}};
// The scope tubes share the axis y 0.16. The mounts reach y 0.145, just past the tube's underside
// at 0.16 - 0.017 = 0.143, so they touch it. The blocks with only positive x form the bolt and a
// knob on the scope, on the right side alone.
const std::array kSniperRifle{
    Block(Tone::Metal, {-0.022f, 0.05f, -0.1f}, {0.022f, 0.105f, 0.25f}),
    Tube(Tone::Metal, 0, 0.08f, 0.25f, 0.92f, 0.013f),
    Block(Tone::Dark, {-0.018f, 0.067f, 0.9f}, {0.018f, 0.093f, 0.96f}),
    Side(Tone::Furniture, kSniperForeEnd, 0.05f),
    Side(Tone::Furniture, kSniperStock, 0.042f),
    Tube(Tone::Dark, 0, 0.16f, -0.02f, 0.26f, 0.017f),
    Tube(Tone::Dark, 0, 0.16f, 0.26f, 0.33f, 0.026f),
    Tube(Tone::Dark, 0, 0.16f, -0.08f, -0.02f, 0.022f),
    Tube(Tone::Glass, 0, 0.16f, 0.33f, 0.334f, 0.022f),
    Block(Tone::Metal, {-0.01f, 0.105f, 0.02f}, {0.01f, 0.145f, 0.045f}),
    Block(Tone::Metal, {-0.01f, 0.105f, 0.19f}, {0.01f, 0.145f, 0.215f}),
    Block(Tone::Accent, {-0.012f, 0.175f, 0.1f}, {0.012f, 0.195f, 0.13f}),
    Block(Tone::Accent, {0.017f, 0.15f, 0.1f}, {0.035f, 0.17f, 0.13f}),
    Block(Tone::Metal, {0.022f, 0.07f, 0.1f}, {0.06f, 0.08f, 0.115f}),
    Block(Tone::Accent, {0.055f, 0.062f, 0.095f}, {0.07f, 0.085f, 0.12f}),
    Block(Tone::Dark, {-0.018f, 0.0f, 0.05f}, {0.018f, 0.05f, 0.13f}),
};

constexpr std::array<SidePoint, 5> kMgStock{
    {{-0.16f, 0.125f}, {-0.16f, 0.05f}, {-0.42f, 0.0f}, {-0.44f, 0.13f}, {-0.3f, 0.13f}}};
const std::array kMachineGun{
    Block(Tone::Metal, {-0.035f, 0.04f, -0.16f}, {0.035f, 0.13f, 0.28f}),
    Block(Tone::Dark, {-0.03f, 0.13f, -0.12f}, {0.03f, 0.145f, 0.2f}),
    Tube(Tone::Furniture, 0, 0.09f, 0.28f, 0.66f, 0.032f),
    Tube(Tone::Dark, 0, 0.09f, 0.36f, 0.375f, 0.035f),
    Tube(Tone::Dark, 0, 0.09f, 0.46f, 0.475f, 0.035f),
    Tube(Tone::Dark, 0, 0.09f, 0.56f, 0.575f, 0.035f),
    Tube(Tone::Dark, 0, 0.09f, 0.66f, 0.92f, 0.014f),
    Tube(Tone::Metal, 0, 0.09f, 0.9f, 0.97f, 0.019f),
    Block(Tone::Accent, {-0.05f, -0.14f, 0.04f}, {0.05f, 0.04f, 0.2f}),
    Block(Tone::Dark, {-0.008f, 0.145f, 0.05f}, {0.008f, 0.19f, 0.07f}),
    Block(Tone::Dark, {-0.008f, 0.185f, 0.07f}, {0.008f, 0.2f, 0.2f}),
    Block(Tone::Dark, {-0.008f, 0.145f, 0.2f}, {0.008f, 0.19f, 0.22f}),
    Side(Tone::Furniture, kMgStock, 0.05f),
    Block(Tone::Dark, {-0.026f, -0.01f, -0.455f}, {0.026f, 0.14f, -0.44f}),
    Tube(Tone::Dark, -0.02f, 0.05f, 0.4f, 0.65f, 0.006f),
    Tube(Tone::Dark, 0.02f, 0.05f, 0.4f, 0.65f, 0.006f),
    Block(Tone::Furniture, {-0.015f, -0.05f, 0.33f}, {0.015f, 0.06f, 0.36f}),
};

// Last in each palette, though only the sniper rifle has a glass part.
constexpr Color kGlass = Color::Hex(0x7FE3FF);

// Rows must follow the order of GunKind, since the kind's value is used as the index; a missing
// row would still compile and leave an empty design at the end. Each muzzle point sits on the
// front end of the foremost part, such as 0.83 for the AK74, and each shell port lies 1 mm outside
// the right wall, such as 0.025 against 0.024. The pistol names no support point because a
// one-handed hold places the left palm from the grip.
const std::array<GunDesign, kGunKinds> kDesigns{{
    {"Pistol",
     {Color::Hex(0xA9B4C6), Color::Hex(0x2B2F3A), Color::Hex(0x8B4A2B), Color::Hex(0xFFB020), kGlass},
     GripKind::Raked,
     1.0f,
     kPistol,
     {.muzzle = {0, 0.078f, 0.162f},
      .shellPort = {0.016f, 0.085f, 0.05f},
      .sight = {0, 0.104f, -0.035f},
      .oneHanded = true}},
    {"Uzi",
     {Color::Hex(0x3A4150), Color::Hex(0x23262E), Color::Hex(0x2F343F), Color::Hex(0x25C2A0), kGlass},
     GripKind::Upright,
     1.0f,
     kUzi,
     {.muzzle = {0, 0.075f, 0.235f},
      .support = {0, 0.04f, 0.13f},
      .shellPort = {0.026f, 0.09f, 0.06f},
      .sight = {0, 0.125f, -0.08f},
      .stock = {0, 0.06f, -0.285f}}},
    {"AK74",
     {Color::Hex(0x3C3F47), Color::Hex(0x24262B), Color::Hex(0xC0652E), Color::Hex(0x7A2E22), kGlass},
     GripKind::Raked,
     0.65f,
     kAk74,
     {.muzzle = {0, 0.072f, 0.83f},
      .support = {0, 0.045f, 0.41f},
      .shellPort = {0.025f, 0.085f, 0.12f},
      .sight = {0, 0.128f, 0.28f},
      .stock = {0, 0, -0.45f}}},
    {"Shotgun",
     {Color::Hex(0x3A3D45), Color::Hex(0x1F2127), Color::Hex(0x9C5330), Color::Hex(0xD63A3A), kGlass},
     GripKind::Raked,
     0.75f,
     kShotgun,
     {.muzzle = {0, 0.088f, 0.74f},
      .support = {0, 0.035f, 0.39f},
      .shellPort = {0.026f, 0.075f, 0.06f},
      .sight = {0, 0.11f, 0.0f},
      .stock = {0, 0, -0.46f}}},
    {"M4",
     {Color::Hex(0x2A2D33), Color::Hex(0x1C1E22), Color::Hex(0xC8A46A), Color::Hex(0x6C8A3E), kGlass},
     GripKind::Raked,
     0.72f,
     kM4,
     {.muzzle = {0, 0.088f, 0.68f},
      .support = {0, 0.06f, 0.33f},
      .shellPort = {0.023f, 0.095f, 0.05f},
      .sight = {0, 0.145f, -0.08f},
      .stock = {0, 0.05f, -0.37f}}},
    {"SniperRifle",
     {Color::Hex(0x31364A), Color::Hex(0x1B1E26), Color::Hex(0x2F6FB5), Color::Hex(0xF2C230), kGlass},
     GripKind::Raked,
     0.8f,
     kSniperRifle,
     {.muzzle = {0, 0.08f, 0.96f},
      .support = {0, 0.03f, 0.4f},
      .shellPort = {0.023f, 0.085f, 0.12f},
      .sight = {0, 0.16f, -0.08f},
      .stock = {0, 0, -0.48f},
      .scope = true}},
    {"MachineGun",
     {Color::Hex(0x4A4F3A), Color::Hex(0x23251E), Color::Hex(0x6B7A3A), Color::Hex(0xB8963A), kGlass},
     GripKind::Raked,
     0.72f,
     kMachineGun,
     {.muzzle = {0, 0.09f, 0.97f},
      .support = {0, -0.02f, 0.345f},
      .shellPort = {0.036f, 0.08f, 0.08f},
      .sight = {0, 0.2f, -0.1f},
      .stock = {0, 0.06f, -0.45f}}},
}};

}  // namespace

// The span views a constant that lives as long as the program, so callers may keep it.
std::span<const GunDesign> GunDesigns() {
    return kDesigns;
}

std::span<const GunPart> GripParts(GripKind grip) {
    // Any other kind falls through to the raked grip, so a new GripKind needs its own branch here.
    if (grip == GripKind::Upright) return kUprightGripParts;
    return kRakedGripParts;
}

}  // namespace Wavebreak
