/*
 * Places and styles an existing element; each call returns the same handle, so calls can be
 * chained. Placing goes through PlacedArea and so moves a bar's track, whereas styling acts on the
 * handle's own object: hiding what Bar returns leaves its track showing.
 */
#include "content/theme/Widget.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/widgets/LayoutGroup.h"

namespace Wavebreak {
namespace {

/// What a stretched element that is pinned without a size gets.
constexpr Vec2 kFallbackSize{400, 100};

}  // namespace

Widget Widget::At(Vec2 anchor, Vec2 offset) const {
    UiRect& area = PlacedArea();
    // While the anchors differ, size is relative to the parent and no use for a pinned element, so
    // it is replaced. The check has to come before SetAnchors, which makes the anchors equal.
    if (area.anchorMin != area.anchorMax) area.size = kFallbackSize;
    area.SetAnchors(anchor);
    area.pivot = anchor;
    area.position = offset;
    return *this;
}

Widget Widget::Around(Vec2 anchor, Vec2 offset) const {
    UiRect& area = PlacedArea();
    if (area.anchorMin != area.anchorMax) area.size = kFallbackSize;
    area.SetAnchors(anchor);
    area.pivot = {0.5f, 0.5f};
    area.position = offset;
    return *this;
}

Widget Widget::Sized(Vec2 size) const {
    UiRect& area = PlacedArea();
    if (area.anchorMin != area.anchorMax) {
        area.SetAnchors(Anchor::kCentre);
        area.pivot = {0.5f, 0.5f};
        area.position = {};
    }
    area.size = size;
    return *this;
}

Widget Widget::Stretch(Edges margins) const {
    PlacedArea().Stretch(margins);
    return *this;
}

Widget Widget::Band(float anchorY, float y, float height, float margin) const {
    UiRect& area = PlacedArea();
    area.anchorMin = {0, anchorY};
    area.anchorMax = {1, anchorY};
    area.pivot = {0.5f, anchorY};
    area.position = {0, y};
    // The width is relative to the parent: a margin of 40 gives -80, which is 1840 in a parent
    // 1920 wide. With anchorY at 1, a negative y moves the band down into the parent.
    area.size = {-2 * margin, height};
    return *this;
}

Widget Widget::Tint(Color color) const {
    if (Graphic* graphic = object->Get<Graphic>()) graphic->color = color;
    return *this;
}

Widget Widget::Align(Vec2 alignment) const {
    if (Label* label = object->Get<Label>()) label->alignment = alignment;
    if (LayoutGroup* layout = object->Get<LayoutGroup>()) layout->alignment = alignment;
    return *this;
}

Widget Widget::Hidden() const {
    object->SetActive(false);
    return *this;
}

Widget Widget::Masked(bool round) const {
    object->Require<ClipMask>().round = round;
    return *this;
}

}  // namespace Wavebreak
