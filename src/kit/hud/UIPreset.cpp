/*
 * Fits a player row to its enclosing column on enabling and again on every update, so a resized
 * column is followed. The search result and both rectangles are kept in the row's fields.
 */
#include "kit/hud/UIPreset.h"

#include "engine/scene/Object.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/widgets/LayoutGroup.h"

namespace Halvorn::Brask::Scripts {

namespace {

/// The nearest column on the object or above it.
LayoutGroup* NearestColumn(Object& object) {
    for (Object* at = &object; at; at = at->Parent())
        if (LayoutGroup* group = at->Get<LayoutGroup>(); group && group->columns == 1) return group;
    return nullptr;
}

}  // namespace

void UIPreset::FitToColumn() {
    if (ContentType != MultiplayerHelper::ContentType::Player) return;
    LayoutGroup* column = NearestColumn(Owner());
    verticalLayoutGroup = column;
    if (!column) return;
    _parentRectTransform = column->Get<UiRect>();
    _rectTransform = Get<UiRect>();
    UiRect* row = _rectTransform.Get();
    const UiRect* parent = _parentRectTransform.Get();
    if (!row || !parent) return;
    row->pivot = {0, 1};
    const float width = parent->LocalRect().Size().x - column->padding.left - column->padding.right;
    // The anchors' span already supplies part of the width, so it is subtracted: with a parent of
    // 400 and margins of 10, full stretch gives -20 and equal anchors give 380.
    row->size.x = width - (row->anchorMax.x - row->anchorMin.x) * parent->LocalRect().Size().x;
}

}  // namespace Halvorn::Brask::Scripts
