#pragma once

#include <memory>
#include <vector>

#include "engine/math/Geometry.h"
#include "engine/render/Mesh.h"

namespace Wavebreak {

/// What a building or a lot looks like, as a row of a building set.
enum class BuildingShape {
    Block,    ///< Flat-roofed walk-up with roof gear.
    Shop,     ///< A block with a shop floor and an awning.
    Tower,    ///< Stepped office tower.
    Glass,    ///< Curtain-wall tower with a lobby.
    House,    ///< Gabled house with a front garden.
    Park,     ///< Lawn, paths, trees and a pond.
    Plaza,    ///< Paving, a fountain and a ring of trees.
    Parking,  ///< A car park with marked bays.
    Mall,     ///< A low shopping hall with a glass front.
    Stadium,  ///< A pitch in an oval of stands.
};

struct BuildingRow {
    const char* name;
    float width;  ///< Along x, metres.
    float depth;  ///< Along z.
    int floors;
    BuildingShape shape;
    uint32_t wall, accent;   ///< 0xRRGGBB.
    bool slopeBase = false;  ///< Stands on a plinth that reaches down a slope.
};

/// The meshes and solids of one row: its floor (the root mesh the generator measures), walls with windows, glass,
/// the box that collides, and points where loot may lie. Built once per row and shared.
struct BuildingModel {
    std::shared_ptr<Engine::Mesh> floor, facade, glass;
    std::vector<Engine::Bounds> solids;
    std::shared_ptr<Engine::Mesh> plinth;  ///< Null without a slope base.
    Engine::Bounds plinthSolid;
    std::vector<Engine::Vec3> lootPoints;
};

/// `centred` lots reach from -depth/2 to depth/2 along z; the others from -depth to 0, their front at z = 0.
const BuildingModel& ModelOf(const BuildingRow& row, bool centred);

}  // namespace Wavebreak
