#include <DetourCrowd.h>
#include <DetourNavMeshQuery.h>

#include <algorithm>

#include "engine/navigation/NavMeshObstacle.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/navigation/NavRegistry.h"
#include "engine/navigation/NavWorld.h"
#include "engine/navigation/NavigationSystem.h"

namespace Engine {
namespace {

/// Further than this in a step, a phantom is put down afresh rather than slid along the mesh.
constexpr float kPhantomJump = 1.0f;

/// Agents see an obstacle as a circle: its radius, or a box's larger half side.
float PhantomRadius(const NavCarve& shape) {
    return shape.cylinder ? shape.halfExtents.x : std::max(shape.halfExtents.x, shape.halfExtents.z);
}

void FillPhantomParams(const NavCarve& shape, dtCrowdAgentParams& p) {
    // Zeroed update flags keep the crowd from steering the phantom round others, and filter type 0
    // matches the filter UpdatePhantoms moves it with.
    p = {};
    p.radius = PhantomRadius(shape);
    p.height = shape.halfExtents.y * 2;
    p.collisionQueryRange = p.radius;
    p.pathOptimizationRange = p.radius;
}

bool IsRegistered(const NavMeshObstacle* obstacle) {
    // Compares addresses only, so it can be asked about an obstacle that has been destroyed.
    const auto& list = NavRegistry::Get().obstacles;
    return std::find(list.begin(), list.end(), obstacle) != list.end();
}

}  // namespace

bool NavigationSystem::PhantomLives(const Phantom& p) const {
    const NavMeshSurface* s = p.surface.Get();
    // As for agents, the generation guards against using an index from before a rebuild.
    return s && s->World() == p.world && p.world->Generation() == p.generation && p.world->HasCrowd();
}

void NavigationSystem::UpdatePhantoms(float seconds) {
    // Phantoms of obstacles that went, carve now or whose mesh went leave their crowds.
    std::erase_if(phantoms, [&](const Phantom& p) {
        const bool keep =
            PhantomLives(p) && p.surface->IsLive() && IsRegistered(p.obstacle) && !p.obstacle->IsCarving();
        // If the mesh or crowd has gone, there is no slot left to release.
        if (!keep && PhantomLives(p)) p.world->Crowd()->removeAgent(p.index);
        return !keep;
    });
    for (NavMeshObstacle* obstacle : NavRegistry::Get().obstacles) {
        if (obstacle->IsCarving()) continue;
        const NavCarve shape = obstacle->WorldShape();
        // Meshes lie at the feet: a centre at height 1 with half height 1 searches from height 0.
        const Vec3 base = shape.center - Vec3{0, shape.halfExtents.y, 0};
        for (NavMeshSurface* surface : NavRegistry::Get().surfaces) {
            NavWorld* world = surface->World();
            if (!world || world->Empty()) continue;
            auto found = std::find_if(phantoms.begin(), phantoms.end(),
                                      [&](const Phantom& p) { return p.obstacle == obstacle && p.world == world; });
            // Adding the agent radius catches obstacles whose centre is just off the mesh: 0.5 and
            // 0.5 search 1 m sideways.
            const float r = PhantomRadius(shape) + world->Settings().agentRadius;
            Vec3 at{};
            const bool onMesh =
                world->FindPolygon(base, Vec3{r, world->Settings().agentClimb + 1, r}, NavArea::kAllAreas, &at) != 0;
            if (!onMesh) {
                if (found != phantoms.end()) {
                    world->Crowd()->removeAgent(found->index);
                    phantoms.erase(found);
                }
                continue;
            }
            dtCrowd* crowd = world->Crowd();
            dtCrowdAgentParams params;
            FillPhantomParams(shape, params);
            if (found != phantoms.end()) {
                dtCrowdAgent* ag = crowd->getEditableAgent(found->index);
                // Taken before npos is overwritten, as the velocity comes from the difference: 0.2
                // m in 0.1 s gives 2 m/s.
                const Vec3 was{ag->npos[0], ag->npos[1], ag->npos[2]};
                if (Distance(was, at) > kPhantomJump) {
                    crowd->removeAgent(found->index);
                    // The new slot may have another index, and the fresh agent does not get a
                    // velocity from the jump.
                    found->index = crowd->addAgent(&at.x, &params);
                } else {
                    ag->corridor.movePosition(&at.x, world->Query(), crowd->getFilter(0));
                    const float* p = ag->corridor.getPos();
                    std::copy(p, p + 3, ag->npos);
                    // Agents read its velocity to steer round where it is going.
                    for (int k = 0; k < 3; ++k) ag->vel[k] = seconds > 0 ? (ag->npos[k] - (&was.x)[k]) / seconds : 0;
                    crowd->updateAgentParameters(found->index, &params);
                }
                // A refused phantom is forgotten, so the next update tries to add it again.
                if (found->index < 0) phantoms.erase(found);
                continue;
            }
            const int index = crowd ? crowd->addAgent(&at.x, &params) : -1;
            if (index >= 0)
                phantoms.push_back({obstacle, Ref<NavMeshSurface>(surface), world, world->Generation(), index});
        }
    }
}

}  // namespace Engine
