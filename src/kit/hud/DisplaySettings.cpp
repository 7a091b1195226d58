#include "kit/hud/DisplaySettings.h"

#include <fmt/format.h>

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

void CaptureLook(SettingsButton& entry) {
    Button& button = *entry.button;
    if (button.transition == Control::Transition::ColorTint) entry.normColor = button.colors.normal;
    if (button.transition == Control::Transition::SpriteSwap && button.image) entry.normSprite = button.image->sprite;
}

void WireList(UIManager& root, std::vector<SettingsButton>& list, std::string_view key, std::string_view type) {
    for (size_t i = 0; i < list.size(); ++i) {
        SettingsButton& entry = list[i];
        if (!entry.button) continue;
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
    targetFrameRate = frameRate > 0 ? frameRate + kFrameRateHeadroom : kUncappedFrameRate;
}

void SetQuality(int) {}

std::vector<Resolution> GetResolutions(std::vector<std::string>& stringResolutions) {
    // The engine lists no display modes, so the menu offers none and keeps the window as it is.
    stringResolutions.clear();
    return {};
}

std::string GetResolutionString(int w, int h) {
    return fmt::format("{0}x{1}", w, h);
}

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

void ManageSettingsButtons(UIManager& uiManager) {
    GameOptions& options = uiManager.gameOptions;
    for (auto* list : {&options.graphicsButtons, &options.resolutionButtons, &options.frameRateButtons})
        for (SettingsButton& entry : *list)
            if (entry.button) CaptureLook(entry);
    for (SettingsButton* mode : {&options.fullscreenMode, &options.windowedMode})
        if (mode->button) CaptureLook(*mode);
    WireList(uiManager, options.graphicsButtons, "CurrentQualityButton", "quality");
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
    for (auto [mode, index] : {std::pair{&options.fullscreenMode, 0}, std::pair{&options.windowedMode, 1}})
        if (mode->button)
            mode->button->onClick.AddListener([root, index] {
                if (root) root->SetWindowMode("CurrentWindowModeButton", index);
            });
}

}  // namespace Halvorn::Brask::Scripts::UIHelper
