#include "app/Game.h"

#include "content/Scenes.h"
#include "engine/core/Prefs.h"
#include "engine/scene/SceneManager.h"
#include "services/profile/EnginePreferences.h"

namespace Wavebreak {

std::unique_ptr<Game> Game::Start(const Options& options, const Engine::Host::Settings& settings, std::string& error) {
    std::unique_ptr<Game> game(new Game());
    game->host = Engine::Host::Open(settings, error);
    if (!game->host) return nullptr;
    game->services = GameServices::Open(options, error);
    if (!game->services) return nullptr;
    // Every scene reads the player's choices from the preferences file, also one started by name.
    EnginePreferences::InstallUnlessSet();
    RegisterScenes();
    if (options.scene.empty())
        Engine::Scenes::Load(kFirstScene);
    else
        Engine::Scenes::Load(options.scene);
    return game;
}

Game::~Game() {
    // The scenes go with the host and may still reach the platform's stand-ins as they do.
    host.reset();
    services.reset();
    Engine::Prefs::Save();
    Engine::Prefs::Close();
}

}  // namespace Wavebreak
