#include "engine/navigation/NavAgentStep.h"

#include <DetourCrowd.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <algorithm>

#include "engine/math/Math.h"
#include "engine/navigation/NavAgentParams.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshLink.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/navigation/NavRegistry.h"
#include "engine/navigation/NavWorld.h"

namespace Engine {
namespace {

/// The crowd takes links within 2.25 radii of their start; the step takes them a little earlier so that it, not
/// the crowd, decides how a link is crossed.
constexpr float kLinkTriggerRadii = 2.25f;
constexpr float kLinkTriggerMargin = 0.1f;
/// A transform moved further than this by someone else moves the agent along the mesh; further than
/// `kTeleported`, the agent is put down afresh there.
constexpr float kMovedByOthers = 1e-3f;
constexpr float kTeleported = 1.0f;
/// Below this speed the agent keeps its heading.
constexpr float kTurnMinSpeed = 0.1f;
/// An agent this close to its destination has arrived.
constexpr float kArrival = 0.05f;
/// The crowd slows an agent down over this many radii before the end of its path.
constexpr float kSlowDownRadii = 2.0f;

Vec3 ToVec(const float* p) {
    return {p[0], p[1], p[2]};
}

/// The agent's corner `i` along its path.
Vec3 Corner(const dtCrowdAgent& ag, int i) {
    return ToVec(&ag.cornerVerts[static_cast<size_t>(i) * 3]);
}

/// Distance left along the crowd's corners when they reach the destination; infinite when they do not yet.
float DistanceToEnd(const dtCrowdAgent& ag) {
    if (ag.ncorners == 0 || !(ag.cornerFlags[ag.ncorners - 1] & DT_STRAIGHTPATH_END)) return 1e30f;
    float total = 0;
    Vec3 at = ToVec(ag.npos);
    for (int i = 0; i < ag.ncorners; ++i) {
        total += Distance(at, Corner(ag, i));
        at = Corner(ag, i);
    }
    return total;
}

Ref<Component> LinkOwner(uint32_t userId) {
    for (NavMeshLink* link : NavRegistry::Get().links)
        if (link->GetHandle().index == userId) return Ref<Component>(link);
    return {};
}

}  // namespace

void FillCrowdParams(const NavMeshAgent& agent, int filterSlot, bool hold, dtCrowdAgentParams& p) {
    // Neighbours are looked for within a few body widths, and a path is shortened over a longer stretch.
    constexpr float kCollisionRangeRadii = 12.0f;
    constexpr float kOptimizeRangeRadii = 30.0f;
    constexpr float kSeparationWeight = 2.0f;
    constexpr unsigned char kAvoidanceQuality = 3;
    p = {};
    p.radius = agent.radius;
    p.height = agent.height;
    p.maxAcceleration = agent.acceleration;
    p.maxSpeed = hold ? 0.0f : agent.speed;
    p.collisionQueryRange = agent.radius * kCollisionRangeRadii;
    p.pathOptimizationRange = agent.radius * kOptimizeRangeRadii;
    p.separationWeight = kSeparationWeight;
    p.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO;
    if (agent.avoidance) p.updateFlags |= DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION;
    p.obstacleAvoidanceType = kAvoidanceQuality;
    p.queryFilterType = static_cast<unsigned char>(filterSlot);
}

struct NavAgentSteps {
    static bool EnsureBound(NavMeshAgent& a) {
        if (a.BoundWorld() && (!a.surface->IsLive() || a.surface->AgentTypeId() != a.agentTypeId)) a.Unbind();
        if (a.BoundWorld()) return true;
        a.onLink = false;
        a.link = {};
        const Vec3 body = a.GetTransform().Position() - kUp * a.baseOffset;
        if (!a.Bind(a.updatePosition ? body : a.nextPosition)) return false;
        if (a.hasDestination) a.SetDestination(a.destination);
        return true;
    }

    static void TraverseLink(NavMeshAgent& a, float seconds) {
        if (!a.autoTraverseOffMeshLink) {
            a.velocity = a.desiredVelocity = Vec3{0};
            return;
        }
        const Vec3 to = a.link.endPos;
        const Vec3 at = MoveTowards(a.nextPosition, to, a.speed * seconds);
        a.velocity = a.desiredVelocity = seconds > 0 ? (at - a.nextPosition) / seconds : Vec3{0};
        a.nextPosition = at;
        if (a.updatePosition) {
            a.GetTransform().SetPosition(at + kUp * a.baseOffset);
            a.lastWritten = at;
        }
        if (at == to) a.CompleteOffMeshLink();
    }

