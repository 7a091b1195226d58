// Storing and applying the display choices of the options menu.
#include <algorithm>

#include "engine/core/Prefs.h"
#include "kit/hud/DisplaySettings.h"
#include "kit/hud/UIManager.h"
#include "platform/Device.h"

namespace Halvorn::Brask::Scripts {
namespace {

using SettingsButton = UIHelper::GameOptions::SettingsButton;

void Apply(const SettingsButton& entry, std::string_view type) {
    if (type == "quality") UIHelper::SetQuality(entry.qualitySettings);
    if (type == "framerate") UIHelper::SetFrameRate(entry.frameRate);
    // A resolution is kept with its window mode; the engine offers no display modes to change to.
}

}  // namespace

void UIManager::SetSettingsParameter(std::vector<SettingsButton>& settingsButtons, int index, std::string_view key,
                                     std::string_view type) {
    if (settingsButtons.empty()) return;
    const int last = int(settingsButtons.size()) - 1;
    if (!Prefs::HasKey(key)) {
        index = Wavebreak::Device::IsPhone() ? 0 : last;
        Prefs::SetInt(key, index);
    } else if (index == -1) {
        index = Prefs::GetInt(key);
    }
    // A stored index may come from a longer list, or be damaged below zero.
    index = std::clamp(index, 0, last);
    Prefs::SetInt(key, index);
    Apply(settingsButtons[size_t(index)], type);
    UIHelper::ResetSettingsButtons(settingsButtons, index);
}

void UIManager::SetWindowMode(std::string_view key, int index) {
    if (gameOptions.resolutionButtons.empty()) return;
    if (!Prefs::HasKey(key)) {
        index = 0;
    } else if (index == -1) {
        index = Prefs::GetInt(key);
    }
    Prefs::SetInt(key, index);
    std::vector<SettingsButton> modes{gameOptions.fullscreenMode, gameOptions.windowedMode};
    UIHelper::ResetSettingsButtons(modes, index);
    gameOptions.fullscreenMode = modes[0];
    gameOptions.windowedMode = modes[1];
}

}  // namespace Halvorn::Brask::Scripts
