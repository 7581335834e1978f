/*
 * Plays queued commands one per tick, calling the step callback after each and the finished
 * callback once the queue has run dry.
 */
#include "rules/CommandListUpdater.h"

void CommandListUpdater::ExecuteList(std::vector<CommandPtr> commands, Callback onStep,
                                     Callback onFinished) {
    // The new callbacks replace the old ones at once, even while commands of an earlier list are
    // still waiting.
    onStep_ = std::move(onStep);
    onFinished_ = std::move(onFinished);
    for (CommandPtr& command : commands) queue_.Add(std::move(command));
    paused_ = false;
}

void CommandListUpdater::Reset() {
    queue_.Clear();
    onStep_ = nullptr;
    onFinished_ = nullptr;
}

void CommandListUpdater::Update(int64_t frameCount) {
    if (frameCount % FramesPerTick == 0) Tick();
}

void CommandListUpdater::Tick() {
    if (paused_) return;
    if (queue_.HasNext()) {
        queue_.ExecuteNext();
        running_ = true;
        // A copy, because the callback may reset this updater and with it the stored one.
        if (Callback step = onStep_) step();
        return;
    }
    // Reached one tick after the last command; clearing running_ first keeps later idle ticks from
    // reporting the end again.
    if (running_) {
        running_ = false;
        if (Callback finished = onFinished_) finished();
    }
}
