/*
 * Finds what lies under a screen point. `ElementAt` searches the screen canvases from the one
 * drawn last to the one drawn first, and the helpers in `UiHits` climb from the object found to
 * the nearest one that can answer a press or a drag. `PointerTargetAt` joins the two steps for
 * presses.
 */
#include "engine/scene/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiRegistry.h"
#include "engine/ui/UiTree.h"

namespace Engine {

bool UiTree::InsideMasks(const UiNode& node, Vec2 screenPoint) {
    // The point is turned into each mask's own units, so a rotated mask is tested as it lies and
    // not by its upright screen bounds.
    for (const UiNode* mask = node.mask; mask; mask = mask->mask) {
        const ClipMask* clip = mask->object->Get<ClipMask>();
        if (clip && !clip->Contains(mask->frame.ToLocal(screenPoint), mask->frame.rect)) return false;
    }
    return true;
}

namespace {

bool CatchesAt(const UiNode& node, Vec2 point) {
    bool caught = false;
    UiTree::ForEach<Graphic>(*node.object, [&](const Graphic& graphic) {
        if (graphic.CatchesPointer(point, node.frame, node.opacity)) caught = true;
    });
    return caught && UiTree::InsideMasks(node, point);
}

template <class Handler>
bool HasLive(const Object& object) {
    // A handler that is not live does not count, so the climb continues to the parent.
    for (const auto& component : object.Components())
        if (dynamic_cast<const Handler*>(component.get()) && component->IsLive()) return true;
    return false;
}

}  // namespace

Object* Ui::ElementAt(Vec2 screenPoint) {
    const auto& canvases = UiRegistry::Get().DrawingOrder();
    for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) {
        if ((*canvas)->inWorld) continue;
        // Painting uses the same walk, so a later node lies on top. Each catch therefore replaces
        // the one before, and the walk has to run to its end.
        Object* topmost = nullptr;
        UiTree::WalkCanvas(**canvas, [&](const UiNode& node) {
            if (CatchesAt(node, screenPoint)) topmost = node.object;
            return true;
        });
        if (topmost) return topmost;
    }
    return nullptr;
}

namespace UiHits {

// The hit object itself is tried first; a null hit gives null.
Object* HandlerAbove(Object* hit) {
    for (Object* at = hit; at; at = at->Parent())
        if (HasLive<PointerHandler>(*at)) return at;
    return nullptr;
}

Object* DragTargetAbove(Object* hit) {
    for (Object* at = hit; at; at = at->Parent())
        if (HasLive<DragHandler>(*at)) return at;
    return nullptr;
}

}  // namespace UiHits

Object* Ui::PointerTargetAt(Vec2 screenPoint) {
    return UiHits::HandlerAbove(ElementAt(screenPoint));
}

}  // namespace Engine
