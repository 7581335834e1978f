/*
 * Forwards calls to the tween behind a weak pointer, so a handle does not keep its tween alive.
 * Setters and controls go through Live, which treats a killed tween as gone, and then do nothing.
 * Setters write into the tween's fields, where its next Goto finds them. Kill only marks the
 * tween; the manager drops marked tweens in its Step.
 */
#include "engine/core/TweenHandle.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/World.h"

namespace Engine {

namespace {

// A killed tween can still be locked until the manager's sweep, hence the second test.
std::shared_ptr<Tween> Live(const std::weak_ptr<Tween>& w) {
    auto t = w.lock();
    if (!t || t->killed) return nullptr;
    return t;
}

}  // namespace

TweenHandle& TweenHandle::SetEase(Ease ease) {
    if (auto t = Live(tween_)) t->ease = ease;
    return *this;
}

TweenHandle& TweenHandle::SetDelay(double seconds) {
    if (auto t = Live(tween_)) t->delay = seconds > 0 ? seconds : 0;
    return *this;
}

TweenHandle& TweenHandle::SetLoops(int count, LoopType type) {
    if (auto t = Live(tween_)) {
        // Zero loops count as one, and every negative count becomes -1.
        t->loops = count < 0 ? -1 : (count == 0 ? 1 : count);
        t->loopType = type;
    }
    return *this;
}

TweenHandle& TweenHandle::SetClock(ClockKind clock) {
    if (auto t = Live(tween_)) t->clock = clock;
    return *this;
}

TweenHandle& TweenHandle::SetRelative(bool relative) {
    if (auto t = Live(tween_)) t->relative = relative;
    return *this;
}

TweenHandle& TweenHandle::SetTarget(const void* target) {
    if (auto t = Live(tween_)) t->target = target;
    return *this;
}

TweenHandle& TweenHandle::SetLink(Owner owner) {
    auto t = Live(tween_);
    if (!t) return *this;
    // The manager also files the tween under this owner, which lets KillWithin find it from there.
    if (Node* n = owner.GetNode())
        n->GetWorld().Tweening().AddLink(t, std::move(owner));
    else
        t->alsoLink = std::move(owner);  // an ended owner: the tween ends at its next step
    return *this;
}

TweenHandle& TweenHandle::OnComplete(std::function<void()> action) {
    if (auto t = Live(tween_)) t->onComplete = std::move(action);
    return *this;
}

void TweenHandle::Kill(bool complete) {
    auto t = Live(tween_);
    if (!t) return;
    // A nested tween is not jumped to its end, since its sequence drives its position.
    if (complete && !t->nested && t->LinksAlive()) {
        const double total = t->TotalDuration();
        // An endless tween completes the loop it is in.
        const double end = total >= 0 ? total
                                      : t->delay + t->duration * (std::floor(std::max(0.0, t->Position() - t->delay) /
                                                                             std::max(1e-9, t->duration)) + 1);
        // Must precede the killed mark, because Goto returns at once for a killed tween.
        t->Goto(end, true);
    }
    t->killed = true;
}

void TweenHandle::Pause() {
    if (auto t = Live(tween_)) t->paused = true;
}

void TweenHandle::Play() {
    if (auto t = Live(tween_)) t->paused = false;
}

bool TweenHandle::IsActive() const {
    auto t = Live(tween_);
    return t && t->LinksAlive() && !t->atEnd;
}

bool TweenHandle::IsPlaying() const {
    auto t = Live(tween_);
    return t && t->LinksAlive() && !t->atEnd && !t->paused;
}

double TweenHandle::Elapsed() const {
    // Not through Live: a killed tween still reports its position while something holds it.
    auto t = tween_.lock();
    return t ? t->Position() : 0;
}

double TweenHandle::Duration() const {
    auto t = tween_.lock();
    return t ? t->duration : 0;
}

}  // namespace Engine
