#include "engine/ui/widgets/FloatingJoystick.h"

#include "engine/scene/Object.h"

namespace Engine {

void FloatingJoystick::OnEnable() {
    if (UiRect* stick = base.Get()) restingPosition = stick->position;
    LetGo();
}

void FloatingJoystick::OnPointerDown(const PointerEvent& event) {
    if (finger) return;
    UiRect* stick = base.Get();
    if (!stick) return;
    finger = event.pointerId;
    stick->SetScreenPosition(event.position);
    stick->opacity = 1;
    OnDrag(event);
}

void FloatingJoystick::OnDrag(const PointerEvent& event) {
    UiRect* stick = base.Get();
    if (!stick || finger != event.pointerId) return;
    const float travel = stick->LocalRect().Size().x / 2;
    if (travel <= 0) return;
    Vec2 offset = stick->ScreenToLocal(event.position) / travel;
    if (Length(offset) > 1) offset = Normalized(offset);
    direction = Length(offset) < deadZone ? Vec2{0, 0} : offset;
    if (UiRect* top = knob.Get()) top->SetLocalPosition(offset * travel);
}

void FloatingJoystick::OnPointerUp(const PointerEvent& event) {
    if (finger == event.pointerId) LetGo();
}

void FloatingJoystick::LetGo() {
    finger.reset();
    direction = {0, 0};
    if (UiRect* stick = base.Get()) {
        stick->position = restingPosition;
        stick->opacity = restingOpacity;
    }
    if (UiRect* top = knob.Get()) top->SetLocalPosition({0, 0});
}

}  // namespace Engine
