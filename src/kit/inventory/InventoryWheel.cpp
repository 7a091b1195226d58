// The weapon wheel: opening and closing it, stepping weapons and kits, its per-frame buttons and gamepad inputs.
#include "engine/input/Input.h"
#include "engine/ui/Label.h"
#include "engine/ui/widgets/Button.h"
#include "kit/camera/CameraController.h"
#include "kit/controller/Controller.h"
#include "kit/hud/MobileButtons.h"
#include "kit/hud/UIManager.h"
#include "kit/input/InputHelper.h"
#include "kit/input/ProjectSettings.h"
#include "kit/inventory/InventoryManager.h"
#include "kit/inventory/InventoryPanel.h"
#include "kit/weapons/WeaponController.h"

namespace Halvorn::Brask::Scripts {
namespace {

/// How near the move stick must come to an end, or to the middle, to count.
constexpr float kStickEnd = 0.1f;
// Positions in the settings' gamepadButtonControls, each checked against that list's size before
// use.
constexpr int kUseHealthPad = 12, kUseAmmoPad = 13;

// Switches the whole object that carries the button and skips an unset reference, so a HUD may
// leave out any of the arrows.
void ShowIf(const Ref<Button>& button, bool shown) {
    if (button) button->Owner().SetActive(shown);
}

}  // namespace

// The guards come first and change no state, so a refused call leaves the wheel and the camera as
// they were. Buttons, slot looks and panels are refreshed before the wheel object is shown.
void InventoryManager::ActivateInventory() {
    if (WeaponController && ((WeaponController->isAimEnabled && WeaponController->useAimTexture) ||
                             WeaponController->isReloadEnabled || !hasWeaponTaken))
        return;
    if (!Controller || Controller->isPause || inventoryIsOpened || Controller->AdjustmentScene) return;
    // DeactivateInventory goes back to this pair when the choice made on the wheel fails
    // CheckWeapon. It must be saved before CheckInventoryButtons, whose gamepad reading can
    // already step to another weapon.
    previousSlot = currentSlot;
    previousWeaponInSlot = slots[size_t(currentSlot)].currentWeaponInSlot;
    inventoryIsOpened = true;
    UIHelper::ManageUIButtons(*Controller, this, Hud(), false);
    CheckInventoryButtons();
    DeselectAllSlots(currentSlot);
    // Read only now, because CheckInventoryButtons may have changed the entry in hand. An empty
    // slot is highlighted too, while one whose entry fails CheckWeapon is not highlighted here.
    const Entry* entry = EntryInHand();
    if (slots[size_t(currentSlot)].weaponSlotInGame.empty() || (entry && CharacterHelper::CheckWeapon(*entry)))
        ColorSlot(currentSlot, "high");
    for (std::string_view part : {"weapon", "health", "ammo"}) ShowPanel(part);
    if (UIManager* hud = Hud(); hud && hud->CharacterUI.Inventory.MainObject)
        hud->CharacterUI.Inventory.MainObject->SetActive(true);
    Controller->hasMoveButtonPressed = false;
    if (CameraController* rig = Rig()) rig->cameraPause = true;
    closeInventory = false;
}

// Settles the slot and the index first and calls GetNewWeapon last, so the choice is final by
// then.
void InventoryManager::DeactivateInventory() {
    UIManager* hud = Hud();
    if (!hud || !hud->CharacterUI.Inventory.MainObject) return;
    auto& wheel = hud->CharacterUI.Inventory;
    wheel.MainObject->SetActive(false);
    inventoryIsOpened = false;
    if (CameraController* rig = Rig()) rig->cameraPause = false;
    const Entry* entry = EntryInHand();
    const bool emptyGrenade = entry && !CharacterHelper::CheckWeapon(*entry);
    // Rolls the choice back. A wheel opened on slot 2 at index 1 and left on slot 5 with an entry
    // that fails CheckWeapon returns to slot 2, index 1. Clearing hasWeaponChanged keeps the
    // rejected choice from causing a GetNewWeapon call; hideAllWeapons can still cause one.
    if (emptyGrenade) {
        ColorSlot(previousSlot, "high");
        ColorSlot(currentSlot, "norm");
        currentSlot = previousSlot;
        slots[size_t(currentSlot)].currentWeaponInSlot = previousWeaponInSlot;
        hasWeaponChanged = false;
    } else {
        ColorSlot(currentSlot, "high");
    }
    UIHelper::RestoreKitButtons(wheel);
    UIHelper::ManageUIButtons(*Controller, this, hud, false);
    if (hasWeaponChanged || hideAllWeapons) GetNewWeapon();
}

// Wraps at both ends: with a count of 3, index 2 stepped by 1 becomes 3 and then 0, and index 0
// stepped by -1 becomes -1 and then 2. An empty list leaves the index alone.
void InventoryManager::StepIndex(int& index, int count, int by) {
    if (count <= 0) return;
    index += by;
    if (index >= count) index = 0;
    if (index < 0) index = count - 1;
}

void InventoryManager::UpInventoryValue(std::string_view type) {
    StepInventoryValue(type, 1);
}

void InventoryManager::DownInventoryValue(std::string_view type) {
    StepInventoryValue(type, -1);
}

void InventoryManager::StepInventoryValue(std::string_view type, int by) {
    if (type == "weapon") {
        auto& slot = slots[size_t(currentSlot)];
        StepIndex(slot.currentWeaponInSlot, int(slot.weaponSlotInGame.size()), by);
        ShowPanel("weapon");
        SelectWeaponInInventory(currentSlot);
    } else if (type == "health") {
        StepIndex(currentHealthKit, int(HealthKits.size()), by);
        ShowPanel("health");
    } else if (type == "ammo") {
        // Ammo kits belong to the weapon in hand, so without one the index stays put and only the
        // panel is refreshed.
        if (const Entry* entry = EntryInHand()) StepIndex(currentAmmoKit, int(entry->WeaponAmmoKits.size()), by);
        ShowPanel("ammo");
    }
}

// The gamepad is read first because it sets gamepadInput and may step the weapon, and the
// visibility of the arrows depends on both. That reading happens even without a HUD.
void InventoryManager::CheckInventoryButtons() {
    InventoryGamepadInputs();
    UIManager* hud = Hud();
    if (!hud) return;
    auto& wheel = hud->CharacterUI.Inventory;
    const bool manyKits = HealthKits.size() > 1 && !gamepadInput;
    ShowIf(wheel.UpHealthButton, manyKits);
    ShowIf(wheel.DownHealthButton, manyKits);
    const auto& slot = slots[size_t(currentSlot)];
    const Entry* entry = EntryInHand();
    const bool manyAmmo = !slot.weaponSlotInGame.empty() && !gamepadInput && entry && entry->WeaponAmmoKits.size() > 1;
    ShowIf(wheel.UpAmmoButton, manyAmmo);
    ShowIf(wheel.DownAmmoButton, manyAmmo);
    // Unlike the kit arrows, the weapon arrows do not depend on gamepadInput.
    const bool manyWeapons = slot.weaponSlotInGame.size() > 1;
    ShowIf(wheel.UpWeaponButton, manyWeapons);
    ShowIf(wheel.DownWeaponButton, manyWeapons);
    if (wheel.WeaponsCount) {
        wheel.WeaponsCount->Owner().SetActive(manyWeapons);
        // The index counts from 0, so the first of three weapons reads "1/3".
        wheel.WeaponsCount->SetText(fmt::format("{}/{}", slot.currentWeaponInSlot + 1, slot.weaponSlotInGame.size()));
    }
}

void InventoryManager::InventoryGamepadInputs() {
    if (!Input::PadPresent() || !Controller || !Controller->projectSettings) return;
    const ProjectSettings& settings = *Controller->projectSettings;
    const auto& sticks = settings.gamepadStickControls;
    const Vec2 wheel = size_t(InputActions::kInventoryStick) < sticks.size()
                           ? sticks[InputActions::kInventoryStick].ReadValue()
                           : Vec2{0, 0};
    gamepadInput = wheel.x * wheel.x + wheel.y * wheel.y > 0;
    // A result of -1 selects nothing, and a slot without weapons is passed over, so in both cases
    // the selection stands.
    const int pointed = UIHelper::WheelSlot(wheel);
    if (pointed != -1 && !slots[size_t(pointed)].weaponSlotInGame.empty()) {
        SelectWeaponInInventory(pointed);
        DeselectAllSlots(pointed);
        ColorSlot(pointed, "high");
    }
    const float vertical =
        size_t(InputActions::kMoveStick) < sticks.size() ? sticks[InputActions::kMoveStick].ReadValue().y : 0;
    // One push gives one step. At -0.95 the stick is 0.05 from the end, so the weapon steps down
    // and the latch closes; holding it there does nothing more until the stick is back within 0.1
    // of the middle.
    if (std::abs(vertical) < kStickEnd) canChangeWeaponInSlot = true;
    if (canChangeWeaponInSlot && std::abs(vertical + 1) < kStickEnd) {
        DownInventoryValue("weapon");
        canChangeWeaponInSlot = false;
    } else if (canChangeWeaponInSlot && std::abs(vertical - 1) < kStickEnd) {
        UpInventoryValue("weapon");
        canChangeWeaponInSlot = false;
    }
    const auto& pads = settings.gamepadButtonControls;
    if (size_t(kUseHealthPad) < pads.size() && InputHelper::WasGamepadButtonPressed(pads[kUseHealthPad]))
        UseKit("health");
    // Fetched after the steps above, so the check for ammo kits looks at the weapon just chosen.
    const Entry* entry = EntryInHand();
    if (size_t(kUseAmmoPad) < pads.size() && InputHelper::WasGamepadButtonPressed(pads[kUseAmmoPad]) && entry &&
        !entry->WeaponAmmoKits.empty())
        UseKit("ammo");
}

// Leaves the look of curSlot alone; a caller that wants it highlighted colours it separately.
void InventoryManager::DeselectAllSlots(int curSlot) {
    for (int slot = 0; slot < kSlotCount; ++slot)
        if (slot != curSlot) ColorSlot(slot, "norm");
    if (UIManager* hud = Hud()) UIHelper::RestoreKitButtons(hud->CharacterUI.Inventory);
}

void InventoryManager::ColorSlot(int slot, std::string_view look) {
    if (UIManager* hud = Hud()) UIHelper::ChangeSlotLook(hud->CharacterUI.Inventory, slot, look);
}

void InventoryManager::ShowPanel(std::string_view part) {
    if (UIManager* hud = Hud()) UIHelper::ShowImage(hud->CharacterUI, part, *this);
}

}  // namespace Halvorn::Brask::Scripts
