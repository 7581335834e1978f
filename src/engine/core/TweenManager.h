#pragma once

#include <memory>
#include <vector>

#include "engine/core/OwnerIndex.h"
#include "engine/core/Tween.h"
#include "engine/core/TweenHandle.h"

namespace Engine {

class Behaviour;
class Node;
class World;

// The world's running tweens, stepped once per frame in the order they were made. A tween ends
// when it completes, is killed, or its owner ends; an exception from its setter is logged and
// ends that tween alone. It pauses, its clock standing still, while an owner it is linked to is
// inactive (see World).
class TweenManager {
public:
    explicit TweenManager(World& world) : world_(world) {}
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    TweenHandle Add(std::shared_ptr<Tween> tween);
    // Ties a tween to a further owner as well (TweenHandle::SetLink).
    void AddLink(const std::shared_ptr<Tween>& tween, Owner owner);

    // Ends every tween whose target is this key (top-level tweens; a sequence's elements go
    // with their sequence). With `complete` each first jumps to its end and runs its completion;
    // without it nothing of theirs runs. Returns how many ended.
    size_t KillTarget(const void* target, bool complete = false);
    size_t KillTarget(const Node& node, bool complete = false);
    size_t KillTarget(const Behaviour& behaviour, bool complete = false);
    // Ends, silently, every tween whose owner is `root` or lies below it.
    size_t KillWithin(const Node& root);
    void KillAll();

    bool IsTweening(const void* target) const;
    size_t ActiveCount() const;

    // The frame's tween step.
    void Step();

private:
    World& world_;
    std::vector<std::shared_ptr<Tween>> tweens_;
    OwnerIndex<Tween> byOwner_;
};

}  // namespace Engine
