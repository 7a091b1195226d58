/*
 * Fills open lots and large halls: park, plaza, car park, mall and stadium. Lots picks the builder
 * from the row's shape, and the builder adds to the Parts it is given: a ground slab, visible
 * meshes, solid boxes and loot points. A lot is centred on x and runs from the street at z 0 back
 * to -depth, so most builders place things relative to Middle. Visible pieces rest on the slab at
 * kFloorHeight, while solids are listed separately from the meshes they stand for.
 */
#include <cmath>

#include "content/city/CityMaterials.h"
#include "content/city/CityShapes.h"
#include "content/city/ModelParts.h"
#include "content/city/Places.h"
#include "engine/math/Math.h"
#include "engine/render/MeshBuilder.h"

namespace Wavebreak::ModelParts {

using namespace Engine;
using CityMaterials::kPlainWall;

namespace {

constexpr Color kLawn = Color::Hex(0x62C050);
constexpr Color kPath = Color::Hex(0xE6D3A3);
constexpr Color kPaving = Color::Hex(0xD8D2C6);
constexpr Color kTarmac = Color::Hex(0x55585F);
constexpr Color kWater = Color::Hex(0x2FA6D8);
constexpr Color kCrowns[] = {Color::Hex(0x4FB548), Color::Hex(0x3E9E3A), Color::Hex(0x78C83C)};
constexpr float kTreeSpacing = 12;

// The middle at y 0, below the slab's surface; callers add kFloorHeight themselves where something
// has to stand on the floor.
Vec3 Middle(const Parts& parts) {
    return {0, 0, -parts.depth / 2};
}

void Ground(Parts& parts, Color color) {
    CityShapes::PlainBox(parts.floor, Middle(parts) + Vec3{0, kFloorHeight / 2, 0},
                         {parts.width, kFloorHeight, parts.depth}, color, kPlainWall);
}

/// A lid on the floor, a hair above it, for paths, water and markings.
void Inlay(Parts& parts, Vec3 center, Vec2 size, Color color, float lift = 0.03f) {
    // Only x and z of `center` count. At the default lift the lid spans 0.01 to 0.05 above the
    // floor, which keeps its top off the slab's surface. Inlays that overlap in different colours
    // need different lifts, or their tops share one plane.
    CityShapes::PlainBox(parts.facade, {center.x, kFloorHeight + lift, center.z}, {size.x, 0.04f, size.y}, color,
                         kPlainWall);
}

/// Trees around the edge of the lot, a few metres in.
void TreeRing(Parts& parts, float inset) {
    // The inset must stay below half the shorter side, or the ranges below run backwards.
    const float halfX = parts.width / 2 - inset, halfZ = parts.depth / 2 - inset;
    const Vec3 middle = Middle(parts);
    int index = 0;
    for (const float x : Places(-halfX, halfX, kTreeSpacing, true))
        for (const float z : {-halfZ, halfZ})
            CityShapes::Tree(parts.facade, middle + Vec3{x, kFloorHeight, z}, 6.5f, kCrowns[index++ % 3]);
    // Starts one spacing in, because the first loop has already planted the corners at -halfZ. The
    // shared index keeps the crown colours cycling across both loops.
    for (const float z : Places(-halfZ + kTreeSpacing, halfZ, kTreeSpacing))
        for (const float x : {-halfX, halfX})
            CityShapes::Tree(parts.facade, middle + Vec3{x, kFloorHeight, z}, 6.5f, kCrowns[index++ % 3]);
}

void Fountain(Parts& parts, Vec3 at, float radius) {
    // The outline gives radius and height from the outer rim inwards: a 0.7 high wall, a basin
    // floor at 0.3, then the column and its bowl. The radius must be above 1 for the inner wall to
    // stay outside the 0.6 wide foot of the column.
    MeshData basin = MeshBuilder::Lathe({{radius, 0},
                                         {radius, 0.7f},
                                         {radius - 0.4f, 0.7f},
                                         {radius - 0.4f, 0.3f},
                                         {0.6f, 0.3f},
                                         {0.5f, 2.2f},
                                         {1.4f, 2.4f},
                                         {0, 2.6f}},
                                        12, {.color = Color::Hex(0xE9E4DA)});
    CityMaterials::Paint(basin, kPlainWall);
    parts.facade.Append(basin, TRS(at + Vec3{0, kFloorHeight, 0}, kIdentity, Vec3{1}));
    // The lift puts the water just above the basin floor at 0.3 and below the rim at 0.7.
    Inlay(parts, at, {radius * 1.5f, radius * 1.5f}, kWater, 0.35f);
    // A solid is a centre and half extents, so this box reaches from y 0 to 1 and encloses the
    // round basin in a square.
    parts.solids.push_back({at + Vec3{0, 0.5f, 0}, {radius, 0.5f, radius}});
}

void ParkLot(Parts& parts, const BuildingRow&) {
    Ground(parts, kLawn);
    const Vec3 middle = Middle(parts);
    Inlay(parts, middle, {parts.width, 4}, kPath);
    Inlay(parts, middle, {4, parts.depth}, kPath);
    // The pond lies in the quarter towards +x and +z, and the three single trees below take the
    // other quarters. It begins at 0.095 of the width from the middle, so it clears the 2 m half
    // width of the path on lots wider than about 21 m.
    Inlay(parts, middle + Vec3{parts.width * 0.22f, 0, parts.depth * 0.2f}, {parts.width * 0.25f, parts.depth * 0.2f},
          kWater);
    TreeRing(parts, 4);
    for (const Vec2 spot : {Vec2{-0.25f, -0.25f}, Vec2{-0.3f, 0.2f}, Vec2{0.25f, -0.25f}})
        CityShapes::Tree(parts.facade, middle + Vec3{spot.x * parts.width, kFloorHeight, spot.y * parts.depth}, 8,
                         kCrowns[1]);
    Fountain(parts, middle, 3.5f);
    parts.loot.push_back(middle + Vec3{6, 1, 6});
}

void PlazaLot(Parts& parts, const BuildingRow& row) {
    Ground(parts, kPaving);
    const Vec3 middle = Middle(parts);
    Inlay(parts, middle, {parts.width * 0.6f, parts.depth * 0.6f}, Color::Hex(0xC7A98A));
    Fountain(parts, middle, 5);
    TreeRing(parts, 5);
    // A kiosk at one side of the square.
    parts.Walls(middle + Vec3{-parts.width * 0.3f, 1.6f, parts.depth * 0.28f}, {5, 3, 4}, Color::Hex(row.accent), 2.5f,
                3);
    // The fountain's solid ends 5 m from the middle, so the loot at 8 m stays within reach.
    parts.loot.push_back(middle + Vec3{-8, 1, -8});
}

void ParkingLot(Parts& parts, const BuildingRow& row) {
    Ground(parts, kTarmac);
    const Vec3 middle = Middle(parts);
    constexpr float kBay = 3;
    constexpr Color kCars[] = {Color::Hex(0xE8453C), Color::Hex(0x3F8CF0), Color::Hex(0xF2C14E), Color::Hex(0xF4F4F4),
                               Color::Hex(0x55CC45)};
    int car = 0;
    for (const float rowZ : {-parts.depth * 0.3f, parts.depth * 0.05f, parts.depth * 0.3f})
        for (const float x : Places(-parts.width / 2 + 4, parts.width / 2 - 4, kBay)) {
            Inlay(parts, middle + Vec3{x, 0, rowZ}, {0.15f, 5.5f}, kPaving);
            // Fills roughly every third bay by a fixed rule, so the same lot looks the same each
            // time. With x -13 and count 1 the sum is -90 and a car is parked; with x -10 and
            // count 2 it is -68 and the bay stays empty. The count also rises for empty bays,
            // since it numbers bays rather than cars.
            if ((static_cast<int>(x) * 7 + car) % 3 == 0)
                CityShapes::Car(parts.facade, middle + Vec3{x + kBay / 2, kFloorHeight, rowZ}, 0, kCars[car % 5]);
            ++car;
        }
    parts.Walls(middle + Vec3{parts.width * 0.35f, 1.5f, -parts.depth * 0.42f}, {4, 2.8f, 3}, Color::Hex(row.accent), 2,
                3);
    // Lies in the aisle between the first two rows: at depth 40 the loot is at -6 from the middle,
    // and the lines end at -9.25 and begin again at -0.75.
    parts.loot.push_back(middle + Vec3{0, 1, -parts.depth * 0.15f});
}

void MallLot(Parts& parts, const BuildingRow& row) {
    Ground(parts, kPaving);
    const float height = static_cast<float>(row.floors) * 5;
    // The hall stands at the back; the front is a car park with a row of trees along the street.
    const Vec3 size{parts.width * 0.7f, height, parts.depth * 0.5f};
    // Leaves 4 m behind the hall. At depth 60 it is 30 m deep and spans z -56 to -26.
    const Vec3 body{0, kFloorHeight + height / 2, -parts.depth + size.z / 2 + 4};
    // Shop halls show blank walls with a stripe in the house colour, and a glass front over the entrance.
    CityShapes::PlainBox(parts.facade, body, size, Color::Hex(row.wall), kPlainWall);
    parts.solids.push_back({body, size * 0.5f});
    // Slightly larger than the hall, so the stripe stands 0.15 proud of the walls instead of
    // sharing their plane.
    CityShapes::PlainBox(parts.facade, body + Vec3{0, height * 0.3f, 0}, {size.x + 0.3f, 1.2f, size.z + 0.3f},
                         Color::Hex(row.accent), kPlainWall);
    // Lowered by 0.15 of the height, a pane 0.7 as high as the hall starts exactly at its foot.
    // The pane's back touches the front wall.
    CityShapes::FacadeBox(parts.glass, body + Vec3{0, -height * 0.15f, size.z / 2 + 0.2f},
                          {size.x * 0.6f, height * 0.7f, 0.4f}, kWhite, {4, 5});
    const float top = body.y + height / 2;
    CityShapes::PlainBox(parts.facade, {0, top + 0.2f, body.z + size.z / 2 - 1}, {size.x + 0.6f, 1.2f, 2.5f},
                         Color::Hex(row.accent), kPlainWall);
    CityShapes::PlainBox(parts.facade, {0, top + 0.02f, body.z}, {size.x - 1, 0.06f, size.z - 1}, Color::Hex(0x7A7680),
                         kPlainWall);
    for (const float x : Places(-size.x * 0.35f, size.x * 0.35f, size.x * 0.35f, true))
        CityShapes::PlainBox(parts.facade, {x, top + 0.6f, body.z}, {6, 1.2f, 6}, Color::Hex(0xB8BCC4), kPlainWall);
    const float parkZ = body.z + size.z / 2 + 4;
    // The rows start 10 m in front of the hall and stop 8 m short of the street, which takes a lot
    // at least 44 m deep.
    for (const float z : Places(parkZ + 6, -8, 14))
        for (const float x : Places(-parts.width / 2 + 6, parts.width / 2 - 6, 3))
            Inlay(parts, {x, 0, z}, {0.15f, 5.5f}, Color::Hex(0xF4F4F0));
    for (const float x : Places(-parts.width / 2 + 6, parts.width / 2 - 4, 10))
        CityShapes::Tree(parts.facade, {x, kFloorHeight, -4}, 5.5f, kCrowns[1]);
    parts.loot.push_back({parts.width * 0.3f, 1, -6});
}

void StadiumLot(Parts& parts, const BuildingRow& row) {
    Ground(parts, kPaving);
    const Vec3 middle = Middle(parts);
    // Leaves room for the rim of 1.5 and the stretch of 1.25 along z. A lot of 100 by 125 gives
    // radius 42, so the stands reach 43.5 of 50 across and about 54.4 of 62.5 along; the lot has
    // to be deeper than it is wide.
    const float radius = std::min(parts.width, parts.depth) * 0.42f;
    MeshData stands = MeshBuilder::Lathe({{radius * 0.78f, 0}, {radius, 14}, {radius + 1.5f, 14}, {radius + 1.5f, 0}},
                                         20, {.color = Color::Hex(row.wall)}, false);
    CityMaterials::Paint(stands, kPlainWall);
    parts.facade.Append(stands, TRS(middle + Vec3{0, kFloorHeight, 0}, kIdentity, {1, 1, 1.25f}));
    Inlay(parts, middle, {radius * 1.05f, radius * 1.45f}, kLawn);
    // The higher lift brings the halfway line's top to 0.08, above the grass at 0.05.
    Inlay(parts, middle, {radius * 1.05f, 0.3f}, kPaving, 0.06f);
    // One box covers the stretched oval up to 14 m, pitch included, so the loot has to lie
    // outside: at radius + 6 it is 4.5 m clear of the box.
    parts.solids.push_back({middle + Vec3{0, 7, 0}, {radius + 1.5f, 7, (radius + 1.5f) * 1.25f}});
    TreeRing(parts, 4);
    parts.loot.push_back(middle + Vec3{radius + 6, 1, 0});
}

}  // namespace

void Lots(Parts& parts, const BuildingRow& row) {
    switch (row.shape) {
        case BuildingShape::Plaza: PlazaLot(parts, row); break;
        case BuildingShape::Parking: ParkingLot(parts, row); break;
        case BuildingShape::Mall: MallLot(parts, row); break;
        case BuildingShape::Stadium: StadiumLot(parts, row); break;
        // A shape without a case of its own becomes a park, so a new kind of lot needs a case
        // here.
        default: ParkLot(parts, row); break;
    }
}

}  // namespace Wavebreak::ModelParts
