#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/input/Cursor.h"
#include "engine/input/InputState.h"
#include "engine/math/Vector.h"
#include "engine/scene/Runtime.h"

namespace Engine {

/// The devices as the game reads them: keyboard, mouse, gamepad and touch, with per-frame edges (see `InputState`).
///
/// One `Input` exists at a time; the static calls read and feed it, and read as idle when there is none. In the
/// `Input` phase of each frame it starts the frame's edges, then applies what arrived since the last frame: events
/// injected by a driver or test, then the window layer's (pumped only while video is running), all by one path.
/// Positions are pixels from the bottom left of the drawable area; motion has y up. Legacy numeric key codes read
/// through `LegacyKeyName`.
///
/// While the window is being pumped: a quit asks the runtime to quit, a resize fires `Resized`, and losing focus
/// releases every held key and mouse button.
class Input : public FrameSystem {
public:
    /// Fired with the new drawable width and height in pixels.
    static inline Event<int, int> Resized;
    /// Fired when a gamepad is connected.
    static inline Event<> DeviceAdded;
    /// Mouse and finger happenings as they are applied, for the interface.
    static inline Event<const PointerSignal&> Pointer;
    /// Typed text as it is applied, UTF-8.
    static inline Event<std::string_view> Text;

    /// Becomes the current input and joins the runtime's `Input` phase when `join` is set.
    explicit Input(bool join = true);
    ~Input() override;
    Input(const Input&) = delete;
    Input& operator=(const Input&) = delete;

    static bool Exists();
    void RunPhase(FramePhase phase, float deltaTime) override;
    /// The frame's work outside a runtime: edges, pumping, injected events, cursor.
    void Update();

    // Reading. Names are those of `KeyName`; an unknown name reads as idle.
    static bool GetKey(Key key);
    static bool GetKeyDown(Key key);
    static bool GetKeyUp(Key key);
    static bool GetKey(std::string_view name) { return GetKey(KeyFromName(name)); }
    static bool GetKeyDown(std::string_view name) { return GetKeyDown(KeyFromName(name)); }
    static bool GetKeyUp(std::string_view name) { return GetKeyUp(KeyFromName(name)); }
    static Vec2 MousePosition();
    /// With a locked cursor this is the relative motion of the mouse.
    static Vec2 MouseDelta();
    /// Notches this frame; positive y away from the user.
    static Vec2 Wheel();
    static float GetAxis(PadAxis axis);
    static float GetAxis(std::string_view name) { return GetAxis(PadAxisFromName(name)); }
    static Vec2 PadStick(bool right);
    static bool PadPresent();
    static const std::vector<Touch>& Touches();
    static std::string_view TypedText();
    /// Turns the window's text entry (and a phone's on-screen keyboard) on or off; it starts on.
    static void SetTextEntry(bool on);

    // Devices the platform says it has (by default a keyboard and a mouse). A phone without a touch screen turns
    // on the mouse as finger 0.
    static bool HasKeyboard();
    static bool HasMouse();
    static bool HasTouchScreen();
    static void SetDevices(bool keyboard, bool mouse, bool touchScreen);
    static void SetMouseAsTouch(bool on);

    /// Drawable size in pixels; set by the window's resizes, or by a headless host.
    static IVec2 DrawableSize();
    static void SetDrawableSize(int width, int height);

    // The pointer. The mode asked for holds unless the pointer is freed: by a `Cursor` hold, by the free-pointer
    // query answering true, or while Left Alt is held; then it is shown and free until that ends.
    static void SetCursorMode(Engine::CursorMode mode);
    static void SetCursorVisible(bool visible);
    /// The mode in force this frame.
    static Engine::CursorMode CursorMode();
    static bool CursorVisible();
    static Engine::CursorMode RequestedCursorMode();
    static void SetPointerFreeQuery(std::function<bool()> query);
    static bool PointerFreed();

    // Feeding, as a driver or test does. Events apply in the next frame's input phase, in order.
    static void InjectKey(std::string_view name, bool down);
    static void InjectKey(Key key, bool down);
    /// Motion in pixels, y up; the pointer moves with it.
    static void InjectMouseMove(float dx, float dy);
    static void InjectMousePosition(float x, float y);
    static void InjectMouseButton(Key button, bool down) { InjectKey(button, down); }
    static void InjectWheel(float x, float y);
    /// A pad button ("A" or "Pad A", held at 0.5 and above) or axis ("LeftX"); the first connects a pad. False for
    /// an unknown control.
    static bool InjectPad(std::string_view control, float value);
    static void InjectPadPresence(bool connected);
    static void InjectTouch(int id, TouchPhase phase, float x, float y);
    static void InjectText(std::string_view text);

private:
    friend struct InputAccess;

    void ApplyCursor();

    InputState state;
    Runtime* joined = nullptr;
};

}  // namespace Engine
