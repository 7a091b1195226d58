/*
 * Collects the active children with their sizes, sums them into rows and one block, then walks
 * down from the block's top setting positions. The optional fitting sits in between, because it
 * changes the room the block is aligned in. The group is in the registry's list while enabled.
 */
#include "engine/ui/widgets/LayoutGroup.h"

#include <algorithm>

#include "engine/scene/Object.h"
#include "engine/ui/UiRegistry.h"

namespace Engine {
namespace {

struct Cell {
    UiRect* area;
    Vec2 size{0, 0};
};

struct Row {
    size_t begin = 0;
    size_t end = 0;
    Vec2 size{0, 0};
};

}  // namespace

void LayoutGroup::OnEnable() {
    UiRegistry::Get().layoutGroups.Add(this);
}

void LayoutGroup::OnDisable() {
    UiRegistry::Get().layoutGroups.Remove(this);
}

void LayoutGroup::Arrange() {
    UiRect* own = Get<UiRect>();
    if (!own) return;
    // Kept between calls: layout runs every frame and should not allocate.
    static std::vector<Cell> cells;
    static std::vector<Row> rows;
    // Both lists are shared by all groups, so one call must finish before another starts.
    cells.clear();
    rows.clear();
    for (const auto& child : Owner().Children())
        if (UiRect* area = child->ActiveSelf() ? child->Get<UiRect>() : nullptr)
            cells.push_back({area, area->LocalRect().Size()});

    // Zero or negative columns count as 1, which also keeps the loop below advancing.
    const size_t perRow = static_cast<size_t>(std::max(columns, 1));
    for (size_t i = 0; i < cells.size(); i += perRow) {
        Row row{i, std::min(i + perRow, cells.size())};
        for (size_t j = row.begin; j < row.end; ++j) {
            row.size.x += cells[j].size.x + (j > row.begin ? spacing.x : 0);
            row.size.y = std::max(row.size.y, cells[j].size.y);
        }
        rows.push_back(row);
    }
    Vec2 block{0, 0};
    for (const Row& row : rows) {
        block.x = std::max(block.x, row.size.x);
        block.y += row.size.y + (&row != &rows.front() ? spacing.y : 0);
    }

    // Fitting changes this element's size, so measure the room after it.
    const Vec2 padded{padding.left + padding.right, padding.bottom + padding.top};
    const Vec2 current = own->LocalRect().Size();
    // Adds the difference to what is there: children 300 wide with 20 of padding in a rectangle
    // 250 wide add 70.
    if (fitWidth) own->size.x += block.x + padded.x - current.x;
    if (fitHeight) own->size.y += block.y + padded.y - current.y;
    const Rect rect = own->LocalRect();
    const Rect room{rect.min + Vec2{padding.left, padding.bottom}, rect.max - Vec2{padding.right, padding.top}};

    // With 100 to spare, alignment 1 starts at the top edge, 0.5 starts 50 lower and 0 starts 100
    // lower.
    float top = room.max.y - (room.Size().y - block.y) * (1 - alignment.y);
    const float blockLeft = room.min.x + (room.Size().x - block.x) * alignment.x;
    for (const Row& row : rows) {
        float left = blockLeft + (block.x - row.size.x) * alignment.x;
        for (size_t j = row.begin; j < row.end; ++j) {
            const Cell& cell = cells[j];
            const float cellTop = top - (row.size.y - cell.size.y) * (1 - alignment.y);
            const Vec2 lowerLeft{left, cellTop - cell.size.y};
            // The pivot is what gets positioned, so it lies in from the lower left corner by its
            // share of the size.
            cell.area->SetLocalPosition(lowerLeft + cell.size * cell.area->pivot);
            left += cell.size.x + spacing.x;
        }
        top -= row.size.y + spacing.y;
    }
}

}  // namespace Engine
