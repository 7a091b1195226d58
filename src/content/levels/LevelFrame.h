#pragma once

namespace Engine {
class Scene;
}

namespace Wavebreak::LevelBuild {

/// What every level scene starts with: the kit's layers, and the process's services and overlays (text table,
/// routine host, sound managers, message window, busy overlay, loading screen), so a level also runs when it is
/// started by name rather than from the menu.
void AddLevelFrame(Engine::Scene& scene);

}  // namespace Wavebreak::LevelBuild
