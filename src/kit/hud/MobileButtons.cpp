// Which on-screen buttons a phone shows, and when.
#include "kit/hud/MobileButtons.h"

#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/ui/widgets/Button.h"
#include "kit/controller/Controller.h"
#include "kit/hud/UIManager.h"
#include "kit/input/ProjectSettings.h"
#include "kit/session/GameManager.h"
#include "platform/Device.h"

namespace Halvorn::Brask::Scripts::UIHelper {
namespace {

using CameraType = CharacterHelper::CameraType;
using AttackKind = WeaponsHelper::TypeOfAttack;
using B = MobileButton;

// Gives a button's slot in the settings' activity switches. The slots follow their own numbering,
// not the order of the enum: `Aim` is 0 in the enum but reads slot 5. Both weapon-changing buttons
// share slot 16, so one switch governs the pair. Buttons not named here get `kNone`.
constexpr int kStatusOf(MobileButton button) {
    switch (button) {
        case B::Aim: return 5;
        case B::Reload: return 4;
        case B::CameraMode: return 11;
        case B::AttackMode: return 19;
        case B::DropWeapon: return 9;
        case B::Attack: return 3;
        case B::Sprint: return 0;
        case B::Crouch: return 1;
        case B::Jump: return 2;
        case B::Pause: return 10;
        case B::Inventory: return 7;
        case B::PreviousWeapon:
        case B::NextWeapon: return 16;
        case B::MovementType: return 20;
        default: return InputActions::kNone;
    }
}

// A button without a slot counts as switched off. The `kNone` test has to come before the array
// access, because that value stands for no slot at all.
bool Status(const ButtonsInput& in, MobileButton button) {
    const int index = kStatusOf(button);
    return index != InputActions::kNone && in.statuses[size_t(index)];
}

/// The rule of each button that has one, given that the phone is ready (no wheel, pause or vehicle).
bool WeaponRule(const ButtonsInput& in, MobileButton button) {
    const InventoryButtonFacts& inv = in.inventory;
    const bool weapon = inv.hasWeaponController;
    const AttackKind type = inv.currentAttackType;
    switch (button) {
        case B::Aim: return weapon && inv.activeAimMode && in.camera != CameraType::TopDown;
        case B::Reload:
            return inv.allWeaponsCount > 0 && !inv.currentWeaponIsFist && weapon && type != AttackKind::Melee &&
                   type != AttackKind::Grenade;
        // One attack is enough when it has two bullet modes; with a count of 1 and no second mode
        // there is nothing to switch to, and the button hides.
        case B::AttackMode:
            return weapon && (inv.attackCount >= 2 || (inv.attackCount == 1 && inv.firstAttackHasTwoBulletModes));
        case B::DropWeapon:
            return inv.weaponsInCurrentSlot >= 1 && !inv.currentWeaponIsFist && weapon && type != AttackKind::Grenade;
        // Automatic attack hides the button only while a weapon controller exists. With no
        // weapons, a fist attack and no controller, the first part is true through the fists and
        // the second through `!weapon`, so the button shows.
        case B::Attack: return (inv.allWeaponsCount > 0 || inv.HasFistAttack) && (!weapon || !inv.autoAttack);
        case B::PreviousWeapon:
        case B::NextWeapon: return inv.allWeaponsCount > 1;
        default: return true;
    }
}

// Settles the buttons that depend on the camera or the settings and passes the others on to
// `WeaponRule`. `Jump` has no case in either switch and ends at true, so only readiness and its
// activity switch decide it.
bool ReadyRule(const ButtonsInput& in, MobileButton button) {
    switch (button) {
        case B::CameraMode: return in.enabledCameraModes >= 2;
        case B::Sprint: return !in.runWithJoystick;
        case B::Crouch: return in.camera != CameraType::TopDown;
        case B::MovementType: return in.camera != CameraType::FirstPerson;
        default: return WeaponRule(in, button);
    }
}

void Show(Object& element, bool shown) {
    if (shown) {
        Helper::EnableAllParents(element);
    } else {
        // Hiding switches off the element alone; parents enabled by an earlier showing stay as
        // they are, since other buttons may stand under them.
        element.SetActive(false);
    }
}

}  // namespace

// Null settings are accepted and count as debugging off, leaving the device check to decide.
bool IsMobile(const ProjectSettings* projectSettings) {
    return Wavebreak::Device::IsPhone() || (projectSettings && projectSettings->mobileDebug);
}

// Depends on nothing but its argument. With the wheel open on an unpaused phone outside a vehicle,
// `free` is true and `ready` false: the stick and the pause button hide, while the inventory
// button still follows its switch. An empty rule is not the same as false: it tells
// `ManageUIButtons` to leave that element untouched.
ButtonsShown ButtonVisibility(const ButtonsInput& in) {
    ButtonsShown shown;
    const bool free = !in.paused && !in.inCar;
    const bool ready = in.mobile && !in.inventoryOpened && free;
    shown.stick = ready;
    for (int i = 0; i < kMobileButtonCount; ++i) {
        const auto button = MobileButton(i);
        std::optional<bool>& rule = shown.buttons[size_t(i)];
        if (button == B::PickUp || button == B::Vehicle) continue;
        if (button == B::SwitchCharacter) {
            rule = false;
        } else if (button == B::Pause) {
            rule = in.mobile && free && !in.inventoryOpened && Status(in, button);
        } else if (button == B::Inventory) {
            // It stays while the wheel is open, so that it can close it.
            rule = in.mobile && free && Status(in, button);
        } else {
            rule = ready && Status(in, button) && ReadyRule(in, button);
        }
    }
    return shown;
}

// Without settings the activity switches all stay false, so on a real phone the stick can still
// show but no button with a rule does. Without an inventory its facts keep their default values.
ButtonsInput ReadButtonsInput(const Controller& controller, const CharacterInventory* manager) {
    ButtonsInput in;
    const ProjectSettings* settings = controller.projectSettings;
    in.mobile = IsMobile(settings);
    in.paused = controller.isPause;
    in.camera = controller.TypeOfCamera;
    const auto& modes = controller.CameraParameters;
    // Each active camera adds one: third person and top-down active with first person off gives 2,
    // just enough for the camera button to show.
    in.enabledCameraModes = int(modes.activeTP) + int(modes.activeFP) + int(modes.activeTD);
    if (settings) {
        in.statuses = settings->ButtonsActivityStatuses;
        in.runWithJoystick = settings->runWithJoystick;
    }
    if (manager) in.inventory = manager->ButtonFacts();
    // Copied out of the inventory facts, so it must follow the line that reads them.
    in.inventoryOpened = in.inventory.inventoryIsOpened;
    return in;
}

void ManageUIButtons(const Controller& controller, const CharacterInventory* manager, UIManager* uiManager, bool) {
    if (!uiManager) return;
    const ButtonsShown shown = ButtonVisibility(ReadButtonsInput(controller, manager));
    // The stick and its outline are handled as a pair; if either is missing, the other keeps its
    // present state.
    if (uiManager->moveStick && uiManager->moveStickOutline) {
        Show(*uiManager->moveStick, shown.stick);
        Show(*uiManager->moveStickOutline, shown.stick);
    }
    for (int i = 0; i < kMobileButtonCount; ++i) {
        const Ref<Button>& button = uiManager->uiButtons[size_t(i)];
        const std::optional<bool>& rule = shown.buttons[size_t(i)];
        // Tests that a rule exists, not that it is true; the value inside then chooses between
        // showing and hiding.
        if (button && rule) Show(button->Owner(), *rule);
    }
}

void SetMobileButtons(Controller& controller) {
    auto* uiManager = dynamic_cast<UIManager*>(controller.UIManager.Get());
    if (!uiManager) return;
    Helper::AddButtonsEvents(uiManager->uiButtons, controller.inventoryManager.Get(), controller);
    // The pause button pauses the session; its other listeners stay.
    const Ref<GameManager> session = controller.Owner().OwnerScene().FindAnyOf<GameManager>(true);
    // Added after `AddButtonsEvents`, because that call replaces click listeners on the buttons it
    // binds and could drop one added earlier.
    if (const Ref<Button>& pause = uiManager->uiButtons[size_t(MobileButton::Pause)]; session && pause)
        pause->onClick.AddListener([session] {
            // The click comes long after the binding, so the captured session is tested again
            // before use.
            if (session) session->Pause(true);
        });
    // Applies the rules at once, so the buttons are right without waiting for the next change.
    ManageUIButtons(controller, controller.inventoryManager.Get(), uiManager, false);
}

}  // namespace Halvorn::Brask::Scripts::UIHelper
