#pragma once

#include "engine/math/Vector.h"

namespace Engine {

struct PointerEvent {
    static constexpr int kMouse = -1;

    /// A finger's id, or `kMouse`.
    int pointerId = kMouse;
    /// In screen pixels.
    Vec2 position{0, 0};
    Vec2 delta{0, 0};
    Vec2 pressPosition{0, 0};
};

/// For components that answer pointers. An event goes to the live handlers of the nearest object, from the graphic
/// that was hit upward, that has any. Each finger is tracked on its own, and its release goes where its press went,
/// even if that object has been hidden since.
class PointerHandler {
public:
    virtual ~PointerHandler() = default;

    virtual void OnPointerEnter(const PointerEvent&) {}
    virtual void OnPointerExit(const PointerEvent&) {}
    virtual void OnPointerDown(const PointerEvent&) {}
    virtual void OnPointerUp(const PointerEvent&) {}
    /// After the release of a press that ended on the object it began on.
    virtual void OnPointerClick(const PointerEvent&) {}
};

/// For components that answer drags, found like pointer handlers. A drag taken by an ancestor of the pressed object
/// releases that object without a click, as when a list of buttons is scrolled.
class DragHandler {
public:
    virtual ~DragHandler() = default;

    virtual void OnDrag(const PointerEvent& event) = 0;
    virtual void OnEndDrag(const PointerEvent&) {}
    virtual void OnWheel(float /*notches*/) {}
};

}  // namespace Engine
