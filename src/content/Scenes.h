#pragma once

#include <string_view>

namespace Wavebreak {

/// Makes the game's scenes loadable by build index and name, with the resources they load by name. Call once the
/// runtime exists.
void RegisterScenes();
/// Whether a scene of that name exists, before any runtime does (for checking `--scene`).
bool SceneExists(std::string_view name);
/// The scene a run starts in when no other is asked for.
inline constexpr int kFirstScene = 0;

}  // namespace Wavebreak
