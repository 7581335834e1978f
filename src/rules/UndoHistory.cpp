/*
 * Runs commands and keeps the recorded ones in a list, newest last, which Undo takes back from the
 * end. Undoing an entry also drops the step it logged, and Clear empties the list and the step log
 * together.
 */
#include "rules/UndoHistory.h"

#include <string>

#include "engine/core/Log.h"

UndoHistory::UndoHistory(std::function<void()> removeLastStep, std::function<void()> clearStepLog)
    : removeLastStep_(std::move(removeLastStep)), clearStepLog_(std::move(clearStepLog)) {}

void UndoHistory::Do(CommandPtr command, bool record, bool ownsStep) {
    if (!command) return;
    command->Execute();
    // An unrecorded command has still run, but cannot be undone from here.
    if (!record) return;
    entries_.push_back({std::move(command), ownsStep});
    if (entries_.size() <= MaxEntries) return;
    // The step log keeps its own newest steps: both ends stay in step.
    entries_.erase(entries_.begin());
    // Warns once until Clear, since past the cap each further recorded command drops one more.
    if (!dropReported_)
        Engine::Log::Warning("[UndoHistory] More than " + std::to_string(MaxEntries) +
                             " actions to undo; the oldest can no longer be undone");
    dropReported_ = true;
}

bool UndoHistory::Undo() {
    if (entries_.empty()) {
        Engine::Log::Error("[UndoHistory] no commands found");
        return false;
    }
    Entry entry = std::move(entries_.back());
    entries_.pop_back();
    entry.Command->Undo();
    if (entry.OwnsStep && removeLastStep_) removeLastStep_();
    return true;
}

void UndoHistory::Clear() {
    entries_.clear();
    dropReported_ = false;
    if (clearStepLog_) clearStepLog_();
}
