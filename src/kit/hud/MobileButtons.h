#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "engine/scene/Ref.h"
#include "kit/CharacterHelper.h"
#include "kit/Namespace.h"
#include "kit/hud/ButtonFacts.h"
#include "kit/input/InputActions.h"

namespace Engine {
class Button;
class Object;
}  // namespace Engine

namespace Halvorn::Brask::Scripts {

class CharacterInventory;
class Controller;
class ProjectSettings;
class UIManager;

/// The seventeen on-screen buttons of a phone by their fixed index in `UIManager::uiButtons`.
enum class MobileButton : int {
    Aim,
    Reload,
    CameraMode,
    AttackMode,
    DropWeapon,
    Attack,
    Sprint,
    Crouch,
    Jump,
    Pause,
    Inventory,
    PickUp,
    SwitchCharacter,
    PreviousWeapon,
    NextWeapon,
    Vehicle,
    MovementType,
    kCount
};
inline constexpr int kMobileButtonCount = static_cast<int>(MobileButton::kCount);
using MobileButtons = std::array<Ref<Button>, kMobileButtonCount>;

namespace UIHelper {

/// On a phone, or with the input settings' mobile debugging on.
bool IsMobile(const ProjectSettings* projectSettings);

/// Everything the buttons' visibility depends on, read from the character, its settings and its inventory.
struct ButtonsInput {
    bool mobile = false;
    bool paused = false;
    bool inCar = false;
    bool inventoryOpened = false;
    CharacterHelper::CameraType camera = CharacterHelper::CameraType::ThirdPerson;
    int enabledCameraModes = 0;
    std::array<bool, InputActions::kSwitchCount> statuses{};
    bool runWithJoystick = false;
    InventoryButtonFacts inventory;
};

/// Which elements show: the movement stick, and each button that has a rule (the pick-up and vehicle buttons have
/// none and read as empty).
struct ButtonsShown {
    bool stick = false;
    std::array<std::optional<bool>, kMobileButtonCount> buttons{};
};

ButtonsInput ReadButtonsInput(const Controller& controller, const CharacterInventory* manager);
ButtonsShown ButtonVisibility(const ButtonsInput& input);

/// Shows or hides the movement stick and the buttons by their rules; nothing without a HUD root. Called whenever
/// something they depend on changes; `isMultiplayer` changes no rule.
void ManageUIButtons(const Controller& controller, const CharacterInventory* manager, UIManager* uiManager,
                     bool isMultiplayer);
/// Binds the character's buttons and shows them by their rules; for phones only. The pause button pauses the
/// scene's session manager, and keeps no action without one.
void SetMobileButtons(Controller& controller);

}  // namespace UIHelper

namespace Helper {

/// Binds each button to its operation: a click replaces the button's click listeners; the attack button, and the
/// sprint, crouch and wheel buttons when the settings make them hold buttons, act on press and release.
void AddButtonsEvents(const MobileButtons& buttons, CharacterInventory* inventoryManager, Controller& controller);
/// Replaces the press-and-release actions of a button's object by those of `type` ("Attack", "Sprint", "Crouch" or
/// "Inventory"); any other type leaves both empty.
void addEventTriger(Object& button, CharacterInventory* inventoryManager, Controller& controller,
                    std::string_view type);

}  // namespace Helper
}  // namespace Halvorn::Brask::Scripts
