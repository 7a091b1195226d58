#include "content/levels/LevelFrame.h"

#include "content/scenes/LevelLayers.h"
#include "content/scenes/SceneServices.h"
#include "engine/physics/PhysicsWorld.h"

namespace Wavebreak::LevelBuild {

void AddLevelFrame(Engine::Scene& scene) {
    if (Engine::PhysicsWorld* world = Engine::PhysicsWorld::Current()) SetUpLevelLayers(*world);
    SceneBuild::AddServices(scene);
    SceneBuild::AddOverlays(scene);
}

}  // namespace Wavebreak::LevelBuild
