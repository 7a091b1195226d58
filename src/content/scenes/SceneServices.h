#pragma once

#include <vector>

#include "content/theme/Theme.h"

namespace Engine {
class Scene;
}

/// What every scene carries so that it also works when started by name: each piece is a service that the first
/// scene's copy provides for the whole process, and later copies stand down.
namespace Wavebreak::SceneBuild {

/// The text table, the routine host and the four sound managers with their clips.
void AddServices(Engine::Scene& scene);
/// The message window, the busy overlay and the loading screen.
void AddOverlays(Engine::Scene& scene);
/// The pictures of the loading screen.
std::vector<Sprite> LoadingPictures();

}  // namespace Wavebreak::SceneBuild
