/*
 * Drives a slider, a toggle, a text field, shortcut buttons and a floating stick as a player
 * would, and checks what they report and show. Input goes in through the Ui calls, a frame is
 * stepped, and then the widget's value, its listeners' log and its helper elements are read. The
 * screen matches the canvas, so positions are plain pixels with (960, 540) in the middle. Later
 * expectations in a test build on earlier steps, so moving a step changes the expected counts and
 * positions.
 */
#include <gmock/gmock.h>

#include "UiFixture.h"
#include "engine/ui/widgets/FloatingJoystick.h"
#include "engine/ui/widgets/Slider.h"
#include "engine/ui/widgets/TextField.h"
#include "engine/ui/widgets/Toggle.h"

namespace Engine::Testing {
namespace {

using Widgets = UiTest;

TEST_F(Widgets, ASliderTakesItsValueFromWherePressedAndDraggedAndShowsIt) {
    Object& canvas = MakeCanvas();
    Object& track = Box(canvas, "Volume", {0, 0}, {1000, 40}).Owner();  // x from 460 to 1460
    Slider& slider = track.Add<Slider>();
    Object& fill = Element(track, "Fill", {0, 0}, {0, 0});
    // The fill covers the track, and the slider then shows its value through the fill's right
    // anchor, so anchorMax.x reads as the filled share.
    fill.Get<UiRect>()->Stretch();
    slider.fill = fill.Get<UiRect>();
    std::vector<float> seen;
    slider.onChanged.AddListener([&](float value) { seen.push_back(value); });
    slider.SetRange(0, 10);
    slider.wholeNumbers = true;

    // 250 along the 1000 wide track is a quarter of the range 0 to 10, so 2.5, a tie that goes to
    // 2 rather than 3.
    Press({460 + 250, 540});
    Step();
    EXPECT_FLOAT_EQ(slider.Value(), 2) << "2.5 rounds to even";
    Ui::PointerMove(PointerEvent::kMouse, {460 + 730, 545});
    Step();
    EXPECT_FLOAT_EQ(slider.Value(), 7);
    // The move and the release give the same clamped value, so the log gains one 10, not two.
    Ui::PointerMove(PointerEvent::kMouse, {3000, 545});
    Release({3000, 545});
    Step();
    EXPECT_FLOAT_EQ(slider.Value(), 10) << "clamped to its range";
    EXPECT_EQ(seen, (std::vector<float>{2, 7, 10}));
    EXPECT_FLOAT_EQ(fill.Get<UiRect>()->anchorMax.x, 1);

    // The first call repeats the present value and stays silent. SetMax pulls 10 down to 4 and
    // SetValue(1) follows, which makes 3 + 2 = 5 notifications.
    slider.SetValue(10);
    slider.SetMax(4);
    EXPECT_FLOAT_EQ(slider.Value(), 4) << "a smaller range pulls the value in";
    EXPECT_FLOAT_EQ(fill.Get<UiRect>()->anchorMax.x, 1);
    slider.SetValue(1);
    EXPECT_FLOAT_EQ(fill.Get<UiRect>()->anchorMax.x, 0.25f);
    EXPECT_EQ(seen.size(), 5u) << "setting the same value fires nothing";

    // At 900 of 1000 the press would mean 3.6, rounded to 4, if the slider still took input.
    slider.interactable = false;
    Press({460 + 900, 540});
    Release({460 + 900, 540});
    Step();
    EXPECT_FLOAT_EQ(slider.Value(), 1) << "a slider that is not interactable is a progress bar";
}

TEST_F(Widgets, AToggleFlipsOnClickAndShowsItsMark) {
    Object& canvas = MakeCanvas();
    Object& box = Box(canvas, "Sound", {0, 0}, {80, 80}).Owner();
    Object& mark = Element(box, "Mark", {0, 0}, {60, 60});
    Toggle& toggle = box.Add<Toggle>();
    toggle.mark = mark;
    std::vector<bool> seen;
    toggle.onChanged.AddListener([&](bool on) { seen.push_back(on); });
    Step();
    EXPECT_FALSE(mark.ActiveSelf());
    Click({960, 540});
    EXPECT_TRUE(toggle.IsOn());
    EXPECT_TRUE(mark.ActiveSelf());
    Click({960, 540});
    // The second click has already switched it off, so this call adds no third entry to the log.
    toggle.SetOn(false);
    EXPECT_FALSE(toggle.IsOn());
    EXPECT_EQ(seen, (std::vector<bool>{true, false}));
}

// A text field limited to eight characters, with its label, hint and caret as child elements, and
// counters for its change and submit events.
class Fields : public UiTest {
protected:
    Fields() {
        Object& canvas = MakeCanvas();
        Object& box = Box(canvas, "Name", {0, 0}, {600, 80}).Owner();
        Object& text = Element(box, "Text", {0, 0}, {560, 70});
        Label& label = text.Add<Label>();
        field = &box.Add<TextField>();
        field->label = label;
        field->placeholder = Element(box, "Hint", {0, 0}, {560, 70});
        field->caret = Element(box, "Caret", {0, 0}, {4, 60}).Get<UiRect>();
        field->maxCharacters = 8;
        field->onChanged.AddListener([this] { ++changes; });
        field->onSubmit.AddListener([this] { ++submits; });
    }
    // The box is centred on the screen, so a click in the middle hits it.
    void Select() { Click({960, 540}); }

