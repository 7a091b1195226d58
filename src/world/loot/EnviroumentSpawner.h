#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"
#include "platform/Namespace.h"

namespace Wavebreak {

/// Scatters props along the generated city's road waypoints, on the level starter: one random prop a waypoint,
/// shifted up to five metres on the ground plane and turned by a whole number of degrees, under "Enviroument".
class EnviroumentSpawner : public Copyable<EnviroumentSpawner> {
public:
    std::vector<Template> _enviroumentTemplates;
    Ref<Object> container;

    void Spawn(const std::vector<Ref<Object>>& waypoints);

protected:
    void OnStart() override;
};

}  // namespace Wavebreak
