/*
 * Turns the triangles listed for one grid tile into a Detour tile, returned as bytes.
 * BuildNavTileData runs the Recast stages in order: voxels, filtered and eroded walkable space,
 * regions, contours, polygons and height detail. It then swaps area codes for indices and flags,
 * adds the off-mesh links and packs the result. An empty vector means that the tile has no mesh,
 * whether because there was nothing to walk on or because a stage failed. Recast objects are held
 * in unique_ptrs, so each early return frees them.
 */
#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>

#include "engine/math/Math.h"
#include "engine/navigation/NavGrid.h"

namespace Engine {
namespace {

constexpr int kVertsPerPoly = 6;
constexpr float kMaxEdgeLength = 12.0f;            // metres: long walls still get vertices for smooth corners
constexpr float kEdgeError = 1.3f;                 // voxels a simplified border may stray
constexpr float kMergeRegionArea = 20.0f * 20.0f;  // voxels: small regions join their neighbours
constexpr float kDetailSampleCells = 6.0f;         // the height detail samples every few voxels
constexpr float kDetailMaxErrorCells = 1.0f;
/// Voxel heights above an underside that still count as touching it; slabs must be thicker than this.
constexpr float kUndersideReach = 1.5f;

// Recast objects come from Recast's own allocator, so each kind needs its matching free function
// rather than `delete`.
struct HeightfieldFree {
    void operator()(rcHeightfield* p) const { rcFreeHeightField(p); }
};
struct CompactFree {
    void operator()(rcCompactHeightfield* p) const { rcFreeCompactHeightfield(p); }
};
struct ContourFree {
    void operator()(rcContourSet* p) const { rcFreeContourSet(p); }
};
struct PolyFree {
    void operator()(rcPolyMesh* p) const { rcFreePolyMesh(p); }
};
struct DetailFree {
    void operator()(rcPolyMeshDetail* p) const { rcFreePolyMeshDetail(p); }
};

/// The voxel counts that Recast works in.
struct TileConfig {
    rcConfig cfg{};
    int climbCells = 0;
    int heightCells = 0;
    int radiusCells = 0;
};

// Converts metres to voxels, rounding against the agent: height and radius go up, climb goes down.
// With voxels 0.25 wide and 0.1 high, a height of 1.75 becomes 18, a climb of 0.45 becomes 4 and a
// radius of 0.5 becomes 2.
TileConfig MakeConfig(const NavWorld::Grid& grid, const NavBuildSettings& s, int x, int z) {
    TileConfig t;
    rcConfig& c = t.cfg;
    c.cs = grid.cell;
    c.ch = grid.height;
    c.walkableSlopeAngle = s.agentSlope;
    t.heightCells = c.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / c.ch));
    t.climbCells = c.walkableClimb = static_cast<int>(std::floor(s.agentClimb / c.ch));
    t.radiusCells = c.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / c.cs));
    c.maxEdgeLen = static_cast<int>(kMaxEdgeLength / c.cs);
    c.maxSimplificationError = kEdgeError;
    // Square metres to voxel columns: 2 square metres at a cell of 0.25 is 2 / 0.0625 = 32.
    c.minRegionArea = static_cast<int>(s.minRegionArea / (c.cs * c.cs));
    c.mergeRegionArea = static_cast<int>(kMergeRegionArea);
    c.maxVertsPerPoly = kVertsPerPoly;
    c.tileSize = s.tileSize;
    c.borderSize = grid.borderCells;
    // `height` here is the tile's depth along z, not its vertical size. The border is added on
    // both sides: 64 cells with a border of 5 give 74.
    c.width = c.height = c.tileSize + c.borderSize * 2;
    c.detailSampleDist = c.cs * kDetailSampleCells;
    c.detailSampleMaxError = c.ch * kDetailMaxErrorCells;
    const Vec3 min = grid.TileMin(x, z);
    // The bounds must grow by the same border as the cell counts, or voxels would no longer line
    // up with the tile. In the example above, 16 m plus twice 1.25 m is 18.5 m, which is 74 cells
    // of 0.25.
    const float pad = static_cast<float>(c.borderSize) * c.cs;
    c.bmin[0] = min.x - pad;
    c.bmin[1] = grid.minY;
    c.bmin[2] = min.z - pad;
    c.bmax[0] = min.x + grid.tileWorld + pad;
    c.bmax[1] = grid.maxY;
    c.bmax[2] = min.z + grid.tileWorld + pad;
    return t;
}

