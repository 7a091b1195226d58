/*
 * Extends a floor with copies of itself as the player walks past the rows already laid, and
 * scatters walls over the new tiles. The start step records the floor's position and size, from
 * which later tiles are placed. Each update first finds the player through the AIArea on the same
 * object, then rebuilds the navigation mesh if tiles were added earlier, and then checks whether
 * to grow. Growth only raises a flag, so the mesh is rebuilt on a later update.
 */
#include "kit/ai/GenerateFloor.h"

#include <cmath>

#include "engine/core/Random.h"
#include "engine/scene/SceneManager.h"
#include "kit/ai/AIArea.h"

namespace Halvorn::Brask::Scripts {

void GenerateFloor::OnStart() {
    if (floor) {
        originalFloorPosition = floor->transform.Position();
        // The limits start at the floor's own position, not at its edge, so new rows appear well
        // before the player reaches the rim.
        overpassZ = overpassNegativeZ = originalFloorPosition.z;
        overpassX = overpassNegativeX = originalFloorPosition.x;
        floorScale = floor->transform.LossyScale();
    }
    // The walls serve as templates: they are hidden here and their copies are switched on when
    // placed.
    for (const auto& wall : walls)
        if (wall) wall->SetActive(false);
    surface = Get<AIArea>();
}

void GenerateFloor::OnUpdate() {
    // The update that finds the player does nothing more; growth starts with the next one.
    if (!player) {
        if (surface && !surface->allPlayersInScene.empty() && surface->allPlayersInScene.front())
            player = surface->allPlayersInScene.front()->player;
        return;
    }
    if (buildNavigationMesh && surface) {
        surface->BuildNavMesh();
        buildNavigationMesh = false;
    }
    if (!floor) return;
    const Vec3 at = player->transform.Position();
    // A player below the floor, for example one who is falling, adds no tiles.
    if (at.y < floor->transform.Position().y) return;
    Grow(at);
}

void GenerateFloor::Grow(Vec3 at) {
    const Vec3 o = originalFloorPosition;
    const Vec3 s = floorScale;
    if (at.z > overpassZ && at.x < overpassX) {
        // Moving the limit by slightly less than a tile makes the row overlap its neighbour. One
        // call adds at most one row here, so a player far ahead is caught up with over several
        // updates.
        overpassZ += s.z - kRowOverlap;
        NewTile({o.x, o.y, overpassZ});
        zFloorPartsCount += 1;
        // The row is filled out to the width already reached: two columns on the positive side and
        // one on the negative give four tiles with the centre one.
        for (int e = 1; e <= xFloorPartsCount; ++e) NewTile({o.x + e * s.x, o.y, overpassZ});
        for (int e = 1; e <= negativeXFloorPartsCount; ++e) NewTile({o.x - e * s.x, o.y, overpassZ});
        buildNavigationMesh = true;
    }
    if (at.x > overpassX && at.z < overpassZ) {
        overpassX += s.x - kRowOverlap;
        NewTile({overpassX, o.y, o.z});
        xFloorPartsCount += 1;
        for (int e = 1; e <= zFloorPartsCount; ++e) NewTile({overpassX, o.y, o.z + e * s.z});
        for (int e = 1; e <= negativeZFloorPartsCount; ++e) NewTile({overpassX, o.y, o.z - e * s.z});
        buildNavigationMesh = true;
    }
    if (at.z < overpassNegativeZ) {
        overpassNegativeZ -= s.z - kRowOverlap;
        NewTile({o.x, o.y, overpassNegativeZ});
        negativeZFloorPartsCount += 1;
        // The column count may just have been raised above, so when both steps run in one call
        // this row also covers the new corner.
        for (int e = 1; e <= xFloorPartsCount; ++e) NewTile({o.x + e * s.x, o.y, overpassNegativeZ});
        for (int e = 1; e <= negativeXFloorPartsCount; ++e) NewTile({o.x - e * s.x, o.y, overpassNegativeZ});
        buildNavigationMesh = true;
    }
}

void GenerateFloor::NewTile(Vec3 position) {
    Object& tile = Instantiate(*floor, position, kIdentity, floor->Parent());
    tile.transform.SetPositionAndRotation(position, kIdentity);
    tile.name = floor->name;
    GenerateObstacles(tile);
}

void GenerateFloor::GenerateObstacles(Object& targetFloor) {
    // A spacing of zero or less would never leave the tile, so such a floor gets no walls.
    if (walls.empty() || wallsDistance <= 0) return;
    const Vec3 p = targetFloor.transform.Position();
    // Uses the size of the original floor, which the tiles share as its copies under the same
    // parent.
    const Vec3 s = floorScale;
    const float step = static_cast<float>(wallsDistance);
    // Places from edge to edge, both edges included when the size is a whole number of steps.
    const int acrossX = static_cast<int>(std::floor(s.x / step));
    const int acrossZ = static_cast<int>(std::floor(s.z / step));
    for (int i = 0; i <= acrossX; ++i) {
        // Places are counted from the near edge: size 50 with spacing 20 gives offsets -25, -5 and
        // 15, leaving 10 free at the far edge.
        const float x = p.x - s.x / 2 + static_cast<float>(i) * step;
        for (int j = 0; j <= acrossZ; ++j) {
            const float z = p.z - s.z / 2 + static_cast<float>(j) * step;
            // A draw at or below the limit leaves the place empty, so a higher wallsFrequency
            // thins the walls out.
            if (Random::Value() <= wallsFrequency / 100) continue;
            const Ref<Object>& wall = walls[Random::Range(0, static_cast<int>(walls.size()))];
            if (!wall) continue;
            // Raised by half its height, a wall with its origin at the centre stands on the tile's
            // level: height 3 on y = 0 gives y = 1.5.
            const Vec3 at{x, p.y + wall->transform.LossyScale().y / 2, z};
            Object& copy = Instantiate(*wall, at, kIdentity, &targetFloor);
            // A pose under a parent is local; the places are world positions.
            copy.transform.SetPositionAndRotation(at, kIdentity);
            // The tile's scale is its size; the wall keeps its own size under it.
            copy.transform.SetLocalScale(wall->transform.LossyScale() / targetFloor.transform.LossyScale());
            // The template was hidden at the start, so its copy begins inactive too.
            copy.SetActive(true);
        }
    }
}

}  // namespace Halvorn::Brask::Scripts
