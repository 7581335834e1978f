#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/Ease.h"
#include "engine/core/Owner.h"
#include "engine/core/Routine.h"

namespace Engine {

enum class LoopType {
    Restart,      // each loop starts again from the start value
    Yoyo,         // every other loop plays backwards, mirrored in time
    Incremental,  // each loop carries on from where the last one ended
};

// The timeline every tween and sequence shares: an optional delay, then `Loops` loops of
// `Duration` seconds on one clock. Made through Tweens:: and driven by the world's
// TweenManager; held from outside through a TweenHandle.
//
// A tween is linked to its owner (the node it moves, or the node or behaviour given) and ends
// silently, without callbacks, when the owner ends, or when the one further owner it may be
// linked to ends. A tween's start value is read when its delay is over (inside a sequence:
// when the sequence reaches it).
class Tween {
public:
    virtual ~Tween() = default;

    // Settings (see TweenHandle).
    double delay = 0;
    double duration = 0;
    int loops = 1;  // -1 for endless
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::OutQuad;
    ClockKind clock = ClockKind::Game;
    bool relative = false;  // the end value is an offset from the start value
    Owner link;
    // The further owner SetLink adds. It never replaces `link`: a node tween's setter holds its
    // node, so the node's end must still end the tween.
    Owner alsoLink;
    const void* target = nullptr;
    std::function<void()> onComplete;

    // State.
    bool started = false;
    bool atEnd = false;
    bool killed = false;
    bool paused = false;
    bool nested = false;
    uint64_t madeInFrame = 0;

    // Delay plus every loop; negative for endless loops.
    double TotalDuration() const;
    double Position() const { return position_; }
    bool LinksAlive() const { return link.Alive() && alsoLink.Alive(); }
    bool Alive() const { return !killed && LinksAlive(); }

    // Puts the timeline at `position` seconds from its start (clamped to its span) and applies
    // the value there. Crossing the end calls onComplete when `callbacks` is set.
    void Goto(double position, bool callbacks = true);

protected:
    // Reads the start value; called once, when the delay is over.
    virtual void Begin() {}
    // Applies the value at `loopTime` seconds into loop `loopIndex`.
    virtual void Apply(double loopTime, int loopIndex, bool callbacks) = 0;
    // The eased share of the way at `loopTime` into loop `loopIndex`, yoyo mirrored.
    float Progress(double loopTime, int loopIndex) const;

private:
    double position_ = 0;
};

}  // namespace Engine
