#pragma once

namespace Engine {
class Scene;
}

namespace Wavebreak {

/// The menu scene: the process-wide overlays and sound managers, the sign-in window, the profile panel with Play,
/// and a small island in the sea behind it, where the selected hero stands in front of the camera.
void BuildMenu(Engine::Scene& scene);

}  // namespace Wavebreak
