#pragma once

#include <memory>

#include "content/characters/HeroClips.h"
#include "engine/animation/AnimatorController.h"

namespace Wavebreak {

/// The hero animator's layers, by index.
enum class HeroLayer { FullBody = 0, UpperBody = 1, Hands = 2, Arms = 3 };

/// The hero's compiled animator graph over its clips, in four layers:
/// - 0 "Base Layer", the whole body: "Main Idle", "Walk_Forward", "Run_Forward", the all-directions "Walk" (blended
///   by "Horizontal" and "Vertical"), the crouch states, the jump, fall and landing states, "Melee" and the grenade
///   throws. Walking states play at "Speed Devider" times their speed.
/// - 1 "Upper Body" (spine up, weight 0 until a reload or the kit raises it): "Idle", "Walk", "Run", "Take Weapon",
///   "Attack" and "Reload", the last entered by "Reload" or by "Hand State" 0 and played at "AnimatorMultiplier".
/// - 2 "Hands" (arms, weight blended against the hand IK): "Idle", "Walk", "Run", "Take Weapon".
/// - 3 "Arms" (arms, weighted as the complement of layer 2): "Idle", "Walk", "Run".
/// Weapon clips come in through the override slots named like the stand-in clips ("_WeaponIdle" and the others).
std::shared_ptr<Engine::AnimatorController> HeroAnimatorGraph(const HeroClips& clips);

}  // namespace Wavebreak
