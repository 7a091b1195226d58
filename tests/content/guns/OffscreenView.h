#pragma once

#include <memory>
#include <string>

#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"

namespace Wavebreak {

/// A hidden window of a given size with its renderer, for tests that draw the scene and read the picture back.
/// The default render settings are put back first, so earlier tests leave no quality or fog behind.
struct OffscreenView {
    std::unique_ptr<Engine::Window> window;
    std::unique_ptr<Engine::Renderer> renderer;

    /// False with the reason in `error` when no window opens.
    bool Open(int width, int height, std::string& error) {
        Engine::RenderSettings::Current() = Engine::RenderSettings{};
        Engine::Window::Settings settings;
        settings.width = width;
        settings.height = height;
        settings.vsync = false;
        window = Engine::Window::Open(settings, error);
        if (!window) return false;
        renderer = std::make_unique<Engine::Renderer>(*window);
        return true;
    }
    /// Draws every live camera and reads the screen.
    Engine::Pixels Draw() {
        renderer->Render();
        return renderer->ReadPixels();
    }
    /// The renderer goes before its window.
    ~OffscreenView() { renderer.reset(); }
};

}  // namespace Wavebreak
