/*
 * Binds the stick to the first pointer that presses, moves the base under it and turns that
 * pointer's drags into a direction, until release or disabling puts everything back.
 */
#include "engine/ui/widgets/FloatingJoystick.h"

#include "engine/scene/Object.h"

namespace Engine {

void FloatingJoystick::OnEnable() {
    LetGo();
}

void FloatingJoystick::OnStart() {
    LetGo();
}

void FloatingJoystick::OnPointerDown(const PointerEvent& event) {
    if (finger) return;
    UiRect* stick = base.Get();
    if (!stick) return;
    finger = event.pointerId;
    // Saved before the move below, since LetGo returns the base to it.
    restingPosition = stick->position;
    stick->SetScreenPosition(event.position);
    stick->opacity = 1;
    OnDrag(event);
}

void FloatingJoystick::OnDrag(const PointerEvent& event) {
    UiRect* stick = base.Get();
    if (!stick || finger != event.pointerId) return;
    const float travel = stick->LocalRect().Size().x / 2;
    if (travel <= 0) return;
    // With a base 200 wide the travel is 100, so a local x of 150 gives 1.5, which is then cut to
    // 1.
    Vec2 offset = stick->ScreenToLocal(event.position) / travel;
    if (Length(offset) > 1) offset = Normalized(offset);
    direction = Length(offset) < deadZone ? Vec2{0, 0} : offset;
    if (UiRect* top = knob.Get()) top->SetLocalPosition(offset * travel);
}

void FloatingJoystick::OnPointerUp(const PointerEvent& event) {
    if (finger == event.pointerId) LetGo();
}

/// Back to rest: the base where it was before the press, faded, with the knob in its middle.
void FloatingJoystick::LetGo() {
    UiRect* stick = base.Get();
    // Without a finger the base has not been moved, so enabling and starting leave it where it is.
    if (stick && finger) stick->position = restingPosition;
    if (stick) stick->opacity = restingOpacity;
    finger.reset();
    direction = {0, 0};
    if (UiRect* top = knob.Get()) top->SetLocalPosition({0, 0});
}

}  // namespace Engine
