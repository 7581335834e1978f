/*
 * Plays a list of placed tweens and callbacks by moving one play head along it. Building calls
 * keep the elements sorted by start and extend the duration; in playback Apply turns loop time and
 * index into head positions, and MoveHead brings the tweens to their local times and runs the
 * callbacks crossed. The head, its loop and includeStart_ carry over between calls, so a step
 * depends on where the last one ended.
 */
#include "engine/core/Sequence.h"

#include <algorithm>

#include "engine/core/Guard.h"

namespace Engine {

void Sequence::Place(double at, std::shared_ptr<Tween> tween) {
    if (!tween) return;
    tween->nested = true;
    // An endless tween is cut to one loop before TotalDuration is read, as the span must be
    // finite.
    if (tween->loops < 0) tween->loops = 1;
    Element e;
    e.at = std::max(0.0, at);
    e.span = tween->TotalDuration();
    e.tween = std::move(tween);
    duration = std::max(duration, e.at + e.span);
    auto pos = std::upper_bound(elements_.begin(), elements_.end(), e.at,
                                [](double v, const Element& x) { return v < x.at; });
    elements_.insert(pos, std::move(e));
}

void Sequence::Append(std::shared_ptr<Tween> tween) {
    lastStart_ = duration;
    Place(duration, std::move(tween));
}

void Sequence::Join(std::shared_ptr<Tween> tween) { Place(lastStart_, std::move(tween)); }

void Sequence::Insert(double at, std::shared_ptr<Tween> tween) { Place(at, std::move(tween)); }

void Sequence::AppendInterval(double seconds) {
    // After an interval from 3 to 4, Join starts at 3, together with the wait.
    lastStart_ = duration;
    duration += std::max(0.0, seconds);
}

void Sequence::AppendCallback(std::function<void()> callback) { InsertCallback(duration, std::move(callback)); }

void Sequence::InsertCallback(double at, std::function<void()> callback) {
    Element e;
    e.at = std::max(0.0, at);
    e.callback = std::move(callback);
    duration = std::max(duration, e.at);
    auto pos = std::upper_bound(elements_.begin(), elements_.end(), e.at,
                                [](double v, const Element& x) { return v < x.at; });
    elements_.insert(pos, std::move(e));
}

void Sequence::MoveHead(double to, bool callbacks) {
    const double from = head_;
    if (to >= from) {
        for (auto& e : elements_) {
            if (e.tween) {
                if (to < e.at) continue;
                const double local = std::min(to - e.at, e.span);
                if (!e.tween->started || local != e.tween->Position()) e.tween->Goto(local, callbacks);
            } else if (callbacks && e.at <= to && (e.at > from || (includeStart_ && e.at >= from))) {
                // Moving from 1 to 1.5 reaches callbacks at 1.5 but not at 1. With includeStart_
                // set, those at the starting point run too, so a callback placed at 0 is not
                // missed.
                if (e.callback) Guard("sequence callback", e.callback);
            }
        }
    } else {
        for (auto it = elements_.rbegin(); it != elements_.rend(); ++it) {
            auto& e = *it;
            if (e.tween) {
                if (from < e.at || !e.tween->started) continue;
                const double local = std::clamp(to - e.at, 0.0, e.span);
                if (local != e.tween->Position()) e.tween->Goto(local, callbacks);
            } else if (callbacks && to < e.at && e.at <= from) {
                if (e.callback) Guard("sequence callback", e.callback);
            }
        }
    }
    head_ = to;
    includeStart_ = !callbacks && to <= 0;
}

void Sequence::Apply(double loopTime, int loopIndex, bool callbacks) {
    const bool yoyo = loopType == LoopType::Yoyo;
    // On odd yoyo loops the head runs backwards: with duration 4, time 1 maps to 3.
    auto headAt = [&](double time, int loop) { return (yoyo && loop % 2 == 1) ? duration - time : time; };

    if (loopIndex < headLoop_) {
        // Played back across a loop boundary (only inside a rewinding parent): jump there.
        headLoop_ = loopIndex;
        MoveHead(headAt(loopTime, loopIndex), false);
        return;
    }
    if (loopIndex > headLoop_) {
        // Finish the loop in progress, then enter the new one; loops passed over whole within
        // one step are skipped rather than replayed.
        MoveHead(headAt(duration, headLoop_), callbacks);
        // The rewind is silent; otherwise callbacks would run again on the way back.
        if (!yoyo) MoveHead(0, false);
        headLoop_ = loopIndex;
        if (yoyo && loopIndex % 2 == 1 && head_ != duration) MoveHead(duration, false);
        // A step from loop 0 to loop 2 leaves the head at duration, while loop 2 begins at 0, so
        // it jumps there without callbacks.
        if (yoyo && loopIndex % 2 == 0 && head_ != 0) MoveHead(0, false);
        if (!yoyo) includeStart_ = true;
    }
    MoveHead(headAt(loopTime, loopIndex), callbacks);
}

}  // namespace Engine
