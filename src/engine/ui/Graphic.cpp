/*
 * Decides whether a point hits a graphic or lies inside a mask, testing the plain rectangle before
 * anything finer.
 */
#include "engine/ui/Graphic.h"

#include "engine/scene/Object.h"

namespace Engine {

UiRect& Graphic::Area() const {
    return Owner().Require<UiRect>();
}

bool Graphic::CatchesPointer(Vec2 screenPoint, const UiFrame& frame, float opacity) const {
    const Vec2 local = frame.ToLocal(screenPoint);
    if (!frame.rect.Contains(local)) return false;
    // Walked rather than gathered: hit tests run every frame and should not allocate.
    for (const auto& component : Owner().Components())
        if (auto* filter = dynamic_cast<HitFilter*>(component.get()); filter && component->Enabled())
            if (!filter->AcceptsHit(screenPoint)) return false;
    // Comes after the rectangle and the filters, which still narrow a blocking graphic, but before
    // the tests of visibility, which it skips.
    if (blocksPointer) return true;
    if (color.a * stateTint.a * opacity <= 0) return false;
    return OpaqueAt(local, frame.rect);
}

bool ClipMask::Contains(Vec2 local, const Rect& rect) const {
    if (!rect.Contains(local)) return false;
    if (!round) return true;
    const Vec2 half = rect.Size() * 0.5f;
    if (half.x <= 0 || half.y <= 0) return false;
    // Scaling by the half size turns the ellipse into a unit circle; a corner becomes (1, 1),
    // whose squared length of 2 is outside.
    const Vec2 offset = (local - rect.Centre()) / half;
    return Dot(offset, offset) <= 1;
}

}  // namespace Engine
