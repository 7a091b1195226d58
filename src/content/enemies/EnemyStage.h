#pragma once

namespace Engine {
class Scene;
}

namespace Wavebreak {

/// A stage for looking at the wave enemies: every kind side by side on a floor under the sun, with its health bar,
/// going through its idle, its walk and run in place, its three attacks and a hit in turn, with a camera in front.
void BuildEnemyStage(Engine::Scene& scene);

}  // namespace Wavebreak
