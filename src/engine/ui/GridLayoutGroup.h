#pragma once

#include "engine/core/Vector.h"
#include "engine/ui/LayoutGroup.h"

namespace Engine {

// Children in cells of one size, filled row by row from the top-left. The column count is
// fixed, follows from a fixed row count, or (flexible) is as many as fit the width.
class GridLayoutGroup : public LayoutGroup {
public:
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Vec2 cellSize{100, 100};
    Vec2 spacing{0, 0};
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;

    LayoutSizes Calculate(int axis, const std::vector<Child>& children) const override;
    void Arrange(int axis, const std::vector<Child>& children) override;

    // Columns and rows the children take at the group's present width.
    int Columns(int count) const;
    int Rows(int count) const;
};

}  // namespace Engine
