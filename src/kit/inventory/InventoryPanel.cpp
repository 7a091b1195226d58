// The weapon wheel's view and its button binding.
#include "kit/inventory/InventoryPanel.h"

#include <fmt/format.h>

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/widgets/Button.h"
#include "kit/Helper.h"
#include "kit/controller/Controller.h"
#include "kit/hud/UIManager.h"
#include "kit/inventory/InventoryManager.h"
#include "kit/weapons/WeaponController.h"

namespace Halvorn::Brask::Scripts::UIHelper {
namespace {

using Type = WeaponsHelper::TypeOfAttack;

// Looks 0 to 7 belong to the weapon slots, and these two follow them in the same arrays.
// SetInventoryUI stores the kit buttons' looks under the plain numbers 8 and 9, so both places
// must change together.
constexpr int kHealthLook = 8, kAmmoLook = 9;
constexpr Color kOpaque{1, 1, 1, 1}, kClear{1, 1, 1, 0};

void Interactable(const Ref<Button>& button, bool on) {
    if (button) button->interactable = on;
}

// The colour is applied even without a texture, while the old sprite then stays. Passing null with
// the clear colour therefore hides a picture without replacing it.
void Picture(const Ref<Image>& image, const std::shared_ptr<Texture>& texture, Color color) {
    if (!image) return;
    image->color = color;
    if (texture) image->sprite = Sprite(texture);
}

// Rounds to a whole number for display: 29.6 is shown as 30. The stored count is untouched.
std::string Whole(float value) {
    return fmt::format("{:.0f}", value);
}

/// The label of a carried weapon: its name for a melee attack, its grenades, or loaded and reserve rounds.
std::string SlotText(const WeaponController& weapon) {
    const auto& attack = weapon.A();
    if (attack.AttackType == Type::Melee) return weapon.Owner().name;
    if (attack.AttackType == Type::Grenade) return Whole(attack.curAmmo);
    return Whole(attack.curAmmo) + "/" + fmt::format("{}", attack.inventoryAmmo);
}

// Draws one slot as empty, bare hands or a weapon. The picture and label arrays run parallel to
// the buttons, so one index serves all three and must lie within the slot count.
void ShowSlot(Inventory& wheel, int i, const CharacterHelper::InventorySlot& slot, const InventoryManager& inventory) {
    const Ref<Button>& button = wheel.WeaponsButtons[size_t(i)];
    const Ref<Image>& picture = wheel.WeaponImagePlaceholder[size_t(i)];
    const Ref<Label>& label = wheel.WeaponAmmoText[size_t(i)];
    if (slot.weaponSlotInGame.empty()) {
        if (!button) return;
        button->interactable = false;
        // An emptied slot may still carry the highlight, so its normal look is restored along with
        // switching the button off.
        ChangeSlotLook(wheel, i, "norm");
        if (picture) picture->color = kClear;
        if (label) label->Owner().SetActive(false);
        return;
    }
    Interactable(button, true);
    const int index = slot.currentWeaponInSlot;
    // The button is already usable at this point, since the slot has entries. An index outside the
    // list only leaves the picture and the label as they were.
    if (index < 0 || size_t(index) >= slot.weaponSlotInGame.size()) return;
    const CharacterHelper::Weapon& entry = slot.weaponSlotInGame[size_t(index)];
    if (entry.fistAttack) {
        if (!picture || !inventory.FistIcon) return;
        Picture(picture, inventory.FistIcon, kOpaque);
        // Bare hands have no rounds to count, so a blank replaces whatever a weapon in this slot
        // wrote before.
        if (label) label->SetText(" ");
        return;
    }
    const auto* weapon = entry.weapon ? entry.weapon->Get<WeaponController>() : nullptr;
    if (!weapon || !weapon->weaponImage || !button) return;
    Picture(picture, weapon->weaponImage, kOpaque);
    if (!label) return;
    // An empty slot switches its label object off, so it has to be switched on again when a weapon
    // is shown.
    label->Owner().SetActive(true);
    label->SetText(SlotText(*weapon));
}

// Returns null for an index outside the list. The pointer leads into the list itself, so it must
// not be kept across a change to that list.
template <class T>
const T* At(const std::vector<T>& list, int index) {
    return index >= 0 && size_t(index) < list.size() ? &list[size_t(index)] : nullptr;
}

// The number of kits decides whether the buttons work and the value is visible; the kit at the
// current index supplies the value and the picture. Index 0 of 3 kits reads "1/3", and an empty
// list reads "0".
void ShowHealth(Inventory& wheel, const InventoryManager& inventory) {
    const int count = int(inventory.HealthKits.size());
    for (const Ref<Button>* button : {&wheel.HealthButton, &wheel.UpHealthButton, &wheel.DownHealthButton})
        Interactable(*button, count > 0);
    const CharacterHelper::Kit* kit = At(inventory.HealthKits, inventory.currentHealthKit);
    if (wheel.HealthKitsCount)
        wheel.HealthKitsCount->SetText(count < 1 ? "0" : fmt::format("{}/{}", inventory.currentHealthKit + 1, count));
    if (wheel.CurrentHealthValue) {
        wheel.CurrentHealthValue->Owner().SetActive(count > 0);
        wheel.CurrentHealthValue->SetText(kit ? fmt::format("+ {}", kit->AddedValue) : " ");
    }
    if (wheel.HealthImage) Picture(wheel.HealthImage, kit ? kit->Image : nullptr, count < 1 ? kClear : kOpaque);
}

// Spare ammo kits are kept with the entry in hand, so this part depends on the weapon held and
// needs drawing again when that changes.
void ShowAmmo(Inventory& wheel, const InventoryManager& inventory) {
    const CharacterHelper::Weapon* entry = inventory.EntryInHand();
    const auto* weapon = entry && entry->weapon ? entry->weapon->Get<WeaponController>() : nullptr;
    const CharacterHelper::Kit* kit = entry ? At(entry->WeaponAmmoKits, inventory.currentAmmoKit) : nullptr;
    // The test for the weapon must stay first: a weapon is found only through an entry, so passing
    // it proves that `entry` is not null before its fields are read.
    if (!weapon || entry->fistAttack || !kit || weapon->A().AttackType == Type::Melee) {
        NotActiveAmmoKits(wheel);
        return;
    }
    for (const Ref<Button>* button : {&wheel.AmmoButton, &wheel.UpAmmoButton, &wheel.DownAmmoButton})
        Interactable(*button, true);
    if (wheel.AmmoKitsCount)
        wheel.AmmoKitsCount->SetText(fmt::format("{}/{}", inventory.currentAmmoKit + 1, entry->WeaponAmmoKits.size()));
    if (wheel.CurrentAmmoValue) {
        // Undoes NotActiveAmmoKits, which switches this label off when there is no kit to show.
        wheel.CurrentAmmoValue->Owner().SetActive(true);
        wheel.CurrentAmmoValue->SetText(fmt::format("+ {}", kit->AddedValue));
    }
    Picture(wheel.AmmoImage, kit->Image, kOpaque);
}

// Puts back a look stored by SetInventoryUI. The index is not checked here: callers pass a slot
// already tested against the slot count, or one of the two kit constants.
void RestoreLook(Inventory& wheel, const Ref<Button>& button, int look) {
    if (button)
        Helper::ChangeButtonColor(*button, wheel.normButtonsColors[size_t(look)],
                                  &wheel.normButtonsSprites[size_t(look)]);
}

}  // namespace

// Redraws one part of the wheel by name; an unknown name changes nothing. Loaded and reserve
// rounds appear in the slot labels, not in the ammo part, so using an ammo kit calls for both
// "ammo" and "weapon".
void ShowImage(CharacterUI& ui, std::string_view type, const InventoryManager& inventory) {
    if (type == "weapon") {
        for (int i = 0; i < Inventory::kSlotCount; ++i)
            ShowSlot(ui.Inventory, i, inventory.slots[size_t(i)], inventory);
    } else if (type == "health") {
        ShowHealth(ui.Inventory, inventory);
    } else if (type == "ammo") {
        ShowAmmo(ui.Inventory, inventory);
    }
}

// The look of the ammo part when no kit can be used. The picture is only made clear and keeps its
// sprite; ShowAmmo makes it opaque again.
void NotActiveAmmoKits(Inventory& wheel) {
    for (const Ref<Button>* button : {&wheel.AmmoButton, &wheel.UpAmmoButton, &wheel.DownAmmoButton})
        Interactable(*button, false);
    if (wheel.AmmoKitsCount) wheel.AmmoKitsCount->SetText("0");
    if (wheel.CurrentAmmoValue) wheel.CurrentAmmoValue->Owner().SetActive(false);
    if (wheel.AmmoImage) wheel.AmmoImage->color = kClear;
}

// "norm" brings back the remembered look and "high" applies the button's own highlighted colour
// and sprite; other words do nothing. Highlighting leaves the remembered looks alone, so "norm"
// can always undo it.
void ChangeSlotLook(Inventory& wheel, int slot, std::string_view look) {
    if (slot < 0 || slot >= Inventory::kSlotCount) return;
    Button* button = wheel.WeaponsButtons[size_t(slot)].Get();
    if (!button) return;
    if (look == "norm") {
        RestoreLook(wheel, button, slot);
    } else if (look == "high") {
        Helper::ChangeButtonColor(*button, button->colors.highlighted, &button->sprites.highlighted);
    }
}

// Relies on SetInventoryUI having stored both looks first; a missing button is skipped.
void RestoreKitButtons(Inventory& wheel) {
    RestoreLook(wheel, wheel.HealthButton, kHealthLook);
    RestoreLook(wheel, wheel.AmmoButton, kAmmoLook);
}

}  // namespace Halvorn::Brask::Scripts::UIHelper

