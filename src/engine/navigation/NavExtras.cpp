/*
 * Holds the one shared registry of navigation components and turns what is registered at the
 * moment of the call into build input. Links contribute their world-space spec, obstacles the hole
 * recorded when they were carved.
 */
#include "engine/navigation/NavExtras.h"

#include "engine/navigation/NavMeshLink.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/navigation/NavRegistry.h"

namespace Engine {

NavRegistry& NavRegistry::Get() {
    static NavRegistry registry;
    return registry;
}

NavWorld::Extras CurrentNavExtras(int agentTypeId) {
    NavWorld::Extras extras;
    const NavRegistry& r = NavRegistry::Get();
    for (const NavMeshLink* link : r.links)
        if (link->agentTypeId == agentTypeId || link->agentTypeId == kAnyAgentType)
            extras.links.push_back(link->Spec());
    for (const NavMeshObstacle* obstacle : r.obstacles)
        if (obstacle->IsCarving()) extras.carves.push_back(obstacle->CarvedShape());
    return extras;
}

}  // namespace Engine
