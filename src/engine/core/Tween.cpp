/*
 * Turns a position on a timeline into a loop number and a time within that loop, which Goto passes
 * to the subclass's Apply. Subclasses can turn that time into an eased share with Progress. The
 * position is absolute, so a tween can be put anywhere, also backwards, while Begin runs only the
 * first time the delay is passed.
 */
#include "engine/core/Tween.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Guard.h"

namespace Engine {

double Tween::TotalDuration() const {
    if (loops < 0) return -1;
    // Delay 1, duration 2 and 3 loops give 7.
    return delay + std::max(0.0, duration) * std::max(1, loops);
}

float Tween::Progress(double loopTime, int loopIndex) const {
    double share = duration > 0 ? loopTime / duration : 1.0;
    if (loopType == LoopType::Yoyo && (loopIndex % 2) == 1) share = 1.0 - share;
    return EaseValue(ease, static_cast<float>(share));
}

void Tween::Goto(double position, bool callbacks) {
    if (killed || !LinksAlive()) return;
    const double total = TotalDuration();
    position = std::max(0.0, position);
    if (total >= 0) position = std::min(position, total);
    position_ = position;

    const double t = position - delay;
    if (t < 0) {
        // Rewound into the delay (a sequence playing back): the start value again.
        if (started) Apply(0, 0, false);
        // Cleared so that reaching the end again calls onComplete again.
        atEnd = false;
        return;
    }
    if (!started) {
        started = true;
        Begin();
    }

    int loopIndex = 0;
    double loopTime = 0;
    const int loopCount = loops < 0 ? -1 : std::max(1, loops);
    if (duration <= 0) {
        loopIndex = loopCount < 0 ? 0 : loopCount - 1;
        loopTime = 0;
    } else {
        const double index = std::floor(t / duration);
        loopIndex = index > 1e9 ? 1000000000 : static_cast<int>(index);
        // With duration 2 and 3 loops, t = 3 is loop 1 at 1 s; t = 6 would be loop 3, so it
        // becomes loop 2 at its full 2 s.
        loopTime = t - static_cast<double>(loopIndex) * duration;
        if (loopCount >= 0 && loopIndex >= loopCount) {
            loopIndex = loopCount - 1;
            loopTime = duration;
        }
    }
    Apply(loopTime, loopIndex, callbacks);

    const bool nowAtEnd = total >= 0 && position >= total;
    if (nowAtEnd && !atEnd) {
        atEnd = true;
        if (callbacks && onComplete) Guard("tween completion", onComplete);
    } else if (!nowAtEnd) {
        atEnd = false;
    }
}

}  // namespace Engine
