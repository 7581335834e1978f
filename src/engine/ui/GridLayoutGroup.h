#pragma once

#include "engine/core/Vector.h"
#include "engine/ui/LayoutGroup.h"

namespace Engine {

// Children in cells of one size, filled row by row from the top-left. The column count is
// fixed, follows from a fixed row count, or (flexible) is as many as fit the width.
class GridLayoutGroup : public LayoutGroup {
public:
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Vec2 CellSize() const { return cellSize_; }
    void SetCellSize(Vec2 size) { Change(cellSize_, size); }
    Vec2 Spacing() const { return spacing_; }
    void SetSpacing(Vec2 s) { Change(spacing_, s); }
    Constraint GetConstraint() const { return constraint_; }
    void SetConstraint(Constraint c) { Change(constraint_, c); }
    int ConstraintCount() const { return constraintCount_; }
    void SetConstraintCount(int count) { Change(constraintCount_, count); }

    LayoutSizes Calculate(int axis, const std::vector<Child>& children) const override;
    void Arrange(int axis, const std::vector<Child>& children) override;

    // Columns and rows the children take at the group's present width.
    int Columns(int count) const;
    int Rows(int count) const;

private:
    Vec2 cellSize_{100, 100};
    Vec2 spacing_{0, 0};
    Constraint constraint_ = Constraint::Flexible;
    int constraintCount_ = 2;
};

}  // namespace Engine
