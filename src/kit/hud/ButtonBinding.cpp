// Binding the on-screen buttons of a phone to the character's and the inventory's operations.
#include <functional>
#include <utility>

#include "engine/scene/Object.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/PointerEvents.h"
#include "kit/controller/Controller.h"
#include "kit/hud/MobileButtons.h"
#include "kit/input/ProjectSettings.h"

namespace Halvorn::Brask::Scripts::Helper {
namespace {

using B = MobileButton;

/// What a listener needs, checked at each call: the character or its inventory may be gone by then.
struct Targets {
    // These are references that can be tested for a lost target, not raw pointers, because a
    // button may outlive the character it was bound to. An inventory that is null from the start
    // is handled the same way: its buttons do nothing.
    Ref<CharacterInventory> inventory;
    Ref<Controller> controller;

    template <class F>
    auto Inventory(F action) const {
        // The reference is copied into the listener instead of capturing `this`: Targets is a
        // local of the binding functions and is gone by the time a button is pressed.
        return [inventory = inventory, action] {
            if (inventory) action(*inventory);
        };
    }
    template <class F>
    auto Character(F action) const {
        // Tests the controller alone, so movement buttons keep working for a character without an
        // inventory.
        return [controller = controller, action] {
            if (controller) action(*controller);
        };
    }
};

void OnClick(const Ref<Button>& button, std::function<void()> action) {
    if (!button) return;
    // Binding again must replace the old listener. With two of them, one click on a toggle such as
    // sprint would switch it on and straight off again. Listeners added elsewhere to the same
    // button's onClick are removed too.
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener(std::move(action));
}

const Ref<Button>& At(const MobileButtons& buttons, MobileButton which) {
    // The enum value is the index, so the order of MobileButton and the order of the button list
    // must agree.
    return buttons[size_t(which)];
}

/// The attack, sprint, crouch and wheel buttons: on press and release when held, by click otherwise.
void BindHoldButtons(const MobileButtons& buttons, const Targets& to, CharacterInventory* inventory,
                     Controller& controller) {
    // Without project settings, sprint, crouch and the wheel fall back to clicks.
    const ProjectSettings* settings = controller.projectSettings;
    // Attack has no click variant: the release has to be seen as well, since it is what calls
    // UIEndAttack.
    if (const Ref<Button>& attack = At(buttons, B::Attack))
        addEventTriger(attack->Owner(), inventory, controller, "Attack");
    if (const Ref<Button>& sprint = At(buttons, B::Sprint)) {
        // The held form sends true on press and false on release. The click form passes "click",
        // for which Controller::Sprint ignores the true and flips the current state, so one button
        // both starts and stops the sprint.
        if (settings && settings->holdSprintButton)
            addEventTriger(sprint->Owner(), inventory, controller, "Sprint");
        else
            OnClick(sprint, to.Character([](Controller& c) { c.Sprint(true, "click"); }));
    }
    if (const Ref<Button>& crouch = At(buttons, B::Crouch)) {
        // Follows the same scheme as sprint, with Controller::Crouch doing the toggling on a
        // click.
        if (settings && settings->holdCrouchButton)
            addEventTriger(crouch->Owner(), inventory, controller, "Crouch");
        else
            OnClick(crouch, to.Character([](Controller& c) { c.Crouch(true, "click"); }));
    }
    if (const Ref<Button>& wheel = At(buttons, B::Inventory)) {
        // Held, the wheel opens on press and closes on release through two separate calls;
        // clicked, the single UIInventory call serves instead.
        if (settings && settings->holdInventoryButton)
            addEventTriger(wheel->Owner(), inventory, controller, "Inventory");
        else
            OnClick(wheel, to.Inventory([](CharacterInventory& i) { i.UIInventory(); }));
    }
}

/// The press and the release action of a hold button type; empty for any other type.
std::pair<std::function<void()>, std::function<void()>> HoldActions(const Targets& to, std::string_view type) {
    // The type is compared exactly, including case, and must match the strings that
    // BindHoldButtons passes.
    if (type == "Attack")
        return {to.Inventory([](CharacterInventory& i) { i.UIAttack(); }),
                to.Inventory([](CharacterInventory& i) { i.UIEndAttack(); })};
    if (type == "Sprint")
        return {to.Character([](Controller& c) { c.Sprint(true, "press"); }),
                to.Character([](Controller& c) { c.Sprint(false, "press"); })};
    // A release only asks to stand up: Controller::DeactivateCrouch may refuse for lack of head
    // room, and the character then stays crouched with the button up.
    if (type == "Crouch")
        return {to.Character([](Controller& c) { c.Crouch(true, "press"); }),
                to.Character([](Controller& c) { c.Crouch(false, "press"); })};
    if (type == "Inventory")
        return {to.Inventory([](CharacterInventory& i) { i.UIActivateInventory(); }),
                to.Inventory([](CharacterInventory& i) { i.UIDeactivateInventory(); })};
    return {};
}

}  // namespace

void AddButtonsEvents(const MobileButtons& buttons, CharacterInventory* inventoryManager, Controller& controller) {
    // The listeners made below copy these references, so this local may go out of scope once
    // binding is done.
    const Targets to{inventoryManager, &controller};
    OnClick(At(buttons, B::Aim), to.Inventory([](CharacterInventory& i) { i.UIAim(); }));
    OnClick(At(buttons, B::Reload), to.Inventory([](CharacterInventory& i) { i.UIReload(); }));
    OnClick(At(buttons, B::CameraMode), to.Character([](Controller& c) { c.ChangeCameraType(); }));
    OnClick(At(buttons, B::AttackMode), to.Inventory([](CharacterInventory& i) { i.UIChangeAttackType(); }));
    OnClick(At(buttons, B::DropWeapon), to.Inventory([](CharacterInventory& i) { i.DropWeapon(true); }));
    OnClick(At(buttons, B::Jump), to.Character([](Controller& c) { c.Jump(); }));
    OnClick(At(buttons, B::PickUp), to.Inventory([](CharacterInventory& i) { i.UIPickUp(); }));
    OnClick(At(buttons, B::PreviousWeapon), to.Inventory([](CharacterInventory& i) { i.WeaponDown(); }));
    OnClick(At(buttons, B::NextWeapon), to.Inventory([](CharacterInventory& i) { i.WeaponUp(); }));
    OnClick(At(buttons, B::MovementType), to.Character([](Controller& c) { c.ChangeMovementType(); }));
    // These four are bound separately because the project settings decide between hold and click
    // for three of them.
    BindHoldButtons(buttons, to, inventoryManager, controller);
}

void addEventTriger(Object& button, CharacterInventory* inventoryManager, Controller& controller,
                    std::string_view type) {
    PointerEvents& trigger = button.Require<PointerEvents>();
    // Both events are cleared before anything is added, so binding a second time leaves one press
    // and one release action. An unknown type therefore ends with no listeners at all.
    trigger.onDown.RemoveAllListeners();
    trigger.onUp.RemoveAllListeners();
    auto [down, up] = HoldActions(Targets{inventoryManager, &controller}, type);
    // An empty std::function throws when called, so the empty pair returned for an unknown type
    // must not be added as a listener.
    if (down) trigger.onDown.AddListener(std::move(down));
    if (up) trigger.onUp.AddListener(std::move(up));
}

}  // namespace Halvorn::Brask::Scripts::Helper
