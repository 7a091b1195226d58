// The window layer's side of `Input`: turns its events into the engine's and applies the pointer's mode.
#include <SDL.h>

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/input/InputWindow.h"

namespace Engine {
namespace {

// SDL axes run from -32768 to 32767, so the far negative end comes out just past -1; `Translate`
// clamps the product.
constexpr float kAxisScale = 1.0f / 32767.0f;

// What `Measure` returns. With a null `window`, `scale` stays 1, `pixels` stays 0 and `height` is
// the last drawable height recorded in `Input`.
struct Window {
    SDL_Window* window = nullptr;
    Vec2 scale{1, 1};  // drawable pixels per window unit
    float height = 0;  // drawable pixels
    IVec2 pixels{0, 0};
};

// One pad at a time: `OpenPad` and `ClosePad` set and clear `pad` and `padId` together. No real
// instance id is -1, so button and axis events are dropped while no pad is open.
SDL_GameController* pad = nullptr;
SDL_JoystickID padId = -1;
// False until the first `ApplyCursor`, so that call reaches SDL even when it asks for exactly the
// defaults below.
bool cursorApplied = false;
CursorMode appliedMode = CursorMode::Free;
bool appliedVisible = true;

// Tries the window of the current GL context first, then the one with keyboard focus, then the one
// under the mouse. Null when there is none of these.
SDL_Window* FindWindow() {
    if (SDL_Window* window = SDL_GL_GetCurrentWindow()) return window;
    if (SDL_Window* window = SDL_GetKeyboardFocus()) return window;
    return SDL_GetMouseFocus();
}

// Without a window to ask, positions are taken as drawable pixels already.
Window Measure(SDL_Window* window) {
    Window measured;
    // The fallback also covers events whose window id SDL no longer knows, since
    // `SDL_GetWindowFromID` then returns null.
    measured.window = window ? window : FindWindow();
    measured.height = static_cast<float>(Input::DrawableSize().y);
    if (!measured.window) return measured;
    int width = 0, height = 0, pixelsWide = 0, pixelsHigh = 0;
    SDL_GetWindowSize(measured.window, &width, &height);
    SDL_GL_GetDrawableSize(measured.window, &pixelsWide, &pixelsHigh);
    // Without a usable pixel size, window units stand in for pixels, which makes the scale 1.
    if (pixelsWide <= 0 || pixelsHigh <= 0) pixelsWide = width, pixelsHigh = height;
    // Guards the division. A window of 800x600 units with a 1600x1200 drawable gets a scale of {2,
    // 2}.
    if (width > 0 && height > 0)
        measured.scale = {static_cast<float>(pixelsWide) / width, static_cast<float>(pixelsHigh) / height};
    measured.height = static_cast<float>(pixelsHigh);
    measured.pixels = {pixelsWide, pixelsHigh};
    return measured;
}

// Other buttons become `Key::None`, which `InputState::ApplyButton` ignores, so callers push the
// result unchecked.
Key MouseKey(Uint8 button) {
    switch (button) {
        case SDL_BUTTON_LEFT: return Key::MouseLeft;
        case SDL_BUTTON_RIGHT: return Key::MouseRight;
        case SDL_BUTTON_MIDDLE: return Key::MouseMiddle;
        default: return Key::None;
    }
}

Key PadKey(Uint8 button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_A: return Key::PadA;
        case SDL_CONTROLLER_BUTTON_B: return Key::PadB;
        case SDL_CONTROLLER_BUTTON_X: return Key::PadX;
        case SDL_CONTROLLER_BUTTON_Y: return Key::PadY;
        case SDL_CONTROLLER_BUTTON_BACK: return Key::PadBack;
        case SDL_CONTROLLER_BUTTON_START: return Key::PadStart;
        case SDL_CONTROLLER_BUTTON_LEFTSTICK: return Key::PadLeftStick;
        case SDL_CONTROLLER_BUTTON_RIGHTSTICK: return Key::PadRightStick;
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return Key::PadLeftShoulder;
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return Key::PadRightShoulder;
        case SDL_CONTROLLER_BUTTON_DPAD_UP: return Key::PadDpadUp;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return Key::PadDpadDown;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return Key::PadDpadLeft;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return Key::PadDpadRight;
        default: return Key::None;
    }
}

// Sticks read y up; the window layer reads them y down.
bool PadAxisOf(Uint8 axis, PadAxis& out, float& sign) {
    sign = 1;
    switch (axis) {
        case SDL_CONTROLLER_AXIS_LEFTX: out = PadAxis::LeftX; return true;
        case SDL_CONTROLLER_AXIS_LEFTY: out = PadAxis::LeftY, sign = -1; return true;
        case SDL_CONTROLLER_AXIS_RIGHTX: out = PadAxis::RightX; return true;
        case SDL_CONTROLLER_AXIS_RIGHTY: out = PadAxis::RightY, sign = -1; return true;
        // SDL reports triggers from 0 to 32767, so they end up in 0 to 1 while sticks use -1 to 1.
        case SDL_CONTROLLER_AXIS_TRIGGERLEFT: out = PadAxis::LeftTrigger; return true;
        case SDL_CONTROLLER_AXIS_TRIGGERRIGHT: out = PadAxis::RightTrigger; return true;
        default: return false;
    }
}

InputEvent Button(Key key, bool down) {
    InputEvent event;
    event.kind = InputEvent::Kind::Button;
    event.key = key;
    event.down = down;
    return event;
}

// `down` doubles as the connected flag here; `ApplyPadPresence` receives it.
InputEvent PadPresence(bool connected) {
    InputEvent event;
    event.kind = InputEvent::Kind::PadPresence;
    event.down = connected;
    return event;
}

// SDL's "added" event carries a device index, but the removal, button and axis events carry an
// instance id. That id is looked up here so later events can be matched. Further pads are ignored
// while one is open.
void OpenPad(int deviceIndex, InputState& state) {
    if (pad || !SDL_IsGameController(deviceIndex)) return;
    pad = SDL_GameControllerOpen(deviceIndex);
    if (!pad) return;
    padId = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad));
    state.Push(PadPresence(true));
}