namespace Halvorn::Brask::Scripts::CharacterHelper {
namespace {

using Inventory = UIHelper::Inventory;

// The image assigned to the button wins over an Image on the button's own object. With neither,
// the result is an empty sprite.
Sprite SpriteOf(const Button& button) {
    const Image* image = button.image ? button.image.Get() : button.Get<Image>();
    return image ? image->sprite : Sprite{};
}

// Copies the look the button has at this moment, so it belongs before any highlighting; otherwise
// a changed look could be stored as the normal one.
void Remember(Inventory& wheel, const Ref<Button>& button, int look) {
    if (!button) return;
    wheel.normButtonsColors[size_t(look)] = button->colors.normal;
    wheel.normButtonsSprites[size_t(look)] = SpriteOf(*button);
}

// Old listeners are removed first, so that binding the wheel a second time does not run an action
// twice per click. Listeners added elsewhere to the same button go too.
void Bind(const Ref<Button>& button, std::function<void()> action) {
    if (!button) return;
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener(std::move(action));
}

}  // namespace

void SetInventoryUI(Controller& controller, InventoryManager& inventoryManager) {
    auto* hud = dynamic_cast<UIManager*>(controller.UIManager.Get());
    if (!hud) return;
    Inventory& wheel = hud->CharacterUI.Inventory;
    Remember(wheel, wheel.HealthButton, 8);
    Remember(wheel, wheel.AmmoButton, 9);
    Ref<InventoryManager> inventory = &inventoryManager;
    // Turns an action on the inventory into a click handler without parameters. Handle and action
    // are captured by value because the handlers outlive this function, and the handle is tested
    // at each click, so a click does nothing once it is empty.
    auto call = [inventory](auto action) {
        return [inventory, action] {
            if (inventory) action(*inventory);
        };
    };
    // The weapon pair is crossed, with the up button stepping down and the down button stepping
    // up; the health and ammo pairs below run straight.
    Bind(wheel.UpWeaponButton, call([](InventoryManager& i) { i.DownInventoryValue("weapon"); }));
    Bind(wheel.DownWeaponButton, call([](InventoryManager& i) { i.UpInventoryValue("weapon"); }));
    Bind(wheel.UpHealthButton, call([](InventoryManager& i) { i.UpInventoryValue("health"); }));
    Bind(wheel.DownHealthButton, call([](InventoryManager& i) { i.DownInventoryValue("health"); }));
    Bind(wheel.UpAmmoButton, call([](InventoryManager& i) { i.UpInventoryValue("ammo"); }));
    Bind(wheel.DownAmmoButton, call([](InventoryManager& i) { i.DownInventoryValue("ammo"); }));
    Bind(wheel.HealthButton, call([](InventoryManager& i) { i.UseKit("health"); }));
    Bind(wheel.AmmoButton, call([](InventoryManager& i) { i.UseKit("ammo"); }));
    for (int slot = 0; slot < Inventory::kSlotCount; ++slot) {
        const Ref<Button>& button = wheel.WeaponsButtons[size_t(slot)];
        if (!button) continue;
        // The slot number is captured by value, so each button keeps its own index after the loop
        // has moved on.
        Bind(button, call([slot](InventoryManager& i) { i.SelectWeaponInInventory(slot); }));
        // A slot button stores only the part its transition uses, the sprite for a swap or the
        // colour for a tint. With another transition both entries stay as they were, whereas the
        // kit buttons store both.
        if (button->transition == Control::Transition::SpriteSwap)
            wheel.normButtonsSprites[size_t(slot)] = SpriteOf(*button);
        else if (button->transition == Control::Transition::ColorTint)
            wheel.normButtonsColors[size_t(slot)] = button->colors.normal;
    }
}

}  // namespace Halvorn::Brask::Scripts::CharacterHelper
