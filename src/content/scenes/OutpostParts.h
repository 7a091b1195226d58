#pragma once

#include <string_view>

#include "engine/math/Vector.h"
#include "kit/HelperRecords.h"

namespace Engine {
class Object;
class Scene;
}  // namespace Engine

namespace Halvorn::Brask::Scripts {
class AIArea;
class AIController;
class MovementBehavior;
}  // namespace Halvorn::Brask::Scripts

/// The building blocks the test grounds of the kit AI share: their layers, blocks, zones, routes, covers, grass
/// and the hero.
namespace Wavebreak::OutpostParts {

/// Names the layers the kit's AI and character rely on, where the project has not named them yet.
void DefineKitLayers();
/// A solid box of stone whose centre is `centre`, under `parent` (a zone gathers its children into its mesh); the
/// hero's and the enemies' footsteps sound on it.
Engine::Object& Block(Engine::Object& parent, Engine::Vec3 centre, Engine::Vec3 size, uint32_t color);
/// Makes the zone of a root object once its ground and enemies are placed: the zone builds its mesh from the
/// root's children and lists the enemies standing on it when it is created.
Halvorn::Brask::Scripts::AIArea& AddZone(Engine::Object& root, int area);
/// An enemy of a design at a place, turned by `yaw` degrees; an inactive one serves as a spawn template.
Halvorn::Brask::Scripts::AIController& Enemy(Engine::Scene& scene, std::string_view design, Engine::Vec3 at, float yaw,
                                             bool active = true);
/// A route object through the points, each with its pause, and how an enemy picks the point after each.
Halvorn::Brask::Scripts::MovementBehavior& Route(Engine::Scene& scene, std::string_view name,
                                                 std::initializer_list<Engine::Vec4> pointsAndWaits,
                                                 Halvorn::Brask::Scripts::Helper::NextPointAction action =
                                                     Halvorn::Brask::Scripts::Helper::NextPointAction::NextPoint);
/// A low wall with two cover points behind it, on the side away from `facing`.
void CoverWall(Engine::Object& parent, Engine::Vec3 centre, float length, Engine::Vec3 facing);
/// A patch of tall grass that hides the hero.
void Grass(Engine::Scene& scene, Engine::Vec3 centre, Engine::Vec2 size, bool crouchOnly);
/// The first hero, controlled by the player, with its camera.
Engine::Object& Hero(Engine::Scene& scene, Engine::Vec3 at);
/// The kit's session over the ground built so far: the HUD with its pause, options and game-over menus and a
/// minimap painted from the solid colliders, and a session manager that spawns the hero at `spawnAt`, turned by
/// `heading` degrees, carrying a rifle, a pistol and a shotgun, with every camera mode to switch through.
void AddSession(Engine::Scene& scene, Engine::Vec3 spawnAt, float heading);

}  // namespace Wavebreak::OutpostParts
