#pragma once

#include "engine/ui/PointerHandler.h"
#include "engine/ui/UiRect.h"

namespace Engine {

/// Moves `content` inside its parent, the viewport, by dragging and with the wheel, along one axis.
class ScrollView : public Component, public DragHandler {
public:
    Ref<UiRect> content;
    bool horizontal = false;

    UiRect& Viewport() const;
    /// 0 shows the content's left or bottom end, 1 its right or top end. Content that fits reads as its start.
    float ScrollPosition() const;
    void SetScrollPosition(float fraction);

private:
    struct Travel {
        float hiddenBefore = 0;
        float range = 0;
    };

    void OnLateUpdate() override;
    void OnDisable() override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent&) override { dragging = false; }
    void OnWheel(float notches) override;
    int Axis() const { return horizontal ? 0 : 1; }
    Travel Measure() const;
    void MoveBy(float units);

    float speed = 0;
    float draggedThisFrame = 0;
    bool dragging = false;
};

}  // namespace Engine
