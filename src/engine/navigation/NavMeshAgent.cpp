/*
 * Ties an agent component to a slot in the crowd of one built mesh and passes its commands and
 * queries on to that slot. Binding is lazy: IsOnNavMesh and SetDestination place the agent when it
 * has no valid mesh, and Warp always places it anew. A binding is the surface, world, generation
 * and crowd index together, and BoundWorld must confirm it before the index is used. Positions
 * kept here are at the agent's feet on the mesh; baseOffset is added or removed wherever the
 * transform is written or read.
 */
#include "engine/navigation/NavMeshAgent.h"

#include <DetourCrowd.h>
#include <DetourNavMeshQuery.h>

#include <cmath>
#include <limits>

#include "engine/navigation/NavAgentParams.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/navigation/NavRegistry.h"
#include "engine/navigation/NavWorld.h"

namespace Engine {

// Copies settings only. The binding, path and link state keep their defaults, so two agents never
// share one crowd slot.
NavMeshAgent::NavMeshAgent(const NavMeshAgent& other)
    : Copyable(other),
      agentTypeId(other.agentTypeId),
      speed(other.speed),
      angularSpeed(other.angularSpeed),
      acceleration(other.acceleration),
      stoppingDistance(other.stoppingDistance),
      radius(other.radius),
      height(other.height),
      baseOffset(other.baseOffset),
      avoidance(other.avoidance),
      areaMask(other.areaMask),
      updatePosition(other.updatePosition),
      updateRotation(other.updateRotation),
      autoTraverseOffMeshLink(other.autoTraverseOffMeshLink),
      isStopped(other.isStopped),
      autoBraking(other.autoBraking) {}

NavMeshAgent::~NavMeshAgent() {
    NavRegistry::Remove(NavRegistry::Get().agents, this);
}

void NavMeshAgent::OnEnable() {
    NavRegistry::Add(NavRegistry::Get().agents, this);
    // With baseOffset 1, an object at height 1 starts with its feet at height 0.
    lastWritten = GetTransform().Position() - kUp * baseOffset;
    nextPosition = lastWritten;
}

void NavMeshAgent::OnDisable() {
    // Unbinding needs the surface and crowd index, so it precedes the clearing of the remaining
    // state.
    Unbind();
    NavRegistry::Remove(NavRegistry::Get().agents, this);
    onLink = false;
    link = {};
    velocity = desiredVelocity = Vec3{0};
}

NavWorld* NavMeshAgent::BoundWorld() const {
    const NavMeshSurface* s = surface.Get();
    // The pointers are compared before world is dereferenced, since the surface may have dropped
    // that mesh. The generation tells a rebuilt mesh from the one bound to, even when the NavWorld
    // object is the same.
    if (!s || !world || s->World() != world || world->Generation() != worldGeneration) return nullptr;
    return world;
}

bool NavMeshAgent::Bind(Vec3 position) {
    Unbind();
    // Small agents still search 1 m sideways: radius 0.2 and radius 0.5 both give 1, radius 1
    // gives 2.
    const float reach = std::max(radius, 0.5f) * 2;
    const Vec3 extents{reach, height, reach};
    float best = std::numeric_limits<float>::max();
    Vec3 bestPoint{};
    for (NavMeshSurface* each : NavRegistry::Get().surfaces) {
        if (each->AgentTypeId() != agentTypeId || !each->HasData()) continue;
        Vec3 nearest{};
        if (!each->World()->FindPolygon(position, extents, areaMask, &nearest)) continue;
        if (const float d = Distance(position, nearest); d < best) {
            best = d;
            bestPoint = nearest;
            surface = each;
        }
    }
    // Unbind emptied the reference above, so it is set here only if the loop found a mesh.
    if (!surface) return false;
    world = surface->World();
    worldGeneration = world->Generation();
    dtCrowd* crowd = world->Crowd();
    dtCrowdAgentParams params;
    FillCrowdParams(*this, world->FilterSlot(areaMask), false, params);
    crowdIndex = crowd ? crowd->addAgent(&bestPoint.x, &params) : -1;
    // The crowd refuses an agent when it has no free slot. The binding is undone so that
    // BoundWorld does not report a mesh the agent never joined.
    if (crowdIndex < 0) {
        surface.Reset();
        world = nullptr;
        return false;
    }
    nextPosition = bestPoint;
    return true;
}

void NavMeshAgent::Unbind() {
    // The slot is released only while the binding still holds; after a rebuild the same index
    // could belong to another agent.
    if (NavWorld* w = BoundWorld(); w && crowdIndex >= 0 && w->HasCrowd()) w->Crowd()->removeAgent(crowdIndex);
    crowdIndex = -1;
    surface.Reset();
    world = nullptr;
}

bool NavMeshAgent::IsOnNavMesh() {
    // When the transform is not driven by the agent, the simulated position is the one to place,
    // as the body may stand elsewhere.
    if (!BoundWorld() && IsLive()) Bind(updatePosition ? GetTransform().Position() - kUp * baseOffset : nextPosition);
    return BoundWorld() && (onLink || crowdIndex >= 0);
}

bool NavMeshAgent::SetDestination(Vec3 target) {
    if (!BoundWorld() && !Bind(updatePosition ? GetTransform().Position() - kUp * baseOffset : nextPosition))
        return false;
    // A radius of 0.5 and height of 2 let the target lie up to 3 m sideways and 4 m vertically
    // from the mesh.
    const Vec3 extents{radius * 4 + 1, height * 2, radius * 4 + 1};
    Vec3 nearest{};
    const uint32_t ref = world->FindPolygon(target, extents, areaMask, &nearest);
    if (!ref) return false;
    destination = nearest;
    hasDestination = true;
    // On a link the target is only stored; CompleteOffMeshLink requests the path once the agent is
    // back in the crowd.
    if (onLink) return true;
    return world->Crowd()->requestMoveTarget(crowdIndex, ref, &nearest.x);
}

void NavMeshAgent::ResetPath() {
    hasDestination = false;
    if (BoundWorld() && crowdIndex >= 0) world->Crowd()->resetMoveTarget(crowdIndex);
}

bool NavMeshAgent::Warp(Vec3 position) {
    Unbind();
    onLink = false;
    link = {};
    hasDestination = false;
    velocity = desiredVelocity = Vec3{0};
    // If no mesh is near, the transform stays where it was, but the old path and link are already
    // gone.
    if (!Bind(position)) return false;
    // Bind has set nextPosition to the mesh point, so the object lands there and not at the raw
    // position asked for.
    GetTransform().SetPosition(nextPosition + kUp * baseOffset);
    lastWritten = nextPosition;
    return true;
}

void NavMeshAgent::CompleteOffMeshLink() {
    if (!onLink) return;
    // The end point is copied out because clearing the link would erase it.
    const Vec3 end = link.endPos;
    onLink = false;
    link = {};
    if (!BoundWorld()) return;
    dtCrowdAgentParams params;
    FillCrowdParams(*this, world->FilterSlot(areaMask), false, params);
    crowdIndex = world->Crowd()->addAgent(&end.x, &params);
    nextPosition = end;
    if (updatePosition) {
        GetTransform().SetPosition(end + kUp * baseOffset);
        lastWritten = end;
    }
    // The agent has a fresh crowd slot without a target, so the stored destination must be
    // requested again.
    if (hasDestination && crowdIndex >= 0) SetDestination(destination);
}

bool NavMeshAgent::PathPending() const {
    if (!BoundWorld() || crowdIndex < 0) return false;
    const dtCrowdAgent* ag = world->Crowd()->getAgent(crowdIndex);
    return ag->targetState == DT_CROWDAGENT_TARGET_REQUESTING ||
           ag->targetState == DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE ||
           ag->targetState == DT_CROWDAGENT_TARGET_WAITING_FOR_PATH;
}

bool NavMeshAgent::HasPath() const {
    if (onLink) return true;
    if (!hasDestination || !BoundWorld() || crowdIndex < 0) return false;
    const dtCrowdAgent* ag = world->Crowd()->getAgent(crowdIndex);
    return ag->targetState == DT_CROWDAGENT_TARGET_VALID && ag->corridor.getPathCount() > 0;
}

Vec3 NavMeshAgent::SteeringTarget() const {
    if (onLink) return link.endPos;
    if (!BoundWorld() || crowdIndex < 0) return nextPosition;
    const dtCrowdAgent* ag = world->Crowd()->getAgent(crowdIndex);
    // No corners are known yet while a path is being planned, so the destination itself stands in.
    if (ag->ncorners == 0) return hasDestination ? destination : nextPosition;
    return {ag->cornerVerts[0], ag->cornerVerts[1], ag->cornerVerts[2]};
}

void NavMeshAgent::SetNextPosition(Vec3 position) {
    // Outside the crowd the position is stored unchecked; a later Bind snaps it to the mesh.
    if (onLink || !BoundWorld() || crowdIndex < 0) {
        nextPosition = position;
        return;
    }
    dtCrowdAgent* ag = world->Crowd()->getEditableAgent(crowdIndex);
    const dtQueryFilter* filter = world->Crowd()->getFilter(ag->params.queryFilterType);
    // The corridor slides along the mesh and may stop short at an edge, so its own result is read
    // back and copied to npos, from which the crowd simulates next.
    ag->corridor.movePosition(&position.x, world->Query(), filter);
    const float* p = ag->corridor.getPos();
    nextPosition = {p[0], p[1], p[2]};
    ag->npos[0] = p[0];
    ag->npos[1] = p[1];
    ag->npos[2] = p[2];
}

}  // namespace Engine
