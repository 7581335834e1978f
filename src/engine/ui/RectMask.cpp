/*
 * Pushes the node's canvas rectangle as a clip before the children draw and pops it after them.
 * Pointer hits are tested against the same rectangle, either on the way down in EnterChildren or
 * by climbing from a node in AllowsAt.
 */
#include "engine/ui/RectMask.h"

#include "engine/core/Node.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiRenderer.h"

namespace Engine {

Rect RectMask::CanvasRect() const { return Graphic::CanvasBoundsOf(GetNode()); }

void RectMask::Draw(Renderer& renderer) {
    // Stays false for a renderer that is no UiRenderer, so AfterChildren pops only what this mask
    // pushed.
    pushed_ = false;
    if (auto* ui = dynamic_cast<UiRenderer*>(&renderer)) {
        ui->PushClip(CanvasRect());
        pushed_ = true;
    }
}

void RectMask::AfterChildren(Renderer& renderer) {
    if (!pushed_) return;
    if (auto* ui = dynamic_cast<UiRenderer*>(&renderer)) ui->PopClip();
    pushed_ = false;
}

void RectMask::EnterChildren(WalkState& state, const Vec2* hitPoint) const {
    if (hitPoint && Enabled() && !CanvasRect().Contains(*hitPoint)) state.clippedOut = true;
}

// Starts at the parent, and every enabled mask up to the root must contain the point, so nested
// masks narrow each other.
bool RectMask::AllowsAt(const Node& node, Vec2 p) {
    for (const Node* n = node.Parent(); n; n = n->Parent()) {
        for (size_t i = 0; i < n->BehaviourCount(); ++i) {
            auto* m = dynamic_cast<RectMask*>(n->BehaviourAt(i));
            if (m && !m->IsDestroyed() && m->Enabled() && !m->CanvasRect().Contains(p)) return false;
        }
    }
    return true;
}

}  // namespace Engine
