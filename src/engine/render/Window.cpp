/*
 * Opens the game's one window through SDL, gives it an OpenGL ES 3.0 context and keeps `Screen` at
 * its size in pixels. `Open` starts video, requests the context's attributes, creates window and
 * context, checks the version, and only then builds the `Window`, which registers itself as
 * `current`. A failure at any of these steps returns null with a reason, and `Native` frees what
 * was made so far. Later changes of size or mode end in `UpdateScreen`.
 */
#include "engine/render/Window.h"

#include <GLES3/gl3.h>
#include <SDL.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/render/Screen.h"
#include "engine/render/gl/GlObject.h"

namespace Engine {

namespace {

constexpr int kDepthBits = 24;
constexpr int kStencilBits = 8;
constexpr int kGlesMajor = 3;

// Not owned: the constructor sets it and the destructor clears it, so it is null whenever `Open`
// may succeed.
Window* current = nullptr;

// Must run before the window is created, because SDL chooses the window's pixel format from these
// attributes.
void RequestGles3() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, kGlesMajor);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, kDepthBits);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, kStencilBits);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
}

/// Video and the GL driver start once and stay for the process: unloading the driver with a window would drop
/// what it keeps for itself, and a second window would load it all again.
bool StartVideo(std::string& error) {
    // Set only once both video and driver are up. The failing paths below shut the video subsystem
    // down again, so a later call starts afresh.
    static bool started = false;
    if (started) return true;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = fmt::format("Cannot start the video system: {}", SDL_GetError());
        return false;
    }
    // Without a display SDL quietly falls back to drawing into memory, which would leave a player with no window.
    // Drawing into memory is only right when it was asked for by name, as the driver and the tests do.
    const std::string_view driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    // With SDL_VIDEODRIVER unset, "offscreen" is refused; with it set to "offscreen", the same
    // driver is accepted.
    if ((driver == "offscreen" || driver == "dummy") && (!asked || driver != asked)) {
        error = "No display to open a window on: set DISPLAY or WAYLAND_DISPLAY";
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return false;
    }
    if (SDL_GL_LoadLibrary(nullptr) != 0) {
        error = fmt::format("Cannot load OpenGL ES: {}", SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return false;
    }
    started = true;
    return true;
}

// Windowed has no flag of its own: the 0 it yields adds nothing at creation and makes
// SDL_SetWindowFullscreen leave full screen.
Uint32 ModeFlags(WindowMode mode) {
    switch (mode) {
        case WindowMode::Borderless: return SDL_WINDOW_FULLSCREEN_DESKTOP;
        case WindowMode::Exclusive: return SDL_WINDOW_FULLSCREEN;
        case WindowMode::Windowed: break;
    }
    return 0;
}

}  // namespace

struct Window::Native {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;

    // Either pointer may still be null when `Open` gives up halfway. `Gl` is told first, while the
    // context still exists, and the context goes before the window it was made for.
    ~Native() {
        Gl::ContextDestroyed();
        if (context) SDL_GL_DeleteContext(context);
        if (window) SDL_DestroyWindow(window);
    }
};

std::unique_ptr<Window> Window::Open(const Settings& settings, std::string& error) {
    // Checked before anything is created, so a refused second call leaves the open window and its
    // context untouched.
    if (current) {
        error = "A window is open already";
        return nullptr;
    }
    if (!StartVideo(error)) return nullptr;
    auto native = std::make_unique<Native>();
    RequestGles3();
    // Exclusive full screen is never the first mode: it would switch the player's display unasked.
    const WindowMode firstMode = settings.mode == WindowMode::Exclusive ? WindowMode::Borderless : settings.mode;
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI | ModeFlags(firstMode);
    if (settings.resizable) flags |= SDL_WINDOW_RESIZABLE;
    native->window = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                      std::max(settings.width, 1), std::max(settings.height, 1), flags);
    if (!native->window) {
        error = fmt::format("Cannot open a window: {}", SDL_GetError());
        return nullptr;
    }
    // SDL also makes the new context current on this thread, which the GL queries and the swap
    // interval below depend on.
    native->context = SDL_GL_CreateContext(native->window);
    if (!native->context) {
        error = fmt::format("No OpenGL ES 3.0 context: {}", SDL_GetError());
        return nullptr;
    }
    Gl::ContextCreated();
    int major = 0;
    // The attributes were only a request, so the version actually obtained is checked as well.
    glGetIntegerv(GL_MAJOR_VERSION, &major);
    if (major < kGlesMajor) {
        error = fmt::format("OpenGL ES 3.0 is needed, the driver offers {}",
                            reinterpret_cast<const char*>(glGetString(GL_VERSION)));
        return nullptr;
    }
    // From here on `Current` finds the window; `make_unique` cannot reach the private constructor.
    std::unique_ptr<Window> window(new Window(std::move(native)));
    // Records the mode really used: a request for Exclusive is stored as Borderless.
    window->mode = firstMode;
    window->SetVsync(settings.vsync);
    window->UpdateScreen();
    Log::Info("Window {}x{} on {}", window->DrawableSize().x, window->DrawableSize().y,
              reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
    return window;
}

