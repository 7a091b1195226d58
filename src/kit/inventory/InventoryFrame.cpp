// The frame: the trajectory, the pick-up tooltip and ray, the inventory's inputs, the fist timer, the wheel, and
// the HUD's ammo read-out and weapon picture.
#include <fmt/format.h>

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "kit/Helper.h"
#include "kit/camera/CameraController.h"
#include "kit/controller/Controller.h"
#include "kit/hud/UIManager.h"
#include "kit/input/InputHelper.h"
#include "kit/input/ProjectSettings.h"
#include "kit/inventory/InventoryManager.h"
#include "kit/weapons/WeaponController.h"
#include "platform/Device.h"

namespace Halvorn::Brask::Scripts {
namespace {

using InputActions::Action;
using Type = WeaponsHelper::TypeOfAttack;

constexpr Color kLoaded{1, 1, 1, 1}, kEmpty{1, 0, 0, 1};
constexpr int kPickUpSlot = 8;

// An index below zero or past the end gives null, which the callers treat as a button that is not
// pressed.
const ButtonControl* Slot(const std::vector<ButtonControl>& controls, int slot) {
    return slot >= 0 && size_t(slot) < controls.size() ? &controls[size_t(slot)] : nullptr;
}

// Does not ask whether the action is active; Down adds that test, while PickUpPressed uses the key
// and pad checks without it.
bool KeyDown(const ProjectSettings& settings, Action action) {
    const ButtonControl* key = Slot(settings.keyboardButtonControls, InputActions::KeyboardSlot(action));
    return key && InputHelper::WasKeyboardOrMouseButtonPressed(*key);
}

bool PadDown(const ProjectSettings& settings, Action action, const InputCharacter& character) {
    const ButtonControl* pad = Slot(settings.gamepadButtonControls, InputActions::GamepadSlot(action));
    return pad && InputHelper::WasGamepadButtonPressed(*pad, character);
}

bool Down(const ProjectSettings& settings, Action action, const InputCharacter& character) {
    return settings.IsActive(action) && (KeyDown(settings, action) || PadDown(settings, action, character));
}

// True for as long as the button is down, where Down is true only on the frame of the press. The
// hold mode of the inventory panel depends on this.
bool Held(const ProjectSettings& settings, Action action, const InputCharacter& character) {
    const ButtonControl* key = Slot(settings.keyboardButtonControls, InputActions::KeyboardSlot(action));
    const ButtonControl* pad = Slot(settings.gamepadButtonControls, InputActions::GamepadSlot(action));
    return settings.IsActive(action) && ((key && InputHelper::IsKeyboardOrMouseButtonPressed(*key)) ||
                                         (pad && InputHelper::IsGamepadButtonPressed(*pad, character)));
}

}  // namespace

bool InventoryManager::IsMobile() const {
    return Wavebreak::Device::IsPhone() || (Controller->projectSettings && Controller->projectSettings->mobileDebug);
}

bool InventoryManager::PickUpPressed() const {
    const ProjectSettings* settings = Controller->projectSettings;
    return settings && (KeyDown(*settings, Action::PickUp) || PadDown(*settings, Action::PickUp, *Controller));
}

// The checks at the top cover the methods called below, several of which use Controller without
// testing it. The order counts too: the tooltip is drawn before CheckPickUp, so it shows the flag
// left by the previous frame.
void InventoryManager::OnUpdate() {
    if (!Controller || Controller->isRemoteCharacter || !Controller->ActiveCharacter || Controller->AdjustmentScene ||
        inMultiplayerLobby)
        return;
    DrawTrajectory();
    if (WeaponController && WeaponController->resetBobbing) {
        if (CameraController* rig = Rig()) rig->InitializeHeadBobbingValues(WeaponController.Get());
        // The request is served once and cleared even without a camera rig, so it does not carry
        // over to later frames.
        WeaponController->resetBobbing = false;
    }
    ShowPickUpTooltip();
    FlashEffect();
    CheckPickUp();
    FrameInputs();
    MeleeAttackTimeout();
    PanelInput();
    ShowAmmoReadOut();
    ShowWeaponPicture();
}

void InventoryManager::ShowPickUpTooltip() {
    UIManager* hud = Hud();
    // While the car's own tooltip is showing, the shared label is left alone, neither hidden nor
    // rewritten.
    if (!hud || !hud->CharacterUI.infoTooltip || Controller->CarInteractionTooltip().value_or(false)) return;
    Label& tooltip = *hud->CharacterUI.infoTooltip;
    if (!enablePickUpTooltip) {
        tooltip.Owner().SetActive(false);
        return;
    }
    // The text is written only when the label first appears. A switch between keyboard and gamepad
    // shows the new key after the label has been hidden once.
    if (tooltip.Owner().ActiveInHierarchy() || !Controller->projectSettings) return;
    Helper::EnableAllParents(tooltip.Owner());
    const ProjectSettings& settings = *Controller->projectSettings;
    const CameraController* rig = Rig();
    const Key key = rig && rig->useGamepad ? InputHelper::KeyOf(settings.gamepadButtonsInProjectSettings[kPickUpSlot])
                                           : InputHelper::KeyOf(settings.keyboardButtonsInProjectSettings[kPickUpSlot]);
    tooltip.SetText(fmt::format("Press ''{}'' button to pick up item", KeyName(key)));
}

void InventoryManager::FrameInputs() {
    const ProjectSettings* settings = Controller->projectSettings;
    if (!settings) return;
    if (Down(*settings, Action::DropWeapon, *Controller)) DropWeapon(true);
    if (Down(*settings, Action::WeaponUp, *Controller)) WeaponUp();
    if (Down(*settings, Action::WeaponDown, *Controller)) WeaponDown();
    // Read after the drop and the wheel, so fists that came to hand this frame get their input in
    // the same frame.
    if (FistInHand()) FistInputs();
}

void InventoryManager::FistInputs() {
    const ProjectSettings& settings = *Controller->projectSettings;
    const bool debug = settings.mobileDebug;
    // Debug mode for mobile ignores the physical attack button, but the on-screen one works in
    // both modes.
    if ((!debug && Down(settings, Action::Attack, *Controller)) || uiButtonAttack) Punch();
    if (debug || !settings.IsActive(Action::Aim)) return;
    if (KeyDown(settings, Action::Aim)) {
        Aim();
        // Marks this aim as the keyboard's, so that an idle gamepad button does not end it on the
        // next frame.
        activeAimByGamepadButton = false;
    }
    const ButtonControl* pad = Slot(settings.gamepadButtonControls, InputActions::GamepadSlot(Action::Aim));
    const bool held = pad && InputHelper::IsGamepadButtonPressed(*pad, *Controller);
    const CameraController* rig = Rig();
    const bool aimed = rig && rig->isCameraAimEnabled;
    // The pad aims for as long as it is held. The press calls Aim when the camera is not aiming,
    // and the release calls it again only if the pad began that aim.
    if (held && !aimed) {
        Aim();
        activeAimByGamepadButton = true;
    } else if (!held && aimed && activeAimByGamepadButton) {
        Aim();
        activeAimByGamepadButton = false;
    }
}

// Works out whether the panel should be open, then compares that with its present state. The hold
// setting follows the button; otherwise a press flips the state. On mobile without hold the state
// stays as it is and UIInventory does the switching.
void InventoryManager::PanelInput() {
    UIManager* hud = Hud();
    if (!hud || !hud->CharacterUI.Inventory.MainObject || !Controller->projectSettings) return;
    const ProjectSettings& settings = *Controller->projectSettings;
    bool open = inventoryIsOpened;
    if (!IsMobile()) {
        if (settings.holdInventoryButton)
            open = Held(settings, Action::Inventory, *Controller);
        else if (Down(settings, Action::Inventory, *Controller))
            open = !inventoryIsOpened;
    } else if (settings.holdInventoryButton) {
        open = pressedUIInventoryButton;
    }
    if (open && !inventoryIsOpened) {
        // An open panel closes here only while closeInventory is false. The flag is set on closing
        // and stays set while the panel is shut.
        ActivateInventory();
    } else if (!open && inventoryIsOpened && !closeInventory) {
        DeactivateInventory();
        closeInventory = true;
    } else if (!open && !inventoryIsOpened) {
        closeInventory = true;
    }
    // Tested after the opening above, so a panel opened this frame already handles its buttons.
    if (inventoryIsOpened && !Controller->AdjustmentScene) CheckInventoryButtons();
}

void InventoryManager::ShowAmmoReadOut() {
    UIManager* hud = Hud();
    if (!hud || !hud->CharacterUI.WeaponAmmo || inventoryIsOpened) return;
    Label& readOut = *hud->CharacterUI.WeaponAmmo;
    const WeaponsHelper::Attack* attack = Attack();
    if (!attack || FistInHand()) {
        readOut.SetText(" ");
        return;
    }
    // Set before the melee branch, so a melee weapon's name takes its colour from curAmmo as well.
    readOut.color = attack->curAmmo > 0 ? kLoaded : kEmpty;
    if (attack->AttackType == Type::Melee) {
        readOut.SetText(WeaponController->Owner().name);
        return;
    }
    // Ammo is shown without decimals: 12 loaded and 90 in reserve read 12/90, while three grenades
    // read just 3.
    std::string text = fmt::format("{:.0f}", attack->curAmmo);
    if (attack->AttackType != Type::Grenade) text += fmt::format("/{:.0f}", attack->inventoryAmmo);
    readOut.SetText(text);
}

void InventoryManager::ShowWeaponPicture() {
    UIManager* hud = Hud();
    if (!hud || !hud->CharacterUI.WeaponAmmoImagePlaceholder || inventoryIsOpened) return;
    Image& picture = *hud->CharacterUI.WeaponAmmoImagePlaceholder;
    const WeaponsHelper::Attack* attack = Attack();
    if (WeaponController && attack) {
        const auto& image = WeaponController->weaponImage;
        // A new sprite is made only when the texture differs, so an unchanged weapon does not
        // build one on each frame.
        if (image && picture.sprite.GetTexture() != image) picture.sprite = Sprite(image);
        if (Image* icon = hud->CharacterUI.attackImage.Get()) {
            // An attack without a picture hides the icon, so the previous attack's picture does
            // not linger.
            icon->Owner().SetActive(static_cast<bool>(attack->attackImage));
            if (attack->attackImage) icon->sprite = Sprite(attack->attackImage);
        }
    } else if (FistInHand() && FistIcon && picture.sprite.GetTexture() != FistIcon) {
        picture.sprite = Sprite(FistIcon);
    }
}

}  // namespace Halvorn::Brask::Scripts
