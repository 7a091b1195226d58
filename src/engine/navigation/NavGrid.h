#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/navigation/NavBuildSettings.h"
#include "engine/navigation/NavWorld.h"

namespace Engine {

/// The sources of a mesh flattened into one triangle list, with the triangles each tile's build area meets.
struct NavWorld::Grid {
    std::vector<float> vertices;  ///< x, y, z per vertex.
    std::vector<int> triangles;   ///< Three vertex indices per triangle.
    /// The build area code per triangle: 0 blocks, otherwise area + 1. Slopes too steep to walk are 0 already.
    std::vector<uint8_t> codes;
    /// Set for triangles facing down: the undersides of solids.
    std::vector<uint8_t> undersides;
    std::vector<std::vector<int>> tileTriangles;  ///< Triangle numbers, row by row (z), then x.
    Vec3 origin{};
    float cell = 0;       ///< Voxel edge.
    float height = 0;     ///< Voxel height.
    float tileWorld = 0;  ///< Tile edge, metres.
    int borderCells = 0;  ///< Voxels each tile reads past its edges, so that neighbours match.
    int tilesX = 0;
    int tilesZ = 0;
    float minY = 0;
    float maxY = 0;

    /// The tiles whose build area meets [min, max] in x and z, clamped to the grid.
    void TileRange(Vec3 min, Vec3 max, int& x0, int& z0, int& x1, int& z1) const;
    Vec3 TileMin(int x, int z) const;
    /// Where tile (x, z) stands in `tileTriangles`.
    size_t TileIndex(int x, int z) const {
        return static_cast<size_t>(z) * static_cast<size_t>(tilesX) + static_cast<size_t>(x);
    }
};

/// Recast area codes: 0 is the blocked code, area n is n + 1.
inline uint8_t NavAreaCode(int area) {
    return area == NavArea::kNotWalkable ? 0 : static_cast<uint8_t>(area + 1);
}

/// The finished tile for the navigation mesh, or empty when nothing walkable lies in it. `ownedLinks` are the links
/// that start in this tile, `areaFlags` the poly flag of each area.
std::vector<uint8_t> BuildNavTileData(const NavWorld::Grid& grid, const NavBuildSettings& settings, int x, int z,
                                      const std::vector<NavLinkSpec>& ownedLinks, const std::vector<NavCarve>& carves,
                                      const uint16_t* areaFlags);

}  // namespace Engine
