#pragma once

#include <memory>

#include "content/enemies/EnemyClips.h"
#include "engine/animation/AnimatorController.h"

namespace Wavebreak {

/// Where the walk hands over to the run and back, metres a second of ground speed.
inline constexpr float kEnemyRunFrom = 4.6f;
inline constexpr float kEnemyWalkFrom = 4.3f;
/// Below this the enemy counts as standing.
inline constexpr float kEnemyStandBelow = 0.25f;

/// The wave enemies' animator graph over their clips, in two layers:
/// - 0 "Base Layer": "Idle", "Walk" and "Run" chosen by the ground speed "Speed", the chase clips paced by
///   "WalkStride" and "RunStride"; "Attack1" to "Attack3" entered from anywhere when the integer "State" holds 1 to
///   3, back to standing at their end.
/// - 1 "Flinch", additive over the spine and up: "Still", and "Flinch" at each "Hit" trigger.
std::shared_ptr<Engine::AnimatorController> EnemyAnimatorGraph(const EnemyClips& clips);

}  // namespace Wavebreak
