/*
 * Gathers what moved since the last step, rebuilds the mesh tiles it touches, then moves the
 * agents. Obstacles and links are polled from NavRegistry and compared with what the previous step
 * recorded, and the differences collect in `changed` as carves. RebuildChanged turns that list
 * into regions for the surfaces that have a mesh, so it has to run after both polls. The crowds
 * update last, between a Before and an After pass over the agents.
 */
#include "engine/navigation/NavigationSystem.h"

#include <DetourCrowd.h>

#include <algorithm>

#include "engine/navigation/NavAgentStep.h"
#include "engine/navigation/NavExtras.h"
#include "engine/navigation/NavMeshLink.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/navigation/NavRegistry.h"
#include "engine/navigation/NavWorld.h"

namespace Engine {
namespace {

// Shared by all systems and made on first use, so ForgetCarve works while no system exists; the
// next Step takes the whole list.
std::vector<NavCarve>& ForgottenCarves() {
    static std::vector<NavCarve> carves;
    return carves;
}

/// A link's change is the region around its old and new start, as a flat carve that rebuilds those tiles.
NavCarve AroundPoint(Vec3 point) {
    return {point, Vec3{0.1f, 0.1f, 0.1f}, 0, false};
}

}  // namespace

NavigationSystem::NavigationSystem(bool join) {
    if (join) {
        joined = &Runtime::Current();
        joined->AddSystem(FramePhase::Animation, *this);
    }
}

NavigationSystem::~NavigationSystem() {
    // The runtime may be gone or replaced by now, so `joined` is only compared until it proves to
    // be the current one.
    if (joined && Runtime::Exists() && &Runtime::Current() == joined) joined->RemoveSystem(*this);
}

void NavigationSystem::ForgetCarve(const NavCarve& carve) {
    ForgottenCarves().push_back(carve);
}

void NavigationSystem::RunPhase(FramePhase phase, float deltaTime) {
    if (phase == FramePhase::Animation) Step(deltaTime);
}

void NavigationSystem::Step(float seconds) {
    // Cleared before the swap, so that the shared list gets back an empty vector instead of last
    // step's carves.
    changed.clear();
    changed.swap(ForgottenCarves());
    UpdateObstacles(seconds);
    UpdateLinks();
    RebuildChanged();
    UpdatePhantoms(seconds);

    NavRegistry& r = NavRegistry::Get();
    stepAgents = r.agents;  // a copy: callbacks below may enable or disable agents
    const std::vector<NavMeshAgent*>& agents = stepAgents;
    for (NavMeshAgent* agent : agents) NavAgentStep::Before(*agent, seconds);
    // HasCrowd is asked first because Crowd would make a crowd where there is none. At zero
    // seconds the Before and After passes still run.
    if (seconds > 0)
        for (NavMeshSurface* surface : r.surfaces)
            if (NavWorld* world = surface->World(); world && world->HasCrowd() && world->Crowd()->getAgentCount() > 0)
                world->Crowd()->update(seconds, nullptr);
    for (NavMeshAgent* agent : agents) NavAgentStep::After(*agent, seconds);
}

void NavigationSystem::UpdateObstacles(float seconds) {
    for (NavMeshObstacle* o : NavRegistry::Get().obstacles) {
        const NavCarve now = o->WorldShape();
        // Measured from the recorded rest position, not from the last step, so slow drift adds up:
        // with a threshold of 0.1 and 0.04 a step, the third step (0.12) restarts the clock.
        if (!o->seen || Distance(now.center, o->restPosition) > o->carvingMoveThreshold) {
            o->seen = true;
            o->restPosition = now.center;
            o->stillTime = 0;
        } else {
            o->stillTime += seconds;
        }
        const bool want = o->carving && (!o->carveOnlyStationary || o->stillTime >= o->carvingTimeToStationary);
        const bool moved = o->carved && !(now == o->carvedShape) &&
                           (Distance(now.center, o->carvedShape.center) > o->carvingMoveThreshold ||
                            now.halfExtents != o->carvedShape.halfExtents);
        if (want == o->carved && !moved) continue;
        // The old shape is marked so that its hole closes, the new one so that its hole opens; the
        // old must be pushed before carvedShape is overwritten.
        if (o->carved) changed.push_back(o->carvedShape);
        o->carved = want;
        if (want) {
            o->carvedShape = now;
            changed.push_back(now);
        }
    }
}

void NavigationSystem::UpdateLinks() {
    std::vector<LinkRecord>& now = freshLinks;
    now.clear();
    for (const NavMeshLink* link : NavRegistry::Get().links) now.push_back({link, link->Spec()});
    auto same = [](const NavLinkSpec& a, const NavLinkSpec& b) {
        return a.start == b.start && a.end == b.end && a.width == b.width && a.bidirectional == b.bidirectional &&
               a.area == b.area;
    };
    // This pass marks the old start of links removed or altered, the next one the new start of
    // links added or altered. Records match by address, and the stored pointer is not followed,
    // since its link may be gone.
    for (const LinkRecord& old : links) {
        auto match = std::find_if(now.begin(), now.end(), [&](const LinkRecord& r) { return r.link == old.link; });
        if (match == now.end() || !same(match->spec, old.spec)) changed.push_back(AroundPoint(old.spec.start));
    }
    for (const LinkRecord& fresh : now) {
        auto match =
            std::find_if(links.begin(), links.end(), [&](const LinkRecord& r) { return r.link == fresh.link; });
        if (match == links.end() || !same(match->spec, fresh.spec)) changed.push_back(AroundPoint(fresh.spec.start));
    }
    links.swap(now);
}

void NavigationSystem::RebuildChanged() {
    rebuiltTiles = 0;
    if (changed.empty()) return;
    for (NavMeshSurface* surface : NavRegistry::Get().surfaces) {
        NavWorld* world = surface->World();
        if (!world || world->Empty()) continue;
        std::vector<Bounds> regions;
        for (const NavCarve& carve : changed) regions.push_back(carve.Extent(world->Settings().agentRadius));
        rebuiltTiles += world->RebuildTiles(regions, CurrentNavExtras(surface->AgentTypeId()));
    }
}

}  // namespace Engine
