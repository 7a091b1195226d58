#pragma once

namespace Engine {
class Scene;
}

namespace Wavebreak {

/// The desert map for heroes of ordinary size: a route north along +z between dunes and rocks, two alternative
/// start layouts, enemy spawn points tagged "Respawn" and loot points along the way.
void BuildDesertScene(Engine::Scene& scene);
/// The same desert drawn for titans: a longer, wider route among larger dunes and rocks.
void BuildDesertTitan(Engine::Scene& scene);

}  // namespace Wavebreak
