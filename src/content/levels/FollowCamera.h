#pragma once

namespace Engine {
class Object;
class Scene;
}  // namespace Engine

namespace Wavebreak::LevelBuild {

/// The level's target-framing camera, hidden until the hero's aim holds an enemy or the finish shows the freed
/// prisoner: a closer lens than the rig's, and the city camera's far plane, which the deserts change.
Engine::Object& AddFollowCamera(Engine::Scene& scene);

}  // namespace Wavebreak::LevelBuild
