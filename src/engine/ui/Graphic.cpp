#include "engine/ui/Graphic.h"

#include "engine/scene/Object.h"

namespace Engine {

UiRect& Graphic::Area() const {
    return Owner().Require<UiRect>();
}

bool Graphic::CatchesPointer(Vec2 screenPoint, const UiFrame& frame, float opacity) const {
    const Vec2 local = frame.ToLocal(screenPoint);
    if (!frame.rect.Contains(local)) return false;
    for (HitFilter* filter : Owner().GetAll<HitFilter>())
        if (auto* component = dynamic_cast<Component*>(filter); component && component->Enabled())
            if (!filter->AcceptsHit(screenPoint)) return false;
    if (blocksPointer) return true;
    if (color.a * stateTint.a * opacity <= 0) return false;
    return OpaqueAt(local, frame.rect);
}

bool ClipMask::Contains(Vec2 local, const Rect& rect) const {
    if (!rect.Contains(local)) return false;
    if (!round) return true;
    const Vec2 half = rect.Size() * 0.5f;
    if (half.x <= 0 || half.y <= 0) return false;
    const Vec2 offset = (local - rect.Centre()) / half;
    return Dot(offset, offset) <= 1;
}

}  // namespace Engine
