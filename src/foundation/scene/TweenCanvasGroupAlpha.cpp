#include "foundation/scene/TweenCanvasGroupAlpha.h"

#include <algorithm>

#include "engine/core/Guard.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"

namespace {

TweenCanvasGroupAlpha::GroupAccess& Access() {
    static TweenCanvasGroupAlpha::GroupAccess access;
    return access;
}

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
    SetValue(from + std::clamp(factor, 0.0f, 1.0f) * (to - from));
}

void TweenCanvasGroupAlpha::Sample(float factor, bool isFinished) {
    OnUpdate(Engine::EaseValue(method, std::clamp(factor, 0.0f, 1.0f)), isFinished);
    if (!isFinished) return;
    SetEnabled(false);
    const auto callbacks = onFinished;
    for (const auto& cb : callbacks)
        if (cb) Engine::GuardAt("fade finished", &GetNode(), cb);
}

void TweenCanvasGroupAlpha::ResetToBeginning() {
    factor_ = 0;
    waited_ = 0;
}

void TweenCanvasGroupAlpha::Update() {
    const auto& clock = GetWorld().Clock();
    float dt = static_cast<float>(ignoreTimeScale ? clock.UnscaledDeltaTime() : clock.DeltaTime());
    if (waited_ < delay) {
        waited_ += dt;
        if (waited_ < delay) return;
        dt = waited_ - delay;
    }
    factor_ = duration > 0 ? std::min(1.0f, factor_ + dt / duration) : 1.0f;
    Sample(factor_, factor_ >= 1.0f);
}

TweenCanvasGroupAlpha* TweenCanvasGroupAlpha::Begin(Engine::Node& element, float duration, float alpha) {
    auto* tween = element.Get<TweenCanvasGroupAlpha>();
    if (!tween) tween = element.Add<TweenCanvasGroupAlpha>();
    tween->from = tween->Value();
    tween->to = alpha;
    tween->duration = duration;
    tween->ResetToBeginning();
    tween->SetEnabled(true);
    if (duration <= 0) tween->Sample(1, true);
    return tween;
}
