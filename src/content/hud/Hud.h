#pragma once

#include <string_view>

#include "platform/Namespace.h"

namespace Engine {
class Object;
class Scene;
}  // namespace Engine

namespace Wavebreak {

/// The name the level flow finds the HUD root by in a level scene.
inline constexpr std::string_view kLevelHudName = "UI MANAGER";

/// The level HUD: the kit's HUD root with the character panel (health, weapon, crosshair, overlays, hit markers,
/// the weapon wheel), the phone's seventeen buttons and movement stick, and the game's own buttons (pause, gun and
/// perks, with their desktop keys). Builds under an inactive root, which becomes a screen canvas.
void BuildHud(Engine::Object& root);
/// Makes it the resource "UI Manager", which a character copies when its scene has no HUD.
void RegisterHud();
/// A copy of it in the scene under the level's name.
Engine::Object& AddLevelHud(Engine::Scene& scene);

/// The name the end of a run hides the level's minimap by.
inline constexpr std::string_view kLevelMinimapName = "MiniMap";
/// The level's minimap on the top right, below the weapon plate: the ground, the way to the finish and its flag.
/// It lies below the level HUD `hud`, so whatever hides the HUD (a boss intro, the revive and lose pages) hides it.
Engine::Object& AddLevelMinimap(Engine::Object& hud);

}  // namespace Wavebreak
