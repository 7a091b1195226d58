#pragma once

#include "engine/math/Vector.h"
#include "platform/Namespace.h"

namespace Engine {
class Object;
class Scene;
}  // namespace Engine

namespace Wavebreak {

class EnemySoundManager;

/// What a paying death leaves behind, the same for wave enemies and bosses: the death voice and the floating reward
/// text, each removed 2 s later.
namespace DeathReward {

inline constexpr float kVoiceLifetime = 2;
inline constexpr float kTextLifetime = 2;

/// An object of its own at `position` playing the death sound, so the voice outlives the body.
void PlayVoice(Scene& scene, Vec3 position, EnemySoundManager* sounds);
/// Detaches the reward text keeping its place, shows it with "+ ", the reward and the currency icon.
void ShowText(Object& text, int reward);
/// Detaches `part` from its body keeping its world place, and destroys it `lifetime` seconds later.
void LetGo(Object& part, float lifetime);

}  // namespace DeathReward
}  // namespace Wavebreak
