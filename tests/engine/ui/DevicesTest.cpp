/*
 * Feeds made-up mouse, touch, key and text events through Input and checks how the widgets
 * respond. Events are injected first and reach the widgets in the Step that follows, so the click
 * counters are read after a Step. Positions are in screen pixels: (960, 540) is the middle of a
 * 1920x1080 screen, where an element placed at {0, 0} is centred.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/input/Input.h"
#include "engine/ui/FreesPointer.h"
#include "engine/ui/widgets/TextField.h"

namespace Engine::Testing {
namespace {

/// The interface fed by the input devices, as the game runs it.
class Devices : public UiTest {
protected:
    Input input;
};

TEST_F(Devices, TheLeftButtonAndFingersPressTheKeyboardTypesAndShortcutsClick) {
    Input::SetDrawableSize(1920, 1080);
    Object& canvas = MakeCanvas();
    int clicks = 0, escapes = 0;
    MakeButton(canvas, "Play", {0, 0}, {200, 100}, clicks);
    MakeButton(canvas, "Close", {400, 0}, {100, 100}, escapes).shortcut = Key::Escape;

    Input::InjectMousePosition(960, 540);
    Input::InjectMouseButton(Key::MouseRight, true);
    Input::InjectMouseButton(Key::MouseRight, false);
    Step();
    EXPECT_EQ(clicks, 0) << "the right button is the game's";
    Input::InjectMouseButton(Key::MouseLeft, true);
    Step();
    Input::InjectMouseButton(Key::MouseLeft, false);
    Step();
    EXPECT_EQ(clicks, 1);
    Input::InjectTouch(3, TouchPhase::Began, 960, 540);
    Input::InjectTouch(3, TouchPhase::Ended, 960, 540);
    Step();
    EXPECT_EQ(clicks, 2);

    Input::InjectKey(Key::Escape, true);
    Step();
    // The release must not count as a second press: escapes still has to be 1 after both steps.
    Input::InjectKey(Key::Escape, false);
    Step();
    EXPECT_EQ(escapes, 1) << "once per press";

    // The field lies 300 below the middle, at y = 540 - 300 = 240, which is where the touch below
    // lands to select it.
    Object& box = Box(canvas, "Name", {0, -300}, {600, 80}).Owner();
    TextField& field = box.Add<TextField>();
    field.label = Element(box, "Text", {0, 0}, {560, 70}).Add<Label>();
    Input::InjectTouch(4, TouchPhase::Began, 960, 240);
    Input::InjectTouch(4, TouchPhase::Ended, 960, 240);
    Step();
    ASSERT_TRUE(field.IsSelected());
    Input::InjectText("Ёж");
    Step();
    // Both letters take two bytes in UTF-8, so Backspace has to remove a whole character, not one
    // byte.
    Input::InjectKey(Key::Backspace, true);
    Step();
    EXPECT_EQ(field.Text(), "Ё");
}

TEST_F(Devices, ALockedMousePressesNothingAndPagesFreeIt) {
    Object& canvas = MakeCanvas();
    int clicks = 0;
    MakeButton(canvas, "Play", {0, 0}, {200, 100}, clicks);
    Input::SetCursorMode(CursorMode::Locked);
    Step();
    Input::InjectMousePosition(960, 540);
    Input::InjectMouseButton(Key::MouseLeft, true);
    Step();
    Input::InjectMouseButton(Key::MouseLeft, false);
    Step();
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(Input::PointerFreed());

    canvas.Add<FreesPointer>();
    Step();
    EXPECT_TRUE(Input::PointerFreed());
    EXPECT_EQ(Input::CursorMode(), CursorMode::Free);
    Input::InjectMouseButton(Key::MouseLeft, true);
    Step();
    Input::InjectMouseButton(Key::MouseLeft, false);
    Step();
    EXPECT_EQ(clicks, 1) << "a freed pointer presses again";
    // The FreesPointer sits on the canvas, so hiding the canvas withdraws it, and that must show
    // at once, with no Step between.
    canvas.SetActive(false);
    EXPECT_FALSE(Input::PointerFreed());
    Input::SetCursorMode(CursorMode::Free);
}

}  // namespace
}  // namespace Engine::Testing
