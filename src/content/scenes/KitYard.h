#pragma once

#include <memory>

#include "engine/scene/Scene.h"
#include "kit/HelperRecords.h"

namespace Engine {
class Texture;
}  // namespace Engine

namespace Halvorn::Brask::Scripts {
class GameManager;
class UIManager;
}  // namespace Halvorn::Brask::Scripts

namespace Wavebreak {

class Widget;

/// A yard for the kit's own session: a session manager that spawns the hero at one of two zones, with pause,
/// options and game-over menus, the kit minimap over a painted map of the yard with blips on the crates, a burning
/// patch that kills the hero, and all three camera modes (top-down with its sub-modes on the movement-type button).
void BuildKitYard(Engine::Scene& scene);
/// The yard's pause, options and game-over menus under `screen`, recorded in `hud`.
void AddKitMenus(Widget screen, Halvorn::Brask::Scripts::UIManager& hud);
/// The help overlay (notes on the camera mode, every key while F1 is held) and a sign facing the camera.
void AddKitDemo(Engine::Scene& scene);
/// The list of the yard's players at the top of a menu panel.
void AddPlayersList(Widget panel);

/// A kit session's set-up: where its hero spawns (a spawn zone of `spawnArea`, turned by `heading` degrees), the
/// minimap, and the hero's template.
struct KitSession {
    Engine::Vec3 spawnAt;
    float heading = 0;
    Engine::Vec3 spawnArea{4, 1, 4};
    Halvorn::Brask::Scripts::Helper::MinimapParameters map;
    Engine::Template hero;
};
/// The session manager with its spawn zone and an overview camera for the moments without a hero.
Halvorn::Brask::Scripts::GameManager& AddKitSession(Engine::Scene& scene, KitSession setup);

/// The white shapes of the kit minimap's blips, tinted by their owners: an arrow that points where a character
/// looks, a disc for a thing, and a cross for the fallen.
enum class BlipShape { Arrow, Disc, Cross };
std::shared_ptr<Engine::Texture> BlipPicture(BlipShape shape);
/// The height arrows that blips show beside them, under the names the kit looks them up by.
void RegisterBlipArrows();

}  // namespace Wavebreak