// Picks out this tile's triangles and codes from the grid's shared arrays. `tris` still indexes
// the full vertex array, so no vertices are copied. `climb` is the height in voxels within which
// merging spans keep the walkable area.
bool Rasterize(rcContext& ctx, const NavWorld::Grid& grid, const std::vector<int>& list, rcHeightfield& hf, int climb) {
    std::vector<int> tris;
    std::vector<uint8_t> areas;
    tris.reserve(list.size() * 3);
    areas.reserve(list.size());
    for (int t : list) {
        const auto first = grid.triangles.begin() + static_cast<std::ptrdiff_t>(t) * 3;
        tris.insert(tris.end(), first, first + 3);
        // One code per triangle, parallel to `tris`; code 0 is Recast's null area, so such a
        // triangle still blocks but cannot be walked on.
        areas.push_back(grid.codes[static_cast<size_t>(t)]);
    }
    const int vertexCount = static_cast<int>(grid.vertices.size() / 3);
    return rcRasterizeTriangles(&ctx, grid.vertices.data(), vertexCount, tris.data(), areas.data(),
                                static_cast<int>(areas.size()), hf, climb);
}

/// Cuts the carves out after erosion, so each is widened by the agent radius here.
void MarkCarves(rcContext& ctx, const std::vector<NavCarve>& carves, float radius, rcCompactHeightfield& chf) {
    for (const NavCarve& carve : carves) {
        const float bottom = carve.center.y - carve.halfExtents.y;
        const float top = carve.center.y + carve.halfExtents.y;
        // For a cylinder only halfExtents.x matters, as its radius, and Recast wants the centre of
        // the base rather than the middle.
        if (carve.cylinder) {
            const float pos[3] = {carve.center.x, bottom, carve.center.z};
            rcMarkCylinderArea(&ctx, pos, carve.halfExtents.x + radius, top - bottom, RC_NULL_AREA, chf);
            continue;
        }
        const float yaw = glm::radians(carve.yawDegrees);
        // The carve's own x and z axes after turning about y. At a yaw of 90, right becomes (0, 0,
        // -1) and forward becomes (1, 0, 0).
        const Vec3 right{std::cos(yaw), 0, -std::sin(yaw)};
        const Vec3 forward{std::sin(yaw), 0, std::cos(yaw)};
        const float hx = carve.halfExtents.x + radius;
        const float hz = carve.halfExtents.z + radius;
        float verts[12];
        // The corners go round the rectangle, each next to the one before; in another order the
        // outline would cross itself and cover the wrong area.
        const float signs[4][2] = {{-1, -1}, {-1, 1}, {1, 1}, {1, -1}};
        for (size_t i = 0; i < 4; ++i) {
            const Vec3 p = carve.center + right * (hx * signs[i][0]) + forward * (hz * signs[i][1]);
            verts[i * 3] = p.x;
            verts[i * 3 + 1] = p.y;
            verts[i * 3 + 2] = p.z;
        }
        // Recast reads only x and z of the corners; the vertical range comes from `bottom` and
        // `top`, which are not widened.
        rcMarkConvexPolyArea(&ctx, verts, 4, bottom, top, RC_NULL_AREA, chf);
    }
}

bool Partition(rcContext& ctx, NavPartition partition, const rcConfig& c, rcCompactHeightfield& chf) {
    // Monotone regions need no distance field. The other branch does, so it must build the field
    // before the regions. Both are told the border size, which keeps border voxels out of the
    // tile's polygons.
    if (partition == NavPartition::Monotone)
        return rcBuildRegionsMonotone(&ctx, chf, c.borderSize, c.minRegionArea, c.mergeRegionArea);
    return rcBuildDistanceField(&ctx, chf) &&
           rcBuildRegions(&ctx, chf, c.borderSize, c.minRegionArea, c.mergeRegionArea);
}