// Removing some other pad changes nothing. The pushed event makes `InputState` centre the axes and
// release the pad's buttons, since no button-up events can be counted on after an unplug.
void ClosePad(SDL_JoystickID id, InputState& state) {
    if (!pad || id != padId) return;
    SDL_GameControllerClose(pad);
    pad = nullptr;
    padId = -1;
    state.Push(PadPresence(false));
}

void WindowEvent(const SDL_WindowEvent& event, InputState& state) {
    // Key-ups that happen while another window has focus may not arrive here, so `InputState` is
    // told to release what is held.
    if (event.event == SDL_WINDOWEVENT_FOCUS_LOST) {
        InputEvent lost;
        lost.kind = InputEvent::Kind::FocusLost;
        state.Push(lost);
    } else if (event.event == SDL_WINDOWEVENT_SIZE_CHANGED || event.event == SDL_WINDOWEVENT_RESIZED) {
        int width = 0, height = 0;
        SDL_GL_GetDrawableSize(SDL_GetWindowFromID(event.windowID), &width, &height);
        // `data1` and `data2` are the new size in window units, used only when the pixel size
        // can't be had.
        if (width <= 0 || height <= 0) width = event.data1, height = event.data2;
        Input::SetDrawableSize(width, height);
    }
}

void Translate(const SDL_Event& event, InputState& state) {
    const IVec2 size = Input::DrawableSize();
    switch (event.type) {
        case SDL_QUIT:
            if (Runtime::Exists()) Runtime::Current().RequestQuit();
            break;
        case SDL_WINDOWEVENT: WindowEvent(event.window, state); break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // Auto-repeat is dropped: after a focus loss has released a key, a repeat would
            // otherwise press it again. Keys are matched by the name of their keysym, so they
            // follow the keyboard layout and not the physical position.
            if (!event.key.repeat)
                state.Push(Button(KeyFromName(SDL_GetKeyName(event.key.keysym.sym)), event.type == SDL_KEYDOWN));
            break;
        // The text lives in a buffer inside `event` that the next poll overwrites, so `PushText`
        // has to copy it.
        case SDL_TEXTINPUT: state.PushText(event.text.text); break;
        case SDL_MOUSEMOTION: {
            // SDL also makes mouse events out of touches. The finger cases below report those
            // already, so letting them through would count each touch twice.
            if (event.motion.which == SDL_TOUCH_MOUSEID) break;
            const Window window = Measure(SDL_GetWindowFromID(event.motion.windowID));
            InputEvent move;
            move.kind = InputEvent::Kind::MouseMove;
            move.hasPosition = true;
            // Window y grows downwards and the engine's upwards. With a height of 1200 and a scale
            // of 2, y 0 becomes 1199 and y 599 becomes 1.
            move.position = {event.motion.x * window.scale.x, window.height - 1 - event.motion.y * window.scale.y};
            // Motion is a difference, so y only changes sign and needs no height offset.
            move.vector = {event.motion.xrel * window.scale.x, -event.motion.yrel * window.scale.y};
            state.Push(move);
            break;
        }
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.which != SDL_TOUCH_MOUSEID)
                state.Push(Button(MouseKey(event.button.button), event.type == SDL_MOUSEBUTTONDOWN));
            break;
        case SDL_MOUSEWHEEL: {
            if (event.wheel.which == SDL_TOUCH_MOUSEID) break;
            // With flipped ("natural") scrolling SDL reports the opposite sign; multiplying by -1
            // undoes that.
            const float flip = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
            InputEvent wheel;
            wheel.kind = InputEvent::Kind::Wheel;
            wheel.vector = {event.wheel.preciseX * flip, event.wheel.preciseY * flip};
            state.Push(wheel);
            break;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // The reverse of the mouse filter: these are touches SDL made from the mouse.
            if (event.tfinger.touchId == SDL_MOUSE_TOUCHID) break;
            InputEvent touch;
            touch.kind = InputEvent::Kind::Touch;
            touch.touchId = static_cast<int>(event.tfinger.fingerId);
            touch.touchPhase = event.type == SDL_FINGERDOWN ? TouchPhase::Began
                               : event.type == SDL_FINGERUP ? TouchPhase::Ended
                                                            : TouchPhase::Moved;
            // Finger positions are fractions of the window with y down. In an 800x600 drawable,
            // {0.25, 0.25} becomes {200, 450}.
            touch.position = {event.tfinger.x * size.x, (1 - event.tfinger.y) * size.y};
            state.Push(touch);
            break;
        }
        case SDL_CONTROLLERDEVICEADDED: OpenPad(event.cdevice.which, state); break;
        case SDL_CONTROLLERDEVICEREMOVED: ClosePad(event.cdevice.which, state); break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            if (event.cbutton.which == padId)
                state.Push(Button(PadKey(event.cbutton.button), event.type == SDL_CONTROLLERBUTTONDOWN));
            break;
        case SDL_CONTROLLERAXISMOTION: {
            PadAxis axis;
            float sign;
            // `PadAxisOf` fills `axis` and `sign`, and they are read only once it has returned
            // true.
            if (event.caxis.which != padId || !PadAxisOf(event.caxis.axis, axis, sign)) break;
            InputEvent motion;
            motion.kind = InputEvent::Kind::PadAxis;
            motion.axis = axis;
            // A stick pushed fully up arrives as -32768, turns into about 1.00003 after the sign
            // change and is clamped to 1.
            motion.value = std::clamp(event.caxis.value * kAxisScale * sign, -1.0f, 1.0f);
            state.Push(motion);
            break;
        }
        default: break;
    }
}

}  // namespace

