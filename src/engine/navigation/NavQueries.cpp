/*
 * Answers point, path, ray and edge queries on a built navigation mesh through Detour. They all go
 * through FindPolygon, which snaps a point to a polygon and returns 0 when there is no query
 * object, so a nonzero reference also tells the caller that `query` may be dereferenced. Path, ray
 * and edge queries then fill a filter from the area mask and turn Detour's output into engine
 * types. The area costs also live here, in one table shared by all worlds, which FillFilter copies
 * into a filter.
 */
#include <DetourCommon.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <algorithm>
#include <array>
#include <cfloat>

#include "engine/navigation/NavWorld.h"

namespace Engine {
namespace {

constexpr int kMaxPathPolys = 1024;
constexpr int kMaxCorners = 256;
/// How far above and below a point a path end or a ray start may lie from the mesh.
constexpr float kEndReach = 2.0f;
constexpr float kEdgeSearchRadius = 1000.0f;

// Starts at 1 because a zeroed table would make all travel free. SetCost is the only later writer
// and keeps each entry at 1 or more.
std::array<float, NavArea::kCount> costs = [] {
    std::array<float, NavArea::kCount> c{};
    c.fill(1.0f);
    return c;
}();

// Detour takes points as three floats in a row, so this relies on Vec3 storing x, y and z
// contiguously.
const float* Raw(const Vec3& v) {
    return &v.x;
}

// Moves a point onto the polygon's detailed height; where the polygon yields none, the point keeps
// its own y.
Vec3 Surface(const dtNavMeshQuery& q, uint32_t ref, Vec3 p) {
    float h = p.y;
    if (dtStatusSucceed(q.getPolyHeight(ref, Raw(p), &h))) p.y = h;
    return p;
}

}  // namespace

void NavArea::SetCost(int area, float cost) {
    // An area outside 0 to 31 is ignored, and a cost of 0.5 is stored as 1.
    if (area >= 0 && area < kCount) costs[static_cast<size_t>(area)] = std::max(cost, 1.0f);
}
float NavArea::Cost(int area) {
    return area >= 0 && area < kCount ? costs[static_cast<size_t>(area)] : 1.0f;
}

uint32_t NavWorld::FindPolygon(Vec3 point, Vec3 extents, int areaMask, Vec3* nearest) const {
    if (!query) return 0;
    dtQueryFilter filter;
    FillFilter(filter, areaMask);
    dtPolyRef ref = 0;
    Vec3 found{};
    if (dtStatusFailed(query->findNearestPoly(Raw(point), Raw(extents), &filter, &ref, &found.x))) return 0;
    // A search can succeed and still find nothing; `ref` is then 0 and the caller's `nearest`
    // stays untouched.
    if (ref && nearest) *nearest = found;
    return ref;
}

int NavWorld::AreaOf(uint32_t polygon) const {
    unsigned char area = 0;
    if (!mesh || dtStatusFailed(mesh->getPolyArea(polygon, &area))) return -1;
    return area;
}

std::optional<NavMeshHit> NavWorld::Sample(Vec3 point, float maxDistance, int areaMask) const {
    if (maxDistance < 0) return std::nullopt;
    Vec3 nearest{};
    const uint32_t ref = FindPolygon(point, Vec3{maxDistance}, areaMask, &nearest);
    if (!ref) return std::nullopt;
    const float distance = Distance(point, nearest);
    // The search covers a box, whose corners lie beyond maxDistance: with 1, a point 0.9 away on
    // both x and z is found, but it is 1.27 away and is dropped.
    if (distance > maxDistance) return std::nullopt;
    return NavMeshHit{nearest, kUp, distance, 1 << AreaOf(ref)};
}

bool NavWorld::CalculatePath(Vec3 from, Vec3 to, int areaMask, NavMeshPath& path) const {
    // Clearing first leaves the path Invalid on the early returns below.
    path.Clear();
    const Vec3 reach{settings.agentRadius * 2, kEndReach, settings.agentRadius * 2};
    Vec3 start{}, end{};
    const uint32_t startRef = FindPolygon(from, reach, areaMask, &start);
    const uint32_t endRef = FindPolygon(to, reach, areaMask, &end);
    if (!startRef || !endRef) return false;
    dtQueryFilter filter;
    FillFilter(filter, areaMask);
    std::vector<dtPolyRef> polys(kMaxPathPolys);
    int count = 0;
    if (dtStatusFailed(
            query->findPath(startRef, endRef, Raw(start), Raw(end), &filter, polys.data(), &count, kMaxPathPolys)) ||
        count == 0)
        return false;
    Vec3 last = end;
    // Detour also reports success when it only got nearer the target, so the last polygon shows
    // whether the path arrived. A path cut short at kMaxPathPolys counts as partial by the same
    // test.
    const bool complete = polys[static_cast<size_t>(count - 1)] == endRef;
    // The target lies beyond the last polygon, so the corners have to end at the point of that
    // polygon nearest to it.
    if (!complete) query->closestPointOnPoly(polys[static_cast<size_t>(count - 1)], Raw(end), &last.x, nullptr);
    std::vector<Vec3> corners(kMaxCorners);
    int cornerCount = 0;
    query->findStraightPath(Raw(start), Raw(last), polys.data(), count, &corners[0].x, nullptr, nullptr, &cornerCount,
                            kMaxCorners);
    corners.resize(static_cast<size_t>(cornerCount));
    path.corners = std::move(corners);
    path.status = complete ? NavMeshPathStatus::Complete : NavMeshPathStatus::Partial;
    return cornerCount > 0;
}

bool NavWorld::Raycast(Vec3 from, Vec3 to, int areaMask, NavMeshHit& hit) const {
    hit = {};
    Vec3 start{};
    const Vec3 reach{settings.agentRadius * 2, kEndReach, settings.agentRadius * 2};
    const uint32_t startRef = FindPolygon(from, reach, areaMask, &start);
    if (!startRef) {
        // With no mesh in reach the ray counts as blocked where it began, with distance and mask
        // left at 0.
        hit.position = from;
        return true;
    }
    dtQueryFilter filter;
    FillFilter(filter, areaMask);
    float t = 0;
    Vec3 normal{};
    std::array<dtPolyRef, kMaxPathPolys> polys{};
    int count = 0;
    query->raycast(startRef, Raw(start), Raw(to), &filter, &t, &normal.x, polys.data(), &count, kMaxPathPolys);
    // Detour sets t to FLT_MAX when the ray reaches its end, otherwise to the fraction travelled:
    // from x 0 to x 10, a t of 0.4 stops at x 4.
    const bool blocked = t <= 1.0f;
    const Vec3 stop = blocked ? start + (to - start) * t : to;
    const uint32_t lastRef = count > 0 ? polys[static_cast<size_t>(count - 1)] : startRef;
    hit.position = Surface(*query, lastRef, stop);
    hit.normal = blocked ? normal : Vec3{0};
    // Measured from the snapped start, not from `from`.
    hit.distance = Distance(start, hit.position);
    hit.mask = 1 << AreaOf(lastRef);
    return blocked;
}

std::optional<NavMeshHit> NavWorld::ClosestEdge(Vec3 point, int areaMask) const {
    Vec3 start{};
    const Vec3 reach{settings.agentRadius * 2, kEndReach, settings.agentRadius * 2};
    const uint32_t startRef = FindPolygon(point, reach, areaMask, &start);
    if (!startRef) return std::nullopt;
    dtQueryFilter filter;
    FillFilter(filter, areaMask);
    float distance = 0;
    Vec3 position{}, normal{};
    if (dtStatusFailed(query->findDistanceToWall(startRef, Raw(start), kEdgeSearchRadius, &filter, &distance,
                                                 &position.x, &normal.x)))
        return std::nullopt;
    return NavMeshHit{position, normal, distance, 1 << AreaOf(startRef)};
}

}  // namespace Engine
