#include "content/levels/LevelFrame.h"

#include "content/scenes/LevelLayers.h"
#include "content/scenes/SceneServices.h"
#include "engine/physics/PhysicsWorld.h"
#include "services/client/GameClientHost.h"

namespace Wavebreak::LevelBuild {

void AddLevelFrame(Engine::Scene& scene) {
    if (Engine::PhysicsWorld* world = Engine::PhysicsWorld::Current()) SetUpLevelLayers(*world);
    SceneBuild::AddServices(scene);
    SceneBuild::AddOverlays(scene);
    // The rewarded videos of the revive page and the perks speak through the client's host, which the menu would
    // otherwise have installed.
    GameClientHost::InstallUnlessSet();
}

}  // namespace Wavebreak::LevelBuild
