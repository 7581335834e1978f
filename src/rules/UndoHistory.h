#pragma once

#include <functional>
#include <vector>

#include "rules/ICommand.h"

// Executes the player's actions and keeps them for undo, in step with the game's step log.
// Each entry remembers whether its action wrote a step into that log (auto-complete moves do
// not), so that undoing it removes a step only then.
class UndoHistory {
public:
    // removeLastStep and clearStepLog reach the game's step log; either may be empty.
    UndoHistory(std::function<void()> removeLastStep = {}, std::function<void()> clearStepLog = {});

    // The most entries kept: far more than a game needs, so that a long session stays quick;
    // beyond it the oldest go.
    static constexpr size_t MaxEntries = 2000;

    void Do(CommandPtr command, bool record, bool ownsStep = true);
    bool CanUndo() const { return !entries_.empty(); }
    size_t Count() const { return entries_.size(); }
    // False, with "no commands found" logged, when there is nothing to undo.
    bool Undo();
    void Clear();

private:
    struct Entry {
        CommandPtr Command;
        bool OwnsStep;
    };
    std::vector<Entry> entries_;
    bool dropReported_ = false;
    std::function<void()> removeLastStep_;
    std::function<void()> clearStepLog_;
};
