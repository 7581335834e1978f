/*
 * Combines the groups at and above a node in two ways. EnterNode folds a node's groups into the
 * WalkState that is carried down the tree, while the static queries climb from a node through its
 * parents with ForGroups. Both skip disabled groups and let one that ignores its parents cut off
 * what lies above, so the two must change together.
 */
#include "engine/ui/CanvasGroup.h"

#include <algorithm>

#include "engine/core/Node.h"
#include "engine/ui/Selectable.h"

namespace Engine {

void CanvasGroup::SetAlpha(float alpha) { Change(alpha_, std::clamp(alpha, 0.0f, 1.0f)); }

void CanvasGroup::SetInteractable(bool on) {
    if (on == interactable_) return;
    interactable_ = on;
    RetintBelow();
}

void CanvasGroup::SetIgnoreParentGroups(bool on) {
    if (on == ignoreParentGroups_) return;
    ignoreParentGroups_ = on;
    // Ignoring the parents alters the alpha below as well as the interactivity, hence both calls.
    Changed();
    RetintBelow();
}

void CanvasGroup::RetintBelow() { Selectable::RefreshTintsBelow(GetNode()); }

namespace {

// Climbs until f returns false. An ignoring group ends the climb only after the other groups on
// its node have had their turn.
template <class F>
void ForGroups(const Node& node, F&& f) {
    for (const Node* n = &node; n; n = n->Parent()) {
        bool stop = false;
        for (size_t i = 0; i < n->BehaviourCount(); ++i) {
            auto* g = dynamic_cast<CanvasGroup*>(n->BehaviourAt(i));
            if (!g || g->IsDestroyed() || !g->Enabled()) continue;
            if (!f(*g)) return;
            stop = stop || g->IgnoreParentGroups();
        }
        if (stop) return;
    }
}

}  // namespace

void CanvasGroup::EnterNode(WalkState& state, const Vec2*) const {
    if (!Enabled()) return;
    // The first group on a node speaks for all of them: one that ignores its parents drops what
    // lies above the node, but not what the other groups on it do.
    const Node& node = GetNode();
    float alpha = 1;
    bool hits = true;
    bool ignore = false;
    bool first = true;
    for (size_t i = 0; i < node.BehaviourCount(); ++i) {
        const auto* g = dynamic_cast<const CanvasGroup*>(node.BehaviourAt(i));
        if (!g || g->IsDestroyed() || !g->Enabled()) continue;
        if (first && g != this) return;
        first = false;
        alpha *= g->Alpha();
        hits = hits && g->BlocksRaycasts();
        ignore = ignore || g->IgnoreParentGroups();
    }
    // Two groups of 0.5 under an incoming 0.8 give 0.2, or 0.25 if either ignores its parents.
    state.alpha = ignore ? alpha : alpha * state.alpha;
    state.takesHits = ignore ? hits : hits && state.takesHits;
}

float CanvasGroup::AlphaAt(const Node& node) {
    float a = 1;
    ForGroups(node, [&](const CanvasGroup& g) {
        a *= g.Alpha();
        return true;
    });
    return a;
}

bool CanvasGroup::HitsAllowedAt(const Node& node) {
    bool allowed = true;
    ForGroups(node, [&](const CanvasGroup& g) {
        // One refusal settles the answer, so returning it ends the climb.
        allowed = g.BlocksRaycasts();
        return allowed;
    });
    return allowed;
}

bool CanvasGroup::InteractionAllowedAt(const Node& node) {
    bool allowed = true;
    ForGroups(node, [&](const CanvasGroup& g) {
        allowed = g.Interactable();
        return allowed;
    });
    return allowed;
}

}  // namespace Engine
