/*
 * Sums the children's sizes along the layout axis and takes the largest across it, then hands out
 * the group's rectangle by the same figures. Calculate and Arrange both pass each child through
 * ChildSizes, so what the group asks for and what it gives agree on control and force-expand.
 */
#include "engine/ui/LinearLayoutGroup.h"

#include <algorithm>

#include "engine/core/Node.h"

namespace Engine {

LayoutSizes LinearLayoutGroup::ChildSizes(const Child& c, int axis) const {
    const bool control = axis == 0 ? controlChildWidth_ : controlChildHeight_;
    const bool expand = axis == 0 ? childForceExpandWidth_ : childForceExpandHeight_;
    LayoutSizes s = c.sizes;
    // An uncontrolled child counts with the rectangle it has; min equals preferred, so its slot
    // does not shrink.
    if (!control) {
        const Vec2 size = c.node->RectSize();
        s.min = s.preferred = axis == 0 ? size.x : size.y;
        s.flexible = 0;
    }
    if (expand) s.flexible = std::max(s.flexible, 1.0f);
    return s;
}

LayoutSizes LinearLayoutGroup::Calculate(int axis, const std::vector<Child>& children) const {
    const float pad = PaddingAlong(axis);
    LayoutSizes total{pad, pad, 0};
    const bool across = axis != layoutAxis_;
    for (const Child& c : children) {
        const LayoutSizes s = ChildSizes(c, axis);
        if (across) {
            total.min = std::max(total.min, s.min + pad);
            total.preferred = std::max(total.preferred, s.preferred + pad);
            total.flexible = std::max(total.flexible, s.flexible);
        } else {
            total.min += s.min + spacing_;
            total.preferred += s.preferred + spacing_;
            total.flexible += s.flexible;
        }
    }
    // Each child added a gap, one too many: padding 10 in all, children 50 and 30, spacing 5 give
    // 100, then 95.
    if (!across && !children.empty()) {
        total.min -= spacing_;
        total.preferred -= spacing_;
    }
    total.preferred = std::max(total.min, total.preferred);
    return total;
}

void LinearLayoutGroup::Arrange(int axis, const std::vector<Child>& children) {
    const Vec2 rect = GetNode().RectSize();
    const float size = axis == 0 ? rect.x : rect.y;
    const bool control = axis == 0 ? controlChildWidth_ : controlChildHeight_;
    const float align = AlignmentAlong(axis);
    if (axis != layoutAxis_) {
        const float inner = size - PaddingAlong(axis);
        for (const Child& c : children) {
            const LayoutSizes s = ChildSizes(c, axis);
            // Inner 80, min 20 and preferred 50 give 50, or 80 for a flexible child.
            const float required = std::clamp(inner, s.min, s.flexible > 0 ? size : s.preferred);
            const float start = StartOffset(axis, required);
            if (control) {
                Place(*c.node, axis, start, required);
            } else {
                const Vec2 own = c.node->RectSize();
                Place(*c.node, axis, start + (required - (axis == 0 ? own.x : own.y)) * align);
            }
        }
        return;
    }
    const LayoutSizes total = Calculate(axis, children);
    float pos = axis == 0 ? padding_.left : padding_.top;
    float perFlexible = 0;
    const float surplus = size - total.preferred;
    if (surplus > 0) {
        // The total holds the padding and StartOffset adds it again, hence the subtraction. With
        // flexible children the surplus is split by weight: 60 over weights 1 and 2 adds 20 and
        // 40.
        if (total.flexible == 0)
            pos = StartOffset(axis, total.preferred - PaddingAlong(axis));
        else
            perFlexible = surplus / total.flexible;
    }
    float lerp = 0;
    // Between min and preferred each child gives up the same share: size 100, min 60 and preferred
    // 140 give 0.5, so a child of 20 to 60 gets 40. Equal totals would divide by zero.
    if (total.min != total.preferred) lerp = std::clamp((size - total.min) / (total.preferred - total.min), 0.0f, 1.0f);
    for (const Child& c : children) {
        const LayoutSizes s = ChildSizes(c, axis);
        const float childSize = s.min + (s.preferred - s.min) * lerp + s.flexible * perFlexible;
        if (control) {
            Place(*c.node, axis, pos, childSize);
        } else {
            const Vec2 own = c.node->RectSize();
            Place(*c.node, axis, pos + (childSize - (axis == 0 ? own.x : own.y)) * align);
        }
        // Steps by the slot, not by the child's own length, which can differ when the group does
        // not control it.
        pos += childSize + spacing_;
    }
}

}  // namespace Engine
