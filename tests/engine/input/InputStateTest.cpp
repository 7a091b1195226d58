/*
 * Checks how InputState turns queued events into the state of one frame. Push and PushText only
 * queue; ApplyQueued works through the queue, updates keys, touches, text and axes, and notifies
 * the sinks. BeginFrame then drops what lasts a single frame, such as presses, releases, typed
 * text and mouse movement. Tests that span several frames therefore repeat BeginFrame, Push and
 * ApplyQueued in that order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/InputState.h"

namespace Engine {
namespace {

// The kind is left unset, so this relies on a default InputEvent being a button event.
InputEvent Button(Key key, bool down) {
    InputEvent event;
    event.key = key;
    event.down = down;
    return event;
}

InputEvent TouchAt(int id, TouchPhase phase, Vec2 position) {
    InputEvent event;
    event.kind = InputEvent::Kind::Touch;
    event.touchId = id;
    event.touchPhase = phase;
    event.position = position;
    return event;
}

// Mouse events carry a relative step in vector, unlike touches, which carry an absolute position.
InputEvent Move(Vec2 delta) {
    InputEvent event;
    event.kind = InputEvent::Kind::MouseMove;
    event.vector = delta;
    return event;
}

// Runs frames of button events on one key and reads held, pressed and released after each.
struct EdgeCase {
    const char* name;
    std::vector<std::vector<bool>> frames;  // the key's events in each frame
    std::string expected;                   // per frame: H held, P pressed, R released, - none
};

// Each frame adds a group of three characters in fixed places, so a press followed by a frame of
// holding reads "HP- H--". State carries over between the frames.
std::string RunFrames(InputState& state, const EdgeCase& edges) {
    std::string seen;
    for (const auto& frame : edges.frames) {
        state.BeginFrame();
        for (bool down : frame) state.Push(Button(Key::W, down));
        state.ApplyQueued();
        if (!seen.empty()) seen += ' ';
        seen += state.Held(Key::W) ? 'H' : '-';
        seen += state.Pressed(Key::W) ? 'P' : '-';
        seen += state.Released(Key::W) ? 'R' : '-';
    }
    return seen;
}

TEST(InputStateTest, ButtonEdgesLastOneFrameAndAQuickTapIsSeenHeldOnce) {
    // A press and release in one frame would otherwise go unseen by code that polls Held, so the
    // release waits for the next frame: "HP- --R". If the key goes down again in that next frame,
    // the late release and the new press both show there, giving "HPR".
    const EdgeCase cases[] = {
        {"press, hold, release", {{true}, {}, {false}, {}}, "HP- H-- --R ---"},
        {"tap within a frame", {{true, false}, {}, {}}, "HP- --R ---"},
        {"tap then press again next frame", {{true, false}, {true}, {}}, "HP- HPR H--"},
        {"release and press again within a frame", {{true}, {false, true}, {}}, "HP- HPR H--"},
        {"repeated downs are one press", {{true, true}, {true}, {false}}, "HP- H-- --R"},
        {"a release without a press", {{false}, {}}, "--- ---"},
    };
    for (const EdgeCase& edges : cases) {
        InputState state;
        EXPECT_EQ(RunFrames(state, edges), edges.expected) << edges.name;
    }
}

TEST(InputStateTest, LosingFocusReleasesKeysAndMouseButCannotReleaseThePad) {
    InputState state;
    state.Push(Button(Key::LeftShift, true));
    state.Push(Button(Key::MouseLeft, true));
    state.Push(Button(Key::PadA, true));
    state.ApplyQueued();
    // A new frame separates the presses from the loss of focus, so the releases below are not
    // mixed up with a tap inside one frame.
    state.BeginFrame();
    InputEvent lost;
    lost.kind = InputEvent::Kind::FocusLost;
    state.Push(lost);
    state.ApplyQueued();
    EXPECT_FALSE(state.Held(Key::LeftShift));
    EXPECT_TRUE(state.Released(Key::LeftShift));
    EXPECT_TRUE(state.Released(Key::MouseLeft));
    // The pad does not depend on window focus, so its button stays held until its own release
    // arrives.
    EXPECT_TRUE(state.Held(Key::PadA));
}

TEST(InputStateTest, FingersAreTrackedEachOnItsOwn) {
    InputState state;
    // Phases are compared as ints so that -1 can stand for a finger that is not in the list.
    const auto phaseOf = [&](int id) {
        for (const Touch& touch : state.Touches())
            if (touch.id == id) return static_cast<int>(touch.phase);
        return -1;
    };
    state.Push(TouchAt(3, TouchPhase::Began, {10, 10}));
    state.Push(TouchAt(7, TouchPhase::Began, {500, 20}));
    state.ApplyQueued();
    EXPECT_EQ(state.Touches().size(), 2u);
    EXPECT_EQ(phaseOf(3), static_cast<int>(TouchPhase::Began));

    state.BeginFrame();
    state.Push(TouchAt(7, TouchPhase::Moved, {510, 25}));
    state.Push(TouchAt(7, TouchPhase::Moved, {520, 30}));
    state.ApplyQueued();
    // Finger 3 sent nothing this frame, so it turns from Began to Stationary without an event.
    EXPECT_EQ(phaseOf(3), static_cast<int>(TouchPhase::Stationary));
    EXPECT_EQ(phaseOf(7), static_cast<int>(TouchPhase::Moved));
    // Two moves in a frame add up: from (500, 20) through (510, 25) to (520, 30) is (20, 10).
    // Index 1 is finger 7 because touches keep the order in which they began.
    EXPECT_EQ(state.Touches()[1].delta, Vec2(20, 10));

    state.BeginFrame();
    state.Push(TouchAt(3, TouchPhase::Ended, {12, 10}));
    state.ApplyQueued();
    EXPECT_EQ(phaseOf(3), static_cast<int>(TouchPhase::Ended));
    EXPECT_EQ(phaseOf(7), static_cast<int>(TouchPhase::Stationary));
    // The delta belongs to one frame and returns to zero when the finger rests, while the position
    // is kept.
    EXPECT_EQ(state.Touches()[1].delta, Vec2(0, 0));

    state.BeginFrame();
    state.ApplyQueued();
    // An ended touch stays listed for the frame in which it ends and is gone in the next, which
    // moves finger 7 to index 0.
    ASSERT_EQ(state.Touches().size(), 1u);
    EXPECT_EQ(state.Touches()[0].id, 7);
    EXPECT_EQ(state.Touches()[0].position, Vec2(520, 30));
}

TEST(InputStateTest, AFingerThatTouchesAndLiftsWithinAFrameBeginsThenEnds) {
    InputState state;
    state.Push(TouchAt(1, TouchPhase::Began, {5, 5}));
    state.Push(TouchAt(1, TouchPhase::Ended, {6, 5}));
    state.ApplyQueued();
    ASSERT_EQ(state.Touches().size(), 1u);
    EXPECT_EQ(state.Touches()[0].phase, TouchPhase::Began);
    // No new event is queued here: the end was held back from the first frame, so that a quick
    // touch is seen both beginning and ending.
    state.BeginFrame();
    state.ApplyQueued();
    ASSERT_EQ(state.Touches().size(), 1u);
    EXPECT_EQ(state.Touches()[0].phase, TouchPhase::Ended);
    state.BeginFrame();
    state.ApplyQueued();
    EXPECT_TRUE(state.Touches().empty());
}

TEST(InputStateTest, TheMouseCanActAsFingerZero) {
    InputState state;
    Event<const PointerSignal&> pointer;
    std::vector<PointerSignal> heard;
    pointer.AddListener([&](const PointerSignal& signal) { heard.push_back(signal); });
    // The sinks are, in order, for pointer signals, text and an added pad; any of them may be
    // null.
    state.SetSinks(&pointer, nullptr, nullptr);
    state.SetMouseAsTouch(true);

    // This move sets where the finger will begin, but no button is down yet, so it sends no
    // signal. The three signals counted at the end come from the press, the later move and the
    // release.
    state.Push(Move({100, 50}));
    state.Push(Button(Key::MouseLeft, true));
    state.ApplyQueued();
    ASSERT_EQ(state.Touches().size(), 1u);
    EXPECT_EQ(state.Touches()[0].id, 0);
    EXPECT_EQ(state.Touches()[0].position, Vec2(100, 50));

    state.BeginFrame();
    state.Push(Move({5, -5}));
    state.ApplyQueued();
    EXPECT_EQ(state.Touches()[0].phase, TouchPhase::Moved);
    EXPECT_EQ(state.Touches()[0].delta, Vec2(5, -5));

    state.BeginFrame();
    state.Push(Button(Key::MouseLeft, false));
    state.ApplyQueued();
    EXPECT_EQ(state.Touches()[0].phase, TouchPhase::Ended);

    // The interface hears one finger, never the mouse, so a press is not taken twice.
    ASSERT_EQ(heard.size(), 3u);
    for (const PointerSignal& signal : heard) EXPECT_EQ(signal.pointerId, 0);
    EXPECT_EQ(heard[0].phase, PointerSignal::Phase::Down);
    EXPECT_EQ(heard[2].phase, PointerSignal::Phase::Up);
}

TEST(InputStateTest, PointerAndTextSignalsArriveInOrder) {
    InputState state;
    Event<const PointerSignal&> pointer;
    Event<std::string_view> text;
    std::string log;
    pointer.AddListener([&](const PointerSignal& signal) {
        // Adding data() to a string reads up to a null character, so this relies on key names
        // being null-terminated.
        log += "p" + std::to_string(static_cast<int>(signal.phase)) + KeyName(signal.button).data() + " ";
    });
    text.AddListener([&](std::string_view typed) { log += "t" + std::string(typed) + " "; });
    state.SetSinks(&pointer, &text, nullptr);
    state.Push(Move({1, 2}));
    state.PushText("hé");
    state.Push(Button(Key::MouseRight, true));
    state.PushText("!");
    state.Push(Button(Key::A, true));  // a key is no pointer
    state.ApplyQueued();
    // Text shares the queue with the other events, so "hé" is heard between the move and the
    // button press. A move carries no button, hence the bare "p1", and the A key sends nothing.
    EXPECT_EQ(log, "p1 thé p0MouseRight t! ");
    // Text gathers over the whole frame, joining both pieces, until BeginFrame clears it.
    EXPECT_EQ(state.Text(), "hé!");
    EXPECT_EQ(state.MousePosition(), Vec2(1, 2));
    state.BeginFrame();
    EXPECT_EQ(state.Text(), "");
    EXPECT_EQ(state.MouseDelta(), Vec2(0, 0));
}

TEST(InputStateTest, TriggersReadAsHeldPastHalfWayAndAPadAnnouncesItselfOnce) {
    InputState state;
    Event<> added;
    int additions = 0;
    added.AddListener([&] { ++additions; });
    state.SetSinks(nullptr, nullptr, &added);
    InputEvent present;
    present.kind = InputEvent::Kind::PadPresence;
    present.down = true;
    // A trigger is an axis that also acts as a key: 0.7 is past half way and counts as a press,
    // and falling to 0.2 counts as the release.
    InputEvent trigger;
    trigger.kind = InputEvent::Kind::PadAxis;
    trigger.axis = PadAxis::RightTrigger;
    trigger.value = 0.7f;
    state.Push(present);
    state.Push(present);
    state.Push(trigger);
    state.ApplyQueued();
    // The second presence event changes nothing, so only the first is announced.
    EXPECT_EQ(additions, 1);
    EXPECT_TRUE(state.PadPresent());
    EXPECT_FLOAT_EQ(state.Axis(PadAxis::RightTrigger), 0.7f);
    EXPECT_TRUE(state.Pressed(Key::PadRightTrigger));

    state.BeginFrame();
    trigger.value = 0.2f;
    state.Push(trigger);
    state.ApplyQueued();
    EXPECT_TRUE(state.Released(Key::PadRightTrigger));

    state.BeginFrame();
    present.down = false;
    state.Push(present);
    state.ApplyQueued();
    EXPECT_FALSE(state.PadPresent());
    // The trigger still stood at 0.2, so the zero shows that removing the pad clears its axes
    // without any axis event.
    EXPECT_EQ(state.Axis(PadAxis::RightTrigger), 0.0f);
}

}  // namespace
}  // namespace Engine
