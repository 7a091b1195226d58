#pragma once

#include <vector>

#include "content/city/BuildingModel.h"
#include "engine/render/MeshData.h"

namespace Wavebreak::ModelParts {

/// A model while it is being put together, in the frame where the lot runs from z = -depth to 0.
struct Parts {
    float width = 0, depth = 0;
    Engine::MeshData floor, facade, glass, plinth;
    std::vector<Engine::Bounds> solids;
    std::vector<Engine::Vec3> loot;

    /// Adds a solid box that both draws (with windows) and collides.
    void Walls(Engine::Vec3 center, Engine::Vec3 size, Engine::Color color, float spacing = 3, float storey = 3.2f);
};

inline constexpr float kFloorHeight = 0.15f;  ///< Flush with the pavement.
inline constexpr float kStorey = 3.2f;

void Buildings(Parts& parts, const BuildingRow& row);
void Lots(Parts& parts, const BuildingRow& row);
bool IsLot(BuildingShape shape);

}  // namespace Wavebreak::ModelParts
