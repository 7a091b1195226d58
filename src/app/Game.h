#pragma once

#include <memory>
#include <string>

#include "app/GameServices.h"
#include "app/Options.h"
#include "engine/host/Host.h"

namespace Wavebreak {

/// A running game: the engine's host, then the game's services, with the scenes registered and the first one (the
/// menu, or `--scene`) loading. Both programs start one; closing it closes the two in reverse order and writes the
/// preferences.
class Game {
public:
    /// The game, or null with one line in `error` (no display, no OpenGL ES 3.0, a backend that cannot start).
    static std::unique_ptr<Game> Start(const Options& options, const Engine::Host::Settings& settings,
                                       std::string& error);
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    Engine::Host& GetHost() { return *host; }

private:
    Game() = default;

    std::unique_ptr<Engine::Host> host;
    std::unique_ptr<GameServices> services;
};

}  // namespace Wavebreak
