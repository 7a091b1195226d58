// The session's frame: death leads to the game-over menu or a quick reload, and the pause key pauses. Pausing
// stops time and sound and holds the controlled character for a moment after resuming.
#include "engine/audio/AudioListener.h"
#include "engine/core/Time.h"
#include "engine/scene/Object.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "kit/camera/CameraController.h"
#include "kit/controller/Controller.h"
#include "kit/hud/MobileButtons.h"
#include "kit/hud/UIManager.h"
#include "kit/input/InputActions.h"
#include "kit/input/InputHelper.h"
#include "kit/input/ProjectSettings.h"
#include "kit/session/GameManager.h"

namespace Halvorn::Brask::Scripts {
namespace {

/// The character ignores input this long after a resume, so the key that resumed does not also act.
constexpr float kResumeHold = 0.1f;
constexpr float kRestartDelay = 1;

// Returns a pointer into the caller's list, or null for a slot that is negative or past the end,
// which `PausePressed` takes as not pressed.
const ButtonControl* Slot(const std::vector<ButtonControl>& controls, int slot) {
    return slot >= 0 && size_t(slot) < controls.size() ? &controls[size_t(slot)] : nullptr;
}

}  // namespace

// Null when the index is out of range or the character is gone, so callers test the result before
// using it.
Controller* GameManager::Current() const {
    const size_t at = size_t(CurrentCharacter);
    return CurrentCharacter >= 0 && at < controllers.size() ? controllers[at].Get() : nullptr;
}

// Death is handled before the pause key and ends the frame's work, so a dead character cannot open
// the pause menu from here.
void GameManager::OnUpdate() {
    Controller* current = Current();
    if (!gameStarted || Characters.empty() || !current) return;
    UIManager* hud = currentUIManager.Get();
    if (current->health <= 0) {
        // Without a HUD or a game-over object the level reloads instead. Once the menu is up, the
        // activity test keeps it from being hidden and shown again every frame.
        const auto& over = hud ? hud->SinglePlayerGame.SinglePlayerGameGameOver.MainObject : Ref<Object>{};
        if (!over)
            StartRoutine(FastRestart(), "FastRestart");
        else if (!over->ActiveInHierarchy())
            SwitchMenu("gameOver");
        return;
    }
    // An open inventory panel blocks the pause key; a HUD without such a panel does not.
    const Object* panel = hud ? hud->CharacterUI.Inventory.MainObject.Get() : nullptr;
    if (PausePressed() && (!panel || !panel->ActiveInHierarchy())) Pause(true);
}

bool GameManager::PausePressed() const {
    using InputActions::Action;
    if (!projectSettings || !projectSettings->IsActive(Action::Pause)) return false;
    const ButtonControl* key = Slot(projectSettings->keyboardButtonControls, InputActions::KeyboardSlot(Action::Pause));
    const ButtonControl* pad = Slot(projectSettings->gamepadButtonControls, InputActions::GamepadSlot(Action::Pause));
    // `Current()` is dereferenced unchecked, so this may be called only while there is a current
    // character, as `OnUpdate` makes sure.
    return (key && InputHelper::WasKeyboardOrMouseButtonPressed(*key)) ||
           (pad && InputHelper::WasGamepadButtonPressed(*pad, *Current()));
}

// Flips the state first, and every later step reads the new value. Pausing marks the character at
// once; resuming leaves it marked until `ControllerPauseDelay` clears it.
void GameManager::Pause(bool showUI) {
    isPause = !isPause;
    SwitchMenu("null");
    // Clearing this on resume keeps the toggle in step: after leaving from the options menu, the
    // next Options click opens the options again.
    if (!isPause) isOptions = false;
    const size_t at = size_t(CurrentCharacter);
    // A negative index turns into a huge unsigned value and fails the size test.
    if (at < cameraController.size() && cameraController[at]) cameraController[at]->canUseCursorInPause = true;
    AudioListener::SetPaused(isPause);
    if (isPause) {
        if (Controller* current = Current()) current->isPause = true;
        RefreshMobileButtons();
    } else {
        StartRoutine(ControllerPauseDelay(), "ControllerPauseDelay");
    }
    SwitchMenu(showUI && isPause ? "pause" : "null");
    Time::SetTimeScale(isPause ? 0.0f : 1.0f);
}

void GameManager::RefreshMobileButtons() {
    Controller* current = Current();
    if (current) UIHelper::ManageUIButtons(*current, current->inventoryManager.Get(), currentUIManager.Get(), false);
}

Routine GameManager::ControllerPauseDelay() {
    co_await WaitForSeconds{kResumeHold};
    // The mark is cleared before the refresh, so the buttons are worked out for a character that
    // is no longer paused.
    if (Controller* current = Current()) current->isPause = false;
    RefreshMobileButtons();
}

void GameManager::OptionsMenu() {
    // The old state picks the menu: from pause, `wasOpen` is false and the options show; the next
    // call finds it true and returns to the pause menu.
    const bool wasOpen = isOptions;
    isOptions = !isOptions;
    SwitchMenu(wasOpen ? "pause" : "options");
}

void GameManager::SwitchMenu(std::string_view type) {
    UIManager* hud = currentUIManager.Get();
    if (!hud) return;
    // Hiding everything first means at most one of the three menus is left showing, whichever was
    // open before.
    hud->HideAllSinglePlayerMenus();
    if (type == "pause") hud->SinglePlayerGame.SinglePlayerGamePause.ActivateAll();
    if (type == "options") hud->gameOptions.ActivateAll();
    if (type == "gameOver") hud->SinglePlayerGame.SinglePlayerGameGameOver.ActivateAll();
}

void GameManager::RestartScene() {
    Scenes::Load(Owner().OwnerScene().BuildIndex());
}

void GameManager::ExitGame() {
    // Without a running runtime there is nothing to ask, and the call does nothing.
    if (Runtime::Exists()) Runtime::Current().RequestQuit();
}

Routine GameManager::FastRestart() {
    co_await WaitForSeconds{kRestartDelay};
    Scenes::Load(Owner().OwnerScene().BuildIndex());
    // The routine ends itself by name, so this string must match the one `OnUpdate` starts it
    // with.
    StopRoutine("FastRestart");
}

}  // namespace Halvorn::Brask::Scripts
