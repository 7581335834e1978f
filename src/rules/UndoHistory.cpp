#include "rules/UndoHistory.h"

#include "engine/core/Log.h"

UndoHistory::UndoHistory(std::function<void()> removeLastStep, std::function<void()> clearStepLog)
    : removeLastStep_(std::move(removeLastStep)), clearStepLog_(std::move(clearStepLog)) {}

void UndoHistory::Do(CommandPtr command, bool record, bool ownsStep) {
    if (!command) return;
    command->Execute();
    if (record) entries_.push_back({std::move(command), ownsStep});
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
    if (clearStepLog_) clearStepLog_();
}
