#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "rules/CommandQueue.h"

// Plays a list of commands at a slow pace counted in frames: one command every tenth frame,
// so the player can follow a hint's demonstration. Lists added while one plays follow it.
class CommandListUpdater {
public:
    static constexpr int64_t FramesPerTick = 10;
    using Callback = std::function<void()>;

    void ExecuteList(std::vector<CommandPtr> commands, Callback onStep = {}, Callback onFinished = {});
    // Drops the remaining commands and forgets both callbacks.
    void Reset();
    void Pause() { paused_ = true; }
    void Continue() { paused_ = false; }

    // Called once per frame with the engine's frame counter.
    void Update(int64_t frameCount);
    void Tick();

    bool IsPaused() const { return paused_; }
    bool IsRunning() const { return running_; }

private:
    CommandQueue queue_;
    Callback onStep_;
    Callback onFinished_;
    bool paused_ = false;
    bool running_ = false;
};
