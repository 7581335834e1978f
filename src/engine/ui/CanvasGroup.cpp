#include "engine/ui/CanvasGroup.h"

#include <algorithm>

#include "engine/core/Node.h"

namespace Engine {

void CanvasGroup::SetAlpha(float alpha) { alpha_ = std::clamp(alpha, 0.0f, 1.0f); }

namespace {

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
