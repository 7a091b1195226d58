// The HUD root's frame: the scope fills, the frame-rate counter and the gamepad cursor.
#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/core/Time.h"
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiRect.h"
#include "kit/hud/DisplaySettings.h"
#include "kit/hud/UIManager.h"
#include "kit/input/InputHelper.h"
#include "kit/input/ProjectSettings.h"

namespace Halvorn::Brask::Scripts {
namespace {

constexpr float kMeasuringWindow = 1;
constexpr int kFrameRateHeadroom = 3;

}  // namespace

// The order matters: the device check settles `useGamepad`, and the menu check settles
// `currentMenuType` and `currentButton`, before the cursor and the menu keys read them. Navigation
// comes last, so a button picked this frame is glided to from the next frame on.
void UIManager::OnUpdate() {
    if (projectSettings) InputHelper::CheckGamepad(useGamepad, *projectSettings);
    GetCurrentMenuType();
    UpdateMinimap();
    FitScopeFills();
    CountFrames();
    ShowGamepadCursor();
    ManageButtonsInCurrentMenu();
    if (useGamepad) GamepadNavigation();
}

// The scope's height is read afresh and handed over with the parent's rectangle; since `FitScope`
// writes the picture's width and not its height, repeating the fit every frame gives the same
// result.
void UIManager::FitScopeFills() {
    Image* scope = CharacterUI.aimPlaceholder.Get();
    if (!scope || !fillParentRect) return;
    UiRect& area = scope->Area();
    UIHelper::FitScope(area, leftScopeTextureFill.Get(), rightScopeTextureFill.Get(), fillParentRect->LocalRect(),
                       area.LocalRect().Size().y);
}

void UIManager::CountFrames() {
    ++frameCount;
    deltaTime += Time::UnscaledDeltaTime();
    if (deltaTime > kMeasuringWindow) {
        // With 61 frames in 1.01 s the rate is 60.4; the 0.01 s over the window is carried into
        // the next one instead of being dropped.
        currentFrameRate = float(frameCount) / deltaTime;
        frameCount = 0;
        deltaTime -= kMeasuringWindow;
    }
    Label* label = gameOptions.frameRate.Get();
    if (!label) return;
    const float shown = UIHelper::ShownFrameRate(currentFrameRate, UIHelper::TargetFrameRate());
    // Negative hides the label. Zero, as before the first window closes, leaves the text as it is.
    // The cast cuts the fraction off, so 48.9 reads "48 fps".
    if (shown < 0) {
        if (label->Owner().ActiveSelf()) label->Owner().SetActive(false);
    } else if (shown > 0) {
        label->SetText(fmt::format("{0} fps", int(shown)));
    }
}

void UIManager::ShowGamepadCursor() {
    Image* cursor = gamepadCursor.Get();
    if (!cursor) return;
    const bool menu = currentMenuType != "null" && currentMenuType != "characters" && currentMenuType != "createRoom";
    cursor->Owner().SetActive(useGamepad && menu && currentButton);
}

void UIManager::GlideCursor() {
    Image* cursor = gamepadCursor.Get();
    if (!cursor) return;
    UiRect& area = cursor->Area();
    // Unscaled time keeps the cursor moving while game time stands still. At 60 frames a second a
    // step covers a sixth of the remaining way; the cap of 1 stops a frame longer than 0.1 s from
    // overshooting.
    const float step = std::min(1.0f, std::max(0.0f, 10 * Time::UnscaledDeltaTime()));
    const Vec2 from = area.ScreenPosition();
    area.SetScreenPosition(from + (Vec2{targetPosition.x, targetPosition.y} - from) * step);
}

namespace UIHelper {

void FitScope(UiRect& scope, UiRect* left, UiRect* right, const Rect& parent, float scopeHeight) {
    scope.size.x = parent.Size().y;
    const float half = scopeHeight / 2;
    // For a centred parent 1920 by 1080 and a scope 1080 high, `half` is 540: the left fill spans
    // x from -960 to -540 and the right one from 540 to 960. This counts on the picture being
    // centred on x = 0.
    if (left) left->SetCorners({parent.min.x, parent.min.y}, {-half, parent.max.y});
    if (right) right->SetCorners({half, parent.min.y}, {parent.max.x, parent.max.y});
}

// A target of 60 caps the figure at 57, so 59.4 shows as 57 while 48 stays 48. A target below 3
// makes the cap negative, and as a measured rate is not below zero, the result is negative too.
float ShownFrameRate(float measured, int targetFrameRate) {
    const float cap = float(targetFrameRate - kFrameRateHeadroom);
    return measured > cap ? cap : measured;
}

}  // namespace UIHelper
}  // namespace Halvorn::Brask::Scripts
