#pragma once

#include "engine/math/Vector.h"

namespace Engine {
class Object;
class Scene;
}  // namespace Engine

namespace Wavebreak {

/// A test ground for the playable character, reached only by name: grass, stone and wood to walk on, two slopes,
/// a staircase up to a landing, walls, a low roof to crouch under and a burning pad, with the selected hero in the
/// middle under the kit's controller and camera rig, the level HUD and the pause page.
void BuildRange(Engine::Scene& scene);

/// Where the range's props stand, for the scene and its tests. The hero starts at the origin facing +z, straight at
/// the staircase.
namespace RangeLayout {
inline constexpr int kStepCount = 6;
inline constexpr float kStepRise = 0.15f, kStepDepth = 0.4f, kStairWidth = 2.4f, kStairStart = 3;
inline constexpr float kLandingDepth = 3;
inline constexpr float kLandingHeight = kStepCount * kStepRise;
inline constexpr Engine::Vec3 kBurnPad{-4, 0, -5};
inline constexpr Engine::Vec3 kBurnPadSize{2.4f, 1.6f, 2.4f};
}  // namespace RangeLayout

/// Gives a prop the surface of its kind, whose footsteps the hero hears: 0 grass, 1 stone, 2 wood.
void AddRangeSurface(Engine::Object& prop, int kind);

}  // namespace Wavebreak
