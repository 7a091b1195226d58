/*
 * Keeps a value between two limits and shows it by moving anchors. Presses and drags become a
 * value in SetFromPointer, and every change of the value goes through SetValue, which updates the
 * display before it notifies listeners.
 */
#include "engine/ui/widgets/Slider.h"

#include <cmath>

#include "engine/scene/Object.h"

namespace Engine {

void Slider::SetValue(float newValue) {
    // NaN alone is unequal to itself; it falls back to `min`.
    if (!(newValue == newValue)) newValue = min;
    // Sorting the limits lets a range run backwards, as from 10 down to 0.
    float clamped = Clamp(newValue, std::min(min, max), std::max(min, max));
    if (wholeNumbers) clamped = RoundHalfEven(clamped);
    if (clamped == value) return;
    value = clamped;
    ShowValue();
    onChanged.Invoke(value);
}

void Slider::SetRange(float newMin, float newMax) {
    min = newMin;
    max = newMax;
    if (wholeNumbers) {
        min = RoundHalfEven(min);
        max = RoundHalfEven(max);
    }
    const float before = value;
    SetValue(value);
    // SetValue draws nothing for an unchanged value, yet a value of 5 moves from 0.5 to 0.25 of
    // the track when the maximum grows from 10 to 20.
    if (value == before) ShowValue();
}

void Slider::OnPointerDown(const PointerEvent& event) {
    Control::OnPointerDown(event);
    SetFromPointer(event.position);
}

void Slider::OnDrag(const PointerEvent& event) {
    SetFromPointer(event.position);
}

/// The value under a pointer, across the rectangle that the fill or the handle moves in, or the slider's own.
void Slider::SetFromPointer(Vec2 screenPoint) {
    if (!IsUsable()) return;
    const UiRect* track = &Area();
    if (const UiRect* moving = fill ? fill.Get() : handle.Get())
        if (const Object* parent = moving->Owner().Parent())
            if (const UiRect* around = parent->Get<UiRect>()) track = around;
    const Vec2 local = track->ScreenToLocal(screenPoint);
    const Rect rect = track->LocalRect();
    SetValue(LerpUnclamped(min, max, InverseLerp(rect.min.x, rect.max.x, local.x)));
}

void Slider::ShowValue() {
    // Equal limits would divide by zero, so they show as empty.
    const float fraction = max == min ? 0 : Clamp01((value - min) / (max - min));
    if (UiRect* bar = fill.Get()) {
        bar->anchorMin.x = 0;
        bar->anchorMax.x = fraction;
    }
    if (UiRect* knob = handle.Get()) knob->anchorMin.x = knob->anchorMax.x = fraction;
}

}  // namespace Engine
