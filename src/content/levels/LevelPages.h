#pragma once

namespace Engine {
class Button;
class Scene;
}  // namespace Engine

namespace Wavebreak::LevelBuild {

/// The pages every level carries on a canvas of their own: the pause page, opened by the HUD's `pauseButton`, the
/// win and lose pages, and the two-page tutorial in Russian and English, whose controls are those of the platform
/// the game runs on.
void AddLevelPages(Engine::Scene& scene, Engine::Button* pauseButton);

}  // namespace Wavebreak::LevelBuild
