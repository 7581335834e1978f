#pragma once

#include <vector>

#include "rules/ICommand.h"

// A list of commands run one at a time from a cursor.
class CommandQueue {
public:
    void Add(CommandPtr command);
    bool HasNext() const { return cursor_ < static_cast<int>(commands_.size()); }
    // False, with "no next command" logged, past the end.
    bool ExecuteNext();
    void Clear();

private:
    std::vector<CommandPtr> commands_;
    int cursor_ = 0;
};
