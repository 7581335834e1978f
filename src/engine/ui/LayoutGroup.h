#pragma once

#include <vector>

#include "engine/ui/LayoutComponent.h"
#include "engine/ui/TextAnchor.h"

namespace Engine {

class Node;

// Minimum, preferred and flexible size of a node along one axis (0 horizontal, 1 vertical).
struct LayoutSizes {
    float min = 0;
    float preferred = 0;
    float flexible = 0;
};

// Places the node's active children (those without ignoreLayout). The world's layout pass runs
// the groups where something changed: first the widths of the whole tree, then the heights.
class LayoutGroup : public LayoutComponent {
public:
    struct Padding {
        float left = 0, right = 0, top = 0, bottom = 0;
        bool operator==(const Padding&) const = default;
    };
    struct Child {
        Node* node;
        LayoutSizes sizes;  // along the axis being laid out
    };

    const Padding& GetPadding() const { return padding_; }
    void SetPadding(const Padding& p) { Change(padding_, p); }
    TextAnchor ChildAlignment() const { return childAlignment_; }
    void SetChildAlignment(TextAnchor a) { Change(childAlignment_, a); }

    // The group's own sizes from its children's.
    virtual LayoutSizes Calculate(int axis, const std::vector<Child>& children) const = 0;
    // Sizes and places the children along the axis.
    virtual void Arrange(int axis, const std::vector<Child>& children) = 0;

    static std::vector<Node*> LayoutChildren(const Node& node);

protected:
    float PaddingAlong(int axis) const { return axis == 0 ? padding_.left + padding_.right : padding_.top + padding_.bottom; }
    // 0 start (left or top), 0.5 centre, 1 end.
    float AlignmentAlong(int axis) const;
    // Where content `required` long begins inside the group's rectangle.
    float StartOffset(int axis, float required) const;
    // Puts a child `pos` from the group's left (top) edge, sizing it when size >= 0.
    static void Place(Node& child, int axis, float pos, float size = -1);

    Padding padding_;
    TextAnchor childAlignment_ = TextAnchor::UpperLeft;
};

}  // namespace Engine
