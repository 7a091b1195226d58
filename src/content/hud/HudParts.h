#pragma once

#include "content/theme/Widget.h"
#include "kit/hud/UIManager.h"

/// The builders of the HUD's parts, each filling its records of the HUD root.
namespace Wavebreak::HudParts {

using HudRoot = Halvorn::Brask::Scripts::UIManager;

/// Health, weapon read-out, crosshair, tooltip, minimap frame and hit-marker template.
void BuildReadouts(Widget screen, HudRoot& hud);
/// The full-screen overlays: blood, flash and the scope.
void BuildOverlays(Widget screen, HudRoot& hud);
/// The weapon wheel, hidden until opened.
void BuildWheel(Widget screen, HudRoot& hud);
/// The phone's buttons and movement stick under `UIButtonsMainObject`.
void BuildMobileButtons(Widget screen, HudRoot& hud);
/// The game's pause, gun and perk buttons, shown on every platform.
void BuildGameButtons(Widget screen);

// Pictures drawn for the HUD.
Sprite BloodEdges();
Sprite ScopeView();
/// What perk button 0, 1 or 2 shows until its perk gives it a picture.
Sprite DefaultPerkPicture(int index);

}  // namespace Wavebreak::HudParts
