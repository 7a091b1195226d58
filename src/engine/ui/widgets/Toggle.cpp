/*
 * Keeps the mark's active state equal to the on/off flag, with clicks going through SetOn as code
 * does.
 */
#include "engine/ui/widgets/Toggle.h"

#include "engine/scene/Object.h"

namespace Engine {

void Toggle::SetOn(bool on) {
    if (isOn == on) return;
    // The flag and the mark change before listeners run, so a listener sees the new state.
    isOn = on;
    ShowMark();
    onChanged.Invoke(isOn);
}

void Toggle::OnPointerClick(const PointerEvent&) {
    if (IsUsable()) SetOn(!isOn);
}

void Toggle::OnLateUpdate() {
    Control::OnLateUpdate();
    ShowMark();
}

void Toggle::ShowMark() {
    if (Object* shown = mark.Get(); shown && shown->ActiveSelf() != isOn) shown->SetActive(isOn);
}

}  // namespace Engine
