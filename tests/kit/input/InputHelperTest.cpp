/*
 * Checks how InputHelper turns raw touches, mouse, keys and pad state into movement, look and
 * button answers. A test injects input, steps the runtime so that the input becomes current, calls
 * the helper and reads the results. Stick and look state is passed in by reference and carried
 * from call to call, so the order of calls within a test matters. Button tests first build control
 * lists from the project settings, and build them again when the connected devices change.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "FlagAnimator.h"
#include "engine/input/Cursor.h"
#include "engine/input/Input.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "kit/AnimatorFlags.h"
#include "kit/input/InputHelper.h"
#include "kit/input/ProjectSettings.h"

namespace Halvorn::Brask::Scripts {
namespace {

using InputActions::Action;

// Lets a test set directly the answers that the helper would otherwise ask of a real character.
class TestCharacter : public InputCharacter {
public:
    Engine::Animator* animator = nullptr;
    bool pickUpTooltip = false;
    // Empty means there is no car interaction at all, which differs from false, a car whose
    // tooltip is hidden.
    std::optional<bool> carTooltip;

    Engine::Animator* GetAnimator() const override { return animator; }
    bool PickUpTooltipShown() const override { return pickUpTooltip; }
    std::optional<bool> CarInteractionTooltip() const override { return carTooltip; }
};

// A 1920 by 1080 screen with a keyboard and a mouse, a movement stick's two pictures, and a character whose input
// settings bind WASD, and reload and pick-up to the same gamepad button.
class InputHelperTest : public testing::Test {
protected:
    static constexpr float kFrame = 1 / 60.0f;

    void SetUp() override {
        Input::SetDevices(true, true, true);
        Input::SetDrawableSize(1920, 1080);
        // Slots 12 to 15 are forward, backward, right and left, so D comes before A.
        settings.keyboardButtonsInProjectSettings[12] = InputHelper::KeyboardCodes::W;
        settings.keyboardButtonsInProjectSettings[13] = InputHelper::KeyboardCodes::S;
        settings.keyboardButtonsInProjectSettings[14] = InputHelper::KeyboardCodes::D;
        settings.keyboardButtonsInProjectSettings[15] = InputHelper::KeyboardCodes::A;
        // Two pairs share a button on purpose, slots 4 and 8 on west and 18 and 7 on north, so
        // that tests can show one action yielding to the other. Slots not set here include Sprint,
        // which serves as the unbound case.
        settings.gamepadButtonsInProjectSettings[4] = InputHelper::GamepadButtons::WestButton;
        settings.gamepadButtonsInProjectSettings[8] = InputHelper::GamepadButtons::WestButton;
        settings.gamepadButtonsInProjectSettings[2] = InputHelper::GamepadButtons::SouthButton;
        settings.gamepadButtonsInProjectSettings[18] = InputHelper::GamepadButtons::NorthButton;
        settings.gamepadButtonsInProjectSettings[7] = InputHelper::GamepadButtons::NorthButton;
        // Stick slot 1 is the one the gamepad tests move through "RightX".
        settings.gamepadSticksInProjectSettings[1] = InputHelper::GamepadSticks::RightStick;
        character.projectSettings = &settings;
        character.animator = &Testing::AddFlagAnimator(Scenes::Active().CreateObject("Hero"));
        thumb = &Scenes::Active().CreateObject("Thumb");
        outline = &Scenes::Active().CreateObject("Outline");
        ui.moveStick = thumb;
        ui.moveStickOutline = outline;
    }

    // Injected input counts from the next step, so a test injects, calls this, and then runs the
    // helper.
    void Frame() { runtime.Step(kFrame); }
    bool Flag(std::string_view name) const { return AnimatorFlags::Get(character.animator, name); }
    // The finger id lives in the character and the points in the fixture, so repeated calls
    // continue the same drag.
    void RunMoveStick() {
        InputHelper::CheckMobileJoystick(thumb, outline, character.touchId, ui, pointA, pointB, direction, character);
    }
    static Vec2 Where(const Object& object) {
        const Vec3 position = object.transform.Position();
        return {position.x, position.y};
    }
    void Touch(int id, TouchPhase phase, float x, float y) { Input::InjectTouch(id, phase, x, y); }
    // Looks the slot up anew on each call and so reflects the latest InitializeGamepadButtons:
    // placeholders while no pad is present, bound controls afterwards.
    const ButtonControl& PadSlot(Action action) const {
        return settings.gamepadButtonControls[InputActions::GamepadSlot(action)];
    }

    Runtime runtime;
    Input input;
    ProjectSettings settings;
    TestCharacter character;
    HudSticks ui;
    Object* thumb = nullptr;
    Object* outline = nullptr;
    Vec2 pointA{0, 0}, pointB{0, 0}, direction{0, 0};
};

TEST_F(InputHelperTest, TheStickRangeGrowsWithWholeScreenWidthsAndIsNeverZero) {
    // The factor is the width divided by 1920 in whole numbers, with 1 as its least value. So 3839
    // still gives 200 and 3840 gives 400, while 1280, which would divide to 0, also gives 200.
    const std::pair<int, int> cases[] = {{640, 200},  {1280, 200}, {1919, 200}, {1920, 200},
                                         {3839, 200}, {3840, 400}, {5760, 600}};
    for (const auto& [width, range] : cases) EXPECT_EQ(InputHelper::StickRange(200, width), range) << width;

    const IVec2 screen{1920, 1080};
    // The area is the lower half of the left or right side, with both limits excluded: x = 960
    // belongs to neither side and y = 540 is already too high.
    EXPECT_TRUE(InputHelper::InStickArea({959, 539}, screen, false));
    EXPECT_FALSE(InputHelper::InStickArea({960, 100}, screen, false));
    EXPECT_FALSE(InputHelper::InStickArea({960, 100}, screen, true));
    EXPECT_TRUE(InputHelper::InStickArea({961, 100}, screen, true));
    EXPECT_FALSE(InputHelper::InStickArea({100, 540}, screen, false));
    // The dead zone is tested per axis, not by length: (0.1, -0.1) is about 0.14 long yet stays
    // inside, because neither axis exceeds 0.1.
    EXPECT_TRUE(InputHelper::OutsideDeadZone({0, -0.11f}));
    EXPECT_FALSE(InputHelper::OutsideDeadZone({0.1f, -0.1f}));
}

TEST_F(InputHelperTest, ATouchGrabsDragsAndLetsGoOfTheMoveStick) {
    Touch(5, TouchPhase::Began, 300, 200);
    Frame();
    RunMoveStick();
    EXPECT_EQ(character.touchId, 5);
    EXPECT_EQ(pointA, Vec2(300, 200));
    EXPECT_EQ(Where(*outline), Vec2(300, 200));
    EXPECT_TRUE(thumb->ActiveSelf());
    // A touch that has not moved yet holds the stick but gives no movement.
    EXPECT_FALSE(character.hasMoveButtonPressed);

    // The finger is 300 away but the range is 200, so the direction is capped at 1 and the thumb
    // stops at 300 + 200 = 500.
    Touch(5, TouchPhase::Moved, 600, 200);
    Frame();
    RunMoveStick();
    EXPECT_EQ(direction, Vec2(1, 0));
    EXPECT_EQ(Where(*thumb), Vec2(500, 200));
    EXPECT_TRUE(character.hasMoveButtonPressed);
    EXPECT_TRUE(Flag("Move"));
    EXPECT_TRUE(Flag("MoveButtonHasPressed"));

    // The direction is measured from the point of first contact, not from the last position: 50 /
    // 200 = 0.25.
    Touch(5, TouchPhase::Moved, 300, 250);
    Frame();
    RunMoveStick();
    EXPECT_NEAR(direction.y, 0.25f, 1e-6f);

    Touch(5, TouchPhase::Ended, 300, 250);
    Frame();
    RunMoveStick();
    EXPECT_EQ(character.touchId, InputHelper::kNoFinger);
    EXPECT_EQ(direction, Vec2(0, 0));
    EXPECT_FALSE(thumb->ActiveSelf());
    EXPECT_FALSE(outline->ActiveSelf());
}

TEST_F(InputHelperTest, TouchesOutsideTheLowerLeftQuarterLeaveTheMoveStickFree) {
    // One point is too high, one lies exactly on the centre line and one is on the right side.
    // Each touch is ended before the next begins, so that finger 7 starts afresh.
    for (const Vec2 at : {Vec2{300, 800}, Vec2{960, 100}, Vec2{1500, 100}}) {
        Touch(7, TouchPhase::Began, at.x, at.y);
        Frame();
        RunMoveStick();
        EXPECT_EQ(character.touchId, InputHelper::kNoFinger) << at.x << "," << at.y;
        Touch(7, TouchPhase::Ended, at.x, at.y);
        Frame();
        RunMoveStick();
    }
}

TEST_F(InputHelperTest, OnASmallScreenTheStickStillGivesAFiniteDirection) {
    // At this width the whole-number factor would be 0, and dividing by a zero range would give no
    // finite direction. With the range held at 200, the 400 pixel drag is capped at 1 and the
    // thumb rests at 100 + 200 = 300.
    Input::SetDrawableSize(1280, 720);
    Touch(1, TouchPhase::Began, 100, 100);
    Frame();
    RunMoveStick();
    Touch(1, TouchPhase::Moved, 500, 100);
    Frame();
    RunMoveStick();
    EXPECT_EQ(direction, Vec2(1, 0));
    EXPECT_EQ(Where(*thumb), Vec2(300, 100));
}

TEST_F(InputHelperTest, StickSprintStartsBeyondTheRunRangeAndEndsHalfASecondAfter) {
    settings.runWithJoystick = true;
    // Advances the sprint clock before the stick runs, so the helper sees the new time in the same
    // step.
    auto step = [&](float x) {
        Touch(2, TouchPhase::Moved, x, 200);
        Frame();
        character.changeSprintStateTimeout += 0.03f;  // the character's own clock, kept clear of the boundary
        RunMoveStick();
    };
    Touch(2, TouchPhase::Began, 300, 200);
    Frame();
    RunMoveStick();
    // Against the range of 200 this is a push of 0.65, still short of the run range, while 150
    // gives 0.75 and passes it.
    step(300 + 130);
    EXPECT_FALSE(character.isSprint);
    step(300 + 150);
    EXPECT_TRUE(character.isSprint);
    EXPECT_TRUE(Flag("Sprint"));
    // The clock gains 0.03 a step, so 16 steps make 0.48 and the 17th makes 0.51. The count also
    // shows that sprinting restarts the clock; time left over from the earlier steps would end it
    // sooner. The limit of 100 keeps a failure from looping for ever.
    int frames = 0;
    while (character.isSprint && frames < 100) {
        step(300 + 40);
        ++frames;
    }
    EXPECT_EQ(frames, 17);  // the first frame past half a second
    EXPECT_FALSE(Flag("Sprint"));

    // A push of 0.95 is beyond the run range, so crouching alone is what holds the sprint back.
    character.isCrouch = true;
    step(300 + 190);
    EXPECT_FALSE(character.isSprint);
}

// The mouse is treated as a finger with its own id. Dragging it 200 upwards covers the full range,
// hence (0, 1). Its release must clear the id, or touch 9 could not take the stick.
TEST_F(InputHelperTest, TheMouseTakesTheStickAndItsReleaseFreesItForATouch) {
    Input::InjectMousePosition(200, 100);
    Input::InjectMouseButton(Key::MouseLeft, true);
    Frame();
    RunMoveStick();
    EXPECT_EQ(character.touchId, InputHelper::kMouseFinger);
    Input::InjectMousePosition(200, 300);
    Frame();
    RunMoveStick();
    EXPECT_EQ(direction, Vec2(0, 1));

    Input::InjectMouseButton(Key::MouseLeft, false);
    Frame();
    RunMoveStick();
    EXPECT_EQ(character.touchId, InputHelper::kNoFinger);
    EXPECT_EQ(direction, Vec2(0, 0));

    Touch(9, TouchPhase::Began, 400, 400);
    Frame();
    RunMoveStick();
    EXPECT_EQ(character.touchId, 9);
}

// The end of a touch is listed for a single frame. If the helper relied on seeing it, a skipped
// call would leave the character walking, so it must also let go when its finger is no longer
// listed.
TEST_F(InputHelperTest, AFingerWhoseEndWasMissedNoLongerHoldsTheStick) {
    Touch(4, TouchPhase::Began, 300, 200);
    Frame();
    RunMoveStick();
    Touch(4, TouchPhase::Moved, 500, 200);
    Frame();
    RunMoveStick();
    ASSERT_EQ(character.touchId, 4);
    Touch(4, TouchPhase::Ended, 500, 200);
    Frame();
    Frame();  // the stick was not run while the end was listed
    RunMoveStick();
    EXPECT_EQ(character.touchId, InputHelper::kNoFinger);
    EXPECT_EQ(direction, Vec2(0, 0));
}

TEST_F(InputHelperTest, TouchLookFollowsTheRightHalfFingerAndNeverKeepsAStaleDelta) {
    int lookFinger = InputHelper::kNoFinger;
    // Starts with a leftover value to show that a call without a touch writes zero rather than
    // leaving the old delta.
    Vec2 delta{99, 99};
    Frame();
    InputHelper::CheckTouchCamera(lookFinger, delta, character, &ui);
    EXPECT_EQ(delta, Vec2(0, 0));

    Touch(3, TouchPhase::Began, 1500, 300);
    Frame();
    InputHelper::CheckTouchCamera(lookFinger, delta, character, &ui);
    EXPECT_EQ(lookFinger, 3);
    // The move of (150, 75) is divided by 75, which gives (2, 1).
    Touch(3, TouchPhase::Moved, 1650, 375);
    Frame();
    InputHelper::CheckTouchCamera(lookFinger, delta, character, &ui);
    EXPECT_EQ(delta, Vec2(2, 1));
    // Crossing to the left half gives no look, but the finger is kept and its position still
    // followed. The next move therefore counts from 900, and 300 / 75 = 4; counting from 1650
    // would give a jump to the left.
    Touch(3, TouchPhase::Moved, 900, 375);
    Frame();
    InputHelper::CheckTouchCamera(lookFinger, delta, character, &ui);
    EXPECT_EQ(delta, Vec2(0, 0));
    Touch(3, TouchPhase::Moved, 1200, 375);
    Frame();
    InputHelper::CheckTouchCamera(lookFinger, delta, character, &ui);
    EXPECT_EQ(delta, Vec2(4, 0));

    // Two steps pass so that the end is no longer listed, as in the move stick's test above.
    Touch(3, TouchPhase::Ended, 1200, 375);
    Frame();
    Frame();
    InputHelper::CheckTouchCamera(lookFinger, delta, character, &ui);
    EXPECT_EQ(lookFinger, InputHelper::kNoFinger);
    EXPECT_EQ(delta, Vec2(0, 0));
}

TEST_F(InputHelperTest, APageHoldingThePointerTakesNoTouchLook) {
    int lookFinger = InputHelper::kNoFinger;
    Vec2 delta{0, 0};
    Touch(3, TouchPhase::Began, 1500, 300);
    Frame();
    InputHelper::CheckTouchCamera(lookFinger, delta, character, &ui);
    Cursor::HoldFree();
    Touch(3, TouchPhase::Moved, 1650, 375);
    Frame();
    InputHelper::CheckTouchCamera(lookFinger, delta, character, &ui);
    // The hold is taken on the Cursor class and not on the fixture, so the test pairs it with its
    // own release.
    Cursor::ReleaseFree();
    EXPECT_EQ(delta, Vec2(0, 0));
    EXPECT_EQ(lookFinger, InputHelper::kNoFinger) << "the finger under the page is let go";
}

TEST_F(InputHelperTest, MouseLookDragsOnTheRightHalfUnlessTheMouseHoldsTheMoveStick) {
    Vec2 delta{0, 0};
    Input::InjectMousePosition(1500, 500);
    Input::InjectMouseButton(Key::MouseLeft, true);
    Frame();
    // Mouse movement is divided by 30, so (30, 60) becomes (1, 2).
    Input::InjectMouseMove(30, 60);
    Frame();
    InputHelper::MouseTouchCameraControl(character, delta, &ui);
    EXPECT_EQ(delta, Vec2(1, 2));
    // While the mouse holds the move stick the same drag must not turn the camera as well. Giving
    // the stick up restores the look without a new press.
    character.touchId = InputHelper::kMouseFinger;
    Input::InjectMouseMove(30, 60);
    Frame();
    InputHelper::MouseTouchCameraControl(character, delta, &ui);
    EXPECT_EQ(delta, Vec2(0, 0));
    character.touchId = InputHelper::kNoFinger;
    Input::InjectMouseMove(30, 0);
    Frame();
    InputHelper::MouseTouchCameraControl(character, delta, &ui);
    EXPECT_EQ(delta, Vec2(1, 0));
    Input::InjectMouseButton(Key::MouseLeft, false);
    Frame();
    InputHelper::MouseTouchCameraControl(character, delta, &ui);
    EXPECT_EQ(delta, Vec2(0, 0));
}

TEST_F(InputHelperTest, KeyboardQueriesNeedBothAKeyboardAndAMouse) {
    InputHelper::InitializeKeyboardAndMouseButtons(settings);
    ASSERT_EQ(settings.keyboardButtonControls.size(), 22u);
    // Copied rather than referenced, because the list is built again further down.
    const ButtonControl forward = settings.keyboardButtonControls[12];
    EXPECT_EQ(forward.GetKey(), Key::W);
    Input::InjectKey(Key::W, true);
    Frame();
    EXPECT_TRUE(InputHelper::WasKeyboardOrMouseButtonPressed(forward));
    EXPECT_TRUE(InputHelper::IsKeyboardOrMouseButtonPressed(forward));
    // One of the two devices goes away while W is still held, and the query must answer false
    // despite the key.
    Input::SetDevices(true, false, true);
    EXPECT_FALSE(InputHelper::IsKeyboardOrMouseButtonPressed(forward));

    // Rebuilding without both devices still yields 22 entries, all placeholders, so code that
    // indexes by slot stays in range and reads them as not pressed.
    InputHelper::InitializeKeyboardAndMouseButtons(settings);
    EXPECT_EQ(settings.keyboardButtonControls.size(), 22u);
    for (const ButtonControl& control : settings.keyboardButtonControls)
        EXPECT_EQ(control.GetKind(), ButtonControl::Kind::Placeholder);
    EXPECT_FALSE(settings.keyboardButtonControls[12].IsPressed());
}

TEST_F(InputHelperTest, MovementKeysStepOnTheirReleaseFrameToo) {
    InputHelper::InitializeKeyboardAndMouseButtons(settings);
    // ProcessMoveButton adds to the direction, so it is cleared before each round; otherwise the
    // steps of earlier frames would pile up.
    auto read = [&] {
        character.directionVector = Vec3{0};
        for (const char* key : {"forward", "backward", "left", "right", "up"})
            InputHelper::ProcessMoveButton(character, key);
    };
    Input::InjectKey(Key::W, true);
    Input::InjectKey(Key::D, true);
    Frame();
    read();
    EXPECT_EQ(character.directionVector, Vec3(1, 0, 1));
    EXPECT_TRUE(character.clickMoveButton);
    EXPECT_TRUE(character.hasMoveButtonPressed);
    // The animator's flag lags the press: it is off in the frame where clickMoveButton is on, and
    // on in the next, where W is held.
    EXPECT_FALSE(Flag("MoveButtonHasPressed"));

    Input::InjectKey(Key::D, false);
    Frame();
    read();
    // D was released in this frame yet still contributes its x of 1, which drops out one frame
    // later.
    EXPECT_EQ(character.directionVector, Vec3(1, 0, 1));
    EXPECT_FALSE(character.clickMoveButton);
    EXPECT_TRUE(Flag("MoveButtonHasPressed"));

    Frame();
    read();
    EXPECT_EQ(character.directionVector, Vec3(0, 0, 1));
}

TEST_F(InputHelperTest, GamepadListsWaitForAPadAndSharedButtonsYieldToTheirTooltip) {
    InputHelper::InitializeGamepadButtons(settings);
    // Without a pad the lists already have their full length, so slots can be indexed before one
    // is connected.
    ASSERT_EQ(settings.gamepadButtonControls.size(), 20u);
    ASSERT_EQ(settings.gamepadStickControls.size(), 4u);
    for (const ButtonControl& control : settings.gamepadButtonControls)
        EXPECT_EQ(control.GetKind(), ButtonControl::Kind::Placeholder);

    Input::InjectPadPresence(true);
    Frame();
    // The lists do not follow the pad by themselves; they have to be built again once it is
    // present.
    InputHelper::InitializeGamepadButtons(settings);
    EXPECT_EQ(PadSlot(Action::Jump).GetKey(), Key::PadA);
    EXPECT_FALSE(PadSlot(Action::Sprint).IsBound());
    EXPECT_TRUE(PadSlot(Action::Reload).SameAs(PadSlot(Action::PickUp)));
    // An unbound slot does not count as sharing a button, so Sprint has nothing to yield to here.
    EXPECT_FALSE(PadSlot(Action::Sprint).SameAs(PadSlot(Action::Aim)));
    EXPECT_TRUE(settings.gamepadStickControls[1].IsRight());

    // These are the west and north buttons, each shared by two actions in the settings.
    Input::InjectPad("Pad X", 1);
    Input::InjectPad("Pad Y", 1);
    Frame();
    EXPECT_TRUE(InputHelper::WasGamepadButtonPressed(PadSlot(Action::Reload), character));
    // With the tooltip up, the shared button belongs to the pick-up, so both reload queries go
    // quiet although it is held. Passing the character turns this rule on; the pick-up itself is
    // asked without one.
    character.pickUpTooltip = true;
    EXPECT_FALSE(InputHelper::WasGamepadButtonPressed(PadSlot(Action::Reload), character));
    EXPECT_FALSE(InputHelper::IsGamepadButtonPressed(PadSlot(Action::Reload), character));
    EXPECT_TRUE(InputHelper::WasGamepadButtonPressed(PadSlot(Action::PickUp)));

    // Without a car interaction its button acts; with one, only while the car shows no tooltip.
    EXPECT_TRUE(InputHelper::IsGamepadButtonPressed(PadSlot(Action::Inventory), character));
    character.carTooltip = true;
    EXPECT_FALSE(InputHelper::IsGamepadButtonPressed(PadSlot(Action::Inventory), character));
    character.carTooltip = false;
    EXPECT_TRUE(InputHelper::IsGamepadButtonPressed(PadSlot(Action::Inventory), character));
    EXPECT_FALSE(InputHelper::WasGamepadButtonPressed(PadSlot(Action::Sprint)));

    Input::InjectPad("Pad X", 0);
    Frame();
    EXPECT_TRUE(InputHelper::WasGamepadButtonRealised(PadSlot(Action::PickUp)));
    // North is still held when the pad disappears, so a false answer comes from the missing pad
    // and not from a release.
    Input::InjectPadPresence(false);
    Frame();
    EXPECT_FALSE(InputHelper::IsGamepadButtonPressed(PadSlot(Action::Inventory), character));
}

TEST_F(InputHelperTest, GamepadUseIsNoticedBySticksAndForgottenByTheMouse) {
    Input::InjectPadPresence(true);
    Frame();
    // Needed before CheckGamepad, which is handed the settings holding the stick controls.
    InputHelper::InitializeGamepadButtons(settings);
    bool useGamepad = false;
    Input::InjectPad("RightX", 0.3f);
    Frame();
    InputHelper::CheckGamepad(useGamepad, settings);
    EXPECT_TRUE(useGamepad);
    // A stick back at rest does not end gamepad use; the flag stays until another device is used,
    // here a mouse move of half a unit.
    Input::InjectPad("RightX", 0);
    Frame();
    InputHelper::CheckGamepad(useGamepad, settings);
    EXPECT_TRUE(useGamepad);
    Input::InjectMouseMove(0, 0.5f);
    Frame();
    InputHelper::CheckGamepad(useGamepad, settings);
    EXPECT_FALSE(useGamepad);
}

}  // namespace
}  // namespace Halvorn::Brask::Scripts
