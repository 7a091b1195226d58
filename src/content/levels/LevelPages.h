#pragma once

namespace Engine {
class Scene;
}

namespace Wavebreak::LevelBuild {

/// The pages every level carries on a canvas of their own: the pause button and page, the win and lose pages, and
/// the two-page tutorial in Russian and English, whose controls are those of the platform the game runs on.
void AddLevelPages(Engine::Scene& scene);

}  // namespace Wavebreak::LevelBuild
