#pragma once

#include <optional>

#include "engine/ui/PointerHandler.h"
#include "engine/ui/UiRect.h"

namespace Engine {

/// An on-screen stick that appears under the first finger to touch its area, and rests elsewhere meanwhile.
class FloatingJoystick : public Component, public PointerHandler, public DragHandler {
public:
    /// A child of this element; half its width is the stick's travel.
    Ref<UiRect> base;
    /// A child of `base`.
    Ref<UiRect> knob;
    /// Deflections below this read as none.
    float deadZone = 0.1f;
    float restingOpacity = 0.45f;

    /// Right and up are positive; at most 1 long, and zero while untouched.
    Vec2 Direction() const { return direction; }

private:
    void OnEnable() override;
    /// Again once the parts are given, which is usually after the component was added.
    void OnStart() override;
    void OnDisable() override { LetGo(); }
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void LetGo();

    std::optional<int> finger;
    Vec2 restingPosition{0, 0};
    Vec2 direction{0, 0};
};

}  // namespace Engine
