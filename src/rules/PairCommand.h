#pragma once

#include "rules/ICommand.h"

// Two commands as one: first then second, undone in reverse. The second may be absent.
class PairCommand : public ICommand {
public:
    PairCommand(CommandPtr first, CommandPtr second = nullptr);
    void Execute() override;
    void Undo() override;

private:
    CommandPtr first_;
    CommandPtr second_;
};
