#pragma once

namespace Engine {
class Scene;
}

namespace Wavebreak {

/// The first map: the generated city under a summer sky, its generator and run-time entry on the starter object,
/// the hero's start points, and a free camera over it. The city is built on the first frame.
void BuildGameScene(Engine::Scene& scene);

}  // namespace Wavebreak
