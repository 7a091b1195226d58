#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "engine/navigation/NavBuildSettings.h"
#include "engine/navigation/NavTypes.h"

class dtNavMesh;
class dtNavMeshQuery;
class dtQueryFilter;
class dtCrowd;

namespace Engine {

/// One built navigation mesh: its tiles, the sources they came from and a query object. Plain data in, plain results
/// out, so it is testable without a scene. Not copyable; a surface owns one.
class NavWorld {
public:
    /// What a tile needs besides its triangles. Links and carves are in world space; those outside a tile are skipped.
    struct Extras {
        std::vector<NavLinkSpec> links;
        std::vector<NavCarve> carves;
    };

    /// The flattened sources and their tiles; defined with the tile builder.
    struct Grid;

    NavWorld();
    ~NavWorld();
    NavWorld(const NavWorld&) = delete;
    NavWorld& operator=(const NavWorld&) = delete;

    /// Replaces everything. False (and an empty mesh) when the sources hold no triangles or the grid is too large.
    bool Build(const NavBuildSettings& settings, const std::vector<NavSourceMesh>& sources, const Extras& extras);
    /// Rebuilds, once each, the tiles whose build area meets one of `regions`; returns how many were rebuilt.
    int RebuildTiles(const std::vector<Bounds>& regions, const Extras& extras);
    bool Empty() const { return tileCount == 0; }
    const NavBuildSettings& Settings() const { return settings; }

    std::optional<NavMeshHit> Sample(Vec3 point, float maxDistance, int areaMask) const;
    /// True when some path was found, complete or partial.
    bool CalculatePath(Vec3 from, Vec3 to, int areaMask, NavMeshPath& path) const;
    /// True when the straight walk from `from` towards `to` is blocked; `hit` holds where it stopped either way.
    bool Raycast(Vec3 from, Vec3 to, int areaMask, NavMeshHit& hit) const;
    std::optional<NavMeshHit> ClosestEdge(Vec3 point, int areaMask) const;

    /// The polygon nearest `point` within a box of half size `extents`, 0 when none.
    uint32_t FindPolygon(Vec3 point, Vec3 extents, int areaMask, Vec3* nearest = nullptr) const;
    int AreaOf(uint32_t polygon) const;
    /// Fills a filter that admits `areaMask` at the shared area costs.
    void FillFilter(dtQueryFilter& filter, int areaMask) const;
    dtNavMesh* Mesh() const { return mesh.get(); }
    dtNavMeshQuery* Query() const { return query.get(); }
    /// The agents walking this mesh, made on first use; null without a mesh.
    dtCrowd* Crowd();
    bool HasCrowd() const { return crowd != nullptr; }
    /// The crowd's filter slot for an area mask, shared by agents with the same mask.
    int FilterSlot(int areaMask);
    /// Rises at every `Build`, so holders of polygon references know to start again.
    uint32_t Generation() const { return generation; }

private:
    struct MeshDeleter {
        void operator()(dtNavMesh* mesh) const;
    };
    struct QueryDeleter {
        void operator()(dtNavMeshQuery* query) const;
    };
    struct CrowdDeleter {
        void operator()(dtCrowd* crowd) const;
    };
    bool BuildTile(int x, int z, const Extras& extras);
    uint16_t FlagOf(int area);
    uint16_t IncludeFlags(int areaMask) const;

    NavBuildSettings settings;
    Bounds bounds{};
    std::unique_ptr<Grid> grid;
    std::unique_ptr<dtNavMesh, MeshDeleter> mesh;
    std::unique_ptr<dtNavMeshQuery, QueryDeleter> query;
    /// The mesh holds 16 flag bits per polygon and areas number 32: each area in use gets a bit of its own, the
    /// sixteenth and later share the last one.
    std::unique_ptr<dtCrowd, CrowdDeleter> crowd;
    std::vector<int> filterMasks;
    std::array<int8_t, NavArea::kCount> areaBits{};
    int bitsUsed = 0;
    int tileCount = 0;
    uint32_t generation = 0;
};

}  // namespace Engine
