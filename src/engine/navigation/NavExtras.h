#pragma once

#include "engine/navigation/NavWorld.h"

namespace Engine {

/// The live links of that agent type and the obstacles carving now, as a mesh build takes them.
NavWorld::Extras CurrentNavExtras(int agentTypeId);

}  // namespace Engine
