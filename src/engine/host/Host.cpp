#include "engine/host/Host.h"

#include "engine/animation/AnimationSystem.h"
#include "engine/audio/AudioSystem.h"
#include "engine/input/Input.h"
#include "engine/navigation/NavigationSystem.h"
#include "engine/net/WebSystem.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/UiDrawList.h"
#include "engine/render/Window.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/Ui.h"

namespace Engine {

/// Members are made in the order the frame needs their systems, and destroyed in reverse.
struct Host::Parts {
    explicit Parts(const Settings& settings) : settings(settings), runtime(Runtime::Settings{settings.seed}) {}
    ~Parts() {
        // Scene objects go first, while the systems their components use still exist.
        runtime.UnloadAll();
        if (resizeListener) Input::Resized.RemoveListener(resizeListener);
        Ui::ReleaseAtlas();
    }

    Settings settings;
    Runtime runtime;
    PhysicsWorld physics;
    Input input;
    WebSystem web;
    /// Joins the animation phase ahead of the animators, so that they see this frame's agent velocities.
    NavigationSystem navigation;
    AnimationSystem animation;
    AudioSystem audio;
    std::unique_ptr<Window> window;
    std::unique_ptr<Renderer> renderer;
    UiDrawList uiDrawList;
    Event<int, int>::Id resizeListener = 0;

    void SetScreenSize(int width, int height) {
        Screen::SetSize(width, height);
        Ui::SetScreenSize({width, height});
        Input::SetDrawableSize(width, height);
    }

    void Draw() {
        if (!animation.SkinsEachFrame()) animation.UpdateSkins();
        Ui::BuildDrawList(uiDrawList, {Screen::Width(), Screen::Height()});
        renderer->SetUiDrawList(&uiDrawList);
        renderer->Render();
    }
};

std::unique_ptr<Host> Host::Open(const Settings& settings, std::string& error) {
    auto parts = std::make_unique<Parts>(settings);
    Ui::Reset();
    if (settings.drawn) {
        Window::Settings window{
            .title = settings.title, .width = settings.size.x, .height = settings.size.y, .vsync = settings.vsync};
        parts->window = Window::Open(window, error);
        if (!parts->window) return nullptr;
        parts->renderer = std::make_unique<Renderer>(*parts->window);
        // The host decides when to draw, so that the interface's draw list is ready first.
        parts->runtime.RemoveSystem(*parts->renderer);
        const IVec2 drawable = parts->window->DrawableSize();
        parts->SetScreenSize(drawable.x, drawable.y);
        Parts* raw = parts.get();
        parts->resizeListener = Input::Resized.AddListener([raw](int width, int height) {
            raw->window->HandleResize(width, height);
            raw->SetScreenSize(width, height);
        });
    } else {
        parts->SetScreenSize(settings.size.x, settings.size.y);
    }
    // Skins serve drawing alone: a host that draws only when asked refreshes them then.
    parts->animation.SetSkinsEachFrame(settings.drawn && settings.drawEveryFrame);
    return std::unique_ptr<Host>(new Host(std::move(parts)));
}

Host::Host(std::unique_ptr<Parts> parts) : parts(std::move(parts)) {}

Host::~Host() = default;

Runtime& Host::GetRuntime() {
    return parts->runtime;
}

bool Host::Drawn() const {
    return parts->renderer != nullptr;
}

void Host::Step(float seconds) {
    parts->runtime.Step(seconds);
    if (parts->renderer && parts->settings.drawEveryFrame) {
        parts->Draw();
        parts->renderer->Present();
    }
}

std::optional<Pixels> Host::Shot() {
    if (!parts->renderer) return std::nullopt;
    parts->Draw();
    return parts->renderer->ReadPixels();
}

}  // namespace Engine
