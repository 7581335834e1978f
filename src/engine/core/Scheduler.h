#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Owner.h"
#include "engine/core/OwnerIndex.h"
#include "engine/core/Routine.h"

namespace Engine {

class World;

// A weak reference to a timer.
class TimerHandle {
public:
    struct State;
    TimerHandle() = default;
    explicit TimerHandle(std::weak_ptr<State> s) : state_(std::move(s)) {}
    // Waiting to fire: neither fired, cancelled nor ended with its owner.
    bool IsPending() const;
    void Cancel();

private:
    std::weak_ptr<State> state_;
};

// One-shot timers on either clock, and next-frame calls. A timer fires in the first frame whose
// clock has reached its due time, never in the frame it was made in; timers due in the same
// frame fire in order of due time, then of making. An owned timer ends unfired with its owner
// and pauses while the owner is inactive: hidden time does not count toward its delay.
// An unowned timer runs regardless.
class Scheduler {
public:
    explicit Scheduler(World& world) : world_(world) {}
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    TimerHandle After(double seconds, std::function<void()> action, ClockKind clock = ClockKind::Game);
    // Ends unfired with its owner; waits while its owner is inactive.
    TimerHandle After(double seconds, Owner owner, std::function<void()> action,
                      ClockKind clock = ClockKind::Game);
    TimerHandle NextFrame(std::function<void()> action) { return After(0, std::move(action)); }
    TimerHandle NextFrame(Owner owner, std::function<void()> action) {
        return After(0, std::move(owner), std::move(action));
    }

    // Cancels every timer whose owner is `root` or lies below it.
    void CancelWithin(const Node& root);
    // Cancels every timer of this exact owner.
    void CancelOwnedBy(const Owner& owner);
    void CancelAll();
    size_t PendingCount() const;

    // The frame's timer step.
    void Step();

private:
    World& world_;
    uint64_t nextSequence_ = 1;
    std::vector<std::shared_ptr<TimerHandle::State>> timers_;
    OwnerIndex<TimerHandle::State> byOwner_;
};

}  // namespace Engine
