/*
 * Drives coroutines through shared states: starting one runs it at once to its first wait, and the
 * frame step resumes those whose wait is over. Both go through Resume, which reads the wait the
 * coroutine left in its promise and turns it into a ready frame and a due time. Stopping marks the
 * state and frees the coroutine frame, except while that coroutine is running.
 */
#include "engine/core/RoutineRunner.h"

#include <algorithm>
#include <exception>

#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace Engine {

void RoutineHandle::State::DestroyCoroutine() {
    if (coroutine) {
        // The member is cleared before destroy(), because destroying the frame runs the
        // destructors of its locals, and one of them may call Stop on this same routine; it then
        // finds no coroutine to destroy twice.
        auto c = coroutine;
        coroutine = {};
        c.destroy();
    }
    finished = true;
}

bool RoutineHandle::IsRunning() const {
    auto s = state_.lock();
    return s && !s->finished && !s->stopped;
}

void RoutineHandle::Stop() {
    auto s = state_.lock();
    if (!s || s->finished) return;
    s->stopped = true;
    // A routine that stops itself is left to finish its step; its frame goes right after.
    if (!s->resuming) s->DestroyCoroutine();
}

RoutineRunner::~RoutineRunner() { StopAll(); }

RoutineHandle RoutineRunner::Start(Routine routine, Owner owner) {
    if (!routine.Valid()) return {};
    Node* node = owner.GetNode();
    if (!node || !node->ActiveInHierarchy()) {
        Log::Warning("[Engine] A routine cannot start on an inactive or destroyed owner" +
                     (node ? " (" + node->Path() + ")" : std::string()));
        return {};
    }
    auto s = std::make_shared<RoutineHandle::State>();
    s->coroutine = routine.Release();
    s->owner = std::move(owner);
    // Registered before the first resume, so a stop by owner can reach the routine during its
    // first step. The handle returned may already be finished.
    routines_.push_back(s);
    byOwner_.Add(s->owner, s);
    RoutineHandle handle(s);
    Resume(s);
    return handle;
}

void RoutineRunner::Resume(const std::shared_ptr<RoutineHandle::State>& s) {
    s->resuming = true;
    s->coroutine.resume();
    s->resuming = false;
    auto& promise = s->coroutine.promise();
    if (promise.error) {
        // The exception is held by the promise, inside the frame, so it is reported before the
        // frame is destroyed.
        Guard("routine step", [&] { std::rethrow_exception(promise.error); });
        s->DestroyCoroutine();
        return;
    }
    if (s->stopped || s->coroutine.done()) {
        s->DestroyCoroutine();
        return;
    }
    const auto& clock = world_.Clock();
    // Resumed in frame 10, even a wait of 0 seconds is not ready before frame 11.
    s->readyFrame = clock.FrameCount() + 1;
    s->waitsSeconds = promise.wait == Routine::promise_type::Wait::Seconds;
    s->clock = promise.clock;
    s->dueTime = clock.Now(promise.clock) + (promise.seconds > 0 ? promise.seconds : 0);
}

void RoutineRunner::StopWithin(const Node& root) {
    byOwner_.TakeWithin(root, [](const auto& s) { RoutineHandle(s).Stop(); });
}

void RoutineRunner::StopOwnedBy(const Owner& owner) {
    byOwner_.TakeOwnedBy(owner, [](const auto& s) { RoutineHandle(s).Stop(); });
}

void RoutineRunner::StopAll() {
    for (auto& s : routines_) RoutineHandle(s).Stop();
    routines_.clear();
    byOwner_.Clear();
}

size_t RoutineRunner::RunningCount() const {
    return static_cast<size_t>(std::count_if(routines_.begin(), routines_.end(), [](const auto& s) {
        return !s->finished && !s->stopped;
    }));
}

void RoutineRunner::Step() {
    const auto& clock = world_.Clock();
    const uint64_t frame = clock.FrameCount();
    // Routines started during this loop lie past count; Start has already run them to their first
    // wait.
    const size_t count = routines_.size();
    for (size_t i = 0; i < count; ++i) {
        auto s = routines_[i];
        if (s->finished || s->stopped) continue;
        Node* node = s->owner.GetNode();
        if (!node) {
            RoutineHandle(s).Stop();
            continue;
        }
        if (!node->ActiveInHierarchy()) {
            // Hidden time does not count toward the wait.
            s->dueTime += clock.Delta(s->clock);
            continue;
        }
        if (frame < s->readyFrame) continue;
        // The tolerance absorbs rounding in summed frame times: a clock at 0.4999999999 ends a
        // wait due at 0.5.
        if (s->waitsSeconds && clock.Now(s->clock) + 1e-9 < s->dueTime) continue;
        Resume(s);
    }
    std::erase_if(routines_, [](const auto& s) { return s->finished; });
}

}  // namespace Engine
