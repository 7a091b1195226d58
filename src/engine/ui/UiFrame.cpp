#include "engine/ui/UiFrame.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiRect.h"

namespace Engine {

UiFrame UiFrame::Of(const Object& object) {
    // The chain from the nearest canvas (or the topmost object) down to this one.
    const Object* chain[64];
    int depth = 0;
    const Object* at = &object;
    for (; at; at = at->Parent()) {
        if (at->Get<Canvas>() || depth == static_cast<int>(std::size(chain)) - 1) break;
        chain[depth++] = at;
    }
    UiFrame frame;
    if (at && at->Get<Canvas>()) {
        frame = at->Get<Canvas>()->Frame();
    } else {
        // Outside any canvas an element lies on the screen as if on a canvas one pixel to the unit.
        frame = Canvas::ScreenFrame(1);
        if (at) chain[depth++] = at;
    }
    while (depth > 0) frame = frame.OfChild(*chain[--depth]);
    return frame;
}

UiFrame UiFrame::OfChild(const Object& child) const {
    const UiRect* area = child.Get<UiRect>();
    if (!area) return *this;
    const Vec2 parentSize = rect.Size();
    const Vec2 anchorLow = rect.min + parentSize * area->anchorMin;
    const Vec2 anchorHigh = rect.min + parentSize * area->anchorMax;
    const Vec2 size = anchorHigh - anchorLow + area->size;
    const Vec2 pivotPoint = anchorLow + (anchorHigh - anchorLow) * area->pivot + area->position;

    UiFrame frame;
    frame.rect = {-area->pivot * size, (Vec2{1, 1} - area->pivot) * size};
    frame.origin = ToScreen(pivotPoint);
    const Vec3 scale = child.transform.LocalScale();
    // Only the turn about z counts: where the object's x axis points within the plane.
    const Vec3 turnedRight = child.transform.LocalRotation() * kRight;
    const float length = std::hypot(turnedRight.x, turnedRight.y);
    const float c = length > 0 ? turnedRight.x / length : 1, s = length > 0 ? turnedRight.y / length : 0;
    frame.right = (right * c + up * s) * scale.x;
    frame.up = (up * c - right * s) * scale.y;
    return frame;
}

Vec2 UiFrame::ToLocal(Vec2 screen) const {
    const float determinant = right.x * up.y - right.y * up.x;
    if (determinant == 0) return {kInfinity, kInfinity};
    const Vec2 d = screen - origin;
    return {(d.x * up.y - d.y * up.x) / determinant, (right.x * d.y - right.y * d.x) / determinant};
}

Rect UiFrame::ScreenBounds() const {
    const Vec2 corners[] = {ToScreen(rect.min), ToScreen(rect.max), ToScreen({rect.min.x, rect.max.y}),
                            ToScreen({rect.max.x, rect.min.y})};
    Rect bounds{corners[0], corners[0]};
    for (Vec2 corner : corners) {
        bounds.min = glm::min(bounds.min, corner);
        bounds.max = glm::max(bounds.max, corner);
    }
    return bounds;
}

}  // namespace Engine
