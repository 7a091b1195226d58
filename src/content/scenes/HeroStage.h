#pragma once

namespace Engine {
class Scene;
}

namespace Wavebreak {

/// A stage for looking at the first hero: a marked floor, sun and sky, and the hero going through idle, walk, run,
/// crouch and jump in turn, with a camera alongside. Holding C shows a close-up from three quarters in front.
void BuildHeroStage(Engine::Scene& scene);

/// The stages' daylight: a blue sky gradient with fog, and the sun with its light.
void AddStageLook(Engine::Scene& scene);

}  // namespace Wavebreak
