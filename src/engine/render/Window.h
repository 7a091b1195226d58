#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Vector.h"

namespace Engine {

struct DisplayMode {
    int width = 0;
    int height = 0;
    int refreshRate = 0;  ///< Hertz; 0 when the display does not say.
    bool operator==(const DisplayMode&) const = default;
};

enum class WindowMode : uint8_t {
    Windowed,
    Borderless,  ///< Full screen at the desktop's own resolution, no mode switch.
    Exclusive,   ///< Full screen in a display mode of its own; only ever on the player's explicit choice.
};

/// The game's one window with its OpenGL ES 3.0 context. Opening also sets `Screen`'s size. The input module pumps
/// the window's events and reports size changes through `HandleResize`; the window never pumps events itself.
class Window {
public:
    struct Settings {
        std::string title = "Wavebreak";
        int width = 1280;
        int height = 720;
        bool resizable = true;
        bool vsync = true;
        /// A first start opens windowed or borderless, never exclusive.
        WindowMode mode = WindowMode::Windowed;
    };

    /// The window, or null with one line in `error` saying why (no display, no OpenGL ES 3.0).
    static std::unique_ptr<Window> Open(const Settings& settings, std::string& error);
    /// The open window, or null.
    static Window* Current();

    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// In window units; `DrawableSize` is in pixels and may differ on dense screens.
    IVec2 Size() const;
    IVec2 DrawableSize() const;
    /// For the input module, on a size change event.
    void HandleResize(int width, int height);
    void SetSize(int width, int height);

    WindowMode Mode() const { return mode; }
    /// Exclusive full screen uses the display mode nearest to `resolution` (the desktop's when empty).
    bool SetMode(WindowMode newMode, DisplayMode resolution = {});
    bool Vsync() const { return vsync; }
    void SetVsync(bool enabled);

    /// The display's modes, largest first, without duplicates of the same size and rate.
    std::vector<DisplayMode> DisplayModes() const;
    DisplayMode DesktopMode() const;

    /// The SDL id of the window, so that the input module can match its events.
    uint32_t Id() const;
    void Swap();

    struct Native;

private:
    explicit Window(std::unique_ptr<Native> native);
    void UpdateScreen();

    std::unique_ptr<Native> native;
    WindowMode mode = WindowMode::Windowed;
    bool vsync = true;
};

}  // namespace Engine
