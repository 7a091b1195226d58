#include "content/props/PropModels.h"

#include <cmath>
#include <vector>

#include "content/theme/Palette.h"
#include "engine/math/Math.h"
#include "engine/render/MeshBuilder.h"

namespace Wavebreak::PropModels {

using namespace Engine;
namespace Shape = Engine::MeshBuilder;

namespace {

constexpr float kBrassTone = 0.82f;
constexpr Color kBrass = Palette::kGold.Shaded(kBrassTone);
constexpr Color kHull = Palette::kRed;
constexpr Color kStone = Palette::kSlate;
constexpr Color kTrim = Palette::kInk;
constexpr Color kLeaf = Palette::kTeal;
constexpr Color kWindow = Palette::kBlue;
constexpr int kCaseSides = 8, kRingSegments = 16;

/// Cases are turned in millimetres: at metre scale their small faces are too small for their normals to be
/// found, and the faces would draw black.
constexpr float kMillimetre = 0.001f;

/// A lathe turned about y, in millimetres, laid along +z in metres with its base at the origin.
void AddAlongZ(MeshData& into, const MeshData& upright) {
    // A turn of 90 degrees about x takes the lathe's up axis to +z.
    into.Append(upright, TRS({0, 0, 0}, Euler(90, 0, 0), Vec3{kMillimetre}));
}

void AddBox(MeshData& into, Vec3 centre, Vec3 size, Color color, float bevel = 0.02f) {
    into.Append(Shape::BevelledBox(size, bevel, 1, {.color = color}), TRS(centre, kIdentity, Vec3{1}));
}

/// A ring of `segments` blocks about the z axis, centred on `centre`.
void AddRing(MeshData& into, Vec3 centre, float radius, float thickness, float depth, Color color) {
    const float step = 360.0f / kRingSegments;
    const float length = 2 * radius * std::tan(step * 0.5f * kDegToRad) + thickness * 0.5f;
    for (int i = 0; i < kRingSegments; ++i) {
        const float angle = step * static_cast<float>(i);
        const Vec3 at = centre + Vec3{std::sin(angle * kDegToRad), std::cos(angle * kDegToRad), 0} * radius;
        const MeshData block = Shape::BevelledBox({length, thickness, depth}, thickness * 0.2f, 1, {.color = color});
        into.Append(block, TRS(at, Euler(0, 0, -angle), Vec3{1}));
    }
}

}  // namespace

MeshData BrassShell() {
    // Rim, extractor groove, body, shoulder and neck, bottom up, in millimetres; the caps close the head and the mouth.
    const std::vector<Vec2> profile{{5.8f, 0},  {5.8f, 1.2f}, {4.9f, 1.6f}, {5.6f, 2.4f},
                                    {5.4f, 18}, {4.2f, 21},   {4.2f, 25}};
    MeshData mesh;
    AddAlongZ(mesh, Shape::Lathe(profile, kCaseSides, {.color = kBrass}));
    return mesh;
}

MeshData ShotgunShell() {
    const std::vector<Vec2> head{{11.2f, 0}, {11.2f, 1.5f}, {10.4f, 2}, {10.4f, 12}};
    const std::vector<Vec2> hull{{10.2f, 12}, {10.2f, 43}, {8.5f, 45}};
    MeshData mesh;
    AddAlongZ(mesh, Shape::Lathe(head, kCaseSides, {.color = kBrass}));
    AddAlongZ(mesh, Shape::Lathe(hull, kCaseSides, {.color = kHull}));
    return mesh;
}

MeshData DoorFrame() {
    using D = DoorSize;
    MeshData mesh;
    const float postX = D::kWidth * 0.5f + D::kFrame * 0.5f;
    const float top = D::kHeight + D::kFrame;
    AddBox(mesh, {-postX, top * 0.5f, 0}, {D::kFrame, top, D::kDepth}, kStone);
    // The right post is a pocket as wide as the leaf, so the opened leaf hides inside the wall.
    AddBox(mesh, {postX + D::kWidth * 0.5f, top * 0.5f, 0}, {D::kWidth + D::kFrame, top, D::kDepth}, kStone);
    AddBox(mesh, {D::kWidth * 0.5f, D::kHeight + D::kFrame * 0.5f, 0},
           {2 * D::kWidth + 2 * D::kFrame, D::kFrame, D::kDepth + 0.04f}, kStone);
    AddBox(mesh, {0, 0.02f, 0}, {D::kWidth, 0.04f, D::kDepth}, kTrim, 0.005f);
    // A warning stripe along the lintel's face.
    AddBox(mesh, {D::kWidth * 0.5f, D::kHeight + D::kFrame * 0.5f, D::kDepth * 0.5f + 0.025f},
           {2 * D::kWidth + 2 * D::kFrame, 0.06f, 0.02f}, Palette::kOrange, 0.005f);
    return mesh;
}

MeshData DoorLeaf() {
    using D = DoorSize;
    MeshData mesh;
    AddBox(mesh, {0, 0, 0}, {D::kWidth, D::kLeafHeight, D::kLeafDepth}, kLeaf, 0.03f);
    for (const float side : {-1.0f, 1.0f}) {
        const float z = side * (D::kLeafDepth * 0.5f + 0.005f);
        AddBox(mesh, {0, 0.45f, z}, {0.7f, 0.5f, 0.02f}, kWindow, 0.01f);
        AddBox(mesh, {-D::kWidth * 0.5f + 0.18f, 0, z + side * 0.02f}, {0.05f, 0.5f, 0.04f}, kTrim, 0.01f);
    }
    return mesh;
}

MeshData PortalFrame() {
    using P = PortalSize;
    MeshData mesh;
    AddRing(mesh, {0, P::kCentreHeight, 0}, P::kRadius, P::kThickness, P::kDepth, kStone);
    AddBox(mesh, {0, 0.1f, 0}, {2 * P::kRadius + 0.6f, 0.2f, 1.2f}, kStone, 0.04f);
    AddBox(mesh, {0, 0.22f, 0}, {2 * P::kRadius, 0.06f, 0.9f}, kTrim, 0.01f);
    return mesh;
}

MeshData PortalGlow() {
    using P = PortalSize;
    MeshData mesh;
    AddRing(mesh, {0, P::kCentreHeight, 0}, P::kRadius - P::kThickness * 0.75f, P::kThickness * 0.45f, P::kDepth * 0.6f,
            kWhite);
    return mesh;
}

MeshData PortalSheet() {
    using P = PortalSize;
    MeshData mesh;
    const MeshData disc = Shape::Cylinder(P::kRadius - P::kThickness, 0.02f, kRingSegments, {.color = kWhite});
    mesh.Append(disc, TRS({0, P::kCentreHeight, 0}, Euler(90, 0, 0), Vec3{1}));
    return mesh;
}

}  // namespace Wavebreak::PropModels
