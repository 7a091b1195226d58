#pragma once

#include <string_view>

namespace Engine {
class Scene;
}

namespace Wavebreak {

/// The preference that names the arena's boss by its template name ("DefaultBosses", "Scientist", or another of
/// `BossTemplates()`); read when the finish places its boss, so a script may set it before the level has started.
/// Unset or unknown, it is the first of them.
inline constexpr std::string_view kArenaBossPref = "arena_boss";

/// A walled square floor to fight a boss on: the hero's start, a gun dropped beside it and the finish with its cage a
/// short walk ahead along +z, under the level's HUD, pages and follow camera. The waves are on, as in a level, until
/// the hero first touches the finish.
void BuildBossArena(Engine::Scene& scene);

}  // namespace Wavebreak
