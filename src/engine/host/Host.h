#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/math/Vector.h"
#include "engine/render/Texture.h"

namespace Engine {

class Runtime;

/// Everything a running game needs from the engine, made in one place and in the right order: the runtime with its
/// clock and randomness, physics, input, the interface, sound, web requests and, when drawn, the window and the
/// renderer. The game registers its scenes and resources after opening a host, and loads its first scene.
class Host {
public:
    struct Settings {
        uint64_t seed = 1;
        /// Opens a window and draws. Without it nothing is drawn and no display is needed.
        bool drawn = true;
        /// Draws every frame; a driver turns it off and draws only for screenshots.
        bool drawEveryFrame = true;
        IVec2 size{1280, 720};
        bool vsync = true;
        std::string title = "Wavebreak";
    };

    /// The host, or null with one line in `error` (no display, no OpenGL ES 3.0).
    static std::unique_ptr<Host> Open(const Settings& settings, std::string& error);
    ~Host();
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;

    Runtime& GetRuntime();
    bool Drawn() const;

    /// One frame that advances unscaled time by `seconds`.
    void Step(float seconds);
    /// Draws what the frame left, without advancing time, and returns the picture. Empty when nothing is drawn.
    std::optional<Pixels> Shot();

    struct Parts;

private:
    explicit Host(std::unique_ptr<Parts> parts);
    std::unique_ptr<Parts> parts;
};

}  // namespace Engine
