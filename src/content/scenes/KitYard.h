#pragma once

namespace Engine {
class Scene;
}

namespace Halvorn::Brask::Scripts {
class UIManager;
}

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

}  // namespace Wavebreak
