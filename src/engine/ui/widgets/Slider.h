#pragma once

#include "engine/ui/widgets/Control.h"

namespace Engine {

/// A horizontal slider; one that is not interactable serves as a progress bar.
class Slider : public Control, public DragHandler {
public:
    Event<float> onChanged;
    bool wholeNumbers = false;
    /// Both optional. The fill's right anchor and the handle's anchors follow the value across their parent.
    Ref<UiRect> fill;
    Ref<UiRect> handle;

    float Value() const { return value; }
    float Min() const { return min; }
    float Max() const { return max; }
    /// Clamps and rounds the value, and fires `onChanged` if that is a change.
    void SetValue(float newValue);
    void SetRange(float newMin, float newMax);
    void SetMax(float newMax) { SetRange(min, newMax); }

private:
    void OnEnable() override { ShowValue(); }
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void SetFromPointer(Vec2 screenPoint);
    void ShowValue();

    float min = 0;
    float max = 1;
    float value = 0;
};

}  // namespace Engine
