/*
 * Converts between corners, anchors and positions, taking the parent's frame, or the screen's when
 * there is no parent.
 */
#include "engine/ui/UiRect.h"

#include "engine/scene/Object.h"
#include "engine/ui/Canvas.h"

namespace Engine {

void UiRect::Stretch(Edges margins) {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    SetCorners({margins.left, margins.bottom}, {-margins.right, -margins.top});
}

// With anchors at 0 and 1 and margins of 10, the corners (10, 10) and (-10, -10) give size (-20,
// -20) and, for a centred pivot, position (0, 0).
void UiRect::SetCorners(Vec2 lowerLeft, Vec2 upperRight) {
    size = upperRight - lowerLeft;
    position = lowerLeft + size * pivot;
}

UiFrame UiRect::ParentFrame() const {
    const Object* parent = Owner().Parent();
    return parent ? UiFrame::Of(*parent) : Canvas::ScreenFrame(1);
}

Vec2 UiRect::LocalPosition() const {
    if (!Owner().Parent()) return position;
    const Rect around = ParentFrame().rect;
    const Vec2 anchorLow = around.min + around.Size() * anchorMin;
    const Vec2 anchorHigh = around.min + around.Size() * anchorMax;
    return anchorLow + (anchorHigh - anchorLow) * pivot + position;
}

void UiRect::SetScreenPosition(Vec2 target) {
    SetLocalPosition(ParentFrame().ToLocal(target));
}

}  // namespace Engine
