/*
 * Builds the meshes of the loot and the finish's cage from coloured boxes, cylinders and a sphere,
 * in metres. Each function appends its parts to one mesh, with colour carried by the parts, so a
 * model needs no textures of its own. Models stand on y = 0 with their middle over the origin, so
 * they can be placed by a point on the ground.
 */
#include "content/loot/LootModels.h"

#include "content/theme/Palette.h"
#include "engine/math/Math.h"
#include "engine/render/MeshBuilder.h"

namespace Wavebreak::LootModels {

using namespace Engine;
namespace Shape = Engine::MeshBuilder;

namespace {

constexpr float kBevel = 0.03f;
constexpr Vec3 kMedkitSize{0.6f, 0.36f, 0.42f};
constexpr float kCrossArm = 0.26f, kCrossWidth = 0.08f;
constexpr Vec3 kCaseSize{0.8f, 0.5f, 0.5f};
constexpr float kBandWidth = 0.07f, kLatchSize = 0.1f;
constexpr float kBarRadius = 0.04f;
constexpr int kBarSides = 6;
constexpr float kFrameThickness = 0.14f;

// `size` is the full extent and `centre` the box's middle, so a box resting on the ground has its
// centre at half its height. Thin parts pass a smaller bevel: the default 0.03 is more than half
// of a 0.02 plate.
void AddBox(MeshData& into, Vec3 centre, Vec3 size, Color color, float bevel = kBevel) {
    into.Append(Shape::BevelledBox(size, bevel, 1, {.color = color}), TRS(centre, kIdentity, Vec3{1}));
}

struct CaseColours {
    Color shell, band;
};

CaseColours ColoursOf(CaseLook look) {
    switch (look) {
        case CaseLook::Weapon: return {Palette::kSlate, Palette::kOrange};
        case CaseLook::Premium: return {Palette::kPurple, Palette::kGold};
        case CaseLook::Standard: break;
    }
    // Reached by the standard look, and by any value outside the enum.
    return {Palette::kBlue, Palette::kWhite};
}

}  // namespace

MeshData Medkit() {
    MeshData mesh;
    const float top = kMedkitSize.y;
    AddBox(mesh, {0, top * 0.5f, 0}, kMedkitSize, Palette::kWhite);
    // A red cross on the lid and a handle on top.
    AddBox(mesh, {0, top + 0.005f, 0}, {kCrossArm, 0.02f, kCrossWidth}, Palette::kRed, 0.005f);
    // Both arms reach from 0.355 to 0.375 while the lid is at 0.36, so the cross is sunk a little
    // and stands 0.015 proud instead of sharing the lid's plane.
    AddBox(mesh, {0, top + 0.005f, 0}, {kCrossWidth, 0.02f, kCrossArm}, Palette::kRed, 0.005f);
    AddBox(mesh, {0, top * 0.5f, kMedkitSize.z * 0.5f}, {kCrossArm, kCrossWidth, 0.02f}, Palette::kRed, 0.005f);
    AddBox(mesh, {0, top + 0.05f, 0}, {0.22f, 0.05f, 0.05f}, Palette::kInk, 0.01f);
    return mesh;
}

MeshData Case(CaseLook look) {
    const CaseColours colours = ColoursOf(look);
    MeshData mesh;
    const float half = kCaseSize.x * 0.5f;
    // The bands added next are 0.02 taller and deeper than this shell, so they stand out 0.01 on
    // each side and their faces do not coincide with it.
    AddBox(mesh, {0, kCaseSize.y * 0.5f, 0}, kCaseSize, colours.shell);
    // Two bands over the lid, and a latch in front.
    for (const float x : {-half * 0.55f, half * 0.55f})
        AddBox(mesh, {x, kCaseSize.y * 0.5f, 0}, {kBandWidth, kCaseSize.y + 0.02f, kCaseSize.z + 0.02f}, colours.band);
    AddBox(mesh, {0, kCaseSize.y * 0.7f, kCaseSize.z * 0.5f + 0.01f}, Vec3{kLatchSize}, colours.band);
    // The plate spans 0.51 to 0.57 in height, and the bands end at 0.25 + 0.26 = 0.51, so it rests
    // on them.
    if (look == CaseLook::Premium)
        AddBox(mesh, {0, kCaseSize.y + 0.04f, 0}, {kCaseSize.x * 0.6f, 0.06f, kCaseSize.z * 0.6f}, colours.band);
    return mesh;
}

MeshData CageBar() {
    MeshData mesh;
    // Raised by half its height so that the bar's foot is at y = 0, which lets the cage place bars
    // by floor position alone.
    mesh.Append(Shape::Cylinder(kBarRadius, kCageHeight, kBarSides, {.color = Palette::kSlate}),
                TRS({0, kCageHeight * 0.5f, 0}, kIdentity, Vec3{1}));
    return mesh;
}

MeshData CageFrame() {
    MeshData mesh;
    const float half = kCageWidth * 0.5f;
    AddBox(mesh, {0, kFrameThickness * 0.5f, 0}, {kCageWidth, kFrameThickness, kCageWidth}, Palette::kInk);
    // The roof is centred on the cage height, so half its thickness, 0.07, rises above it, whereas
    // the floor slab lies wholly above y = 0.
    AddBox(mesh, {0, kCageHeight, 0}, {kCageWidth, kFrameThickness, kCageWidth}, Palette::kInk);
    for (const float x : {-half, half})
        for (const float z : {-half, half})
            AddBox(mesh, {x, kCageHeight * 0.5f, z}, {kFrameThickness, kCageHeight, kFrameThickness}, Palette::kInk);
    return mesh;
}

// Legs end at 0.8, the torso spans 0.79 to 1.41, and the head tops out at 1.74, just under the
// 1.75 capsule the finish group gives the prisoner. Change the two together.
MeshData Prisoner() {
    MeshData mesh;
    const Color suit = Palette::kOrange;
    const Color skin = Color::Hex(0xE0A878);
    for (const float x : {-0.12f, 0.12f}) AddBox(mesh, {x, 0.4f, 0}, {0.16f, 0.8f, 0.2f}, suit.Shaded(0.8f));
    AddBox(mesh, {0, 1.1f, 0}, {0.5f, 0.62f, 0.28f}, suit);
    for (const float x : {-0.32f, 0.32f}) AddBox(mesh, {x, 1.1f, 0}, {0.13f, 0.55f, 0.15f}, suit);
    mesh.Append(Shape::Sphere(0.16f, 8, 6, {.color = skin}), TRS({0, 1.58f, 0}, kIdentity, Vec3{1}));
    return mesh;
}

}  // namespace Wavebreak::LootModels
