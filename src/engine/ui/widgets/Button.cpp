/*
 * Fires the click listeners only while the button is usable, and keeps it in the registry's button
 * list while enabled.
 */
#include "engine/ui/widgets/Button.h"

#include "engine/ui/UiRegistry.h"

namespace Engine {

void Button::Click() {
    if (IsUsable()) onClick.Invoke();
}

void Button::OnEnable() {
    UiRegistry::Get().buttons.Add(this);
}

void Button::OnDisable() {
    UiRegistry::Get().buttons.Remove(this);
    Control::OnDisable();
}

}  // namespace Engine
