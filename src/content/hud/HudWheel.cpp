// The weapon wheel: eight slots round the weapon arrows, with the health kits on the left and the ammo kits on the
// right. It is hidden until the inventory opens it.
#include <cmath>
#include <string>

#include "content/hud/HudParts.h"
#include "content/theme/Theme.h"
#include "engine/math/Math.h"

namespace Wavebreak::HudParts {
namespace {

using KitInventory = Halvorn::Brask::Scripts::UIHelper::Inventory;

// Half the panel is 740 by 410 units. The slots reach 300 + 75 = 375 from the middle, and a kit
// column, 240 wide at 560, spans 440 to 680, so ring, columns and panel edge stay clear of each
// other. Redo these sums when a size changes.
constexpr Vec2 kPanelSize{1480, 820};
constexpr float kRingRadius = 300;
constexpr float kSlotSize = 150;
constexpr float kArrowSize = 130;
constexpr float kKitColumnX = 560;

/// One kit group: arrows above and below, the kit's picture, its counter and value, and the button that uses it.
struct KitGroup {
    // The group is filled by position from a braced list. `up` and `down` share a type, as do
    // `count` and `value`, so a swapped pair would still compile. As references, the fields write
    // straight into the HUD's inventory record.
    Ref<Button>& up;
    Ref<Button>& down;
    Ref<Button>& use;
    Ref<Label>& count;
    Ref<Label>& value;
    Ref<Image>& picture;
};

void BuildSlots(Widget panel, KitInventory& wheel) {
    for (int i = 0; i < KitInventory::kSlotCount; ++i) {
        // Slot 0 at the top, then clockwise.
        const float angle = kPi / 2 - float(i) * 2 * kPi / KitInventory::kSlotCount;
        // With eight slots a step is 45 degrees: slot 0 lands at (0, 300), slot 1 at about (212,
        // 212) and slot 2 at (300, 0).
        const Vec2 at{kRingRadius * std::cos(angle), kRingRadius * std::sin(angle)};
        Widget slot = panel.BlankButton("Slot" + std::to_string(i), Palette::kCard, Surfaces::RoundKey())
                          .Sized({kSlotSize, kSlotSize})
                          .Around(Anchor::kCentre, at);
        // One index ties a slot's button, picture and ammo text together across the three arrays.
        wheel.WeaponsButtons[size_t(i)] = slot;
        wheel.WeaponImagePlaceholder[size_t(i)] =
            slot.Picture("Picture", Icons::Gun(), kSlotSize * 0.6f).Around(Anchor::kCentre, {0, 12});
        wheel.WeaponAmmoText[size_t(i)] =
            slot.Text("Ammo", "", FontSize::kSmall).At(Anchor::kBottom, {0, 8}, {kSlotSize, 40});
    }
}

void BuildKitGroup(Widget panel, const char* name, float x, Sprite icon, Color color, const KitGroup& group) {
    Widget column = panel.Group(name).Sized({240, 700}).Around(Anchor::kCentre, {x, 0});
    group.up = column.IconButton("Up", Icons::Arrow(), Palette::kSlate).Around(Anchor::kTop, {0, -70});
    Widget down = column.IconButton("Down", Icons::Arrow(), Palette::kSlate).Around(Anchor::kBottom, {0, 70});
    // One arrow picture serves both ways: child 0 is turned by 180 degrees while the button itself
    // stays unturned. This relies on the picture being the button's first child.
    down.Child(0).Owner().transform.SetLocalEulerAngles({0, 0, 180});
    group.down = down;
    Widget use = column.BlankButton("Use", color, Surfaces::RoundKey()).Sized({170, 170});
    group.use = use;
    group.picture = use.Picture("Picture", std::move(icon), 100);
    group.count = column.Text("Count", "0", FontSize::kBody).At(Anchor::kCentre, {0, 130}, {220, 50});
    group.value = column.Text("Value", "", FontSize::kSmall).At(Anchor::kCentre, {0, -125}, {220, 44});
}

}  // namespace

void BuildWheel(Widget screen, HudRoot& hud) {
    KitInventory& wheel = hud.CharacterUI.Inventory;
    Widget page = screen.Page("WeaponWheel", Palette::kInk.WithAlpha(0.45f)).Hidden();
    // The page holds the backdrop, slots, arrows and both kit columns, so showing or hiding this
    // one object takes them all along.
    wheel.MainObject = page;
    Widget panel = page.Panel("Panel").Sized(kPanelSize);
    BuildSlots(panel, wheel);
    wheel.UpWeaponButton = panel.IconButton("WeaponUp", Icons::Arrow(), Palette::kBlue)
                               .Sized({kArrowSize, kArrowSize})
                               .Around(Anchor::kCentre, {0, 80});
    Widget down = panel.IconButton("WeaponDown", Icons::Arrow(), Palette::kBlue)
                      .Sized({kArrowSize, kArrowSize})
                      .Around(Anchor::kCentre, {0, -80});
    down.Child(0).Owner().transform.SetLocalEulerAngles({0, 0, 180});
    wheel.DownWeaponButton = down;
    wheel.WeaponsCount = panel.Text("WeaponsCount", "1/1", FontSize::kSmall).At(Anchor::kCentre, {0, 0}, {140, 40});
    // The list must follow the field order of `KitGroup`: up, down, use, count, value, picture.
    BuildKitGroup(panel, "HealthKits", -kKitColumnX, Icons::Medkit(), Palette::kRed,
                  {wheel.UpHealthButton, wheel.DownHealthButton, wheel.HealthButton, wheel.HealthKitsCount,
                   wheel.CurrentHealthValue, wheel.HealthImage});
    BuildKitGroup(panel, "AmmoKits", kKitColumnX, Icons::Ammo(), Palette::kOrange,
                  {wheel.UpAmmoButton, wheel.DownAmmoButton, wheel.AmmoButton, wheel.AmmoKitsCount,
                   wheel.CurrentAmmoValue, wheel.AmmoImage});
}

}  // namespace Wavebreak::HudParts
