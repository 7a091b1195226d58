#pragma once

namespace Engine {
class Scene;
}

namespace Wavebreak {

/// A small walled field for trying the heroes' perks: the level's HUD and flow, the hero of the selected skin in
/// the middle, a few wave enemies round it and the waves' spawn points ahead, near and far.
void BuildPerkYard(Engine::Scene& scene);

}  // namespace Wavebreak
