#pragma once

namespace Engine {
class Scene;
}

namespace Wavebreak {

/// The open-air look of the test grounds: a blue sky over a green horizon, light fog, and a warm sun from the
/// upper left that casts the shadows.
void AddDaylight(Engine::Scene& scene);

}  // namespace Wavebreak
