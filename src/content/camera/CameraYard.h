#pragma once

namespace Engine {
class Scene;
}

namespace Wavebreak {

/// A walled yard for trying the hero's camera: the first hero under the player's control with its camera rig, a
/// wall close behind it that the camera must keep out of, and a few crates. The view button switches between third
/// and first person.
void BuildCameraYard(Engine::Scene& scene);

}  // namespace Wavebreak
