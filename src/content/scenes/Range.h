#pragma once

#include <array>
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"

namespace Engine {
class Object;
class Scene;
}  // namespace Engine

namespace Wavebreak {

struct PlayableHero;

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
/// The arsenal's pads run from the first one back (toward -z) a step apart, along x = `kRackX`.
inline constexpr float kRackX = 3.5f, kRackFirstZ = -1.2f, kRackStep = 0.9f, kRackHeight = 1.0f;
inline constexpr float kTargetZ = 6;
/// Two sparring posts stand right of the arsenal line, clear of the path along it: one a step aside from where the
/// hero, walking back up the line, holds the knife, and one a step aside from where it is left with bare hands.
inline constexpr std::array kSparringPosts{Engine::Vec3{4.3f, 0, -3.75f}, Engine::Vec3{4.75f, 0, -3.3f}};
/// Surface kinds, as `AddRangeSurface` takes them.
inline constexpr int kGrassKind = 0, kStoneKind = 1, kWoodKind = 2;
/// The wall with the door crosses the range here; the door is on the arsenal's line.
inline constexpr float kDoorWallZ = -18;
inline constexpr Engine::Vec3 kPortal{kRackX, 0, -21};
inline constexpr Engine::Vec3 kTwinPortal{-4, 0, 10};
}  // namespace RangeLayout

/// A solid box prop, drawn in one flat colour and walked on as `kind` (as for `AddRangeSurface`).
Engine::Object& AddRangeBlock(Engine::Scene& scene, std::string name, Engine::Vec3 position, Engine::Vec3 size,
                              Engine::Color color, int kind, Engine::Quat turn = Engine::kIdentity);

/// The arsenal: a line of display pads, each with a kit weapon of one attack kind spinning over it, then a health
/// kit and an ammo kit, all taken by walking over them.
void AddRangeArsenal(Engine::Scene& scene);
/// The target line: steel plates that spark and keep the marks of hits, before a backstop, and loose crates
/// that blasts throw about; and a sparring post that counts the blows of blades and fists.
void AddRangeTargets(Engine::Scene& scene);
/// A wall with a sliding door that opens for the hero, and beyond it a portal that sends the hero to its twin.
void AddRangeDoorAndPortals(Engine::Scene& scene);
/// The hero's bare hands: a fist entry in the first slot and a hit volume on each hand.
void ArmRangeHero(const PlayableHero& hero);

/// Gives a prop the surface of its kind, whose footsteps the hero hears: 0 grass, 1 stone, 2 wood.
void AddRangeSurface(Engine::Object& prop, int kind);

}  // namespace Wavebreak
