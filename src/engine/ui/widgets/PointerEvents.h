/*
 * Passes each pointer callback on to the listener list of its kind. The event's data is dropped,
 * so listeners learn that something happened but not where, and nothing here checks whether the
 * element is interactable.
 */
#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerHandler.h"

namespace Engine {

/// Offers an element's pointer events as listener lists, for press-and-release buttons.
class PointerEvents : public Component, public PointerHandler {
public:
    Event<> onDown, onUp, onEnter, onExit, onClick;

private:
    void OnPointerDown(const PointerEvent&) override { onDown.Invoke(); }
    void OnPointerUp(const PointerEvent&) override { onUp.Invoke(); }
    void OnPointerEnter(const PointerEvent&) override { onEnter.Invoke(); }
    void OnPointerExit(const PointerEvent&) override { onExit.Invoke(); }
    void OnPointerClick(const PointerEvent&) override { onClick.Invoke(); }
};

}  // namespace Engine
