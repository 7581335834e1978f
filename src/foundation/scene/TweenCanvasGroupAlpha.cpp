/*
 * Runs an alpha fade on an interface group. Enabling calls Play, whose tween drives Step; Step
 * stores the raw factor and passes it to Sample, which eases it and sets the alpha through
 * OnUpdate. The group is reached through functions shared by all tweeners, so SetGroupAccess has
 * to come before a fade can show.
 */
#include "foundation/scene/TweenCanvasGroupAlpha.h"

#include <algorithm>

#include "engine/core/Guard.h"
#include "engine/core/Node.h"
#include "engine/core/Tweens.h"
#include "engine/core/World.h"

namespace {

TweenCanvasGroupAlpha::GroupAccess& Access() {
    static TweenCanvasGroupAlpha::GroupAccess access;
    return access;
}

// Depth first, the node before its children. Access().find must be set, which CachedCanvasGroup
// checks.
std::optional<TweenCanvasGroupAlpha::Group> FindInSubtree(Engine::Node& node) {
    if (auto g = Access().find(node)) return g;
    for (size_t i = 0; i < node.ChildCount(); ++i)
        if (auto g = FindInSubtree(*node.Child(i))) return g;
    return std::nullopt;
}

}  // namespace

void TweenCanvasGroupAlpha::SetGroupAccess(GroupAccess access) { Access() = std::move(access); }

const TweenCanvasGroupAlpha::Group* TweenCanvasGroupAlpha::CachedCanvasGroup() {
    if (!searched_) {
        const auto& access = Access();
        // Returns before searched_ is set, so a call made too early does not stop a later one from
        // finding the group.
        if (!access.find || !access.add) return nullptr;
        searched_ = true;
        group_ = FindInSubtree(GetNode());
        if (!group_) group_ = access.add(GetNode());
    }
    return group_ ? &*group_ : nullptr;
}

float TweenCanvasGroupAlpha::Value() {
    const Group* g = CachedCanvasGroup();
    return g && g->get ? g->get() : 1.0f;
}

void TweenCanvasGroupAlpha::SetValue(float alpha) {
    if (const Group* g = CachedCanvasGroup(); g && g->set) g->set(alpha);
}

void TweenCanvasGroupAlpha::OnUpdate(float factor, bool) {
    // The clamp cuts easing that goes past 0 or 1, keeping the alpha between `from` and `to`.
    SetValue(from + std::clamp(factor, 0.0f, 1.0f) * (to - from));
}

void TweenCanvasGroupAlpha::Sample(float factor, bool isFinished) {
    OnUpdate(Engine::EaseValue(method, std::clamp(factor, 0.0f, 1.0f)), isFinished);
    if (!isFinished) return;
    // Disabled before the callbacks run, so a callback may call Begin and have the new fade stay
    // enabled. They run from a copy because one may change onFinished.
    SetEnabled(false);
    const auto callbacks = onFinished;
    for (const auto& cb : callbacks)
        if (cb) Engine::GuardAt("fade finished", &GetNode(), cb);
}

void TweenCanvasGroupAlpha::ResetToBeginning() {
    motion_.Kill();
    factor_ = 0;
}

// The rest of the factor as one tween owned by the tweener, linear since Sample eases; a paused
// one resumes where it was, delay included.
void TweenCanvasGroupAlpha::Play() {
    if (motion_.IsActive()) {
        motion_.Play();
        return;
    }
    // A finished fade does not replay on enabling until ResetToBeginning sets the factor back to
    // 0.
    if (factor_ >= 1) return;
    // From factor 0.25 with a duration of 2, 1.5 seconds remain.
    const double left = duration > 0 ? (1.0 - factor_) * duration : 0.0;
    motion_ = Engine::Tweens::Float(Engine::Owner(*this), factor_, 1.0f, left, [this](float f) { Step(f); })
                  .SetEase(Engine::Ease::Linear)
                  .SetDelay(factor_ > 0 ? 0.0 : std::max(0.0f, delay))
                  .SetClock(ignoreTimeScale ? Engine::ClockKind::Unscaled : Engine::ClockKind::Game);
}

void TweenCanvasGroupAlpha::Step(float factor) {
    factor_ = std::clamp(factor, 0.0f, 1.0f);
    const bool finished = factor_ >= 1.0f;
    // The tween ends by itself; the disable that finishing brings has nothing to pause.
    if (finished) motion_ = {};
    // Comes last: a finished callback may start a new fade, whose motion_ must not be cleared
    // afterwards.
    Sample(factor_, finished);
}

TweenCanvasGroupAlpha* TweenCanvasGroupAlpha::Begin(Engine::Node& element, float duration, float alpha) {
    auto* tween = element.Get<TweenCanvasGroupAlpha>();
    if (!tween) tween = element.Add<TweenCanvasGroupAlpha>();
    tween->from = tween->Value();
    tween->to = alpha;
    tween->duration = duration;
    // Without this, Play would resume a fade still under way with its old timing. A reused tweener
    // keeps its delay, easing and callbacks.
    tween->ResetToBeginning();
    if (duration <= 0) {
        tween->Sample(1, true);
    } else if (tween->Enabled()) {
        tween->Play();
    } else {
        tween->SetEnabled(true);
    }
    return tween;
}
