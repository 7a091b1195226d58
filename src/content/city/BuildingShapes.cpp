/*
 * Draws the buildings proper: blocks, shops, towers, glass towers and houses. Buildings picks a
 * function by the row's shape, which sizes its boxes with MainBody and adds wall meshes with
 * matching solids to the parts; the flat-roofed shapes then call Roof. The street is at z = 0, the
 * lot runs back to -depth, and walls start at kFloorHeight. Roof gear, awnings, chimneys and trees
 * are drawn without a solid.
 */
#include <string_view>

#include "content/city/CityMaterials.h"
#include "content/city/CityShapes.h"
#include "content/city/ModelParts.h"
#include "engine/render/MeshBuilder.h"

namespace Wavebreak::ModelParts {

using namespace Engine;
using CityMaterials::kPlainWall;

namespace {

constexpr float kSide = 0.3f;       ///< Gap to the lot's sides.
constexpr float kBack = 0.3f;       ///< Gap to the lot's back.
constexpr float kParapet = 0.6f;    ///< Wall above the top storey.
constexpr float kShopFloor = 4.2f;  ///< A shop storey is taller than a flat.
constexpr Color kRoof = Color::Hex(0x6E6A70);
constexpr Color kRoofGear = Color::Hex(0xB8BCC4);

Color Darker(Color color, float by) {
    return Lerp(color, Color::Hex(0x1A1C22), by);
}

/// A little variety in how far buildings stand back from the street, so that neighbours never share a wall plane.
float Setback(const BuildingRow& row, float base) {
    // The name picks one of five steps from 0 to 0.48, so a row looks the same wherever it is
    // placed. The hash is fixed within a run, but another standard library may give other steps.
    size_t hash = std::hash<std::string_view>{}(row.name);
    return base + static_cast<float>(hash % 5) * 0.12f;
}

/// The flat roof: a cap in a dark shade of the walls, a plant box and now and then a water tank.
void Roof(Parts& parts, const BuildingRow& row, Vec3 center, Vec3 size) {
    const float top = center.y + size.y / 2;
    const Color cap = Lerp(Color::Hex(row.wall), kRoof, 0.65f);
    // The cap runs from 0.01 below the wall top to 0.05 above it, so the two surfaces do not
    // flicker against each other.
    CityShapes::PlainBox(parts.facade, {center.x, top + 0.02f, center.z}, {size.x - 0.8f, 0.06f, size.z - 0.8f}, cap,
                         kPlainWall);
    if (size.x > 8 && size.z > 8) {
        CityShapes::PlainBox(parts.facade, {center.x - size.x * 0.2f, top + 0.7f, center.z + size.z * 0.1f},
                             {2.4f, 1.4f, 1.8f}, kRoofGear, kPlainWall);
        if (row.floors >= 4)
            CityShapes::PlainCylinder(parts.facade, {center.x + size.x * 0.22f, top, center.z - size.z * 0.15f}, 1.2f,
                                      2.6f, 6, Color::Hex(0x9B6B4A));
    }
}

struct Body {
    Vec3 center, size;
};

Body MainBody(const Parts& parts, float setback, float bottom, int floors, float storey) {
    // The height includes the parapet, so a caller that needs an exact height takes kParapet off.
    // On a lot 24 deep with a setback of 0.3, the depth is 23.4 and the centre lies at z = -12,
    // which leaves 0.3 at the back.
    const float height = static_cast<float>(floors) * storey + kParapet;
    const float depth = parts.depth - setback - kBack;
    return {{0, bottom + height / 2, -setback - depth / 2}, {parts.width - 2 * kSide, height, depth}};
}

void BlockShape(Parts& parts, const BuildingRow& row) {
    const Body body = MainBody(parts, Setback(row, 0.3f), kFloorHeight, row.floors, kStorey);
    parts.Walls(body.center, body.size, Color::Hex(row.wall));
    Roof(parts, row, body.center, body.size);
}

void ShopShape(Parts& parts, const BuildingRow& row) {
    const float setback = Setback(row, 0.6f);
    const Body upper = MainBody(parts, setback, kFloorHeight + kShopFloor, row.floors - 1, kStorey);
    // One storey of 3.6 plus the parapet gives 4.2, so the upper body rests exactly on the shop.
    // The smaller setback brings the shop front 0.25 closer to the street.
    const Body shop = MainBody(parts, setback - 0.25f, kFloorHeight, 1, kShopFloor - kParapet);
    parts.Walls(upper.center, upper.size, Color::Hex(row.wall));
    parts.Walls(shop.center, shop.size, Color::Hex(row.accent), 5, kShopFloor);
    // The awning over the shop windows, in the shop's colour.
    CityShapes::PlainBox(parts.facade, {0, kFloorHeight + kShopFloor - 0.5f, -setback + 0.9f},
                         {shop.size.x - 0.4f, 0.15f, 1.6f}, Darker(Color::Hex(row.accent), 0.15f), kPlainWall);
    Roof(parts, row, upper.center, upper.size);
}

void TowerShape(Parts& parts, const BuildingRow& row) {
    const float setback = Setback(row, 0.4f);
    // Integer division rounds the lower part down: 16 floors split into 9 and 7, and 8 into 4 and
    // 4.
    const int lower = row.floors * 3 / 5, upper = row.floors - lower;
    const Body base = MainBody(parts, setback, kFloorHeight, lower, kStorey);
    parts.Walls(base.center, base.size, Color::Hex(row.wall), 2.6f);
    // The upper part stands 2 in from each side of the lower one.
    const Vec3 topSize{base.size.x - 4, static_cast<float>(upper) * kStorey + kParapet, base.size.z - 4};
    const Vec3 topCenter{0, base.center.y + base.size.y / 2 + topSize.y / 2, base.center.z};
    parts.Walls(topCenter, topSize, Color::Hex(row.accent), 2.6f);
    Roof(parts, row, topCenter, topSize);
    CityShapes::PlainCylinder(parts.facade, topCenter + Vec3{0, topSize.y / 2, 0}, 0.15f, 7, 4, kRoofGear);
}

void GlassShape(Parts& parts, const BuildingRow& row) {
    const float setback = Setback(row, 0.5f);
    const Body lobby = MainBody(parts, setback, kFloorHeight, 1, kShopFloor - kParapet);
    parts.Walls(lobby.center, lobby.size, Color::Hex(row.accent), 6, kShopFloor);
    const Body tower = MainBody(parts, setback + 0.8f, kFloorHeight + kShopFloor, row.floors - 1, 3.6f);
    // Trimming around the same centre leaves the glass front 1.2 behind the lobby's.
    const Vec3 size{tower.size.x - 1.6f, tower.size.y, tower.size.z - 0.8f};
    CityShapes::FacadeBox(parts.glass, tower.center, size, Color::Hex(row.wall), {3, 3.6f});
    // The glass goes into its own mesh without passing through Walls, so its solid has to be added
    // here.
    parts.solids.push_back({tower.center, size * 0.5f});
    const Vec3 crown{0, tower.center.y + size.y / 2 + 1, tower.center.z};
    CityShapes::PlainBox(parts.facade, crown, {size.x + 0.4f, 2, size.z + 0.4f}, Color::Hex(row.accent), kPlainWall);
}

void HouseShape(Parts& parts, const BuildingRow& row) {
    const float garden = Setback(row, 2.4f);
    Body body = MainBody(parts, garden, kFloorHeight, row.floors, 3.0f);
    // A pitched roof needs no parapet. Lowering the centre by half of it keeps the foot of the
    // walls in place.
    body.size.y -= kParapet;
    body.center.y -= kParapet / 2;
    // The walls are 1 narrower than the body and the roof 0.4, so the roof overhangs them by 0.3
    // on each side.
    parts.Walls(body.center, {body.size.x - 1, body.size.y, body.size.z}, Color::Hex(row.wall), 2.5f, 3.0f);
    const float eaves = body.center.y + body.size.y / 2 - 0.01f;
    CityShapes::PitchedRoof(parts.facade, {0, eaves, body.center.z}, body.size.x - 0.4f, body.size.z + 0.8f,
                            body.size.z * 0.35f, Color::Hex(row.accent));
    // On a body 11.3 deep the roof rises 3.96 above the eaves and the chimney ends at 4.39, just
    // over the ridge.
    CityShapes::PlainBox(parts.facade, {body.size.x * 0.25f, eaves + body.size.z * 0.3f, body.center.z - 1},
                         {0.8f, 2, 0.8f}, Color::Hex(0x8C4A3A), kPlainWall);
    CityShapes::PlainBox(parts.floor, {0, kFloorHeight + 0.02f, -garden / 2},
                         {parts.width - 0.6f, 0.04f, garden - 0.3f}, Color::Hex(0x6CC24A), kPlainWall);
    CityShapes::Tree(parts.facade, {-parts.width * 0.3f, kFloorHeight, -garden / 2}, 4.5f, Color::Hex(0x4FB548));
}

}  // namespace

void Buildings(Parts& parts, const BuildingRow& row) {
    switch (row.shape) {
        case BuildingShape::Shop: ShopShape(parts, row); break;
        case BuildingShape::Tower: TowerShape(parts, row); break;
        case BuildingShape::Glass: GlassShape(parts, row); break;
        case BuildingShape::House: HouseShape(parts, row); break;
        // Build sends lots elsewhere through IsLot, so the default serves Block, and a new shape
        // without a case is drawn as one.
        default: BlockShape(parts, row); break;
    }
}

}  // namespace Wavebreak::ModelParts