// Device events are only queued here and change what the game reads at `ApplyQueued`. A resize or
// a quit request takes effect at once. SDL wants events polled on the thread that initialised
// video.
void InputWindow::Pump(InputState& state) {
    if (!SDL_WasInit(SDL_INIT_VIDEO)) return;
    // Pads already plugged in announce themselves when the subsystem starts; a machine without pad support is
    // asked once.
    static bool padsTried = false;
    if (!padsTried && !SDL_WasInit(SDL_INIT_GAMECONTROLLER)) SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
    padsTried = true;
    // Seeds the size before any event is translated, since touch positions are scaled by it and no
    // resize event need have come yet.
    if (Input::DrawableSize() == IVec2{0, 0})
        if (const Window window = Measure(nullptr); window.window)
            Input::SetDrawableSize(window.pixels.x, window.pixels.y);
    SDL_Event event;
    while (SDL_PollEvent(&event)) Translate(event, state);
}

void InputWindow::ApplyCursor(CursorMode mode, bool visible) {
    if (!SDL_WasInit(SDL_INIT_VIDEO)) return;
    // Makes repeated calls with the same mode cheap, as SDL is reached only on a change.
    if (cursorApplied && mode == appliedMode && visible == appliedVisible) return;
    cursorApplied = true;
    appliedMode = mode;
    appliedVisible = visible;
    SDL_SetRelativeMouseMode(mode == CursorMode::Locked ? SDL_TRUE : SDL_FALSE);
    // Grabbing belongs to one window, unlike relative mode and cursor visibility, so it needs a
    // window to act on.
    if (SDL_Window* window = FindWindow())
        SDL_SetWindowGrab(window, mode == CursorMode::Confined ? SDL_TRUE : SDL_FALSE);
    SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
}

// SDL sends the text events that `Translate` forwards only while text input is started.
void InputWindow::SetTextEntry(bool on) {
    if (!SDL_WasInit(SDL_INIT_VIDEO)) return;
    if (on)
        SDL_StartTextInput();
    else
        SDL_StopTextInput();
}

}  // namespace Engine
