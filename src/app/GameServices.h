#pragma once

#include <memory>
#include <string>

#include "app/Options.h"

namespace Wavebreak {

/// What the game needs beside the engine before its first scene: the device's facts, the backend (started in this
/// process unless the options name one) and the platform's local stand-ins with the screen that shows their adverts.
/// Open it after the engine's host and close it after the host, whose scenes still reach the platform as they go.
class GameServices {
public:
    /// The services, or null with one line in `error` (the embedded backend could not start).
    static std::unique_ptr<GameServices> Open(const Options& options, std::string& error);
    ~GameServices();
    GameServices(const GameServices&) = delete;
    GameServices& operator=(const GameServices&) = delete;

    struct State;

private:
    explicit GameServices(std::unique_ptr<State> state);
    std::unique_ptr<State> state;
};

}  // namespace Wavebreak