/// Surface rasterizing leaves closed solids hollow, so the ground under a building would be a walkable island.
/// Ground at or just below the underside of a solid is taken to be covered by it.
void MarkUndersides(rcContext& ctx, const NavWorld::Grid& grid, const std::vector<int>& list, float climb,
                    rcCompactHeightfield& chf) {
    for (int t : list) {
        // NavWorld sets this flag for triangles that face steeply down, so tops and walls are
        // passed over.
        if (!grid.undersides[static_cast<size_t>(t)]) continue;
        float verts[9];
        float low = 1e30f, high = -1e30f;
        for (size_t k = 0; k < 3; ++k) {
            const int vertex = grid.triangles[static_cast<size_t>(t) * 3 + k];
            const float* v = &grid.vertices[static_cast<size_t>(vertex) * 3];
            std::copy(v, v + 3, verts + k * 3);
            low = std::min(low, v[1]);
            high = std::max(high, v[1]);
        }
        // The band runs from one climb below the triangle to 1.5 voxels above it. For an underside
        // at y 0 with voxels 0.1 high and a climb of 0.4, floors from about -0.4 to 0.15 lose
        // their area. Ground 3 m below a raised floor is outside the band and stays walkable.
        rcMarkConvexPolyArea(&ctx, verts, 3, low - climb, high + chf.ch * kUndersideReach, RC_NULL_AREA, chf);
    }
}

std::unique_ptr<rcCompactHeightfield, CompactFree> BuildCompact(rcContext& ctx, const NavWorld::Grid& grid,
                                                                const TileConfig& t, const std::vector<int>& list,
                                                                const std::vector<NavCarve>& carves, float radius) {
    const rcConfig& c = t.cfg;
    std::unique_ptr<rcHeightfield, HeightfieldFree> hf(rcAllocHeightfield());
    if (!hf || !rcCreateHeightfield(&ctx, *hf, c.width, c.height, c.bmin, c.bmax, c.cs, c.ch)) return nullptr;
    if (!Rasterize(ctx, grid, list, *hf, t.climbCells)) return nullptr;
    // Order matters: this filter can make a low step walkable again, so the ledge filter has to
    // come after it or ledges could be let back in.
    rcFilterLowHangingWalkableObstacles(&ctx, t.climbCells, *hf);
    rcFilterLedgeSpans(&ctx, t.heightCells, t.climbCells, *hf);
    rcFilterWalkableLowHeightSpans(&ctx, t.heightCells, *hf);
    std::unique_ptr<rcCompactHeightfield, CompactFree> chf(rcAllocCompactHeightfield());
    if (!chf || !rcBuildCompactHeightfield(&ctx, t.heightCells, t.climbCells, *hf, *chf)) return nullptr;
    // Done before erosion, so that the agent radius is also kept clear around the covered ground.
    MarkUndersides(ctx, grid, list, static_cast<float>(t.climbCells) * c.ch, *chf);
    // Shrinks walkable space by the agent's radius, after which the agent can be treated as a
    // point. The carves that follow are not eroded, so MarkCarves gets the radius and widens them
    // itself.
    if (!rcErodeWalkableArea(&ctx, t.radiusCells, *chf)) return nullptr;
    MarkCarves(ctx, carves, radius, *chf);
    return chf;
}

// Fills the parallel arrays that Detour reads, with six floats per link in `verts` and one entry
// in each of the others. `link.area` indexes `areaFlags` directly and must lie in 0 to 31;
// NavWorld::BuildTile drops other links beforehand.
void FillLinks(const std::vector<NavLinkSpec>& links, const uint16_t* areaFlags, float agentRadius,
               std::vector<float>& verts, std::vector<float>& radii, std::vector<uint16_t>& flags,
               std::vector<uint8_t>& areas, std::vector<uint8_t>& dirs, std::vector<unsigned>& ids) {
    for (const NavLinkSpec& link : links) {
        verts.insert(verts.end(), {link.start.x, link.start.y, link.start.z, link.end.x, link.end.y, link.end.z});
        // Half the width, but at least the agent's radius: with a radius of 0.5, a width of 2
        // gives 1 and a width of 0 gives 0.5.
        radii.push_back(std::max(link.width * 0.5f, agentRadius));
        flags.push_back(areaFlags[link.area]);
        areas.push_back(static_cast<uint8_t>(link.area));
        dirs.push_back(link.bidirectional ? DT_OFFMESH_CON_BIDIR : 0);
        ids.push_back(link.userId);
    }
}

}  // namespace

