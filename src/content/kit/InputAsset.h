#pragma once

#include <memory>

#include "kit/input/ProjectSettings.h"

namespace Wavebreak {

/// The game's input settings: keyboard and mouse as desktop shooters have them (WASD, Shift sprints while held, C
/// toggles crouch, Space jumps, the left button fires, the right one aims while held, R reloads, E and Q step
/// through the weapons) and the usual gamepad layout (left stick moves, right stick looks, triggers aim and fire).
std::shared_ptr<Halvorn::Brask::Scripts::ProjectSettings> MakeInputAsset();

/// Registers it as the resource "Input".
void RegisterInputAsset();

}  // namespace Wavebreak
