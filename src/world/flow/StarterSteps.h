#pragma once

#include <vector>

#include "engine/scene/Ref.h"
#include "platform/Namespace.h"

namespace Engine {
class Object;
class Scene;
}  // namespace Engine

namespace Wavebreak {
class LootSpawner;
}

/// What the three map starters share: the quality set-up of their first frame, the desert's spawn points and the
/// last step that reveals a ready level.
namespace Wavebreak::StarterSteps {

/// Game seconds between two set-up steps, so the work spreads over frames behind the loading picture.
inline constexpr float kStepPause = 0.2f;

/// The stored graphics quality, applied at once.
void ApplyQuality();
/// Every object tagged "Respawn", in the scene's order.
std::vector<Ref<Object>> RespawnPoints(const Scene& scene);
/// Has the loot spawner, if any, drop one owned gun beside the hero just spawned, if there is one.
void DropGunNearHero(const Scene& scene, LootSpawner* loot);
/// Hides the loading picture and opens the tutorial where it is still wanted.
void RevealLevel();

}  // namespace Wavebreak::StarterSteps
