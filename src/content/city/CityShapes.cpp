/*
 * Appends coloured boxes, cylinders, roofs and small models to a mesh the caller owns. Each piece
 * is built around its own origin, gets its texture coordinates there, and is then moved into the
 * target by Place. Trees, lamps and cars are put together from the simpler pieces.
 */
#include "content/city/CityShapes.h"

#include <cmath>

#include "content/city/CityMaterials.h"
#include "engine/math/Math.h"
#include "engine/render/MeshBuilder.h"

namespace Wavebreak::CityShapes {

using namespace Engine;
using CityMaterials::kPlainWall;

namespace {

/// Whole windows across a face `length` metres long.
float Repeats(float length, float spacing) {
    // Rounding keeps windows whole, and the minimum of one keeps a narrow face from getting none:
    // 10 m at spacing 3 gives 3, 1 m gives 1.
    return std::max(1.0f, std::round(length / spacing));
}

void Place(MeshData& into, const MeshData& part, Vec3 at, float turnDegrees = 0) {
    into.Append(part, TRS(at, Euler(0, turnDegrees, 0), Vec3{1}));
}

}  // namespace

void FacadeBox(MeshData& into, Vec3 center, Vec3 size, Color color, Windows windows) {
    MeshData box = MeshBuilder::Box(size, {.color = color});
    const Vec3 half = size * 0.5f;
    const float acrossX = Repeats(size.x, windows.spacing), acrossZ = Repeats(size.z, windows.spacing);
    for (size_t i = 0; i < box.positions.size(); ++i) {
        const Vec3 p = box.positions[i], n = box.normals[i];
        if (std::abs(n.y) > 0.5f) {
            box.uvs[i] = kPlainWall;
            continue;
        }
        // Rows count up from the base and are not rounded, so a 10 m wall with 3.2 m storeys ends
        // an eighth into its fourth row.
        const float v = (p.y + half.y) / windows.storey;
        const bool facesX = std::abs(n.x) > std::abs(n.z);
        // A face looking along x stretches along z, so it is measured by depth. For a 10 m face
        // with 3 windows, u runs from 0 to 3 and the repeating texture does the rest.
        const float u = facesX ? (p.z + half.z) / size.z * acrossZ : (p.x + half.x) / size.x * acrossX;
        box.uvs[i] = {u, v};
    }
    Place(into, box, center);
}

void PlainBox(MeshData& into, Vec3 center, Vec3 size, Color color, Vec2 spot) {
    MeshData box = MeshBuilder::Box(size, {.color = color});
    CityMaterials::Paint(box, spot);
    Place(into, box, center);
}

void PlainCylinder(MeshData& into, Vec3 foot, float radius, float height, int segments, Color color) {
    MeshData part = MeshBuilder::Cylinder(radius, height, segments, {.color = color});
    CityMaterials::Paint(part, kPlainWall);
    Place(into, part, foot + Vec3{0, height / 2, 0});
}

// The outline starts at height 0, so `base` is the middle of the footprint at the eaves, not at
// the ridge.
void PitchedRoof(MeshData& into, Vec3 base, float width, float depth, float rise, Color color) {
    // The gable outline lies across z; extruded along the building's width and turned to run along x.
    MeshData roof = MeshBuilder::Extrusion({{-depth / 2, 0}, {0, rise}, {depth / 2, 0}}, width, 0, {.color = color});
    CityMaterials::Paint(roof, kPlainWall);
    Place(into, roof, base, 90);
}

void Tree(MeshData& into, Vec3 foot, float height, Color crown) {
    PlainCylinder(into, foot, 0.18f, height * 0.45f, 5, Color::Hex(0x8A5A3C));
    MeshData top = MeshBuilder::Sphere(height * 0.3f, 6, 4, {.color = crown});
    CityMaterials::Paint(top, kPlainWall);
    // For a 10 m tree the crown reaches from 3.8 to 9.8 and so swallows the trunk's top at 4.5.
    Place(into, top, foot + Vec3{0, height * 0.68f, 0});
}

void Lamp(MeshData& into, Vec3 foot) {
    constexpr float kPole = 6;
    const Color steel = Color::Hex(0x3C4654);
    PlainCylinder(into, foot, 0.09f, kPole, 5, steel);
    PlainBox(into, foot + Vec3{0.7f, kPole, 0}, {1.6f, 0.12f, 0.14f}, steel, kPlainWall);
    PlainBox(into, foot + Vec3{1.4f, kPole - 0.12f, 0}, {0.55f, 0.14f, 0.3f}, Color::Hex(0xFFF3C4), kPlainWall);
}

void Car(MeshData& into, Vec3 foot, float turnDegrees, Color body) {
    // The car is assembled in a mesh of its own so that the turn swings its parts together about
    // `foot`.
    MeshData car;
    PlainBox(car, {0, 0.55f, 0}, {1.8f, 0.7f, 4.2f}, body, kPlainWall);
    PlainBox(car, {0, 1.15f, -0.2f}, {1.6f, 0.55f, 2.2f}, Color::Hex(0x2C3E55), kPlainWall);
    PlainBox(car, {0, 1.45f, -0.2f}, {1.62f, 0.06f, 2.0f}, body, kPlainWall);
    for (const Vec3 wheel :
         {Vec3{0.8f, 0.33f, 1.3f}, Vec3{-0.8f, 0.33f, 1.3f}, Vec3{0.8f, 0.33f, -1.3f}, Vec3{-0.8f, 0.33f, -1.3f}})
        PlainBox(car, wheel, {0.3f, 0.66f, 0.66f}, Color::Hex(0x1E1F24), kPlainWall);
    Place(into, car, foot, turnDegrees);
}

}  // namespace Wavebreak::CityShapes
