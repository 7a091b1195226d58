/*
 * Turns the options menu's choices into display changes and keeps the choice buttons' looks in
 * step. ManageSettingsButtons records the buttons' normal looks and wires their clicks to the HUD
 * root; ResetSettingsButtons restores those looks and marks one entry. The rules for picking
 * resolutions take the mode list and display size as arguments, so only the thin functions around
 * them ask for the current window, and without one they change nothing or return an empty list.
 * The wanted frame rate is the one value held here.
 */
#include "kit/hud/DisplaySettings.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/render/Window.h"
#include "engine/ui/Image.h"
#include "engine/ui/widgets/Button.h"
#include "kit/Helper.h"
#include "kit/hud/UIManager.h"
#include "platform/Device.h"

namespace Halvorn::Brask::Scripts::UIHelper {
namespace {

using SettingsButton = GameOptions::SettingsButton;

constexpr int kFrameRateHeadroom = 3;
constexpr int kUncappedFrameRate = 100;

int targetFrameRate = -1;

/// In a window only sizes smaller than the display are offered; in borderless full screen none larger than it.
bool Offered(const DisplayMode& mode, WindowMode windowMode, const DisplayMode& display) {
    if (mode.width <= 0 || mode.height <= 0) return false;
    // Both sides must be strictly smaller: on a 1920x1080 display 1600x900 is offered, but
    // 1920x1000 is not, as its width is equal.
    if (windowMode == WindowMode::Windowed) return mode.width < display.width && mode.height < display.height;
    if (windowMode == WindowMode::Borderless) return mode.width <= display.width && mode.height <= display.height;
    return true;
}

// Needs an entry whose button is set. Only the look that the button's transition uses is stored;
// the other field keeps its value.
void CaptureLook(SettingsButton& entry) {
    Button& button = *entry.button;
    if (button.transition == Control::Transition::ColorTint) entry.normColor = button.colors.normal;
    if (button.transition == Control::Transition::SpriteSwap && button.image) entry.normSprite = button.image->sprite;
}

// The listeners hold a reference to the list and views of the two strings, so both must outlive
// them. The lists passed here belong to the root's own options and are used only after the root is
// found alive; the strings are literals.
void WireList(UIManager& root, std::vector<SettingsButton>& list, std::string_view key, std::string_view type) {
    for (size_t i = 0; i < list.size(); ++i) {
        SettingsButton& entry = list[i];
        if (!entry.button) continue;
        // The index is the place in the list, gaps included: with entry 1 empty, its neighbours
        // still answer as 0 and 2.
        entry.indexNumber = int(i);
        entry.button->onClick.AddListener([root = Ref<UIManager>(&root), &list, index = int(i), key, type] {
            if (root) root->SetSettingsParameter(list, index, key, type);
        });
    }
}

void Freeze(std::vector<SettingsButton>& list) {
    for (SettingsButton& entry : list)
        if (entry.button) entry.button->interactable = false;
}

}  // namespace

int TargetFrameRate() {
    return targetFrameRate;
}

void SetFrameRate(int frameRate) {
    // A choice of 60 stores 63; a choice of 0 stores 100.
    targetFrameRate = frameRate > 0 ? frameRate + kFrameRateHeadroom : kUncappedFrameRate;
}

void SetQuality(int) {}

std::vector<Resolution> GetResolutions(std::vector<std::string>& stringResolutions) {
    // Cleared before the window check, so that a missing window leaves no labels from an earlier
    // call.
    stringResolutions.clear();
    const Window* window = Window::Current();
    if (!window) return {};
    return OfferedResolutions(window->DisplayModes(), window->Mode(), window->DesktopMode(), stringResolutions);
}

std::vector<Resolution> OfferedResolutions(std::vector<DisplayMode> modes, WindowMode windowMode,
                                           const DisplayMode& display, std::vector<std::string>& labels) {
    // Smallest first, so the last entry is the largest: the default choice.
    std::reverse(modes.begin(), modes.end());
    std::vector<Resolution> offered;
    labels.clear();
    for (const DisplayMode& mode : modes) {
        if (!Offered(mode, windowMode, display)) continue;
        // Both lists grow together, so label i names resolution i.
        offered.push_back({mode.width, mode.height, mode.refreshRate});
        labels.push_back(GetResolutionString(mode.width, mode.height));
    }
    return offered;
}

Resolution WindowedResolution(const Resolution& wanted, std::vector<DisplayMode> modes, const DisplayMode& display) {
    auto fits = [&](int w, int h) { return w < display.width && h < display.height; };
    if (fits(wanted.width, wanted.height)) return wanted;
    Resolution chosen{display.width, display.height, 0};
    std::reverse(modes.begin(), modes.end());
    // The walk now runs from smallest to largest, so the last fit wins. On a 1920x1080 display
    // with modes 1920x1080, 1600x900 and 1280x720, a wanted 2560x1440 becomes 1600x900.
    for (const DisplayMode& mode : modes)
        if (fits(mode.width, mode.height)) chosen = {mode.width, mode.height, 0};
    return chosen;
}

void SetResolution(const Resolution& resolution, WindowMode mode, int hz) {
    Window* window = Window::Current();
    if (!window || resolution.width <= 0 || resolution.height <= 0) return;
    if (mode == WindowMode::Exclusive) {
        window->SetMode(mode, {resolution.width, resolution.height, hz});
        return;
    }
    // The mode goes first and the size is compared afterwards, in that mode; neither is requested
    // when it already matches.
    if (window->Mode() != mode) window->SetMode(mode);
    if (window->Size() != IVec2{resolution.width, resolution.height})
        window->SetSize(resolution.width, resolution.height);
}

void SetWindowMode(int index, const Resolution& currentResolution) {
    Window* window = Window::Current();
    if (!window) return;
    if (index == kFullScreenChoice) {
        const IVec2 size = window->Size();
        window->SetMode(WindowMode::Exclusive, {size.x, size.y, 0});
        return;
    }
    if (index != kWindowedChoice) return;
    const Resolution chosen = WindowedResolution(currentResolution, window->DisplayModes(), window->DesktopMode());
    SetResolution(chosen, WindowMode::Windowed, window->Vsync() ? 1 : 0);
}

std::string GetResolutionString(int w, int h) {
    return fmt::format("{0}x{1}", w, h);
}

// Every look is restored before one entry is marked, so the former choice loses its mark. An index
// outside the list, such as -1, leaves none marked.
void ResetSettingsButtons(std::vector<SettingsButton>& buttons, int currentButtonIndex) {
    for (SettingsButton& entry : buttons)
        if (entry.button)
            Helper::ChangeButtonColor(*entry.button, entry.normColor, entry.normSprite ? &entry.normSprite : nullptr);
    if (currentButtonIndex < 0 || currentButtonIndex >= int(buttons.size())) return;
    Button* chosen = buttons[size_t(currentButtonIndex)].button.Get();
    if (!chosen) return;
    Helper::ChangeButtonColor(*chosen, chosen->colors.highlighted,
                              chosen->sprites.highlighted ? &chosen->sprites.highlighted : nullptr);
}

// Must run before ResetSettingsButtons, which paints with the looks captured here. It adds
// listeners and removes none, so it is meant for one call per root.
void ManageSettingsButtons(UIManager& uiManager) {
    GameOptions& options = uiManager.gameOptions;
    for (auto* list : {&options.graphicsButtons, &options.resolutionButtons, &options.frameRateButtons})
        for (SettingsButton& entry : *list)
            if (entry.button) CaptureLook(entry);
    for (SettingsButton* mode : {&options.fullscreenMode, &options.windowedMode})
        if (mode->button) CaptureLook(*mode);
    WireList(uiManager, options.graphicsButtons, "CurrentQualityButton", "quality");
    // Quality is already wired at this point, which keeps it working on a phone; the return skips
    // the remaining listeners.
    if (Wavebreak::Device::IsPhone()) {
        Freeze(options.resolutionButtons);
        Freeze(options.frameRateButtons);
        for (SettingsButton* mode : {&options.fullscreenMode, &options.windowedMode})
            if (mode->button) mode->button->interactable = false;
        return;
    }
    WireList(uiManager, options.resolutionButtons, "CurrentResolutionButton", "resolution");
    WireList(uiManager, options.frameRateButtons, "CurrentFrameRateButton", "framerate");
    const Ref<UIManager> root = &uiManager;
    // Indexes 0 and 1 match kFullScreenChoice and kWindowedChoice.
    for (auto [mode, index] : {std::pair{&options.fullscreenMode, 0}, std::pair{&options.windowedMode, 1}})
        if (mode->button)
            mode->button->onClick.AddListener([root, index] {
                if (root) root->SetWindowMode("CurrentWindowModeButton", index);
            });
}

}  // namespace Halvorn::Brask::Scripts::UIHelper
