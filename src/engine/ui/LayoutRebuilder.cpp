#include "engine/ui/LayoutRebuilder.h"

#include <algorithm>

#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Text.h"

namespace Engine {

namespace {

LayoutGroup* GroupOn(const Node& node) {
    for (auto* g : node.GetAll<LayoutGroup>())
        if (g->Enabled()) return g;
    return nullptr;
}

ContentSizeFitter* FitterOn(const Node& node) {
    for (auto* f : node.GetAll<ContentSizeFitter>())
        if (f->Enabled()) return f;
    return nullptr;
}

}  // namespace

LayoutSizes LayoutRebuilder::Measure(Node& node) {
    if (auto it = measured_.find(&node); it != measured_.end()) return it->second;
    LayoutSizes s;
    if (LayoutGroup* group = GroupOn(node)) {
        std::vector<LayoutGroup::Child> children;
        for (Node* c : LayoutGroup::LayoutChildren(node)) children.push_back({c, Measure(*c)});
        s = group->Calculate(axis_, children);
    } else {
        for (auto* t : node.GetAll<Text>()) {
            if (!t->Enabled()) continue;
            s.preferred = std::max(s.preferred, axis_ == 0 ? t->PreferredWidth() : t->PreferredHeight());
        }
        for (auto* i : node.GetAll<Image>()) {
            if (!i->Enabled()) continue;
            const Vec2 p = i->PreferredSize();
            s.preferred = std::max(s.preferred, axis_ == 0 ? p.x : p.y);
        }
    }
    if (auto* e = node.Get<LayoutElement>(); e && e->Enabled()) {
        const float min = axis_ == 0 ? e->minWidth : e->minHeight;
        const float preferred = axis_ == 0 ? e->preferredWidth : e->preferredHeight;
        const float flexible = axis_ == 0 ? e->flexibleWidth : e->flexibleHeight;
        if (min >= 0) s.min = min;
        if (preferred >= 0) s.preferred = preferred;
        if (flexible >= 0) s.flexible = flexible;
    }
    s.preferred = std::max(s.preferred, s.min);
    measured_[&node] = s;
    return s;
}

void LayoutRebuilder::Fit(Node& node) {
    if (!node.ActiveInHierarchy()) return;
    // Innermost first: a fitted child has its size before the group above places it.
    for (size_t i = 0; i < node.ChildCount(); ++i) Fit(*node.Child(i));
    ContentSizeFitter* fitter = FitterOn(node);
    if (!fitter) return;
    const auto fit = fitter->FitAlong(axis_);
    if (fit == ContentSizeFitter::Fit::Unconstrained) return;
    const LayoutSizes s = Measure(node);
    Vec2 size = node.RectSize();
    const float value = fit == ContentSizeFitter::Fit::MinSize ? s.min : s.preferred;
    if (axis_ == 0)
        size.x = value;
    else
        size.y = value;
    node.SetRectSize(size);
}

void LayoutRebuilder::Arrange(Node& node) {
    if (!node.ActiveInHierarchy()) return;
    if (LayoutGroup* group = GroupOn(node)) {
        std::vector<LayoutGroup::Child> children;
        for (Node* c : LayoutGroup::LayoutChildren(node)) children.push_back({c, Measure(*c)});
        group->Arrange(axis_, children);
    }
    for (size_t i = 0; i < node.ChildCount(); ++i) Arrange(*node.Child(i));
}

void LayoutRebuilder::Rebuild(Node& root) {
    for (int axis = 0; axis < 2; ++axis) {
        LayoutRebuilder pass(axis);
        pass.Fit(root);
        pass.Arrange(root);
    }
}

void LayoutRebuilder::RebuildAll(World& world) {
    for (Node* root : world.Roots()) Rebuild(*root);
}

LayoutSizes LayoutRebuilder::SizesOf(Node& node, int axis) {
    LayoutRebuilder pass(axis);
    return pass.Measure(node);
}

}  // namespace Engine
