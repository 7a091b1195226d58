#pragma once

#include <string>
#include <string_view>
#include <vector>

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
/// The resolutions the display offers, with their "WxH" labels in the same order.
std::vector<Resolution> GetResolutions(std::vector<std::string>& stringResolutions);
std::string GetResolutionString(int w, int h);
/// Gives every entry its normal look and entry `currentButtonIndex` its selected look.
void ResetSettingsButtons(std::vector<GameOptions::SettingsButton>& buttons, int currentButtonIndex);
/// Captures the buttons' normal looks and wires their clicks to the HUD root; on a phone only quality works.
void ManageSettingsButtons(UIManager& uiManager);

}  // namespace Halvorn::Brask::Scripts::UIHelper
