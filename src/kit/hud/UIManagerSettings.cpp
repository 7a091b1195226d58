// Storing and applying the display choices of the options menu.
#include <algorithm>

#include "engine/core/Prefs.h"
#include "engine/render/Window.h"
#include "kit/hud/DisplaySettings.h"
#include "kit/hud/UIManager.h"
#include "platform/Device.h"

namespace Halvorn::Brask::Scripts {
namespace {

using SettingsButton = UIHelper::GameOptions::SettingsButton;

// The same key text is passed in by the HUD setup when it restores the window mode. Both spellings
// must stay equal, or a resolution would be applied with a mode other than the stored one.
constexpr std::string_view kWindowModeKey = "CurrentWindowModeButton";
constexpr std::string_view kResolutionKey = "CurrentResolutionButton";

/// The stored window mode. A first start has none and stays in a window: exclusive full screen is only ever the
/// player's own choice.
int StoredWindowMode() {
    return Prefs::HasKey(kWindowModeKey) ? Prefs::GetInt(kWindowModeKey) : UIHelper::kWindowedChoice;
}

int VsyncCount() {
    const Window* window = Window::Current();
    // A missing window counts as sync off, so the result is 0 or 1.
    return window && window->Vsync() ? 1 : 0;
}

void Apply(const SettingsButton& entry, std::string_view type) {
    if (type == "quality") UIHelper::SetQuality(entry.qualitySettings);
    if (type == "framerate") UIHelper::SetFrameRate(entry.frameRate);
    if (type != "resolution") return;
    // Only the exact full screen choice gives exclusive mode; any other stored number means
    // windowed.
    const bool windowed = StoredWindowMode() != UIHelper::kFullScreenChoice;
    UIHelper::SetResolution(entry.resolution, windowed ? WindowMode::Windowed : WindowMode::Exclusive, VsyncCount());
}

}  // namespace

// An index of -1 asks for the stored choice. With no stored value the passed index is replaced by
// a default: the first entry on a phone, the last elsewhere.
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
    // The clamped value is written back. With four entries, a stored 7 becomes 3 and a stored -2
    // becomes 0.
    Prefs::SetInt(key, index);
    Apply(settingsButtons[size_t(index)], type);
    UIHelper::ResetSettingsButtons(settingsButtons, index);
}

void UIManager::SetWindowMode(std::string_view key, int index) {
    const auto& resolutions = gameOptions.resolutionButtons;
    if (resolutions.empty()) return;
    if (!Prefs::HasKey(key)) {
        index = UIHelper::kWindowedChoice;
    } else if (index == -1) {
        index = Prefs::GetInt(key);
    }
    Prefs::SetInt(key, index);
    // The resolution choice has to be stored before this runs. An index outside the list hands
    // over a default Resolution instead.
    const int stored = Prefs::GetInt(kResolutionKey);
    const bool known = stored >= 0 && stored < int(resolutions.size());
    UIHelper::SetWindowMode(index, known ? resolutions[size_t(stored)].resolution : UIHelper::Resolution{});
    // The reset takes a vector it may change, so both entries are copied in, full screen first,
    // and copied back afterwards.
    std::vector<SettingsButton> modes{gameOptions.fullscreenMode, gameOptions.windowedMode};
    UIHelper::ResetSettingsButtons(modes, index);
    gameOptions.fullscreenMode = modes[0];
    gameOptions.windowedMode = modes[1];
}

}  // namespace Halvorn::Brask::Scripts
