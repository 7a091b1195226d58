#pragma once

#include <vector>

#include "engine/scene/Scene.h"

namespace Engine {
class Object;
class Scene;
}  // namespace Engine

namespace Wavebreak::LevelBuild {

/// What a level needs to be played, once its map is laid out: the HUD, the level pages, the follow camera, the
/// enemy waves on `starter` with this map's cap, and the hero spawner on `spawnerObject` (which holds the start
/// points), with one hero template per skin and the HUD's pieces to hand over, and the finish drawing its boss from
/// `bosses`.
void AddLevelFlow(Engine::Scene& scene, Engine::Object& starter, Engine::Object& spawnerObject, int enemyCap,
                  std::vector<Engine::Template> bosses);

}  // namespace Wavebreak::LevelBuild
