/*
 * Turns marked nodes into layout roots and lays out each root's subtree, one axis after the other.
 * For each axis a fresh object holds the axis and the sizes measured so far; Fit writes fitted
 * sizes from the leaves up, then Arrange lets groups place children from the root down, both
 * asking Measure. Measure itself sets no node's size, so SizesOf can use it alone.
 */
#include "engine/ui/LayoutRebuilder.h"

#include <algorithm>
#include <unordered_set>

#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Text.h"

namespace Engine {

namespace {

// The first enabled one, without the list GetAll would build: the pass asks this of every node.
template <class T>
T* EnabledOn(const Node& node) {
    for (size_t i = 0; i < node.BehaviourCount(); ++i) {
        Behaviour* b = node.BehaviourAt(i);
        if (b->IsDestroyed() || !b->Enabled()) continue;
        if (auto* t = dynamic_cast<T*>(b)) return t;
    }
    return nullptr;
}

LayoutGroup* GroupOn(const Node& node) { return EnabledOn<LayoutGroup>(node); }

ContentSizeFitter* FitterOn(const Node& node) { return EnabledOn<ContentSizeFitter>(node); }

}  // namespace

LayoutSizes LayoutRebuilder::Measure(Node& node) {
    // Kept for this pass only: Fit and Arrange both ask, and without it each level of nested
    // groups would measure its subtree again.
    if (auto it = measured_.find(&node); it != measured_.end()) return it->second;
    LayoutSizes s;
    // A group's sizes come from its children; a Text or Image on the same node counts only when
    // there is no group.
    if (LayoutGroup* group = GroupOn(node)) {
        std::vector<LayoutGroup::Child> children;
        for (Node* c : LayoutGroup::LayoutChildren(node)) children.push_back({c, Measure(*c)});
        s = group->Calculate(axis_, children);
    } else {
        for (size_t i = 0; i < node.BehaviourCount(); ++i) {
            Behaviour* b = node.BehaviourAt(i);
            if (b->IsDestroyed() || !b->Enabled()) continue;
            if (auto* t = dynamic_cast<Text*>(b)) {
                s.preferred = std::max(s.preferred, axis_ == 0 ? t->PreferredWidth() : t->PreferredHeight());
            } else if (auto* img = dynamic_cast<Image*>(b)) {
                const Vec2 p = img->PreferredSize();
                s.preferred = std::max(s.preferred, axis_ == 0 ? p.x : p.y);
            }
        }
    }
    // An enabled element overrides the content value by value, where it is not negative. Min 80
    // over a content width of 50 lifts preferred to 80 in the last step, so preferred is never
    // below min.
    if (auto* e = node.Get<LayoutElement>(); e && e->Enabled()) {
        const float min = e->MinAlong(axis_);
        const float preferred = e->PreferredAlong(axis_);
        const float flexible = e->FlexibleAlong(axis_);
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
    // Measured after the descendants are fitted, since a group that does not control its children
    // reads their rectangles.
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
    // After the group's own placing, so that nested groups see the rectangle they were just given.
    for (size_t i = 0; i < node.ChildCount(); ++i) Arrange(*node.Child(i));
}

void LayoutRebuilder::Rebuild(Node& root) {
    World::LayoutQuiet quiet(root.GetWorld());
    for (int axis = 0; axis < 2; ++axis) {
        // Sizes cached for one axis mean nothing on the other, and heights need the widths written
        // by the first pass.
        LayoutRebuilder pass(axis);
        pass.Fit(root);
        pass.Arrange(root);
    }
}

void LayoutRebuilder::RebuildAll(World& world) {
    for (Node* root : world.Roots()) Rebuild(*root);
}

void LayoutRebuilder::Install(World& world) {
    if (!world.HasLayoutPass()) world.SetLayoutPass(&LayoutRebuilder::RebuildMarked);
}

Node& LayoutRebuilder::LayoutRootOf(Node& node) {
    Node* n = &node;
    while (n->Parent() && GroupOn(*n->Parent())) n = n->Parent();
    return *n;
}

void LayoutRebuilder::RebuildMarked(World&, const std::vector<World::LayoutMark>& marks) {
    std::vector<Node*> roots;
    // Two changed children of one group share a root and cause one rebuild.
    std::unordered_set<const Node*> seen;
    for (const auto& m : marks) {
        // A new, gone or moved child matters only to a group; the node's own content and
        // size matter to its fitter, its children and the groups above.
        if (!m.self && !GroupOn(*m.node)) continue;
        Node& root = LayoutRootOf(*m.node);
        if (seen.insert(&root).second) roots.push_back(&root);
    }
    for (Node* root : roots) {
        bool inside = false;  // an outer root lays this one out too
        // A plain node between two groups splits them into two roots; if the outer is also in the
        // set, its recursion reaches the inner.
        for (const Node* n = root->Parent(); n && !inside; n = n->Parent()) inside = seen.contains(n);
        if (!inside) Rebuild(*root);
    }
}

LayoutSizes LayoutRebuilder::SizesOf(Node& node, int axis) {
    LayoutRebuilder pass(axis);
    return pass.Measure(node);
}

}  // namespace Engine
