#pragma once

#include <functional>
#include <memory>

#include "engine/core/Ease.h"
#include "engine/core/Owner.h"
#include "engine/core/Tween.h"

namespace Engine {

// A weak reference to a tween, and the way to set it up. Setters chain and do nothing once the
// tween has ended:
//     Tweens::AnchorPosY(panel, 0, 0.5).SetEase(Ease::InOutQuad).SetUnscaled().OnComplete(done);
class TweenHandle {
public:
    TweenHandle() = default;
    explicit TweenHandle(std::weak_ptr<Tween> t) : tween_(std::move(t)) {}

    TweenHandle& SetEase(Ease ease);
    TweenHandle& SetDelay(double seconds);
    // `count` loops in all (-1 for endless).
    TweenHandle& SetLoops(int count, LoopType type = LoopType::Restart);
    TweenHandle& SetClock(ClockKind clock);
    TweenHandle& SetUnscaled(bool unscaled = true) { return SetClock(unscaled ? ClockKind::Unscaled : ClockKind::Game); }
    // The end value counts from the start value ("by" rather than "to").
    TweenHandle& SetRelative(bool relative = true);
    // The key KillTarget finds the tween by (its owner by default).
    TweenHandle& SetTarget(const void* target);
    // Also ends the tween, silently, when this owner ends; its own owner still ends it too.
    TweenHandle& SetLink(Owner owner);
    TweenHandle& OnComplete(std::function<void()> action);

    // Ends the tween; with `complete` it first jumps to its end and runs its completion.
    void Kill(bool complete = false);
    void Complete() { Kill(true); }
    void Pause();
    void Play();

    // Not yet ended: still to run or running.
    bool IsActive() const;
    bool IsPlaying() const;
    double Elapsed() const;
    double Duration() const;  // one loop
    std::shared_ptr<Tween> Get() const { return tween_.lock(); }

protected:
    std::weak_ptr<Tween> tween_;
};

}  // namespace Engine
