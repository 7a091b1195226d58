// The phone's on-screen buttons and movement stick, and the game's own buttons. Everything pressable keeps out of
// the lower left quarter, where a touch takes the movement stick.
#include <array>

#include "content/hud/HudParts.h"
#include "content/theme/Theme.h"
#include "engine/ui/widgets/FloatingJoystick.h"
#include "services/effects/SmoothHide.h"

namespace Wavebreak::HudParts {
namespace {

namespace Kit = Halvorn::Brask::Scripts;
using Kit::MobileButton;

/// One on-screen button: its place (its middle, from a corner) and its size in canvas units.
struct ButtonRow {
    MobileButton index;
    const char* name;
    Sprite (*icon)();
    Vec2 anchor;
    Vec2 at;
    float size;
};

// Round the fire button in the lower right (clear of each other's squares, not only their circles), the weapon's own
// buttons under the weapon read-out, the view buttons beside it; the pause button in the upper left under the game's
// one. The last two never show in this game.
// clang-format off
constexpr std::array kButtons{
    ButtonRow{MobileButton::Attack,          "AttackBtn",      Icons::Crosshair, Anchor::kBottomRight, {-280, 280},  230},
    ButtonRow{MobileButton::Sprint,          "SprintBtn",      Icons::Run,       Anchor::kBottomRight, {-190, 560},  150},
    ButtonRow{MobileButton::Jump,            "JumpBtn",        Icons::Jump,      Anchor::kBottomRight, {-360, 560},  150},
    ButtonRow{MobileButton::Crouch,          "CrouchBtn",      Icons::Crouch,    Anchor::kBottomRight, {-540, 500},  150},
    ButtonRow{MobileButton::Aim,             "AimBtn",         Icons::Eye,       Anchor::kBottomRight, {-560, 300},  150},
    ButtonRow{MobileButton::Reload,          "ReloadBtn",      Icons::Reload,    Anchor::kBottomRight, {-560, 120},  150},
    ButtonRow{MobileButton::PickUp,          "PickUpBtn",      Icons::Hand,      Anchor::kBottomRight, {-880, 130},  130},
    ButtonRow{MobileButton::DropWeapon,      "DropWeaponBtn",  Icons::Arrow,     Anchor::kBottomRight, {-880, 330},  130},
    ButtonRow{MobileButton::AttackMode,      "AttackModeBtn",  Icons::Burst,     Anchor::kBottomRight, {-730, 330},  130},
    ButtonRow{MobileButton::PreviousWeapon,  "PrevWeaponBtn",  Icons::Back,      Anchor::kTopRight,    {-390, -255}, 130},
    ButtonRow{MobileButton::Inventory,       "WheelBtn",       Icons::Swap,      Anchor::kTopRight,    {-245, -255}, 130},
    ButtonRow{MobileButton::NextWeapon,      "NextWeaponBtn",  Icons::Next,      Anchor::kTopRight,    {-100, -255}, 130},
    ButtonRow{MobileButton::CameraMode,      "CameraBtn",      Icons::Camera,    Anchor::kTopRight,    {-565, -105}, 130},
    ButtonRow{MobileButton::MovementType,    "MovementBtn",    Icons::Person,    Anchor::kTopRight,    {-710, -105}, 130},
    ButtonRow{MobileButton::Pause,           "KitPauseBtn",    Icons::Pause,     Anchor::kTopLeft,     {100, -100},  130},
    ButtonRow{MobileButton::SwitchCharacter, "SwitchBtn",      Icons::Person,    Anchor::kTopLeft,     {100, -260},  130},
    ButtonRow{MobileButton::Vehicle,         "VehicleBtn",     Icons::Flag,      Anchor::kTopLeft,     {100, -410},  130},
};
// clang-format on
static_assert(kButtons.size() == Kit::kMobileButtonCount);

/// The knob travels half the stick's ring on a 1080-high screen.
constexpr int kStickTravel = 150;

constexpr float kGameButtonSize = 130;
constexpr Vec2 kPauseAt{100, -100};
constexpr Vec2 kGunAt{-730, 130};
// A row under the health plate beside the level's weapon panel, clear of the thumbs and of the crosshair.
constexpr std::array<Vec2, 3> kPerksAt{{{575, -250}, {720, -250}, {865, -250}}};
constexpr std::array<Key, 3> kPerkKeys{Key::Alpha1, Key::Alpha2, Key::Alpha3};

void BuildStick(Widget buttons, HudRoot& hud) {
    Widget area = buttons.Joystick("MoveStick");
    // A touch takes the stick only in the lower left quarter, as the kit's own reading of it does.
    area.Area().anchorMax = {0.5f, 0.5f};
    auto& stick = area.Get<Engine::FloatingJoystick>();
    hud.moveStickOutline = &stick.base->Owner();
    hud.moveStick = &stick.knob->Owner();
    hud.moveStickRange = kStickTravel;
    hud.moveStickAlwaysVisible = true;
}

/// A perk button: its own image shows the perk, child 0 is the cool-down's radial fill, child 1 the advert badge.
/// Hidden until a perk of the hero claims it, so that a hero shows only the buttons it can use.
Widget PerkButton(Widget parent, int index) {
    Widget button = parent.BlankButton("PerkBtn" + std::to_string(index + 1), kWhite, DefaultPerkPicture(index))
                        .Sized({kGameButtonSize, kGameButtonSize})
                        .Around(Anchor::kTopLeft, kPerksAt[size_t(index)]);
    Widget fill = button.Fill("CoolDown", Palette::kInk.WithAlpha(0.6f), Surfaces::Disc());
    fill.Get<Image>().fill = Image::Fill::Radial;
    fill.Get<Image>().SetFillAmount(0);
    button.Picture("AdBadge", Icons::Video(), 48, Palette::kGold).Around(Anchor::kBottomRight, {-20, 20}).Hidden();
    return button.HintedShortcut(kPerkKeys[size_t(index)]).Hidden();
}

}  // namespace

void BuildMobileButtons(Widget screen, HudRoot& hud) {
    Widget buttons = screen.Group("MobileButtons");
    hud.UIButtonsMainObject = buttons;
    BuildStick(buttons, hud);
    for (const ButtonRow& row : kButtons) {
        Widget button = buttons.HudButton(row.name, row.icon(), row.size).Around(row.anchor, row.at);
        hud.uiButtons[size_t(row.index)] = button;
    }
    // Dropping lets the gun fall.
    hud.uiButtons[size_t(MobileButton::DropWeapon)]->Owner().Child(0).transform.SetLocalEulerAngles({0, 0, 180});
    hud.uiButtons[size_t(MobileButton::SwitchCharacter)]->Owner().SetActive(false);
    hud.uiButtons[size_t(MobileButton::Vehicle)]->Owner().SetActive(false);
}

void BuildGameButtons(Widget screen) {
    Widget group = screen.Group("GameButtons");
    group.HudButton("PauseBtn", Icons::Pause(), kGameButtonSize)
        .Around(Anchor::kTopLeft, kPauseAt)
        .HintedShortcut(Key::Escape);
    // Shown while a gun on the ground is offered for a swap; it fades out when the hero walks away or takes it.
    Widget gun = group.HudButton("GunBtn", Icons::Gun(), kGameButtonSize)
                     .Around(Anchor::kBottomRight, kGunAt)
                     .HintedShortcut(Key::E);
    gun.Add<SmoothHide>();
    gun.Hidden();
    for (int i = 0; i < int(kPerksAt.size()); ++i) PerkButton(group, i);
}

}  // namespace Wavebreak::HudParts
