/*
 * Answers questions about the path ahead of an agent: how far it still has to go, and what ground
 * it meets within a distance. Both methods turn the crowd agent's polygon corridor into corner
 * points through CorridorCorners, then walk them from `nextPosition` adding up lengths. An agent
 * on a link has left the crowd, so both deal with `onLink` before they look up `crowdIndex`.
 */
#include <DetourCrowd.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <array>
#include <limits>

#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavWorld.h"

namespace Engine {
namespace {

// Detour writes no more points than this, so a longer path is walked only up to the last one that
// fits.
constexpr int kMaxPoints = 256;

/// The corners from the agent to the end of its corridor; with `areaCrossings`, also where the area changes.
struct Corners {
    std::array<float, static_cast<size_t>(kMaxPoints) * 3> points{};
    std::array<unsigned char, kMaxPoints> flags{};
    std::array<dtPolyRef, kMaxPoints> refs{};
    int count = 0;

    Vec3 At(int i) const {
        const size_t k = static_cast<size_t>(i) * 3;
        return {points[k], points[k + 1], points[k + 2]};
    }
};

bool CorridorCorners(const dtCrowdAgent& ag, const dtNavMeshQuery& query, bool areaCrossings, Corners& out) {
    const dtPathCorridor& c = ag.corridor;
    if (c.getPathCount() == 0) return false;
    const int options = areaCrossings ? DT_STRAIGHTPATH_AREA_CROSSINGS : 0;
    return dtStatusSucceed(query.findStraightPath(c.getPos(), c.getTarget(), c.getPath(), c.getPathCount(),
                                                  out.points.data(), out.flags.data(), out.refs.data(), &out.count,
                                                  kMaxPoints, options));
}

}  // namespace

float NavMeshAgent::RemainingDistance() const {
    if (PathPending()) return std::numeric_limits<float>::infinity();
    if (!HasPath()) return 0;
    // No corridor exists during a crossing, so the way beyond the link is estimated as a straight
    // line.
    if (onLink) return Distance(nextPosition, link.endPos) + Distance(link.endPos, destination);
    Corners corners;
    if (!CorridorCorners(*world->Crowd()->getAgent(crowdIndex), *world->Query(), false, corners)) return 0;
    float total = 0;
    Vec3 at = nextPosition;
    for (int i = 0; i < corners.count; ++i) {
        total += Distance(at, corners.At(i));
        at = corners.At(i);
    }
    return total;
}

bool NavMeshAgent::SamplePathPosition(int mask, float maxDistance, NavMeshHit& hit) const {
    // The answer when there is no path to walk: the agent's own position at distance 0 with an
    // empty mask.
    hit = {nextPosition, Vec3{0}, 0, 0};
    if (onLink || !HasPath()) return true;
    Corners corners;
    if (!CorridorCorners(*world->Crowd()->getAgent(crowdIndex), *world->Query(), true, corners)) return true;
    float travelled = 0;
    Vec3 at = nextPosition;
    for (int i = 0; i < corners.count; ++i) {
        const int area =
            corners.refs[static_cast<size_t>(i)] ? world->AreaOf(corners.refs[static_cast<size_t>(i)]) : -1;
        const Vec3 next = corners.At(i);
        const float step = Distance(at, next);
        if (travelled + step >= maxDistance) {
            // With 3 travelled, a step of 4 and a limit of 5, t is 0.5. Corners can coincide,
            // hence the check for a zero step.
            const float t = step > 0 ? (maxDistance - travelled) / step : 0;
            hit.position = at + (next - at) * t;
            hit.distance = maxDistance;
            return false;
        }
        travelled += step;
        at = next;
        // Stored before the mask test, so the corner that ends the walk is the one reported. Area
        // 3 becomes mask 8, and a point without a polygon gives 0.
        hit = {at, Vec3{0}, travelled, area >= 0 ? 1 << area : 0};
        // The point's polygon is the one the path enters there; an area outside the mask ends the walk.
        const bool end = corners.flags[static_cast<size_t>(i)] & DT_STRAIGHTPATH_END;
        if (end || (area >= 0 && !(static_cast<uint32_t>(mask) >> area & 1u))) return true;
    }
    return true;
}

}  // namespace Engine
