/*
 * Owns the navigation mesh and keeps it in step with the world's geometry. Build flattens the
 * sources into one grid of triangles, lists for each tile the triangles it needs, sets up Detour
 * and builds each tile; RebuildTiles later redoes only the tiles near changed regions, from the
 * same grid. Areas are given Detour flag bits as they are first met, and filters translate area
 * masks through that table. The crowd is created on demand and points into the mesh, so a new
 * Build discards it.
 */
#include "engine/navigation/NavWorld.h"

#include <DetourAlloc.h>
#include <DetourCrowd.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>
#include <Recast.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/navigation/NavGrid.h"

namespace Engine {
namespace {

constexpr int kQueryNodes = 16384;
// Tile and polygon numbers share these bits, which leaves 10 for the salt, the fewest that
// Detour's init accepts.
constexpr int kRefBits = 22;  // of a 32-bit polygon reference, the rest is the tile's salt
constexpr int kFlagBits = 16;

// The fewest bits that can number `value` things: 1 gives 0, 5 gives 3 and 8 also gives 3.
int Log2Ceil(int value) {
    int bits = 0;
    while ((1 << bits) < value) ++bits;
    return bits;
}

/// Codes per triangle: the source's area where the slope is walkable, else blocked.
void AddSource(NavWorld::Grid& grid, const NavSourceMesh& source, float slope) {
    // Source indices count from the source's own first vertex; adding `base` makes them valid in
    // the shared array.
    const int base = static_cast<int>(grid.vertices.size() / 3);
    for (Vec3 v : source.vertices) grid.vertices.insert(grid.vertices.end(), {v.x, v.y, v.z});
    const size_t first = grid.triangles.size() / 3;
    for (size_t i = 0; i + 2 < source.indices.size(); i += 3)
        for (int k = 0; k < 3; ++k) grid.triangles.push_back(base + static_cast<int>(source.indices[i + k]));
    const int count = static_cast<int>(grid.triangles.size() / 3 - first);
    // Recast only writes to triangles that are flat enough, so the rest must start at 0.
    std::vector<uint8_t> walkable(static_cast<size_t>(count), 0);
    rcContext ctx(false);
    rcMarkWalkableTriangles(&ctx, slope, grid.vertices.data(), static_cast<int>(grid.vertices.size() / 3),
                            grid.triangles.data() + first * 3, count, walkable.data());
    // Steep triangles get 0 instead of this code, so they are still rasterized as obstacles but
    // never walked on.
    const uint8_t code = NavAreaCode(source.area);
    for (uint8_t w : walkable) grid.codes.push_back(w ? code : 0);
    constexpr float kUndersideY = -0.7f;  // steeper than 45 degrees below the horizontal
    for (size_t t = first; t < first + static_cast<size_t>(count); ++t) {
        const float* a = &grid.vertices[static_cast<size_t>(grid.triangles[t * 3]) * 3];
        const float* b = &grid.vertices[static_cast<size_t>(grid.triangles[t * 3 + 1]) * 3];
        const float* c = &grid.vertices[static_cast<size_t>(grid.triangles[t * 3 + 2]) * 3];
        // The edge order fits the winding Recast expects, so a floor has a positive y here and a
        // ceiling a negative one.
        const Vec3 n = Cross(Vec3{b[0] - a[0], b[1] - a[1], b[2] - a[2]}, Vec3{c[0] - a[0], c[1] - a[1], c[2] - a[2]});
        const float length = Length(n);
        // A triangle without area has no normal; testing the length avoids dividing by zero and
        // leaves it unmarked. The entry is added either way, since `undersides` must stay parallel
        // to `codes`.
        grid.undersides.push_back(length > 0 && n.y / length < kUndersideY ? 1 : 0);
    }
}

void AssignTiles(NavWorld::Grid& grid) {
    grid.tileTriangles.assign(static_cast<size_t>(grid.tilesX) * static_cast<size_t>(grid.tilesZ), {});
    const size_t count = grid.codes.size();
    for (size_t t = 0; t < count; ++t) {
        // Inverted limits, so that the first vertex replaces both.
        Vec3 min{1e30f}, max{-1e30f};
        for (int k = 0; k < 3; ++k) {
            const float* v = &grid.vertices[static_cast<size_t>(grid.triangles[t * 3 + k]) * 3];
            min = glm::min(min, Vec3{v[0], v[1], v[2]});
            max = glm::max(max, Vec3{v[0], v[1], v[2]});
        }
        int x0, z0, x1, z1;
        // Tests the triangle's box rather than its exact shape, so a long diagonal triangle may be
        // listed in tiles it does not touch. That costs time but changes no result.
        grid.TileRange(min, max, x0, z0, x1, z1);
        for (int z = z0; z <= z1; ++z)
            for (int x = x0; x <= x1; ++x) grid.tileTriangles[grid.TileIndex(x, z)].push_back(static_cast<int>(t));
    }
}

}  // namespace

// Finds the tiles whose bordered area a box touches. With tiles of 16 m, a border of 1.25 m and
// the origin at 0, a box from x 15 to 15.5 gives tiles 0 and 1, as 15.5 + 1.25 reaches past 16.
// The results are clamped, so a box outside the grid yields edge tiles; callers must rule that out
// first.
void NavWorld::Grid::TileRange(Vec3 min, Vec3 max, int& x0, int& z0, int& x1, int& z1) const {
    const float pad = static_cast<float>(borderCells) * cell;
    auto index = [&](float value, float origin) { return static_cast<int>(std::floor((value - origin) / tileWorld)); };
    x0 = std::clamp(index(min.x - pad, origin.x), 0, tilesX - 1);
    x1 = std::clamp(index(max.x + pad, origin.x), 0, tilesX - 1);
    z0 = std::clamp(index(min.z - pad, origin.z), 0, tilesZ - 1);
    z1 = std::clamp(index(max.z + pad, origin.z), 0, tilesZ - 1);
}

Vec3 NavWorld::Grid::TileMin(int x, int z) const {
    return {origin.x + static_cast<float>(x) * tileWorld, minY, origin.z + static_cast<float>(z) * tileWorld};
}

void NavWorld::MeshDeleter::operator()(dtNavMesh* m) const {
    dtFreeNavMesh(m);
}
void NavWorld::QueryDeleter::operator()(dtNavMeshQuery* q) const {
    dtFreeNavMeshQuery(q);
}

void NavWorld::CrowdDeleter::operator()(dtCrowd* c) const {
    dtFreeCrowd(c);
}

NavWorld::NavWorld() = default;
NavWorld::~NavWorld() = default;

bool NavWorld::Build(const NavBuildSettings& wanted, const std::vector<NavSourceMesh>& sources, const Extras& extras) {
    // Counts each attempt, including those that fail below.
    ++generation;
    settings = wanted;
    settings.tileSize = std::clamp(settings.tileSize, 16, 1024);
    // The crowd and the query both point into the mesh, so they are released before it. From here
    // a failed build leaves no mesh rather than the old one.
    crowd.reset();
    filterMasks.clear();
    query.reset();
    mesh.reset();
    tileCount = 0;
    // -1 means that an area has no flag bit yet.
    areaBits.fill(-1);
    bitsUsed = 0;
    grid = std::make_unique<Grid>();
    bool any = false;
    for (const NavSourceMesh& source : sources) {
        for (Vec3 v : source.vertices) {
            // The box starts at the first vertex with no size; growing it from a default box could
            // wrongly take in the origin.
            if (!any) bounds = {v, Vec3{0}};
            bounds.Encapsulate(v);
            any = true;
        }
    }
    if (!any) return false;
    Grid& g = *grid;
    // Without an explicit voxel size, two voxels span the agent's radius. A radius of 0.5 gives a
    // cell of 0.25, a voxel height capped at 0.1, tiles of 16 m at 64 cells, and a border of 2 + 3
    // = 5 cells.
    g.cell = settings.voxelSize > 0 ? settings.voxelSize : std::max(settings.agentRadius * 0.5f, 0.05f);
    // Fine heights keep a slab's top apart from its underside (see the tile builder).
    constexpr float kMaxVoxelHeight = 0.1f;
    g.height = std::min(g.cell * 0.5f, kMaxVoxelHeight);
    g.tileWorld = g.cell * static_cast<float>(settings.tileSize);
    g.borderCells = static_cast<int>(std::ceil(settings.agentRadius / g.cell)) + 3;
    g.origin = bounds.Min();
    // Room below for the climb and above for a standing agent, so the lowest and highest surfaces
    // are not cut off.
    g.minY = bounds.Min().y - settings.agentClimb;
    g.maxY = bounds.Max().y + settings.agentHeight;
    g.tilesX = std::max(1, static_cast<int>(std::ceil(bounds.Size().x / g.tileWorld)));
    g.tilesZ = std::max(1, static_cast<int>(std::ceil(bounds.Size().z / g.tileWorld)));
    const int tileBits = Log2Ceil(g.tilesX * g.tilesZ);
    // Keeps at least 8 bits for polygons, which allows up to 16384 tiles of 256 polygons each.
    if (tileBits > kRefBits - 8) {
        Log::Error("Navigation mesh: {} by {} tiles is too many; raise the tile size", g.tilesX, g.tilesZ);
        return false;
    }
    for (const NavSourceMesh& source : sources) AddSource(g, source, settings.agentSlope);
    AssignTiles(g);
    // Gives the sources' areas their bits before any tile is built, because tiles store the flags.
    for (const NavSourceMesh& source : sources) FlagOf(source.area);

    dtNavMeshParams params{};
    params.orig[0] = g.origin.x;
    params.orig[1] = g.origin.y;
    params.orig[2] = g.origin.z;
    params.tileWidth = params.tileHeight = g.tileWorld;
    // Both limits are powers of two that split the bits: 100 tiles need 7 bits, giving room for
    // 128 tiles of 32768 polygons.
    params.maxTiles = 1 << tileBits;
    params.maxPolys = 1 << (kRefBits - tileBits);
    mesh.reset(dtAllocNavMesh());
    query.reset(dtAllocNavMeshQuery());
    if (!mesh || dtStatusFailed(mesh->init(&params)) || !query ||
        dtStatusFailed(query->init(mesh.get(), kQueryNodes))) {
        mesh.reset();
        query.reset();
        return false;
    }
    for (int z = 0; z < g.tilesZ; ++z)
        for (int x = 0; x < g.tilesX; ++x) BuildTile(x, z, extras);
    return tileCount > 0;
}

int NavWorld::RebuildTiles(const std::vector<Bounds>& regions, const Extras& extras) {
    if (!mesh || !grid) return 0;
    std::vector<int> tiles;
    // TileMin one past the last tile is the grid's far corner, so `all` covers the grid over its
    // full height.
    const Bounds all = Bounds::FromMinMax(
        grid->TileMin(0, 0), grid->TileMin(grid->tilesX, grid->tilesZ) + Vec3{0, grid->maxY - grid->minY, 0});
    for (const Bounds& region : regions) {
        // The region is stretched to the grid's height, so only x and z decide. This check is
        // needed because TileRange would clamp a region far outside onto the edge tiles.
        const Bounds flat{Vec3{region.center.x, all.center.y, region.center.z},
                          Vec3{region.extents.x, all.extents.y, region.extents.z}};
        if (!flat.Intersects(all)) continue;
        int x0, z0, x1, z1;
        grid->TileRange(region.Min(), region.Max(), x0, z0, x1, z1);
        for (int z = z0; z <= z1; ++z)
            for (int x = x0; x <= x1; ++x) tiles.push_back(z * grid->tilesX + x);
    }
    std::sort(tiles.begin(), tiles.end());
    // Regions may overlap; sorting brings equal tile numbers together so that each tile is rebuilt
    // once.
    tiles.erase(std::unique(tiles.begin(), tiles.end()), tiles.end());
    for (int tile : tiles) BuildTile(tile % grid->tilesX, tile / grid->tilesX, extras);
    // Counts the tiles visited, including those that end up empty.
    return static_cast<int>(tiles.size());
}

bool NavWorld::BuildTile(int x, int z, const Extras& extras) {
    if (const dtTileRef old = mesh->getTileRefAt(x, z, 0)) {
        // The old tile goes first because Detour refuses a second one at the same place. If
        // nothing replaces it, the spot stays empty.
        mesh->removeTile(old, nullptr, nullptr);
        --tileCount;
    }
    // A link belongs to the tile its start lies in; its end may lie in that tile or a neighbour.
    std::vector<NavLinkSpec> owned;
    const Vec3 min = grid->TileMin(x, z);
    for (const NavLinkSpec& link : extras.links) {
        const int lx = static_cast<int>(std::floor((link.start.x - grid->origin.x) / grid->tileWorld));
        const int lz = static_cast<int>(std::floor((link.start.z - grid->origin.z) / grid->tileWorld));
        if (lx == x && lz == z && link.area >= 0 && link.area < NavArea::kCount) owned.push_back(link);
    }
    // Must come before the flag table is filled, as a link may bring in an area that no geometry
    // uses.
    for (NavLinkSpec& link : owned) FlagOf(link.area);
    std::array<uint16_t, NavArea::kCount> flags{};
    for (int a = 0; a < NavArea::kCount; ++a)
        flags[static_cast<size_t>(a)] =
            areaBits[static_cast<size_t>(a)] >= 0 ? static_cast<uint16_t>(1u << areaBits[static_cast<size_t>(a)]) : 0;
    std::vector<NavCarve> carves;
    const Bounds tileBox =
        Bounds::FromMinMax(min, min + Vec3{grid->tileWorld, grid->maxY - grid->minY, grid->tileWorld});
    // A carve outside the tile can still reach its border, and MarkCarves widens it by the agent
    // radius, so both are added.
    const float pad = static_cast<float>(grid->borderCells) * grid->cell + settings.agentRadius;
    for (const NavCarve& carve : extras.carves)
        if (carve.Extent(pad).Intersects(tileBox)) carves.push_back(carve);
    std::vector<uint8_t> data = BuildNavTileData(*grid, settings, x, z, owned, carves, flags.data());
    if (data.empty()) return false;
    auto* copy = static_cast<unsigned char*>(dtAlloc(data.size(), DT_ALLOC_PERM));
    std::memcpy(copy, data.data(), data.size());
    // With DT_TILE_FREE_DATA the mesh takes over the buffer, but only on success; on failure it
    // must be freed here. That is also why it comes from dtAlloc.
    if (dtStatusFailed(mesh->addTile(copy, static_cast<int>(data.size()), DT_TILE_FREE_DATA, 0, nullptr))) {
        dtFree(copy);
        return false;
    }
    ++tileCount;
    return true;
}

// Gives an area its Detour flag, choosing a bit on first use. If areas 0 and 3 arrive in that
// order, they get flags 1 and 2. Detour has 16 flag bits for 32 areas, so from the 17th area on
// they all share the last bit.
uint16_t NavWorld::FlagOf(int area) {
    if (area < 0 || area >= NavArea::kCount) return 0;
    int8_t& bit = areaBits[static_cast<size_t>(area)];
    if (bit < 0) {
        if (bitsUsed == kFlagBits)
            Log::Warning("Navigation mesh: more than {} areas; area {} shares a bit", kFlagBits, area);
        bit = static_cast<int8_t>(std::min(bitsUsed, kFlagBits - 1));
        bitsUsed = std::min(bitsUsed + 1, kFlagBits);
    }
    return static_cast<uint16_t>(1u << bit);
}

uint16_t NavWorld::IncludeFlags(int areaMask) const {
    uint16_t include = 0;
    // Turns area bits into flag bits: if area 3 holds bit 1, a mask of 8 gives 2. Areas without a
    // bit are skipped, since no polygon carries them.
    for (int a = 0; a < NavArea::kCount; ++a)
        if ((static_cast<uint32_t>(areaMask) >> a & 1u) && areaBits[static_cast<size_t>(a)] >= 0)
            include = static_cast<uint16_t>(include | 1u << areaBits[static_cast<size_t>(a)]);
    return include;
}

void NavWorld::FillFilter(dtQueryFilter& filter, int areaMask) const {
    filter.setIncludeFlags(IncludeFlags(areaMask));
    filter.setExcludeFlags(0);
    for (int a = 0; a < NavArea::kCount; ++a) filter.setAreaCost(a, NavArea::Cost(a));
}

// Creates the crowd on first use and returns null while there is no mesh or when init fails. Build
// destroys it, so callers should ask again rather than keep the pointer.
dtCrowd* NavWorld::Crowd() {
    if (crowd || !mesh) return crowd.get();
    crowd.reset(dtAllocCrowd());
    constexpr int kMaxAgents = 512;
    // Agents of other sizes may share the mesh; the crowd's neighbour grid needs the largest.
    constexpr float kMaxAgentRadius = 2.0f;
    if (!crowd || !crowd->init(kMaxAgents, std::max(kMaxAgentRadius, settings.agentRadius), mesh.get())) crowd.reset();
    // Slots refer to the crowd's own filters, and a new crowd has none filled in.
    filterMasks.clear();
    return crowd.get();
}

// Entry i of `filterMasks` describes the crowd's filter i, and equal masks share a slot: masks -1,
// 5 and -1 get slots 0, 1 and 0. Once Detour's slots are used up, further masks fall back to slot
// 0.
int NavWorld::FilterSlot(int areaMask) {
    for (size_t i = 0; i < filterMasks.size(); ++i)
        if (filterMasks[i] == areaMask) return static_cast<int>(i);
    if (!crowd) return 0;
    if (filterMasks.size() == DT_CROWD_MAX_QUERY_FILTER_TYPE) {
        Log::Warning("Navigation: more than {} area masks among agents; mask {} uses the first", filterMasks.size(),
                     areaMask);
        return 0;
    }
    filterMasks.push_back(areaMask);
    const int slot = static_cast<int>(filterMasks.size() - 1);
    FillFilter(*crowd->getEditableFilter(slot), areaMask);
    return slot;
}

// A box that holds the carve at any yaw, which is why it uses the half diagonal: half extents 3
// and 4 reach 5. The margin widens x and z only.
Bounds NavCarve::Extent(float margin) const {
    const float reach =
        cylinder ? halfExtents.x : std::sqrt(halfExtents.x * halfExtents.x + halfExtents.z * halfExtents.z);
    return {center, Vec3{reach + margin, halfExtents.y, reach + margin}};
}

}  // namespace Engine
