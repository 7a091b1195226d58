/*
 * Turns queued events into the button, pointer, touch and pad state that is read during a frame.
 * `BeginFrame` must come before `ApplyQueued`: it drops old edges and performs held-back releases,
 * and run afterwards it would wipe the new edges unread. Pushing only stores, so nothing readable
 * changes until the queue is applied in arrival order. Triggers, pad loss and focus loss go
 * through `ApplyButton`, and a mouse acting as a finger through `ApplyTouch`, so they share the
 * normal edge rules. `slots` is the working record of fingers; `touches` is the copy handed out.
 */
#include "engine/input/InputState.h"

#include <algorithm>

namespace Engine {
namespace {

// Enough for every finger of two hands and a burst of events, so a steady frame never grows a buffer.
constexpr size_t kTouchCapacity = 16;
// Reservations, not limits: a bigger burst makes the buffers grow.
constexpr size_t kQueueCapacity = 256;
constexpr size_t kTextCapacity = 256;
constexpr int kMouseFinger = 0;

Key TriggerKey(PadAxis axis) {
    if (axis == PadAxis::LeftTrigger) return Key::PadLeftTrigger;
    if (axis == PadAxis::RightTrigger) return Key::PadRightTrigger;
    return Key::None;
}

}  // namespace

InputState::InputState() {
    slots.reserve(kTouchCapacity);
    touches.reserve(kTouchCapacity);
    queue.reserve(kQueueCapacity);
    queuedText.reserve(kTextCapacity);
    frameText.reserve(kTextCapacity);
}

void InputState::BeginFrame() {
    for (ButtonState& button : buttons) {
        button.pressed = false;
        button.released = false;
        // Second half of a press and release that came in one frame; `ApplyButton` set the flag.
        if (button.releaseNextFrame) {
            button.held = false;
            button.released = true;
            button.releaseNextFrame = false;
        }
    }
    // Must run before the loop below, which marks held-back fingers as ended; erasing afterwards
    // would remove them before anyone saw them end.
    std::erase_if(slots, [](const TouchSlot& slot) { return slot.touch.phase == TouchPhase::Ended; });
    for (TouchSlot& slot : slots) {
        slot.touch.phase = slot.endNextFrame ? TouchPhase::Ended : TouchPhase::Stationary;
        slot.touch.delta = {0, 0};
        slot.endNextFrame = false;
    }
    RebuildTouchList();
    mouseDelta = {0, 0};
    wheel = {0, 0};
    frameText.clear();
}

void InputState::Push(const InputEvent& event) {
    queue.push_back(event);
}

void InputState::PushText(std::string_view text) {
    InputEvent event;
    event.kind = InputEvent::Kind::Text;
    // An offset and not a view, because `queuedText` may reallocate as it grows. Pushing "ab" and
    // then "c" stores start 0, length 2 and start 2, length 1.
    event.textStart = static_cast<uint32_t>(queuedText.size());
    event.textLength = static_cast<uint32_t>(text.size());
    queuedText.append(text);
    queue.push_back(event);
}

void InputState::ApplyQueued() {
    // Sinks fire inside this loop, so a handler sees the state as of its own event, and
    // `Touches()` is not rebuilt until the loop ends.
    for (const InputEvent& event : queue) Apply(event);
    queue.clear();
    queuedText.clear();
    RebuildTouchList();
}

float InputState::Axis(PadAxis axis) const {
    const auto index = static_cast<size_t>(axis);
    return index < axes.size() ? axes[index] : 0.0f;
}

void InputState::Apply(const InputEvent& event) {
    switch (event.kind) {
        case InputEvent::Kind::Button: ApplyButton(event.key, event.down); break;
        case InputEvent::Kind::MouseMove: ApplyMouseMove(event); break;
        case InputEvent::Kind::Wheel:
            wheel += event.vector;
            Signal(PointerSignal::Phase::Wheel, PointerSignal::kMouse, Key::None, mousePosition, event.vector);
            break;
        case InputEvent::Kind::PadAxis: ApplyPadAxis(event.axis, event.value); break;
        case InputEvent::Kind::PadPresence: ApplyPadPresence(event.down); break;
        case InputEvent::Kind::Touch: ApplyTouch(event.touchId, event.touchPhase, event.position); break;
        case InputEvent::Kind::Text: {
            // This view dies when `ApplyQueued` clears `queuedText`; a listener that keeps the
            // text must copy it.
            const std::string_view text = std::string_view(queuedText).substr(event.textStart, event.textLength);
            frameText.append(text);
            if (textSink) textSink->Invoke(text);
            break;
        }
        case InputEvent::Kind::FocusLost: ReleaseKeyboardAndMouse(); break;
    }
}

void InputState::ApplyButton(Key key, bool down) {
    if (key == Key::None || key >= Key::kCount) return;
    ButtonState& button = buttons[Index(key)];
    if (down) {
        // Down, up, down within one frame cancels the held-back release, so the button simply
        // stays held.
        button.releaseNextFrame = false;
        if (!button.held) button.held = button.pressed = true;
    } else if (button.held) {
        // An up in the frame of the press waits for `BeginFrame`; an up for a button that isn't
        // held changes no state.
        if (button.pressed)
            button.releaseNextFrame = true;
        else
            button.held = false, button.released = true;
    }
    if (!IsMouseButton(key)) return;
    const auto phase = down ? PointerSignal::Phase::Down : PointerSignal::Phase::Up;
    // As a finger, only the left button signals. The other mouse buttons still update their held
    // state above.
    if (mouseAsTouch) {
        if (key == Key::MouseLeft)
            ApplyTouch(kMouseFinger, down ? TouchPhase::Began : TouchPhase::Ended, mousePosition);
        return;
    }
    Signal(phase, PointerSignal::kMouse, key, mousePosition, {0, 0});
}

void InputState::ApplyMouseMove(const InputEvent& event) {
    mouseDelta += event.vector;
    mousePosition = event.hasPosition ? event.position : mousePosition + event.vector;
    if (mouseAsTouch) {
        // A move without the button down is dropped, as a finger off the screen reports nothing.
        if (Held(Key::MouseLeft)) ApplyTouch(kMouseFinger, TouchPhase::Moved, mousePosition);
        return;
    }
    Signal(PointerSignal::Phase::Move, PointerSignal::kMouse, Key::None, mousePosition, event.vector);
}

void InputState::ApplyPadAxis(PadAxis axis, float value) {
    const auto index = static_cast<size_t>(axis);
    if (index >= axes.size()) return;
    axes[index] = value;
    // A trigger is also a button: 0.5 is still up, 0.51 is down. Further values above the level
    // are not new presses, as the button is already held.
    if (const Key trigger = TriggerKey(axis); trigger != Key::None) ApplyButton(trigger, value > kTriggerPressLevel);
}

void InputState::ApplyPadPresence(bool connected) {
    const bool added = connected && !padPresent;
    padPresent = connected;
    if (!connected) {
        // No more axis events will come, so a stick pushed at the moment of unplugging would
        // otherwise stay pushed.
        axes = {};
        for (int i = 0; i < kKeyCount; ++i)
            if (IsPadButton(static_cast<Key>(i))) ApplyButton(static_cast<Key>(i), false);
    }
    if (added && padAddedSink) padAddedSink->Invoke();
}

void InputState::ApplyTouch(int id, TouchPhase phase, Vec2 position) {
    TouchSlot* slot = FindTouch(id);
    // A second "began" for a finger still down skips this branch and is handled as a move.
    if (phase == TouchPhase::Began && (!slot || slot->touch.phase == TouchPhase::Ended)) {
        if (slot)
            *slot = {};  // lifted last frame and down again: a fresh touch
        else
            slot = &slots.emplace_back();
        slot->touch = {id, TouchPhase::Began, position, {0, 0}};
        Signal(PointerSignal::Phase::Down, id, Key::None, position, {0, 0});
        return;
    }
    if (!slot || slot->touch.phase == TouchPhase::Ended) return;
    const Vec2 motion = position - slot->touch.position;
    // Sums the frame's motion while each signal carries one step: x going 10, 14, 20 signals 4 and
    // 6 and leaves a delta of 10.
    slot->touch.delta += motion;
    slot->touch.position = position;
    if (phase == TouchPhase::Ended) {
        // A finger lifted in its first frame still reads as began; `BeginFrame` ends it in the
        // next.
        if (slot->touch.phase == TouchPhase::Began)
            slot->endNextFrame = true;
        else
            slot->touch.phase = TouchPhase::Ended;
        Signal(PointerSignal::Phase::Up, id, Key::None, position, motion);
        return;
    }
    if (slot->touch.phase != TouchPhase::Began) slot->touch.phase = TouchPhase::Moved;
    Signal(PointerSignal::Phase::Move, id, Key::None, position, motion);
}

void InputState::ReleaseKeyboardAndMouse() {
    // Starts at 1 to skip `None`. The `Held` test keeps mouse buttons that aren't down from
    // signalling an up.
    for (int i = 1; i < kKeyCount; ++i) {
        const auto key = static_cast<Key>(i);
        if (!IsPadButton(key) && Held(key)) ApplyButton(key, false);
    }
}

InputState::TouchSlot* InputState::FindTouch(int id) {
    for (TouchSlot& slot : slots)
        if (slot.touch.id == id) return &slot;
    return nullptr;
}

void InputState::RebuildTouchList() {
    touches.clear();
    for (const TouchSlot& slot : slots) touches.push_back(slot.touch);
}

void InputState::Signal(PointerSignal::Phase phase, int pointerId, Key button, Vec2 position, Vec2 delta) {
    if (pointerSink) pointerSink->Invoke(PointerSignal{phase, pointerId, button, position, delta});
}

}  // namespace Engine
