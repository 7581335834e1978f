/*
 * Picks the children a layout covers, finds where their content starts, and turns offsets from a
 * group's top-left corner into anchors, size and anchored position, one axis per call.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/core/Node.h"
#include "engine/ui/LayoutElement.h"

namespace Engine {

std::vector<Node*> LayoutGroup::LayoutChildren(const Node& node) {
    std::vector<Node*> out;
    for (size_t i = 0; i < node.ChildCount(); ++i) {
        Node* c = node.Child(i);
        if (!c->ActiveInHierarchy()) continue;
        // A disabled LayoutElement has no say: its node is still laid out.
        const auto* e = c->Get<LayoutElement>();
        if (e && e->Enabled() && e->IgnoreLayout()) continue;
        out.push_back(c);
    }
    return out;
}

float LayoutGroup::AlignmentAlong(int axis) const {
    return (axis == 0 ? HorizontalPart(childAlignment_) : VerticalPart(childAlignment_)) * 0.5f;
}

float LayoutGroup::StartOffset(int axis, float required) const {
    const Vec2 size = GetNode().RectSize();
    const float available = axis == 0 ? size.x : size.y;
    // Negative when the content is too long; centred content then overflows the padded area
    // equally at both ends. Width 100, padding 10 and 10, content 40, centred: surplus 40, start
    // 10 + 20 = 30.
    const float surplus = available - (required + PaddingAlong(axis));
    return (axis == 0 ? padding_.left : padding_.top) + surplus * AlignmentAlong(axis);
}

void LayoutGroup::Place(Node& child, int axis, float pos, float size) {
    // Children hang from the group's top-left corner, as layouts measure from there.
    Vec2 amin = child.AnchorMin(), amax = child.AnchorMax();
    if (axis == 0) {
        amin.x = amax.x = 0;
    } else {
        amin.y = amax.y = 1;
    }
    child.SetAnchors(amin, amax);
    Vec2 delta = child.SizeDelta();
    if (size >= 0) {
        if (axis == 0)
            delta.x = size;
        else
            delta.y = size;
        child.SetSizeDelta(delta);
    }
    const float length = axis == 0 ? delta.x : delta.y;
    // The position is the pivot's, and y grows upwards: pos 10, length 20 and pivot y 0.5 give -10
    // - 10 = -20.
    Vec2 p = child.AnchoredPosition();
    if (axis == 0)
        p.x = pos + length * child.Pivot().x;
    else
        p.y = -pos - length * (1 - child.Pivot().y);
    child.SetAnchoredPosition(p);
}

}  // namespace Engine
