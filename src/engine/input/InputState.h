#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/input/InputEvent.h"

namespace Engine {

/// The devices' state as the game reads it in one frame, built from raw events; knows nothing of the window.
///
/// Edges last one frame: a button pressed this frame reads as pressed and held; one released reads as released and
/// not held. A press and release that arrive in the same frame read as pressed and held that frame and as released
/// the next, so no press is lost and every press is seen held at least once. Fingers follow the same rule: one that
/// touches and lifts within a frame reads as began, then ended. An ended finger is listed for one frame.
class InputState {
public:
    static constexpr float kTriggerPressLevel = 0.5f;

    InputState();

    /// Starts a frame: clears last frame's edges and applies releases held back from it.
    void BeginFrame();
    /// Queues an event for the next `ApplyQueued`; text is copied.
    void Push(const InputEvent& event);
    void PushText(std::string_view text);
    /// Applies the queued events in order, and forwards pointer and text signals.
    void ApplyQueued();

    bool Held(Key key) const { return buttons[Index(key)].held; }
    bool Pressed(Key key) const { return buttons[Index(key)].pressed; }
    bool Released(Key key) const { return buttons[Index(key)].released; }

    Vec2 MousePosition() const { return mousePosition; }
    Vec2 MouseDelta() const { return mouseDelta; }
    Vec2 Wheel() const { return wheel; }
    float Axis(PadAxis axis) const;
    bool PadPresent() const { return padPresent; }
    const std::vector<Touch>& Touches() const { return touches; }
    /// Text typed this frame.
    std::string_view Text() const { return frameText; }

    /// With this on, the left mouse button and the pointer act as finger 0.
    void SetMouseAsTouch(bool on) { mouseAsTouch = on; }

    /// Where pointer, text and pad-connection signals go; any may be null.
    void SetSinks(Event<const PointerSignal&>* pointer, Event<std::string_view>* text, Event<>* padAdded) {
        pointerSink = pointer;
        textSink = text;
        padAddedSink = padAdded;
    }

private:
    struct ButtonState {
        bool held = false;
        bool pressed = false;
        bool released = false;
        bool releaseNextFrame = false;
    };
    struct TouchSlot {
        Touch touch;
        bool endNextFrame = false;
    };

    /// Out-of-range keys read as `None`, which is never held.
    static size_t Index(Key key) { return key < Key::kCount ? static_cast<size_t>(key) : 0; }
    void Apply(const InputEvent& event);
    void ApplyButton(Key key, bool down);
    void ApplyMouseMove(const InputEvent& event);
    void ApplyPadAxis(PadAxis axis, float value);
    void ApplyPadPresence(bool connected);
    void ApplyTouch(int id, TouchPhase phase, Vec2 position);
    void ReleaseKeyboardAndMouse();
    TouchSlot* FindTouch(int id);
    void RebuildTouchList();
    void Signal(PointerSignal::Phase phase, int pointerId, Key button, Vec2 position, Vec2 delta);

    std::array<ButtonState, kKeyCount> buttons{};
    std::array<float, kPadAxisCount> axes{};
    Vec2 mousePosition{0, 0};
    Vec2 mouseDelta{0, 0};
    Vec2 wheel{0, 0};
    bool padPresent = false;
    bool mouseAsTouch = false;
    std::vector<TouchSlot> slots;
    std::vector<Touch> touches;
    std::vector<InputEvent> queue;
    std::string queuedText;
    std::string frameText;
    Event<const PointerSignal&>* pointerSink = nullptr;
    Event<std::string_view>* textSink = nullptr;
    Event<>* padAddedSink = nullptr;
};

}  // namespace Engine
