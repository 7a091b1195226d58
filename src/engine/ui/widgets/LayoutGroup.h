#pragma once

#include "engine/ui/UiRect.h"

namespace Engine {

/// Lines up the shown children that have a `UiRect`, in reading order. They keep their own sizes and pivots.
class LayoutGroup : public Component {
public:
    static constexpr int kOneRow = 1 << 20;

    /// Children in each row: 1 makes a column. Rows are as tall as their tallest child.
    int columns = 1;
    Vec2 spacing{0, 0};
    Edges padding;
    /// Where the block lies in the rectangle, and each child in its row: 0 is left or bottom, 1 right or top.
    Vec2 alignment{0.5f, 0.5f};
    /// Resizes the element to its children, as the content of a scroll view needs.
    bool fitWidth = false;
    bool fitHeight = false;

    /// Happens by itself before pointers are read and before drawing.
    void Arrange();

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Engine
