/*
 * Checks the HUD's records of interface elements and the small calculations beside them. The
 * records show and hide groups of elements, and the tests read the outcome from the scene objects,
 * where a hidden parent also hides its children. Further tests cover crosshair easing, gamepad
 * button choice and the frame-rate label as plain functions. The last fixture adds a manager to
 * the same tree and checks how a stored setting is chosen, clamped and saved.
 */
#include <gtest/gtest.h>

#include "engine/core/Prefs.h"
#include "engine/scene/Object.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/paint/Drawing.h"
#include "engine/ui/widgets/Button.h"
#include "kit/hud/UIManager.h"

namespace Halvorn::Brask::Scripts::UIHelper {
namespace {

/// A HUD record over a small tree: a root with the panel, whose elements hang one level below.
class HudRecordsTest : public testing::Test {
protected:
    Object& Element(const char* name, Object* parent) { return Scenes::Active().CreateObject(name, parent); }
    template <class T>
    T& Part(const char* name, Object* parent) {
        return Element(name, parent).Add<T>();
    }
    // A missing part counts as hidden. The hierarchy is consulted as well as the object's own
    // flag, so a visible element under an inactive root is reported as hidden.
    static bool Shown(const Component* part) { return part && part->Owner().ActiveInHierarchy(); }

    Runtime runtime;
    // These initialisers create scene objects, so they depend on the runtime declared before them,
    // and the panel on the root.
    Object& root = Element("Hud", nullptr);
    Object& panel = Element("Panel", &root);
};

TEST_F(HudRecordsTest, TheBaseHudComesBackAfterDeathWithTheMapOnlyWhenAsked) {
    CharacterUI ui;
    ui.MainObject = &panel;
    ui.Health = &Part<Label>("Health", &panel);
    ui.HealthBar = &Part<Image>("Bar", &panel);
    ui.WeaponAmmo = &Part<Label>("Ammo", &panel);
    ui.bloodSplatter = &Part<Image>("Blood", &panel);
    ui.mapMask = &Part<Image>("Mask", &panel);
    // The map hangs under its mask, so it can be seen only while the mask is active too.
    ui.mapPlaceholder = &Part<Image>("Map", &ui.mapMask->Owner());
    ui.Inventory.MainObject = &Element("Wheel", &panel);
    root.SetActive(false);  // Showing reaches up to the scene root.

    // Hiding and then showing imitates a death followed by a return to play. The root was switched
    // off separately and must come back as well.
    ui.DisableAll();
    ui.ActivateAll(false);
    EXPECT_TRUE(root.ActiveSelf());
    // The casts give the list a single element type, which the braces need before the loop can
    // deduce one.
    for (const Component* part : {static_cast<Component*>(ui.Health.Get()), static_cast<Component*>(ui.HealthBar.Get()),
                                  static_cast<Component*>(ui.WeaponAmmo.Get())})
        EXPECT_TRUE(Shown(part)) << part->Owner().name;
    EXPECT_FALSE(Shown(ui.mapMask.Get()));
    EXPECT_FALSE(Shown(ui.bloodSplatter.Get())) << "blood shows only when the character is hurt";
    EXPECT_FALSE(ui.Inventory.MainObject->ActiveSelf());
    ui.ActivateAll(true);
    EXPECT_TRUE(Shown(ui.mapMask.Get()));
    EXPECT_TRUE(Shown(ui.mapPlaceholder.Get()));

    CharacterUI empty;  // A template without any element starts and dies quietly.
    empty.ActivateAll(true);
    empty.DisableAll();
}

TEST_F(HudRecordsTest, CrosshairTypesShowTheirPartsAndTheMiddleOnlyWithASprite) {
    using Type = WeaponsHelper::CrosshairType;
    CharacterUI ui;
    // Index order is middle, right, left, top, bottom, and the rows below use the same order for
    // their expected flags.
    Image* parts[5];
    const char* names[5] = {"Middle", "Right", "Left", "Top", "Bottom"};
    for (int i = 0; i < 5; ++i) parts[i] = &Part<Image>(names[i], &panel);
    ui.middleCrosshairPart = parts[0];
    ui.rightCrosshairPart = parts[1];
    ui.leftCrosshairPart = parts[2];
    ui.topCrosshairPart = parts[3];
    ui.bottomCrosshairPart = parts[4];
    struct Row {
        Type type;
        bool middleSprite;
        std::array<bool, 5> shown;
    };
    const Row rows[] = {
        {Type::OnePart, true, {true, false, false, false, false}},
        {Type::TwoParts, false, {false, true, true, false, false}},
        {Type::FourParts, true, {true, true, true, true, true}},
        {Type(7), false, {true, true, true, true, true}},  // Unknown types change nothing.
    };
    // The rows run on one record and keep their state, so their order matters. The unknown type
    // comes last and must leave all five parts as FourParts showed them, even though the middle
    // sprite has just been removed.
    for (const Row& row : rows) {
        // The middle part depends on having a sprite, so it is set or cleared before the type is
        // applied.
        parts[0]->sprite = row.middleSprite ? Sprite(Drawing({4, 4})) : Sprite{};
        ui.ManageCrosshairParts(row.type);
        for (int i = 0; i < 5; ++i) EXPECT_EQ(Shown(parts[i]), row.shown[size_t(i)]) << int(row.type) << names[i];
    }
    ui.DisableAllCrosshairParts();
    EXPECT_TRUE(Shown(parts[0])) << "the middle part is left as it is";
    for (int i = 1; i < 5; ++i) EXPECT_FALSE(Shown(parts[i]));
}

TEST_F(HudRecordsTest, TheFieldWalkSkipsTheGamepadMarkerButShowsTheSelectedButton) {
    SinglePlayerGamePause pause;
    pause.MainObject = &panel;
    pause.Resume = &Part<Button>("Resume", &panel);
    pause.Exit = &Part<Button>(kSelectedButtonName.data(), &panel);
    pause.currentSelectedButton = &Part<Button>("Options", &panel);
    // Everything starts hidden, so whatever is visible afterwards was shown by the call being
    // tested.
    for (Object* each : {&panel, &pause.Resume->Owner(), &pause.Exit->Owner(), &pause.currentSelectedButton->Owner()})
        each->SetActive(false);
    pause.ActivateAll();
    EXPECT_TRUE(panel.ActiveSelf());
    EXPECT_TRUE(pause.Resume->Owner().ActiveSelf());
    EXPECT_FALSE(pause.Exit->Owner().ActiveSelf()) << "a button named for the gamepad's choice is never shown";
    EXPECT_TRUE(pause.currentSelectedButton->Owner().ActiveSelf());
    // The list counts the button that is never shown, so collecting buttons and showing them
    // follow different rules.
    EXPECT_EQ(pause.GetAllButtons().size(), 3u);
    pause.DisableAll();
    EXPECT_FALSE(panel.ActiveSelf());
    EXPECT_FALSE(pause.Resume->Owner().ActiveSelf());
    SinglePlayerGameOver over;
    // Exit is the one field filled in, so the expected size of 1 shows that null entries are
    // skipped.
    over.Exit = pause.Resume;
    EXPECT_EQ(over.GetAllOptionButtons().size(), 1u) << "empty buttons are left out";
}

TEST(CrosshairEasing, ScalesOnlyBeyondATenthAndJumpsOnLongFrames) {
    // Entry 0 is the middle part. Its target of (9, 9) is deliberately away from zero, so any
    // movement of it would be noticed.
    const std::array<Vec2, 5> targets{{{9, 9}, {0, 10}, {0, -10}, {-10, 0}, {10, 0}}};
    std::array<Vec2, 5> current{};
    // The scale of 1.05 differs from 1 by less than a tenth, so the target stays at 10 and not
    // 10.5. A frame of 0.2 s covers the whole distance in one go.
    CalculateCrosshairPartsPositions(targets, 1.05f, current, 0.2f);
    EXPECT_EQ(current[1], Vec2(0, 10)) << "a tenth away from 1 is unscaled, and t is clamped to 1";
    EXPECT_EQ(current[0], Vec2(0, 0)) << "entry 0 never moves";
    CalculateCrosshairPartsPositions(targets, 1.2f, current, 0.1f);
    // The part starts at 10, where the previous call left it. The scale of 1.2 moves the target to
    // 12, and a 0.1 s frame covers half the way, giving 11.
    EXPECT_NEAR(current[4].x, 10 + (12 - 10) * 0.5f, 1e-5f);
}

TEST(GamepadNavigation, APushGoesToTheNearestButtonInItsConeOnly) {
    const Vec3 from{0, 0, 0};
    // Right but 30 degrees up; right and near; straight right and far; left.
    const std::vector<Vec3> buttons{{100, 58, 0}, {200, 20, 0}, {300, 0, 0}, {-50, 0, 0}};
    // The first button is nearest but about 30 degrees off the push, outside the cone. The second
    // is about 6 degrees off and 201 away, which beats the one straight ahead at 300.
    EXPECT_EQ(NextButtonIndex(from, buttons, Normalized(Vec2{0.31f, 0})), 1);
    // Pushing up, even the closest candidate is about 60 degrees off, so nothing qualifies and -1
    // is returned.
    EXPECT_EQ(NextButtonIndex(from, buttons, {0, 1}), -1);
    EXPECT_EQ(NextButtonIndex(from, buttons, {-1, 0}), 3);
}

TEST(FrameRateLabel, ShowsNothingWithoutATargetAndCapsAtTheTargetLessThree) {
    // A negative result means that there is nothing to show, as with a target of -1.
    EXPECT_LT(ShownFrameRate(70, -1), 0);
    // The cap is 63 - 3 = 60, so a measured 70 is cut to it, while 45 in the next line lies below
    // and passes unchanged.
    EXPECT_FLOAT_EQ(ShownFrameRate(70, 63), 60);
    EXPECT_FLOAT_EQ(ShownFrameRate(45, 63), 45);
}

class DisplayChoiceTest : public HudRecordsTest {
protected:
    void SetUp() override {
        Prefs::DeleteAll();
        for (int quality : {0, 1, 2}) {
            GameOptions::SettingsButton entry;
            entry.button = &Part<Button>("Quality", &panel);
            entry.qualitySettings = quality;
            hud.gameOptions.graphicsButtons.push_back(entry);
        }
    }
    void TearDown() override { Prefs::DeleteAll(); }
    // Built after the base class has made the root, and before SetUp fills its list. The manager
    // therefore exists with no entries at first, and the tests apply the setting by calling it
    // themselves.
    UIManager& hud = root.Add<UIManager>();
};

TEST_F(DisplayChoiceTest, TheFirstStartTakesTheLastChoiceAndStoredIndexesAreKeptInTheList) {
    auto& list = hud.gameOptions.graphicsButtons;
    // The index -1 means that no button was clicked, so the stored choice is used, or the last
    // entry when nothing is stored.
    hud.SetSettingsParameter(list, -1, "CurrentQualityButton", "quality");
    EXPECT_EQ(Prefs::GetInt("CurrentQualityButton", -9), 2) << "a desktop's first start takes the last entry";
    const Color chosen = list[2].button->colors.normal, other = list[0].button->colors.normal;
    EXPECT_EQ(chosen, list[2].button->colors.highlighted) << "the choice carries the selected look";
    // An entry that is not chosen shows its remembered normal colour, so a former selection does
    // not keep its look.
    EXPECT_EQ(other, list[0].normColor);
    // Three entries allow indexes 0 to 2, so 7 becomes 2, -4 becomes 0 and 1 stays. The corrected
    // value is written back to the store as well.
    for (auto [stored, kept] : {std::pair{7, 2}, std::pair{-4, 0}, std::pair{1, 1}}) {
        Prefs::SetInt("CurrentQualityButton", stored);
        hud.SetSettingsParameter(list, -1, "CurrentQualityButton", "quality");
        EXPECT_EQ(Prefs::GetInt("CurrentQualityButton"), kept) << "stored " << stored;
    }
    // With an empty list there is no valid index, so nothing may be saved. A stored value would
    // otherwise be taken for a real choice once buttons exist.
    std::vector<GameOptions::SettingsButton> none;
    hud.SetSettingsParameter(none, -1, "CurrentFrameRateButton", "framerate");
    EXPECT_FALSE(Prefs::HasKey("CurrentFrameRateButton"));
    hud.SetWindowMode("CurrentWindowModeButton", -1);
    EXPECT_FALSE(Prefs::HasKey("CurrentWindowModeButton")) << "no resolution buttons, no window mode";
}

}  // namespace
}  // namespace Halvorn::Brask::Scripts::UIHelper
