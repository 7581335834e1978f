#pragma once

#include "engine/ui/LayoutGroup.h"

namespace Engine {

// Children in a row (horizontal) or a column (vertical), `spacing` apart. With control on an
// axis the group sets the children's sizes there from their minimum, preferred and flexible
// sizes; force-expand lets every child share spare room.
class LinearLayoutGroup : public LayoutGroup {
public:
    explicit LinearLayoutGroup(int layoutAxis) : layoutAxis_(layoutAxis) {}

    float Spacing() const { return spacing_; }
    void SetSpacing(float s) { Change(spacing_, s); }
    bool ControlChildWidth() const { return controlChildWidth_; }
    void SetControlChildWidth(bool on) { Change(controlChildWidth_, on); }
    bool ControlChildHeight() const { return controlChildHeight_; }
    void SetControlChildHeight(bool on) { Change(controlChildHeight_, on); }
    bool ChildForceExpandWidth() const { return childForceExpandWidth_; }
    void SetChildForceExpandWidth(bool on) { Change(childForceExpandWidth_, on); }
    bool ChildForceExpandHeight() const { return childForceExpandHeight_; }
    void SetChildForceExpandHeight(bool on) { Change(childForceExpandHeight_, on); }

    int LayoutAxis() const { return layoutAxis_; }
    LayoutSizes Calculate(int axis, const std::vector<Child>& children) const override;
    void Arrange(int axis, const std::vector<Child>& children) override;

private:
    LayoutSizes ChildSizes(const Child& c, int axis) const;
    int layoutAxis_;
    float spacing_ = 0;
    bool controlChildWidth_ = false;
    bool controlChildHeight_ = false;
    bool childForceExpandWidth_ = false;
    bool childForceExpandHeight_ = false;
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
