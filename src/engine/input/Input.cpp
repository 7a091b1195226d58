/*
 * Routes the static reads and injections to whichever `Input` is current, and runs that instance's
 * frame. Reads fall back to an idle state when there is no instance, and injected events are then
 * dropped. Each frame begins a new state, pumps the window, applies the queue and finally settles
 * the cursor. Device flags, the drawable size and the cursor requests live apart from the
 * instance, so they carry over from one `Input` to the next.
 */
#include "engine/input/Input.h"

#include "engine/input/InputWindow.h"

#include <cstdlib>
#include <string>

namespace Engine {
namespace {

// What the platform and the window layer set; it outlives any one `Input`.
struct Settings {
    bool keyboard = true;
    bool mouse = true;
    bool touchScreen = false;
    bool mouseAsTouch = false;
    IVec2 drawableSize{0, 0};
    // What the game asked for; `mode` and `visible` below hold what `ApplyCursor` last resolved
    // from it.
    CursorMode requestedMode = CursorMode::Free;
    bool requestedVisible = true;
    CursorMode mode = CursorMode::Free;
    bool visible = true;
    std::function<bool()> freeQuery;
};

Settings settings;
Input* current = nullptr;

// Static, so that references handed out by reads such as `Touches` stay valid with no `Input`
// alive.
const InputState& IdleState() {
    static const InputState idle;
    return idle;
}

const InputState& Read();

InputEvent ButtonEvent(Key key, bool down) {
    InputEvent event;
    event.kind = InputEvent::Kind::Button;
    event.key = key;
    event.down = down;
    return event;
}

// The pad's control names may leave out the "Pad " of the button names.
Key PadButton(std::string_view control) {
    // "A" first matches the keyboard's A, which is no pad button, so it is looked up again as "Pad
    // A". A name that already has the prefix matches at once.
    Key key = KeyFromName(control);
    if (!IsPadButton(key)) key = KeyFromName(std::string("Pad ") + std::string(control));
    return IsPadButton(key) ? key : Key::None;
}

}  // namespace

// The state of the current input is reached through the instance, which the anonymous helpers cannot name.
struct InputAccess {
    static InputState* State() { return current ? &current->state : nullptr; }
};

namespace {
const InputState& Read() {
    const InputState* state = InputAccess::State();
    return state ? *state : IdleState();
}
void Feed(const InputEvent& event) {
    if (InputState* state = InputAccess::State()) state->Push(event);
}
}  // namespace

Input::Input(bool join) {
    // The newest instance takes over from an earlier one.
    current = this;
    // The sinks are static events, so listeners stay subscribed when one `Input` replaces another.
    state.SetSinks(&Pointer, &Text, &DeviceAdded);
    state.SetMouseAsTouch(settings.mouseAsTouch);
    if (join && Runtime::Exists()) {
        // Remembered so that the destructor leaves this runtime and not a later one.
        joined = &Runtime::Current();
        joined->AddSystem(FramePhase::Input, *this);
    }
}

Input::~Input() {
    // The runtime may have gone first.
    if (joined && Runtime::Exists() && &Runtime::Current() == joined) joined->RemoveSystem(*this);
    // A newer `Input` may have become current since, and must stay so.
    if (current == this) current = nullptr;
}

bool Input::Exists() {
    return current != nullptr;
}

void Input::RunPhase(FramePhase phase, float) {
    if (phase == FramePhase::Input) Update();
}

void Input::Update() {
    // The order matters: the new frame begins before events are applied, so their edges belong to
    // it, and pumping comes before applying so that window events count in the same frame.
    state.BeginFrame();
    InputWindow::Pump(state);
    state.ApplyQueued();
    ApplyCursor();
}

void Input::ApplyCursor() {
    // Resolved after this frame's events, so a held Left Alt frees the pointer on the frame it goes down.
    const bool freed = PointerFreed();
    // Freeing replaces only `Locked`; a confined pointer stays confined.
    settings.mode = freed && settings.requestedMode == CursorMode::Locked ? CursorMode::Free : settings.requestedMode;
    // A locked pointer is hidden even if the game asked to show it, and a freed one is shown even
    // if the game asked to hide it.
    settings.visible = settings.mode != CursorMode::Locked && (freed || settings.requestedVisible);
    InputWindow::ApplyCursor(settings.mode, settings.visible);
}

bool Input::GetKey(Key key) {
    return Read().Held(key);
}
bool Input::GetKeyDown(Key key) {
    return Read().Pressed(key);
}
bool Input::GetKeyUp(Key key) {
    return Read().Released(key);
}
Vec2 Input::MousePosition() {
    return Read().MousePosition();
}
Vec2 Input::MouseDelta() {
    return Read().MouseDelta();
}
Vec2 Input::Wheel() {
    return Read().Wheel();
}
float Input::GetAxis(PadAxis axis) {
    return Read().Axis(axis);
}
Vec2 Input::PadStick(bool right) {
    const InputState& read = Read();
    return right ? Vec2{read.Axis(PadAxis::RightX), read.Axis(PadAxis::RightY)}
                 : Vec2{read.Axis(PadAxis::LeftX), read.Axis(PadAxis::LeftY)};
}
bool Input::PadPresent() {
    return Read().PadPresent();
}
const std::vector<Touch>& Input::Touches() {
    return Read().Touches();
}
std::string_view Input::TypedText() {
    return Read().Text();
}

void Input::SetTextEntry(bool on) {
    InputWindow::SetTextEntry(on);
}

bool Input::HasKeyboard() {
    return settings.keyboard;
}
bool Input::HasMouse() {
    return settings.mouse;
}
bool Input::HasTouchScreen() {
    return settings.touchScreen;
}
void Input::SetDevices(bool keyboard, bool mouse, bool touchScreen) {
    settings.keyboard = keyboard;
    settings.mouse = mouse;
    settings.touchScreen = touchScreen;
}
void Input::SetMouseAsTouch(bool on) {
    settings.mouseAsTouch = on;
    // The setting is kept for the next `Input`; the current one has its own copy and must be told.
    if (InputState* state = InputAccess::State()) state->SetMouseAsTouch(on);
}

IVec2 Input::DrawableSize() {
    return settings.drawableSize;
}
void Input::SetDrawableSize(int width, int height) {
    // Stops recursion as well as needless events: the host's `Resized` listener calls back here
    // with the same size. For that, the new size must be stored before the event fires.
    if (settings.drawableSize == IVec2{width, height}) return;
    settings.drawableSize = {width, height};
    Resized.Invoke(width, height);
}

void Input::SetCursorMode(Engine::CursorMode mode) {
    // Only recorded here; it takes effect when `ApplyCursor` next runs, so `CursorMode` can still
    // give the old mode until then.
    settings.requestedMode = mode;
}
void Input::SetCursorVisible(bool visible) {
    settings.requestedVisible = visible;
}
CursorMode Input::CursorMode() {
    return settings.mode;
}
bool Input::CursorVisible() {
    return settings.visible;
}
CursorMode Input::RequestedCursorMode() {
    return settings.requestedMode;
}
void Input::SetPointerFreeQuery(std::function<bool()> query) {
    settings.freeQuery = std::move(query);
}
bool Input::PointerFreed() {
    // The query runs only when neither a hold nor Left Alt has decided, and is tested first
    // because calling an empty std::function throws.
    return Cursor::FreeHolds() > 0 || GetKey(Key::LeftAlt) || (settings.freeQuery && settings.freeQuery());
}

void Input::InjectKey(std::string_view name, bool down) {
    InjectKey(KeyFromName(name), down);
}
void Input::InjectKey(Key key, bool down) {
    // An unknown name arrives here as `None` and is ignored.
    if (key != Key::None) Feed(ButtonEvent(key, down));
}
void Input::InjectMouseMove(float dx, float dy) {
    InputEvent event;
    event.kind = InputEvent::Kind::MouseMove;
    event.vector = {dx, dy};
    Feed(event);
}
void Input::InjectMousePosition(float x, float y) {
    InputEvent event;
    event.kind = InputEvent::Kind::MouseMove;
    event.hasPosition = true;
    event.position = {x, y};
    // The motion is derived from the position read now: from (100, 50) to (130, 40) it is (30,
    // -10).
    event.vector = event.position - MousePosition();
    Feed(event);
}
void Input::InjectWheel(float x, float y) {
    InputEvent event;
    event.kind = InputEvent::Kind::Wheel;
    event.vector = {x, y};
    Feed(event);
}
bool Input::InjectPad(std::string_view control, float value) {
    const Key button = PadButton(control);
    const PadAxis axis = PadAxisFromName(control);
    // Checked before the presence event, so an unknown control does not connect a pad.
    if (button == Key::None && axis == PadAxis::kCount) return false;
    // Fed ahead of the control's own event, so the pad is present by the time that applies.
    if (!PadPresent()) InjectPadPresence(true);
    if (button != Key::None) {
        // A button has no partial state: the value becomes held or released at the trigger
        // threshold.
        Feed(ButtonEvent(button, value >= InputState::kTriggerPressLevel));
        return true;
    }
    InputEvent event;
    event.kind = InputEvent::Kind::PadAxis;
    event.axis = axis;
    event.value = value;
    Feed(event);
    return true;
}
void Input::InjectPadPresence(bool connected) {
    InputEvent event;
    event.kind = InputEvent::Kind::PadPresence;
    event.down = connected;
    Feed(event);
}
void Input::InjectTouch(int id, TouchPhase phase, float x, float y) {
    InputEvent event;
    event.kind = InputEvent::Kind::Touch;
    event.touchId = id;
    event.touchPhase = phase;
    event.position = {x, y};
    Feed(event);
}
void Input::InjectText(std::string_view text) {
    // Text has its own entry point because an `InputEvent` carries only a range into its owner's
    // text buffer, not the characters.
    if (InputState* state = InputAccess::State()) state->PushText(text);
}

}  // namespace Engine
