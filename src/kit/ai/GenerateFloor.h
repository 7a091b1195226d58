#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "kit/Namespace.h"

namespace Halvorn::Brask::Scripts {

class AIArea;

/// A floor that grows tile by tile as its player walks toward its edges (+z, +x and -z), scatters random walls
/// on each new tile and rebuilds its AI zone's navigation mesh on the next frame. A new row overlaps the previous
/// one by 5 m; tiles along a row stand a full tile apart. Tiles are never removed.
class GenerateFloor : public Copyable<GenerateFloor> {
public:
    static constexpr float kRowOverlap = 5;

    Ref<Object> player;
    Ref<Object> floor;               ///< The tile template, placed in the scene.
    std::vector<Ref<Object>> walls;  ///< Wall templates, placed in the scene and hidden at start.
    int wallsDistance = 5;           ///< Spacing of wall places, metres; 0 or less places none.
    float wallsFrequency = 50;       ///< A wall stands where a random value exceeds this percent, so 100 gives none.
    float overpassZ = 0, overpassX = 0, overpassNegativeZ = 0, overpassNegativeX = 0;
    float xFloorPartsCount = 0, zFloorPartsCount = 0, negativeXFloorPartsCount = 0, negativeZFloorPartsCount = 0;
    Vec3 floorScale{1, 1, 1};
    Vec3 originalFloorPosition{0, 0, 0};
    Ref<AIArea> surface;
    bool buildNavigationMesh = false;

    /// Scatters walls over a new tile.
    void GenerateObstacles(Object& targetFloor);

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    void Grow(Vec3 at);
    void NewTile(Vec3 position);
};

}  // namespace Halvorn::Brask::Scripts
