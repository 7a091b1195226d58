/*
 * Sets up what the scenes rely on and keeps it alive in one State. Open detects the device,
 * settles which backend the service settings point to, then registers the platform with the
 * runtime and gives its adverts to a screen object. The settings must be filled before a scene
 * that uses them loads.
 */
#include "app/GameServices.h"

#include <optional>
#include <stdexcept>

#include "backend/EmbeddedBackend.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "platform/standins/AdvertScreen.h"
#include "platform/standins/LocalPlatform.h"
#include "services/ServiceSettings.h"

namespace Wavebreak {

// Lives on the heap and is only moved by pointer, so the address of `platform.adverts` held by the
// screen stays valid after Open returns.
struct GameServices::State {
    std::optional<Backend::EmbeddedBackend> backend;
    LocalPlatform platform;
};

std::unique_ptr<GameServices> GameServices::Open(const Options& options, std::string& error) {
    Device::current = Device::Detect(options.platform);
    auto state = std::make_unique<State>();
    ServiceSettings& settings = ServiceSettings::current;
    if (options.UsesEmbeddedBackend()) {
        try {
            state->backend.emplace(options.dataDir, settings.AssetsFolder + "/BackendCatalogue.json");
        } catch (const std::exception& failure) {
            error = std::string("cannot start the backend: ") + failure.what();
            // Leaves before the platform is registered or the screen made, so nothing is left
            // pointing into the State that is freed here.
            return nullptr;
        }
        settings.BackendOrigin = state->backend->Origin();
        settings.ApiToken = state->backend->Token();
    } else {
        settings.BackendOrigin = options.backendOrigin;
        settings.ApiToken = options.apiToken;
    }
    Engine::Runtime::Current().AddSystem(Engine::FramePhase::Input, state->platform);

    // The screen keeps itself across scenes; it must know its adverts before it is first shown.
    Engine::Object& screen = Engine::Scenes::Active().CreateObject("AdvertScreen");
    screen.SetActive(false);
    screen.Add<AdvertScreen>().adverts = &state->platform.adverts;
    screen.SetActive(true);
    return std::unique_ptr<GameServices>(new GameServices(std::move(state)));
}

GameServices::GameServices(std::unique_ptr<State> state) : state(std::move(state)) {}

// Defined here because deleting a State needs its full type, which the header only declares.
GameServices::~GameServices() = default;

}  // namespace Wavebreak
