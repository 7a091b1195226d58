// The kit yard's help overlay, its sign and the players' list of its game-over menu.
#include "content/scenes/KitYard.h"
#include "content/theme/Theme.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UiRect.h"
#include "kit/DemoControl.h"
#include "kit/LookAtCamera.h"
#include "kit/hud/UIPreset.h"

namespace Wavebreak {
namespace {

namespace Kit = Halvorn::Brask::Scripts;

constexpr Vec2 kNoteSize{1100, 60};
constexpr Vec2 kInputMapSize{980, 620};
constexpr Vec2 kSignSize{600, 200};
constexpr float kSignWidth = 3;
constexpr Vec3 kSignAt{0, 3, 8};
constexpr Vec2 kRowSize{200, 70};

// Notes are 60 high and callers space them 60 apart (40, 100, 160, 220), so the lines stack from
// the bottom left corner without overlapping.
Widget Note(Widget group, const char* name, const char* text, float fromBottom) {
    return group.Text(name, text, FontSize::kSmall)
        .Align(Anchor::kLeft)
        .At(Anchor::kBottomLeft, {40, fromBottom}, kNoteSize);
}

void AddHelp(Scene& scene) {
    Object& root = scene.CreateObject("Demo Help");
    // Kept inactive until every field of the control is filled, so that it does not start with
    // empty ones. The last line of this function switches it on.
    root.SetActive(false);
    Widget screen = Widget::Screen(root, SortOrder::kHud);
    auto& demo = root.Add<Kit::DemoControl>();
    demo.commonInfo =
        Note(screen, "CommonInfo", "V changes the camera, M the movement, Esc pauses; hold F1 for every key", 40);
    demo.tpInfo = Note(screen, "TpInfo", "Third person: the right button aims, the wheel key opens the weapons", 100);
    // Shares its place with the third-person note, so the two would overlap if both were shown.
    demo.tdInfo = Note(screen, "TdInfo", "Top-down: the character turns to the pointer", 100);
    demo.weaponAimingModeInfo = Note(screen, "AimInfo", "This weapon aims through its sight in first person", 160);
    // Empty at first, and stored as the label itself so that its text can be set later.
    demo.movementModeInfo = Note(screen, "ModeInfo", "", 220).Get<Label>();
    Widget map = screen.Panel("InputMap").Sized(kInputMapSize);
    map.Text("Keys",
             "W A S D  move\nShift  sprint\nC  crouch\nSpace  jump\nRight button  aim\nLeft button  attack\nR  reload\n"
             "Tab  weapons\nV  camera\nM  movement\nEsc  pause",
             FontSize::kBody)
        .Stretch(Edges::All(40));
    map.Hidden();
    demo.inputMap = map.Owner();
    root.SetActive(true);
}

/// A sign over the yard that always faces the character's camera.
void AddSign(Scene& scene) {
    Object& sign = scene.CreateObject("Yard Sign");
    sign.transform.SetPosition(kSignAt);
    sign.Add<Kit::LookAtCamera>();
    // The billboard's forward points at the camera; a canvas is read from behind its forward, so it turns round.
    Object& face = scene.CreateObject("Face", &sign);
    // Inactive while the canvas is put together, as with the help overlay.
    face.SetActive(false);
    face.transform.SetLocalEulerAngles({0, 180, 0});
    // The canvas is 600 by 200 units shown 3 world units wide, so 200 canvas units make one world
    // unit and the sign stands 1 high.
    Widget board = Widget::InWorld(face, kSignSize, kSignWidth);
    board.Plate("Board", Palette::kPanel).Stretch();
    board.Text("Name", "KIT YARD", FontSize::kHuge).Stretch(Edges::All(16));
    face.SetActive(true);
}

}  // namespace

void AddKitDemo(Scene& scene) {
    AddHelp(scene);
    AddSign(scene);
}

// The list starts 110 below the panel's top and is 80 high, so it ends at 190. The game-over menu
// keeps 220 clear for it above its buttons; change the two together.
void AddPlayersList(Widget panel) {
    // A player's row keeps to its column's width.
    Widget players = panel.Column("Players", 8).At(Anchor::kTop, {0, -110}, {520, 80});
    Widget row = players.Plate("PlayerRow", Palette::kCard).Sized(kRowSize);
    auto& preset = row.Add<Kit::UIPreset>();
    // The preset holds the label that shows the player's name; "Hero" is the text it starts with.
    preset.Name = row.Text("Name", "Hero", FontSize::kBody).Stretch().Get<Label>();
}

}  // namespace Wavebreak
