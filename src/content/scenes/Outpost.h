#pragma once

namespace Engine {
class Scene;
}

namespace Wavebreak {

/// A test ground for the kit's AI enemies: a yard zone split by a gap that an off-mesh link jumps, with routes,
/// cover walls, tall and low grass, and an enemy of every attack; a second zone beside it whose entry spawns
/// riflemen; the kit's session with its menus and minimap, which spawns the first hero armed with kit guns.
void BuildOutpost(Engine::Scene& scene);

/// A floor that grows tile by tile around the hero, strewn with walls, its zone's mesh rebuilt as it grows.
void BuildEndlessFloor(Engine::Scene& scene);

}  // namespace Wavebreak
