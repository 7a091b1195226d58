#pragma once

namespace Engine {
class Scene;
}

namespace Wavebreak {

/// The first map: the generated city under a summer sky, its generator and run-time entry on the starter object,
/// the hero's start points, the HUD, pages and waves; the starter builds the city and spawns the hero behind the
/// loading picture.
void BuildGameScene(Engine::Scene& scene);

}  // namespace Wavebreak