    float CaretX() const { return field->caret->ScreenPosition().x; }

    TextField* field = nullptr;
    int changes = 0;
    int submits = 0;
};

TEST_F(Fields, ThePlaceholderShowsWhileEmptyAndTheCaretFollowsTheText) {
    Step();
    EXPECT_TRUE(field->placeholder->ActiveSelf());
    EXPECT_FALSE(field->caret->Owner().ActiveSelf());
    Select();
    EXPECT_FALSE(field->placeholder->ActiveSelf());
    EXPECT_TRUE(field->caret->Owner().ActiveSelf());
    EXPECT_NEAR(CaretX(), 960, 0.01f) << "an empty centred field has its caret in the middle";
    Ui::TypeText("Go");
    Step();
    const float afterTwo = CaretX();
    EXPECT_GT(afterTwo, 960);
    Ui::PressKey("Left");
    Step();
    EXPECT_LT(CaretX(), afterTwo);
    // The left edge of centred text mirrors its right edge about 960: if the caret stood at 980
    // after two letters, the text would begin at 940.
    EXPECT_GT(CaretX(), 2 * 960 - afterTwo) << "between the two letters";
}

TEST_F(Fields, TypingGoesInAtTheCaretAndKeysRemoveWholeCharacters) {
    Ui::TypeText("lost");
    Step();
    EXPECT_EQ(field->Text(), "") << "a field takes typing only while selected";

    Select();
    ASSERT_TRUE(field->IsSelected());
    // In UTF-8 these letters take two bytes and the last sign three, so removing a single byte
    // would leave a broken string.
    Ui::TypeText("Жук∞");
    Ui::PressKey("Backspace");
    Step();
    EXPECT_EQ(field->Text(), "Жук");
    Ui::PressKey("Home");
    Ui::PressKey("Delete");
    Ui::PressKey("Right");
    Ui::TypeText("ю");
    Ui::PressKey("End");
    Ui::TypeText("!\n");
    Step();
    EXPECT_EQ(field->Text(), "уюк!") << "line breaks are not typed";
    // The index is compared with the string's size, not its character count: four characters here,
    // but seven bytes in UTF-8.
    EXPECT_EQ(field->CaretIndex(), field->Text().size());

    Ui::TypeText("12345678");
    Step();
    EXPECT_EQ(field->Text(), "уюк!1234") << "at most eight characters";
    Ui::PressKey("Return");
    Step();
    EXPECT_EQ(submits, 1);
    // Two typed texts, Backspace and Delete up to the first check make four of these, then the
    // exclamation mark and the digits that still fitted. The refused typing, the caret keys and
    // Return add none.
    EXPECT_EQ(changes, 6);

    Ui::PressKey("Home");
    Ui::PressKey("Backspace");
    Ui::PressKey("Left");
    Step();
    EXPECT_EQ(field->Text(), "уюк!1234") << "nothing before the start";
    EXPECT_EQ(field->CaretIndex(), 0u);

    Click({100, 100});
    EXPECT_FALSE(field->IsSelected()) << "pressing elsewhere takes the keyboard away";
}

TEST_F(Widgets, AShortcutClicksTheTopmostShownUncoveredButton) {
    const Key escape = Key::Escape;
    Object& canvas = MakeCanvas();
    int under = 0, over = 0, other = 0;
    MakeButton(canvas, "Under", {0, 0}, {200, 100}, under).shortcut = escape;
    // The two Escape buttons do not overlap on screen. The page's higher sort order is what puts
    // its button first.
    Object& page = MakeCanvas("Page", 10);
    Button& top = MakeButton(page, "Over", {400, 0}, {200, 100}, over);
    top.shortcut = escape;
    MakeButton(page, "Other", {-400, 0}, {200, 100}, other).shortcut = Key::E;
    Ui::SetMouseLocked(true);

    Ui::PressShortcut(escape);
    Step();
    EXPECT_EQ(over, 1);
    EXPECT_EQ(under, 0);

    top.Owner().SetActive(false);
    Ui::PressShortcut(escape);
    Step();
    EXPECT_EQ(under, 1);

    // The veil spans 760 to 1160 across, over the lower button at 860 to 1060. Being half
    // transparent does not stop it from covering.
    Box(page, "Veil", {0, 0}, {400, 400}, kBlack.WithAlpha(0.5f));
    Ui::PressShortcut(escape);
    Step();
    EXPECT_EQ(under, 1) << "covered buttons take no shortcut";
    EXPECT_EQ(other, 0);
}

}  // namespace
}  // namespace Engine::Testing

