/*
 * Builds window motions from tweens, together with a few helpers for anchors, translation and hit
 * tests. The motions begin with Stop, so a new one replaces whatever ran on the node, then set a
 * start pose and tween from it. SlideOut also holds an input block keyed by its panel, which its
 * completion or a later Stop releases.
 */
#include "ui/windows/UIHelper.h"

#include <memory>

#include "client/UITextToLocal.h"
#include "engine/core/Ease.h"
#include "engine/core/Guard.h"
#include "engine/core/Node.h"
#include "engine/core/TweenManager.h"
#include "engine/core/Tweens.h"
#include "engine/core/World.h"
#include "ui/windows/Component_Block.h"

namespace {

// Wraps the callback so that an empty one can be handed to a tween as well; it then does nothing.
std::function<void()> Guarded(std::function<void()> action) {
    return [action = std::move(action)] {
        if (action) Engine::Guard("interface motion done", [&] { action(); });
    };
}

}  // namespace

void UIHelper::Stop(Engine::Node& node) {
    node.GetWorld().Tweening().KillTarget(node);
    // A slide-out that never ends would keep input off until its block times out.
    if (Component_Block::HasClaim(&node)) Component_Block::Hide(&node);
}

void UIHelper::SlideIn(Engine::Node& panel, std::function<void()> onDone) {
    Stop(panel);
    // Read before the panel is moved off-screen, as this is where the slide ends. A panel at -200
    // returns to -200; one left at -1920 ends at 0.
    float rest = panel.AnchoredPosition().y;
    if (rest < -1000) rest = 0;
    panel.SetAnchoredY(OffScreenY);
    Engine::Tweens::AnchorPosY(panel, rest, SlideInSeconds).SetUnscaled().OnComplete(Guarded(std::move(onDone)));
}

void UIHelper::SlideOut(Engine::Node& panel, std::function<void()> onDone) {
    Stop(panel);
    // The panel's address serves as the key, the same one Stop asks about, so any later motion on
    // this panel finds and releases the block.
    const Component_Block::Key key = &panel;
    Component_Block::Show(SlideOutBlockSeconds, {}, key);
    auto done = Guarded(std::move(onDone));
    // Captures the key and not the panel, since it only identifies the claim. The claim is dropped
    // first, so onDone runs without it.
    Engine::Tweens::AnchorPosY(panel, OffScreenY, SlideOutSeconds).SetUnscaled().OnComplete([key, done] {
        Component_Block::Hide(key);
        done();
    });
}

void UIHelper::PopIn(Engine::Node& node, std::function<void()> onDone, float scale, float duration, float delay) {
    Stop(node);
    // Zero before the delay starts, so the node stays unseen while waiting.
    node.SetLocalScale(0.0f);
    auto seq = Engine::Tweens::Sequence(node);
    // With scale 1 and duration 0.4, after the delay: 0 to 1.2 in 0.2 s, onDone, then 1.2 to 1 in
    // 0.2 s.
    seq.AppendInterval(delay)
        .Append(Engine::Tweens::Scale(node, 1.2f * scale, duration * 0.5))
        .AppendCallback(Guarded(std::move(onDone)))
        .Append(Engine::Tweens::Scale(node, scale, duration * 0.5));
    seq.SetUnscaled();
}

void UIHelper::BounceIn(Engine::Node& node, std::function<void()> onDone, float scale, float duration, float delay) {
    Stop(node);
    node.SetLocalScale(0.0f);
    // The last callback runs after this method has returned, when the node may be gone, so it goes
    // through a handle.
    Engine::NodeHandle self(node);
    auto seq = Engine::Tweens::Sequence(node);
    // With scale 1 and duration 0.6: 0.2 s up to 1.15, onDone, 0.2 s to 1, 0.1 s to 1.01, and a
    // last 0.1 s back to 1.
    seq.AppendInterval(delay)
        .Append(Engine::Tweens::Scale(node, 1.15f * scale, duration / 3))
        .AppendCallback(Guarded(std::move(onDone)))
        .Append(Engine::Tweens::Scale(node, scale, duration / 3))
        .Append(Engine::Tweens::Scale(node, 1.01f * scale, duration / 6))
        .AppendCallback([self, scale, duration] {
            // A tween of its own, outside the sequence, so the SetUnscaled below does not cover
            // it.
            if (Engine::Node* n = self.Get()) Engine::Tweens::Scale(*n, scale, duration / 6);
        });
    seq.SetUnscaled();
}

void UIHelper::PopOut(Engine::Node& node, std::function<void()> onDone, float scale, float duration, float delay) {
    Stop(node);
    // The start is 1 whatever the scale; scale sets only the peak, so 0.8 peaks at 0.92.
    node.SetLocalScale(1.0f);
    auto seq = Engine::Tweens::Sequence(node);
    seq.AppendInterval(delay)
        .Append(Engine::Tweens::Scale(node, 1.15f * scale, duration * 0.5))
        .Append(Engine::Tweens::Scale(node, 0.0f, duration * 0.5))
        .AppendCallback(Guarded(std::move(onDone)));
    seq.SetUnscaled();
}

void UIHelper::Spin(Engine::Node& node, float duration, float delay) {
    Stop(node);
    node.SetLocalRotationZ(0);
    // Relative and incremental, each loop goes on from where the last ended: 0, -360, -720. Linear
    // easing keeps the speed even across the joins.
    Engine::Tweens::RotateZ(node, -360, duration)
        .SetRelative()
        .SetEase(Engine::Ease::Linear)
        .SetLoops(-1, Engine::LoopType::Incremental)
        .SetDelay(delay)
        .SetUnscaled();
}

void UIHelper::CenterAnchor(Engine::Node& node) {
    node.SetPivot({0.5f, 0.5f});
    node.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
}

void UIHelper::TranslateTexts(Engine::Node& root, std::initializer_list<const char*> paths) {
    // A node that already has the translating component is left alone, so repeated calls do not
    // add a second one.
    for (const char* path : paths)
        if (Engine::Node* n = root.Find(path); n && !n->Get<UITextToLocal>()) n->Add<UITextToLocal>();
}

std::vector<Engine::Node*> UIHelper::RaycastAt(Engine::World& world, Engine::Vec2 canvasPoint) {
    return world.Pointer().HitTestAll(canvasPoint);
}

size_t UIHelper::RaycastCount(Engine::World& world, Engine::Vec2 canvasPoint) { return RaycastAt(world, canvasPoint).size(); }