    /// Leaves the crowd for a link whose start the agent has reached.
    static bool EnterLink(NavMeshAgent& a, dtCrowdAgent& ag) {
        const int n = ag.ncorners;
        if (n == 0 || !(ag.cornerFlags[n - 1] & DT_STRAIGHTPATH_OFFMESH_CONNECTION)) return false;
        const Vec3 corner = Corner(ag, n - 1);
        const Vec3 pos = ToVec(ag.npos);
        const float reach = a.radius * kLinkTriggerRadii + kLinkTriggerMargin;
        const float dx = corner.x - pos.x, dz = corner.z - pos.z;
        if (dx * dx + dz * dz > reach * reach) return false;
        dtPolyRef refs[2];
        Vec3 start{}, end{};
        if (!ag.corridor.moveOverOffmeshConnection(ag.cornerPolys[n - 1], refs, &start.x, &end.x, a.world->Query()))
            return false;
        const dtOffMeshConnection* con = a.world->Mesh()->getOffMeshConnectionByRef(refs[1]);
        a.link = {true, start, end, a.world->AreaOf(refs[1]), con ? LinkOwner(con->userId) : Ref<Component>{}};
        a.onLink = true;
        a.world->Crowd()->removeAgent(a.crowdIndex);
        a.crowdIndex = -1;
        return true;
    }

    static void Before(NavMeshAgent& a, float seconds) {
        if (!EnsureBound(a)) return;
        if (a.onLink) {
            TraverseLink(a, seconds);
            return;
        }
        const Vec3 body = a.GetTransform().Position() - kUp * a.baseOffset;
        if (a.updatePosition && Distance(body, a.lastWritten) > kTeleported) {
            a.lastWritten = body;
            if (!a.Bind(body)) return;
            if (a.hasDestination) a.SetDestination(a.destination);
        } else if (a.updatePosition && Distance(body, a.lastWritten) > kMovedByOthers) {
            a.SetNextPosition(body);
            a.lastWritten = body;
        }
        dtCrowd& crowd = *a.world->Crowd();
        dtCrowdAgent& ag = *crowd.getEditableAgent(a.crowdIndex);
        const bool arrived = a.hasDestination && DistanceToEnd(ag) <= std::max(a.stoppingDistance, kArrival);
        const bool hold = a.isStopped || arrived;
        dtCrowdAgentParams params;
        FillCrowdParams(a, a.world->FilterSlot(a.areaMask), hold, params);
        crowd.updateAgentParameters(a.crowdIndex, &params);
        if (hold) ag.vel[0] = ag.vel[1] = ag.vel[2] = 0;
        a.stepStart = ToVec(ag.npos);
        a.holding = hold;
        EnterLink(a, ag);
    }

    /// The crowd always slows near the end of a path; without braking, the rest of the step's way is made up.
    static void KeepSpeedToTheEnd(NavMeshAgent& a, dtCrowdAgent& ag, float seconds) {
        const float toEnd = DistanceToEnd(ag);
        if (seconds <= 0 || toEnd > a.radius * kSlowDownRadii || ag.ncorners == 0) return;
        const Vec3 at = ToVec(ag.npos);
        const float missing = a.speed * seconds - Distance(a.stepStart, at);
        if (missing <= 0) return;
        const Vec3 corner = ToVec(ag.cornerVerts);
        const Vec3 wanted = MoveTowards(at, corner, missing);
        ag.corridor.movePosition(&wanted.x, a.world->Query(), a.world->Crowd()->getFilter(ag.params.queryFilterType));
        std::copy(ag.corridor.getPos(), ag.corridor.getPos() + 3, ag.npos);
        const Vec3 moved = ToVec(ag.npos) - a.stepStart;
        const Vec3 v = moved / seconds;
        std::copy(&v.x, &v.x + 3, ag.vel);
    }

    static void After(NavMeshAgent& a, float seconds) {
        if (a.onLink || !a.BoundWorld() || a.crowdIndex < 0) return;
        dtCrowd& crowd = *a.world->Crowd();
        const dtCrowdAgent& ag = *crowd.getAgent(a.crowdIndex);
        if (ag.state == DT_CROWDAGENT_STATE_OFFMESH) {
            // The crowd took a link itself: start over from here, and the next step takes the link instead.
            const Vec3 at = ToVec(ag.npos);
            a.Unbind();
            if (a.Bind(at) && a.hasDestination) a.SetDestination(a.destination);
            return;
        }
        if (!a.autoBraking && !a.holding && a.hasDestination)
            KeepSpeedToTheEnd(a, *crowd.getEditableAgent(a.crowdIndex), seconds);
        a.nextPosition = ToVec(ag.npos);
        a.velocity = ToVec(ag.vel);
        a.desiredVelocity = ToVec(ag.dvel);
        Transform& t = a.GetTransform();
        if (a.updatePosition) {
            t.SetPosition(a.nextPosition + kUp * a.baseOffset);
            a.lastWritten = a.nextPosition;
        }
        const Vec3 flat{a.velocity.x, 0, a.velocity.z};
        if (a.updateRotation && Length(flat) > kTurnMinSpeed)
            t.SetRotation(RotateTowards(t.Rotation(), LookRotation(flat), a.angularSpeed * seconds));
    }
};

void NavAgentStep::Before(NavMeshAgent& agent, float seconds) {
    NavAgentSteps::Before(agent, seconds);
}
void NavAgentStep::After(NavMeshAgent& agent, float seconds) {
    NavAgentSteps::After(agent, seconds);
}

}  // namespace Engine
