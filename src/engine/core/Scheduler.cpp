/*
 * Keeps one-shot actions until their clock reaches a due time, then runs them from the frame step.
 * The step first gathers what is due, then sorts and fires it, so an action can add timers without
 * disturbing the walk over the list. Cancelling only ends a timer's state; the step drops ended
 * entries from the list afterwards.
 */
#include "engine/core/Scheduler.h"

#include <algorithm>

#include "engine/core/Guard.h"
#include "engine/core/World.h"

namespace Engine {

struct TimerHandle::State {
    std::function<void()> action;
    Owner owner;
    ClockKind clock = ClockKind::Game;
    double due = 0;
    uint64_t madeInFrame = 0;
    uint64_t sequence = 0;
    bool done = false;

    // Lets go of the action at once, and with it whatever the action holds.
    void End() {
        done = true;
        action = nullptr;
    }
};

bool TimerHandle::IsPending() const {
    auto s = state_.lock();
    return s && !s->done && s->owner.Alive();
}

void TimerHandle::Cancel() {
    if (auto s = state_.lock()) s->End();
}

TimerHandle Scheduler::After(double seconds, std::function<void()> action, ClockKind clock) {
    return After(seconds, Owner(), std::move(action), clock);
}

TimerHandle Scheduler::After(double seconds, Owner owner, std::function<void()> action, ClockKind clock) {
    auto s = std::make_shared<TimerHandle::State>();
    s->action = std::move(action);
    s->owner = std::move(owner);
    s->clock = clock;
    // A negative or NaN delay counts as 0; madeInFrame still holds such a timer back until a later
    // frame.
    s->due = world_.Clock().Now(clock) + (seconds > 0 ? seconds : 0);
    s->madeInFrame = world_.Clock().FrameCount();
    s->sequence = nextSequence_++;
    timers_.push_back(s);
    byOwner_.Add(s->owner, s);
    return TimerHandle(s);
}

void Scheduler::CancelWithin(const Node& root) {
    byOwner_.TakeWithin(root, [](const auto& t) { t->End(); });
}

void Scheduler::CancelOwnedBy(const Owner& owner) {
    byOwner_.TakeOwnedBy(owner, [](const auto& t) { t->End(); });
}

void Scheduler::CancelAll() {
    for (auto& t : timers_) t->End();
    byOwner_.Clear();
}

size_t Scheduler::PendingCount() const {
    return static_cast<size_t>(std::count_if(timers_.begin(), timers_.end(), [](const auto& t) {
        return !t->done && t->owner.Alive();
    }));
}

void Scheduler::Step() {
    const auto& clock = world_.Clock();
    const uint64_t frame = clock.FrameCount();
    std::vector<std::shared_ptr<TimerHandle::State>> due;
    for (auto& t : timers_) {
        if (t->done) continue;
        if (!t->owner.Alive()) {
            t->End();
            continue;
        }
        if (!t->owner.Active()) {
            // Moving the due time by each hidden frame keeps the remaining delay: due at 5 and
            // hidden for 2 seconds, the timer becomes due at 7.
            t->due += clock.Delta(t->clock);
            continue;
        }
        // The tolerance keeps summed frame times (30 × 1/60) from missing a due time by rounding.
        if (t->madeInFrame < frame && clock.Now(t->clock) + 1e-9 >= t->due) due.push_back(t);
    }
    // A timer due at 1.9 fires before one due at 2.0 even if made later; sequence settles equal
    // due times, which std::sort alone would leave in no fixed order.
    std::sort(due.begin(), due.end(), [](const auto& a, const auto& b) {
        return a->due != b->due ? a->due < b->due : a->sequence < b->sequence;
    });
    for (auto& t : due) {
        // An earlier timer of this frame may have cancelled this one, ended its owner or hidden it.
        if (t->done || !t->owner.Alive() || !t->owner.Active()) continue;
        // The action is moved out first because End clears it. With the timer already done, its
        // handle reports it as not pending while the action runs, and a Cancel from inside changes
        // nothing.
        auto action = std::move(t->action);
        t->End();
        if (action) Guard("timer", action);
    }
    std::erase_if(timers_, [](const auto& t) { return t->done; });
}

}  // namespace Engine
