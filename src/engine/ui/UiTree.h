#pragma once

#include "engine/scene/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiRect.h"

namespace Engine {

/// An element met while walking a canvas, valid during the visit. `frame` places it for pointers; `picture` is
/// where it is drawn, which differs where an element swells.
struct UiNode {
    Object* object = nullptr;
    const Canvas* canvas = nullptr;
    const UiNode* parent = nullptr;
    /// The nearest ancestor with a live `ClipMask`.
    const UiNode* mask = nullptr;
    UiFrame frame;
    UiFrame picture;
    float opacity = 1;
};

namespace UiTree {

/// Calls `call` with each enabled component of that kind on the object, without gathering them.
template <class T, class Call>
void ForEach(const Object& object, Call&& call) {
    for (const auto& component : object.Components())
        if (T* match = dynamic_cast<T*>(component.get()); match && component->Enabled()) call(*match);
}

/// Whether the screen point lies inside every mask around the node.
bool InsideMasks(const UiNode& node, Vec2 screenPoint);

inline UiFrame Swollen(const UiFrame& frame, float swell) {
    if (swell == 1) return frame;
    UiFrame out = frame;
    const Vec2 middle = frame.ToScreen(frame.rect.Centre());
    out.origin = middle + (frame.origin - middle) * swell;
    out.right *= swell;
    out.up *= swell;
    return out;
}

/// Visits the shown elements of the canvas in drawing order. `visit(node)` returns whether to go into its children.
/// Canvases below this one are left to be walked on their own.
template <class Visit>
void Walk(const UiNode& node, Visit& visit) {
    if (!visit(node)) return;
    const bool masks = node.object->Get<ClipMask>() && node.object->Get<ClipMask>()->Enabled();
    for (const auto& child : node.object->Children()) {
        if (!child->ActiveSelf() || child->Get<Canvas>()) continue;
        UiNode next;
        next.object = child.get();
        next.canvas = node.canvas;
        next.parent = &node;
        next.mask = masks ? &node : node.mask;
        next.frame = node.frame.OfChild(*child);
        const UiRect* area = child->Get<UiRect>();
        next.picture = Swollen(node.picture.OfChild(*child), area ? area->swell : 1);
        next.opacity = node.opacity * (area ? area->opacity : 1);
        Walk(next, visit);
    }
}

template <class Visit>
void WalkCanvas(const Canvas& canvas, Visit&& visit) {
    UiNode root;
    root.object = &canvas.Owner();
    root.canvas = &canvas;
    root.frame = canvas.Frame();
    root.picture = root.frame;
    const UiRect* area = canvas.Get<UiRect>();
    root.opacity = area ? area->opacity : 1;
    Walk(root, visit);
}

}  // namespace UiTree
}  // namespace Engine
