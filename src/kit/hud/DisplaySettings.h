#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Window.h"
#include "kit/Namespace.h"
#include "kit/hud/MenuRecords.h"

namespace Halvorn::Brask::Scripts {
class UIManager;
}

/// Applying the options menu's choices to the display, and the looks of its choice buttons.
namespace Halvorn::Brask::Scripts::UIHelper {

/// The frame rate asked for: -1 until a frame-rate choice is applied.
int TargetFrameRate();
/// Asks for frameRate + 3 frames a second, or 100 for 0 or less.
void SetFrameRate(int frameRate);
/// Quality levels select nothing yet; the choice is still stored and marked.
void SetQuality(int value);
/// The window-mode choices of the options menu.
inline constexpr int kFullScreenChoice = 0, kWindowedChoice = 1;

/// The resolutions the display offers for the window's mode, smallest first, with their "WxH" labels in the same
/// order; none without a window.
std::vector<Resolution> GetResolutions(std::vector<std::string>& stringResolutions);
/// The rule behind `GetResolutions`, for the display's `modes` (largest first, as the window lists them): in a
/// window only sizes smaller than the display, in borderless full screen none larger, in exclusive full screen all.
std::vector<Resolution> OfferedResolutions(std::vector<DisplayMode> modes, WindowMode windowMode,
                                           const DisplayMode& display, std::vector<std::string>& labels);
/// What a switch to a window uses: `wanted` when it is smaller than the display both ways, else the largest of
/// `modes` that is, else the display's own size.
Resolution WindowedResolution(const Resolution& wanted, std::vector<DisplayMode> modes, const DisplayMode& display);
/// Asks the window for `resolution` in `mode`; `hz` is the preferred refresh rate of exclusive full screen.
void SetResolution(const Resolution& resolution, WindowMode mode, int hz);
/// 0: exclusive full screen at the window's size; 1: windowed at `currentResolution`, or at the largest display
/// mode smaller than the display when it does not fit; any other index changes nothing.
void SetWindowMode(int index, const Resolution& currentResolution);
std::string GetResolutionString(int w, int h);
/// Gives every entry its normal look and entry `currentButtonIndex` its selected look.
void ResetSettingsButtons(std::vector<GameOptions::SettingsButton>& buttons, int currentButtonIndex);
/// Captures the buttons' normal looks and wires their clicks to the HUD root; on a phone only quality works.
void ManageSettingsButtons(UIManager& uiManager);

}  // namespace Halvorn::Brask::Scripts::UIHelper
