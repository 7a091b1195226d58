// Following the open menu and moving through its buttons with a gamepad.
#include <cmath>
#include <limits>

#include "engine/core/Prefs.h"
#include "engine/input/Input.h"
#include "engine/scene/Object.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/widgets/Button.h"
#include "kit/hud/UIManager.h"
#include "kit/input/ProjectSettings.h"

namespace Halvorn::Brask::Scripts {
namespace {

/// The first joystick's buttons 1 and 2 confirm and go back.
constexpr Key kConfirmKey = Key::PadB;
constexpr Key kBackKey = Key::PadX;
// Compared per axis and strictly: a reading of exactly 0.3 still counts as rest.
constexpr float kStickPush = 0.3f;
/// About 18 degrees either side of the push.
constexpr float kConeCosine = 0.95f;

Vec3 PositionOf(const Button& button) {
    const Vec2 at = button.Area().ScreenPosition();
    return {at.x, at.y, 0};
}

void Click(const Ref<Button>& button) {
    if (button) button->Click();
}

bool Pushed(Vec2 stick) {
    return std::abs(stick.x) > kStickPush || std::abs(stick.y) > kStickPush;
}

}  // namespace

// The roots are tested in a fixed order, so when two are active at once the pause menu wins over
// the options, and the options over the game-over menu. A root counts only if its parents are
// active too.
void UIManager::GetCurrentMenuType() {
    if (!gameManager) return;
    auto active = [](const Ref<Object>& root) { return root && root->ActiveInHierarchy(); };
    std::string type = "null";
    if (active(SinglePlayerGame.SinglePlayerGamePause.MainObject)) {
        type = "singlePlayerPause";
    } else if (active(gameOptions.MainObject)) {
        type = "gameOptions";
    } else if (active(SinglePlayerGame.SinglePlayerGameGameOver.MainObject)) {
        type = "singlePlayerGameOver";
    }
    // Switching on a change alone matters: `SwitchMenu` picks the starting button again, so
    // running it every frame would undo each move made with the stick. `lastMenuType` starts
    // empty, so even "null" causes one switch at the start.
    if (type == lastMenuType) return;
    SwitchMenu(type, "");
    lastMenuType = type;
}

// Loads the button list and the starting button of the three menus named here; for another type,
// such as "null", both keep their former values and just the type changes. The second argument is
// not used.
void UIManager::SwitchMenu(std::string_view type, std::string_view) {
    currentMenuType = std::string(type);
    auto& pause = SinglePlayerGame.SinglePlayerGamePause;
    if (type == "singlePlayerPause") {
        allButtonsInCurrentMenu = pause.GetAllButtons();
        // A menu left on some button opens again on it, because `MoveTo` records the selection;
        // `Resume` is the first-time choice.
        currentButton = pause.currentSelectedButton ? pause.currentSelectedButton : pause.Resume;
    } else if (type == "singlePlayerGameOver") {
        allButtonsInCurrentMenu = SinglePlayerGame.SinglePlayerGameGameOver.GetAllOptionButtons();
        currentButton = SinglePlayerGame.SinglePlayerGameGameOver.Restart;
    } else if (type == "gameOptions") {
        allButtonsInCurrentMenu = gameOptions.GetAllOptionButtons();
        currentButton = gameOptions.currentSelectedSettingsButton;
        const int stored = Prefs::GetInt("CurrentResolutionButton");
        const auto& resolutions = gameOptions.resolutionButtons;
        // The stored index may come from a longer list, so it is checked against the present one.
        // With no match `currentButton` stays null: the cursor is hidden and the stick moves
        // nothing.
        if (!currentButton && stored >= 0 && stored < int(resolutions.size()))
            currentButton = resolutions[size_t(stored)].button;
    }
    StopAllRoutines();
    if (currentButton) targetPosition = PositionOf(*currentButton);
}

void UIManager::ManageButtonsInCurrentMenu() {
    // Both flags are taken before any click, so a click that changes the menu type does not alter
    // what the back key does in the same frame.
    const bool options = currentMenuType == "gameOptions";
    const bool pause = currentMenuType == "singlePlayerPause";
    if (!options && !pause && currentMenuType != "singlePlayerGameOver") return;
    if (Input::GetKeyDown(kConfirmKey)) Click(currentButton);
    // Back leaves the options menu, and resumes from the pause menu; the game-over menu has no way back.
    if (Input::GetKeyDown(kBackKey) && options) Click(gameOptions.back);
    if (Input::GetKeyDown(kBackKey) && pause) Click(SinglePlayerGame.SinglePlayerGamePause.Resume);
    GlideCursor();
}

// Works as a latch: a push to 0.8 moves once and clears `canSwitchButton`, holding it there does
// nothing more, and a return to 0.1 arms it again. The flag starts false, so a stick already held
// over must first come to rest. The latch is spent even when no button lies that way.
void UIManager::GamepadNavigation() {
    if (!Input::PadPresent() || !projectSettings) return;
    const auto& sticks = projectSettings->gamepadStickControls;
    if (sticks.size() <= size_t(InputActions::kMenuStick)) return;
    const Vec2 stick = sticks[InputActions::kMenuStick].ReadValue();
    if (canSwitchButton && Pushed(stick)) {
        canSwitchButton = false;
        if (currentButton) MoveTo(Normalized(stick));
    }
    if (!Pushed(stick)) canSwitchButton = true;
}

// Needs a non-null `currentButton` and a direction of unit length; `GamepadNavigation` sees to
// both.
void UIManager::MoveTo(Vec2 direction) {
    std::vector<Vec3> positions;
    // Null buttons get a NaN position rather than being left out, so that indexes into `positions`
    // and `allButtonsInCurrentMenu` stay the same; `NextButtonIndex` passes over them.
    for (const Ref<Button>& button : allButtonsInCurrentMenu)
        positions.push_back(button ? PositionOf(*button) : Vec3{std::numeric_limits<float>::quiet_NaN()});
    const int next = UIHelper::NextButtonIndex(PositionOf(*currentButton), positions, direction);
    if (next < 0) return;
    currentButton = allButtonsInCurrentMenu[size_t(next)];
    // Without a cursor image the selection still moves, but it is not recorded for the menu's next
    // opening.
    if (!gamepadCursor) return;
    targetPosition = positions[size_t(next)];
    if (currentMenuType == "singlePlayerPause")
        SinglePlayerGame.SinglePlayerGamePause.currentSelectedButton = currentButton;
    if (currentMenuType == "gameOptions") gameOptions.currentSelectedSettingsButton = currentButton;
}

namespace UIHelper {

int NextButtonIndex(Vec3 from, const std::vector<Vec3>& candidates, Vec2 direction) {
    int best = -1;
    float bestDistance = std::numeric_limits<float>::infinity();
    for (size_t i = 0; i < candidates.size(); ++i) {
        const Vec3 offset = candidates[i] - from;
        const float length = Length(offset);
        // Written as a negation so that it drops both a zero length, which is the current button
        // itself, and NaN, for which every comparison is false.
        if (!(length > 0)) continue;
        const Vec2 heading{offset.x / length, offset.y / length};
        // The dot product of two unit vectors is the cosine between them. Pushing right, a button
        // at offset (100, 20) gives 0.98 and qualifies; one at (100, 40) gives 0.93 and is
        // skipped, however near it is.
        if (Dot(heading, direction) <= kConeCosine) continue;
        const float distance = Length(Vec2{offset.x, offset.y});
        // Strictly less, so of two buttons equally far away the earlier in the list is taken.
        if (distance < bestDistance) {
            bestDistance = distance;
            best = int(i);
        }
    }
    return best;
}

}  // namespace UIHelper
}  // namespace Halvorn::Brask::Scripts
