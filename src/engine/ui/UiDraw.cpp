/*
 * Turns the shown canvases into a draw list. `BuildDrawList` settles the screen size and the
 * layout, then walks the canvases in drawing order; for a visible node the painter first receives
 * its frame, opacity and clip, and then the node's graphics paint themselves. The atlas is shared
 * between frames, and running out of room in it causes a second pass.
 */
#include "engine/render/UiDrawList.h"
#include "engine/scene/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiPainter.h"
#include "engine/ui/UiRegistry.h"
#include "engine/ui/UiTree.h"

namespace Engine {
namespace {

struct Clip {
    Vec4 rect{0, 0, 0, 0};
    bool round = false;
    bool empty = false;
};

/// The screen rectangle the node is drawn in: the overlap of the masks around it.
Clip ClipOf(const UiNode& node) {
    Clip clip;
    // Without a mask the rectangle stays all zero while `empty` stays false; only `empty` means
    // that nothing can show.
    if (!node.mask) return clip;
    Rect overlap = node.mask->picture.ScreenBounds();
    for (const UiNode* mask = node.mask->mask; mask; mask = mask->mask) {
        const Rect outer = mask->picture.ScreenBounds();
        overlap = {glm::max(overlap.min, outer.min), glm::min(overlap.max, outer.max)};
    }
    const Vec2 size = overlap.Size();
    // Masks that do not meet give a negative size: spans 0 to 100 and 120 to 200 overlap as 120 to
    // 100, which is -20 wide.
    if (size.x <= 0 || size.y <= 0) {
        clip.empty = true;
        return clip;
    }
    clip.rect = {overlap.min.x, overlap.min.y, size.x, size.y};
    // Only the innermost mask decides about round corners; outer masks contribute just their
    // bounds.
    const ClipMask* nearest = node.mask->object->Get<ClipMask>();
    clip.round = nearest && nearest->round;
    return clip;
}

void PaintCanvas(const Canvas& canvas, UiPainter& painter) {
    const Mat4 world = canvas.inWorld ? canvas.GetTransform().LocalToWorld() : Mat4(1);
    const Mat4* toWorld = canvas.inWorld ? &world : nullptr;
    UiTree::WalkCanvas(canvas, [&](const UiNode& node) {
        if (node.opacity <= 0) return false;
        Clip clip;
        // The clip is in screen pixels, so a canvas in the world, placed by its matrix instead, is
        // painted without one.
        if (!toWorld) clip = ClipOf(node);
        if (clip.empty) return false;
        painter.Begin(node.picture, node.frame.PixelsPerUnit(), node.opacity, clip.rect, clip.round, toWorld);
        UiTree::ForEach<Graphic>(*node.object,
                                 [&](const Graphic& graphic) { graphic.Paint(painter, node.picture.rect); });
        return true;
    });
}

}  // namespace

void Ui::BuildDrawList(UiDrawList& list, IVec2 screenSize) {
    // The size must be set before the layout runs, since canvases scale to it.
    SetScreenSize(screenSize);
    UpdateLayout();
    UiAtlas& atlas = UiAtlas::Shared();
    UiPainter painter(list, atlas);
    // A full atlas starts over in the middle of the list; the second pass paints everything afresh.
    constexpr int kPasses = 2;
    for (int pass = 0; pass < kPasses; ++pass) {
        atlas.ClearOverflow();
        // Clearing here drops what a first pass wrote before the atlas overflowed. If the second
        // pass overflows too, its list is kept.
        list.Clear();
        for (const Canvas* canvas : UiRegistry::Get().DrawingOrder()) PaintCanvas(*canvas, painter);
        if (!atlas.Overflowed()) break;
    }
    atlas.Flush();
}

void Ui::ReleaseAtlas() {
    UiAtlas::Shared().Release();
}

}  // namespace Engine
