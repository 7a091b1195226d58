/*
 * Turns a row of a building table into shared meshes, collision boxes and loot points. ModelOf
 * looks the row up in a cache and builds it on first use; Build lets the shape code fill a set of
 * parts, then shifts them into place and wraps them as meshes.
 */
#include "content/city/BuildingModel.h"

#include <map>

#include "content/city/CityMaterials.h"
#include "content/city/CityShapes.h"
#include "content/city/ModelParts.h"
#include "engine/math/Math.h"

namespace Wavebreak {

using namespace Engine;
using namespace ModelParts;

namespace {

constexpr Color kPaving = Color::Hex(0xAFA99F);
constexpr float kPlinthDepth = 5;  ///< Below the street, so that a building raised on a slope never floats.

std::shared_ptr<Mesh> Share(MeshData data, Vec3 shift) {
    if (data.positions.empty()) return nullptr;
    for (Vec3& p : data.positions) p += shift;
    return std::make_shared<Mesh>(std::move(data));
}

BuildingModel Build(const BuildingRow& row, bool centred) {
    Parts parts;
    parts.width = row.width;
    parts.depth = row.depth;
    if (IsLot(row.shape)) {
        Lots(parts, row);
    } else {
        CityShapes::PlainBox(parts.floor, {0, kFloorHeight / 2, -row.depth / 2}, {row.width, kFloorHeight, row.depth},
                             kPaving, CityMaterials::kPlainWall);
        Buildings(parts, row);
    }
    if (row.slopeBase) {
        // The plinth's top is level with y = 0 and its bottom lies at -5. The sides are drawn in
        // by 0.1 so that they do not share a plane with the slab's.
        const Vec3 size{row.width - 0.2f, kPlinthDepth, row.depth - 0.2f};
        CityShapes::PlainBox(parts.plinth, {0, -kPlinthDepth / 2, -row.depth / 2}, size, Color::Hex(0x9C8F80),
                             CityMaterials::kPlainWall);
    }
    // Shapes are laid out from z = -depth to 0, so a centred lot 72 deep moves by 36 to reach from
    // -36 to 36.
    const Vec3 shift{0, 0, centred ? row.depth / 2 : 0};
    BuildingModel model;
    model.floor = Share(std::move(parts.floor), shift);
    model.facade = Share(std::move(parts.facade), shift);
    model.glass = Share(std::move(parts.glass), shift);
    model.plinth = Share(std::move(parts.plinth), shift);
    if (model.plinth) model.plinthSolid = model.plinth->LocalBounds();
    for (Bounds solid : parts.solids) {
        solid.center += shift;
        model.solids.push_back(solid);
    }
    for (Vec3 point : parts.loot) model.lootPoints.push_back(point + shift);
    return model;
}

}  // namespace

const BuildingModel& ModelOf(const BuildingRow& row, bool centred) {
    // The key is the row's address, so rows must outlive the cache, and a copy of a row is built
    // anew. Map nodes do not move, so returned references stay valid as the map grows. There is no
    // lock: call from one thread at a time.
    static std::map<std::pair<const BuildingRow*, bool>, BuildingModel> models;
    auto [at, fresh] = models.try_emplace({&row, centred});
    if (fresh) at->second = Build(row, centred);
    return at->second;
}

namespace ModelParts {

void Parts::Walls(Vec3 center, Vec3 size, Color color, float spacing, float storey) {
    CityShapes::FacadeBox(facade, center, size, color, {spacing, storey});
    solids.push_back({center, size * 0.5f});
}

bool IsLot(BuildingShape shape) {
    return shape == BuildingShape::Park || shape == BuildingShape::Plaza || shape == BuildingShape::Parking ||
           shape == BuildingShape::Mall || shape == BuildingShape::Stadium;
}

}  // namespace ModelParts
}  // namespace Wavebreak