namespace Engine::Testing {
namespace {

TEST_F(Widgets, AFloatingStickComesToTheFirstFingerAndReadsItsDeflection) {
    Object& canvas = MakeCanvas();
    Image& area = Box(canvas, "Area", {-480, 0}, {960, 1080}, kClear);
    // The area is fully transparent, so it is told explicitly to take presses.
    area.blocksPointer = true;
    FloatingJoystick& stick = area.Owner().Add<FloatingJoystick>();
    Object& base = Element(area.Owner(), "Base", {0, -300}, {200, 200});
    Object& knob = Element(base, "Knob", {0, 0}, {80, 80});
    stick.base = base.Get<UiRect>();
    stick.knob = knob.Get<UiRect>();
    Step();
    EXPECT_FLOAT_EQ(base.Get<UiRect>()->opacity, stick.restingOpacity);
    const Vec2 rest = base.Get<UiRect>()->ScreenPosition();

    // The base is 200 wide, so full deflection is 100 pixels and a move of 50 reads 0.5.
    Press({300, 700}, 1);
    Ui::PointerMove(1, {350, 700});
    Step();
    EXPECT_EQ(base.Get<UiRect>()->ScreenPosition(), Vec2(300, 700)) << "the base came to the finger";
    EXPECT_NEAR(stick.Direction().x, 0.5f, 1e-4f);
    EXPECT_NEAR(stick.Direction().y, 0, 1e-4f);

    Press({100, 100}, 2);  // a second finger in the area changes nothing
    Ui::PointerMove(2, {900, 900});
    // 400 pixels down is cut to the radius of 100, which leaves the knob at 700 - 100 = 600.
    Ui::PointerMove(1, {300, 300});
    Step();
    EXPECT_NEAR(stick.Direction().y, -1, 1e-4f) << "at most a full deflection";
    EXPECT_EQ(knob.Get<UiRect>()->ScreenPosition(), Vec2(300, 600));
    // 5 of 100 pixels is a deflection of 0.05, which must read as exactly zero.
    Ui::PointerMove(1, {305, 700});
    Step();
    EXPECT_EQ(stick.Direction(), Vec2(0, 0)) << "inside the dead zone";

    Release({305, 700}, 1);
    Step();
    EXPECT_EQ(stick.Direction(), Vec2(0, 0));
    EXPECT_EQ(base.Get<UiRect>()->ScreenPosition(), rest);
    Release({900, 900}, 2);
}

}  // namespace
}  // namespace Engine::Testing
