#include "engine/ui/widgets/ScrollView.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/scene/Object.h"

namespace Engine {
namespace {

/// Units the content moves for one notch of the wheel.
constexpr float kWheelStep = 120;
/// The share of its speed that a flung list keeps after a second.
constexpr float kKeptSpeedPerSecond = 0.135f;
/// Units per second below which a flung list stops.
constexpr float kRestingSpeed = 1;

}  // namespace

UiRect& ScrollView::Viewport() const {
    if (content)
        if (Object* parent = content->Owner().Parent())
            if (UiRect* viewport = parent->Get<UiRect>()) return *viewport;
    return Owner().Require<UiRect>();
}

/// How much of the content lies before the viewport's start along the axis, and how far it can move.
ScrollView::Travel ScrollView::Measure() const {
    if (!content) return {};
    const int axis = Axis();
    const Rect view = Viewport().LocalRect();
    const Vec2 at = content->LocalPosition();
    const Rect rect = content->LocalRect();
    const float contentMin = at[axis] + rect.min[axis];
    const float range = rect.Size()[axis] - view.Size()[axis];
    return {view.min[axis] - contentMin, std::max(range, 0.0f)};
}

float ScrollView::ScrollPosition() const {
    const Travel travel = Measure();
    return travel.range > 0 ? Clamp01(travel.hiddenBefore / travel.range) : 0;
}

void ScrollView::SetScrollPosition(float fraction) {
    const Travel travel = Measure();
    MoveBy(travel.hiddenBefore - Clamp01(fraction) * travel.range);
    speed = 0;
}

/// Moves the content by `units` along the axis, keeping it within its travel.
void ScrollView::MoveBy(float units) {
    if (!content) return;
    const Travel travel = Measure();
    const float hidden = Clamp(travel.hiddenBefore - units, 0.0f, travel.range);
    const float applied = travel.hiddenBefore - hidden;
    content->position[Axis()] += applied;
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (!content) return;
    dragging = true;
    const float pixelsPerUnit = UiFrame::Of(Viewport().Owner()).PixelsPerUnit();
    if (pixelsPerUnit <= 0) return;
    const float units = event.delta[Axis()] / pixelsPerUnit;
    MoveBy(units);
    draggedThisFrame += units;
}

void ScrollView::OnWheel(float notches) {
    speed = 0;
    // Rolling away shows what lies above, or to the left.
    MoveBy(horizontal ? notches * kWheelStep : -notches * kWheelStep);
}

void ScrollView::OnLateUpdate() {
    const float deltaTime = Time::UnscaledDeltaTime();
    if (deltaTime <= 0) return;
    if (dragging) {
        speed = draggedThisFrame / deltaTime;
    } else if (std::abs(speed) > kRestingSpeed) {
        MoveBy(speed * deltaTime);
        speed *= std::pow(kKeptSpeedPerSecond, deltaTime);
    } else {
        speed = 0;
    }
    draggedThisFrame = 0;
    // Content that shrank or a viewport that grew may leave the content out of place.
    MoveBy(0);
}

void ScrollView::OnDisable() {
    speed = 0;
    dragging = false;
    draggedThisFrame = 0;
}

}  // namespace Engine