std::vector<uint8_t> BuildNavTileData(const NavWorld::Grid& grid, const NavBuildSettings& settings, int x, int z,
                                      const std::vector<NavLinkSpec>& ownedLinks, const std::vector<NavCarve>& carves,
                                      const uint16_t* areaFlags) {
    const auto& list = grid.tileTriangles[grid.TileIndex(x, z)];
    // A tile that no triangle touches yields nothing, even if links start in it.
    if (list.empty()) return {};
    rcContext ctx(false);
    const TileConfig t = MakeConfig(grid, settings, x, z);
    const rcConfig& c = t.cfg;
    auto chf = BuildCompact(ctx, grid, t, list, carves, settings.agentRadius);
    if (!chf || !Partition(ctx, settings.partition, c, *chf)) return {};
    std::unique_ptr<rcContourSet, ContourFree> cset(rcAllocContourSet());
    if (!cset || !rcBuildContours(&ctx, *chf, c.maxSimplificationError, c.maxEdgeLen, *cset)) return {};
    // No contours is a normal outcome, for instance when erosion removed all the walkable space.
    if (cset->nconts == 0) return {};
    std::unique_ptr<rcPolyMesh, PolyFree> pmesh(rcAllocPolyMesh());
    if (!pmesh || !rcBuildPolyMesh(&ctx, *cset, c.maxVertsPerPoly, *pmesh) || pmesh->npolys == 0) return {};
    std::unique_ptr<rcPolyMeshDetail, DetailFree> dmesh(rcAllocPolyMeshDetail());
    if (!dmesh || !rcBuildPolyMeshDetail(&ctx, *pmesh, *chf, c.detailSampleDist, c.detailSampleMaxError, *dmesh))
        return {};

    // Recast codes back to area indices, with the flag bit each area was given.
    for (int i = 0; i < pmesh->npolys; ++i) {
        // A code is the area index plus one, which leaves 0 free for Recast's null area: code 4
        // becomes area 3.
        const int area = pmesh->areas[i] == RC_NULL_AREA ? 0 : pmesh->areas[i] - 1;
        pmesh->areas[i] = static_cast<uint8_t>(area);
        // Detour's filters test these flags, not the area, so a polygon whose flags are 0 passes
        // no query.
        pmesh->flags[i] = areaFlags[area];
    }
    std::vector<float> linkVerts, linkRadii;
    std::vector<uint16_t> linkFlags;
    std::vector<uint8_t> linkAreas, linkDirs;
    std::vector<unsigned> linkIds;
    FillLinks(ownedLinks, areaFlags, settings.agentRadius, linkVerts, linkRadii, linkFlags, linkAreas, linkDirs,
              linkIds);

    // Detour only borrows these pointers, so the Recast meshes and link vectors must live until
    // dtCreateNavMeshData returns. Zeroing first leaves the fields not set below empty.
    dtNavMeshCreateParams p;
    std::memset(&p, 0, sizeof(p));
    p.verts = pmesh->verts;
    p.vertCount = pmesh->nverts;
    p.polys = pmesh->polys;
    p.polyAreas = pmesh->areas;
    p.polyFlags = pmesh->flags;
    p.polyCount = pmesh->npolys;
    p.nvp = pmesh->nvp;
    p.detailMeshes = dmesh->meshes;
    p.detailVerts = dmesh->verts;
    p.detailVertsCount = dmesh->nverts;
    p.detailTris = dmesh->tris;
    p.detailTriCount = dmesh->ntris;
    p.offMeshConVerts = linkVerts.data();
    p.offMeshConRad = linkRadii.data();
    p.offMeshConFlags = linkFlags.data();
    p.offMeshConAreas = linkAreas.data();
    p.offMeshConDir = linkDirs.data();
    p.offMeshConUserID = linkIds.data();
    p.offMeshConCount = static_cast<int>(linkIds.size());
    // These three are in metres, unlike the voxel counts given to Recast.
    p.walkableHeight = settings.agentHeight;
    p.walkableRadius = settings.agentRadius;
    p.walkableClimb = settings.agentClimb;
    p.tileX = x;
    // Detour calls the second horizontal tile axis y, which is z here.
    p.tileY = z;
    p.tileLayer = 0;
    // Taken from the polygon mesh, whose bounds no longer contain the border, rather than from the
    // padded config.
    rcVcopy(p.bmin, pmesh->bmin);
    rcVcopy(p.bmax, pmesh->bmax);
    p.cs = c.cs;
    p.ch = c.ch;
    p.buildBvTree = true;
    unsigned char* data = nullptr;
    int size = 0;
    if (!dtCreateNavMeshData(&p, &data, &size)) return {};
    // Detour allocated the buffer, so it is copied out and released with dtFree; the caller then
    // owns a plain vector.
    std::vector<uint8_t> tile(data, data + size);
    dtFree(data);
    return tile;
}

}  // namespace Engine
