/*
 * Sizes and places children in a grid of equal cells. Calculate reports the lengths wanted along
 * one axis, and Arrange then positions the children, both taking their counts from Columns. With
 * the flexible constraint, Columns reads the node's present width, so the width has to be settled
 * before the vertical axis is handled.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Node.h"

namespace Engine {

namespace {

// Rounds up, so a partly filled line still counts: 7 children in 3 columns take 3 rows.
int CeilDiv(int a, int b) { return b > 0 ? (a + b - 1) / b : a; }

}  // namespace

int GridLayoutGroup::Columns(int count) const {
    const int fixed = std::max(1, constraintCount_);
    int columns = 1;
    switch (constraint_) {
        case Constraint::FixedColumnCount: columns = fixed; break;
        case Constraint::FixedRowCount: columns = CeilDiv(count, fixed); break;
        case Constraint::Flexible: {
            const float width = GetNode().RectSize().x - padding_.left - padding_.right;
            // One spacing is added to the width because n cells have only n - 1 gaps. Width 320
            // with cells of 100 and gaps of 10 gives 330 / 110 = 3 columns; the 0.001 keeps such
            // an exact fit from rounding down to 2.
            columns = std::max(1, static_cast<int>(std::floor((width + spacing_.x + 0.001f) / (cellSize_.x + spacing_.x))));
            break;
        }
    }
    // Never more columns than children, and never fewer than one even with no children, so callers
    // can divide by the result.
    return std::clamp(columns, 1, std::max(1, count));
}

int GridLayoutGroup::Rows(int count) const {
    if (count == 0) return 0;
    if (constraint_ == Constraint::FixedRowCount) return std::min(std::max(1, constraintCount_), count);
    return CeilDiv(count, Columns(count));
}

LayoutSizes GridLayoutGroup::Calculate(int axis, const std::vector<Child>& children) const {
    const int n = static_cast<int>(children.size());
    int cells;
    if (axis == 0) {
        // The wish does not depend on the present width: it aims at a roughly square grid, so 10
        // children ask for 4 columns.
        if (constraint_ == Constraint::Flexible)
            cells = std::max(1, static_cast<int>(std::ceil(std::sqrt(static_cast<double>(n)))));
        else
            cells = Columns(n);
    } else {
        cells = Rows(n);
    }
    const float cell = axis == 0 ? cellSize_.x : cellSize_.y;
    const float gap = axis == 0 ? spacing_.x : spacing_.y;
    const float length = PaddingAlong(axis) + cell * static_cast<float>(cells) + gap * static_cast<float>(std::max(0, cells - 1));
    LayoutSizes s;
    // A flexible grid can shrink to a single column; the other cases need their full length.
    s.min = axis == 0 && constraint_ == Constraint::Flexible ? PaddingAlong(0) + cellSize_.x : length;
    s.preferred = length;
    return s;
}

void GridLayoutGroup::Arrange(int axis, const std::vector<Child>& children) {
    const int n = static_cast<int>(children.size());
    if (n == 0) return;
    // The position 0 here is provisional. The pass for axis 1 sets both coordinates, once the
    // column count is final.
    if (axis == 0) {
        // Widths first, so that what the cells hold lays out at the cell width.
        for (const Child& c : children) Place(*c.node, 0, 0, cellSize_.x);
        return;
    }
    const int columns = Columns(n);
    const int rows = CeilDiv(n, columns);
    const Vec2 required{cellSize_.x * static_cast<float>(columns) + spacing_.x * static_cast<float>(columns - 1),
                        cellSize_.y * static_cast<float>(rows) + spacing_.y * static_cast<float>(rows - 1)};
    const float startX = StartOffset(0, required.x);
    const float startY = StartOffset(1, required.y);
    for (int i = 0; i < n; ++i) {
        Node& child = *children[static_cast<size_t>(i)].node;
        // Row by row: with 3 columns, child 4 lands in column 1 of row 1, counting from 0.
        const int col = i % columns;
        const int row = i / columns;
        Place(child, 0, startX + (cellSize_.x + spacing_.x) * static_cast<float>(col), cellSize_.x);
        Place(child, 1, startY + (cellSize_.y + spacing_.y) * static_cast<float>(row), cellSize_.y);
    }
}

}  // namespace Engine
