/*
 * Runs commands in the order added; those already run stay stored behind the cursor until Clear.
 */
#include "rules/CommandQueue.h"

#include "engine/core/Log.h"

void CommandQueue::Add(CommandPtr command) {
    // A null command is dropped, so ExecuteNext can call without checking.
    if (command) commands_.push_back(std::move(command));
}

bool CommandQueue::ExecuteNext() {
    if (!HasNext()) {
        Engine::Log::Error("[CommandQueue] no next command");
        return false;
    }
    commands_[cursor_]->Execute();
    ++cursor_;
    return true;
}

void CommandQueue::Clear() {
    commands_.clear();
    cursor_ = 0;
}