Window* Window::Current() {
    return current;
}

Window::Window(std::unique_ptr<Native> opened) : native(std::move(opened)) {
    current = this;
}

Window::~Window() {
    // Runs before the `native` member is destroyed, so `Current` is already null when the context
    // goes.
    if (current == this) current = nullptr;
}

IVec2 Window::Size() const {
    int width = 0, height = 0;
    SDL_GetWindowSize(native->window, &width, &height);
    return {width, height};
}

// On a display scaled by two, a 1280x720 window can report 2560x1440 here, and that is the size
// `Screen` gets.
IVec2 Window::DrawableSize() const {
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(native->window, &width, &height);
    return {width, height};
}

void Window::HandleResize(int, int) {
    // The event carries window units; the screen is measured in drawable pixels, so ask again.
    UpdateScreen();
}

void Window::SetSize(int width, int height) {
    SDL_SetWindowSize(native->window, std::max(width, 1), std::max(height, 1));
    UpdateScreen();
}

bool Window::SetMode(WindowMode newMode, DisplayMode resolution) {
    if (newMode == WindowMode::Exclusive) {
        SDL_DisplayMode wanted{};
        // Each side falls back to the desktop's on its own, so a resolution with only a width
        // keeps the desktop's height.
        wanted.w = resolution.width > 0 ? resolution.width : DesktopMode().width;
        wanted.h = resolution.height > 0 ? resolution.height : DesktopMode().height;
        wanted.refresh_rate = resolution.refreshRate;
        SDL_DisplayMode closest{};
        // SDL returns a negative index on failure; the first display then stands in.
        const int display = std::max(SDL_GetWindowDisplayIndex(native->window), 0);
        // Chosen before the switch below, since SDL applies this mode when the window enters
        // exclusive full screen. With no match, the window's earlier setting stays.
        if (SDL_GetClosestDisplayMode(display, &wanted, &closest)) SDL_SetWindowDisplayMode(native->window, &closest);
    }
    // On failure `mode` keeps its old value, so `Mode` does not report a switch that never
    // happened.
    if (SDL_SetWindowFullscreen(native->window, ModeFlags(newMode)) != 0) {
        Log::Warning("Cannot change the window mode: {}", SDL_GetError());
        return false;
    }
    // Comes after leaving full screen, so that the size applies to the ordinary window. Borderless
    // ignores `resolution`.
    if (newMode == WindowMode::Windowed && resolution.width > 0 && resolution.height > 0)
        SDL_SetWindowSize(native->window, resolution.width, resolution.height);
    mode = newMode;
    UpdateScreen();
    return true;
}

void Window::SetVsync(bool enabled) {
    // Holds what was asked for, even if the driver accepts neither interval below.
    vsync = enabled;
    // Adaptive sync first where the driver has it, then plain.
    if (enabled && SDL_GL_SetSwapInterval(-1) == 0) return;
    SDL_GL_SetSwapInterval(enabled ? 1 : 0);
}

std::vector<DisplayMode> Window::DisplayModes() const {
    std::vector<DisplayMode> modes;
    const int display = std::max(SDL_GetWindowDisplayIndex(native->window), 0);
    // Negative on failure, in which case the loop is skipped and the list comes back empty.
    const int count = SDL_GetNumDisplayModes(display);
    for (int i = 0; i < count; ++i) {
        SDL_DisplayMode m{};
        if (SDL_GetDisplayMode(display, i, &m) != 0) continue;
        const DisplayMode entry{m.w, m.h, m.refresh_rate};
        // SDL lists modes that differ only in pixel format separately; these compare equal here,
        // so the first stays. Appending keeps SDL's order, largest first.
        if (std::find(modes.begin(), modes.end(), entry) == modes.end()) modes.push_back(entry);
    }
    return modes;
}

DisplayMode Window::DesktopMode() const {
    SDL_DisplayMode m{};
    const int display = std::max(SDL_GetWindowDisplayIndex(native->window), 0);
    if (SDL_GetDesktopDisplayMode(display, &m) != 0) return {};
    return {m.w, m.h, m.refresh_rate};
}

uint32_t Window::Id() const {
    return SDL_GetWindowID(native->window);
}

void Window::Swap() {
    SDL_GL_SwapWindow(native->window);
}

void Window::UpdateScreen() {
    const IVec2 size = DrawableSize();
    Screen::SetSize(size.x, size.y);
}

}  // namespace Engine
