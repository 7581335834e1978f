#pragma once

#include "engine/ui/LayoutGroup.h"

namespace Engine {

// Children in a row (horizontal) or a column (vertical), `spacing` apart. With control on an
// axis the group sets the children's sizes there from their minimum, preferred and flexible
// sizes; force-expand lets every child share spare room.
class LinearLayoutGroup : public LayoutGroup {
public:
    explicit LinearLayoutGroup(int layoutAxis) : layoutAxis_(layoutAxis) {}

    float spacing = 0;
    bool controlChildWidth = false;
    bool controlChildHeight = false;
    bool childForceExpandWidth = false;
    bool childForceExpandHeight = false;

    int LayoutAxis() const { return layoutAxis_; }
    LayoutSizes Calculate(int axis, const std::vector<Child>& children) const override;
    void Arrange(int axis, const std::vector<Child>& children) override;

private:
    LayoutSizes ChildSizes(const Child& c, int axis) const;
    int layoutAxis_;
};

class HorizontalLayoutGroup : public LinearLayoutGroup {
public:
    HorizontalLayoutGroup() : LinearLayoutGroup(0) {}
};

class VerticalLayoutGroup : public LinearLayoutGroup {
public:
    VerticalLayoutGroup() : LinearLayoutGroup(1) {}
};

}  // namespace Engine
