/*
 * Holds the running tweens in a list and moves each one that is due forward by its clock's delta
 * once per Step. Killing only sets a flag, here and in TweenHandle, and Step removes flagged
 * tweens after its loop; callbacks may therefore add or kill tweens in mid-step without shifting
 * the list's indices. An index by owner lets KillWithin reach the tweens of a whole tree.
 */
#include "engine/core/TweenManager.h"

#include <algorithm>

#include "engine/core/Guard.h"
#include "engine/core/World.h"

namespace Engine {

TweenHandle TweenManager::Add(std::shared_ptr<Tween> tween) {
    if (!tween) return {};
    // Step skips a tween in the frame it was made, so the caller can chain setters before it first
    // moves.
    tween->madeInFrame = world_.Clock().FrameCount();
    tweens_.push_back(tween);
    byOwner_.Add(tween->link, tween);
    byOwner_.Add(tween->alsoLink, tween);
    return TweenHandle(tween);
}

void TweenManager::AddLink(const std::shared_ptr<Tween>& tween, Owner owner) {
    if (!tween) return;
    tween->alsoLink = std::move(owner);
    byOwner_.Add(tween->alsoLink, tween);
}

size_t TweenManager::KillTarget(const void* target, bool complete) {
    if (!target) return 0;
    size_t n = 0;
    // Completions may make or kill tweens: work on a snapshot.
    const auto snapshot = tweens_;
    for (const auto& t : snapshot) {
        // A completion run earlier in this loop may have killed this one; it is then not counted.
        if (t->killed || t->nested || t->target != target) continue;
        TweenHandle(t).Kill(complete);
        ++n;
    }
    return n;
}

size_t TweenManager::KillTarget(const Node& node, bool complete) {
    return KillTarget(static_cast<const void*>(&node), complete);
}

size_t TweenManager::KillTarget(const Behaviour& behaviour, bool complete) {
    return KillTarget(static_cast<const void*>(&behaviour), complete);
}

size_t TweenManager::KillWithin(const Node& root) {
    size_t n = 0;
    byOwner_.TakeWithin(root, [&](const std::shared_ptr<Tween>& t) {
        if (t->killed || t->nested) return;
        t->killed = true;
        ++n;
    });
    return n;
}

void TweenManager::KillAll() {
    for (const auto& t : tweens_) t->killed = true;
    byOwner_.Clear();
}

bool TweenManager::IsTweening(const void* target) const {
    return std::any_of(tweens_.begin(), tweens_.end(), [&](const std::shared_ptr<Tween>& t) {
        return !t->killed && !t->nested && t->target == target && t->LinksAlive();
    });
}

size_t TweenManager::ActiveCount() const {
    return static_cast<size_t>(std::count_if(tweens_.begin(), tweens_.end(), [](const std::shared_ptr<Tween>& t) {
        return !t->killed && !t->nested && t->LinksAlive();
    }));
}

void TweenManager::Step() {
    const uint64_t frame = world_.Clock().FrameCount();
    // Tweens added by callbacks lie past this count and wait for a later frame.
    const size_t count = tweens_.size();
    for (size_t i = 0; i < count; ++i) {
        Tween* t = tweens_[i].get();
        if (t->killed || t->nested) continue;
        // Tested before paused, so a paused tween also ends with its owner.
        if (!t->LinksAlive()) {
            t->killed = true;
            continue;
        }
        if (t->paused || t->madeInFrame >= frame || !t->link.Active() || !t->alsoLink.Active()) continue;
        // Keep the tween alive through its own callbacks, which may kill it.
        std::shared_ptr<Tween> hold = tweens_[i];
        const double dt = world_.Clock().Delta(t->clock);
        if (!Guard("tween step", [&] { t->Goto(t->Position() + dt, true); })) t->killed = true;
        if (t->atEnd) t->killed = true;
    }
    // Tweens taken into a sequence leave this list too, without being killed.
    std::erase_if(tweens_, [](const std::shared_ptr<Tween>& t) { return t->killed || t->nested; });
}

}  // namespace Engine
