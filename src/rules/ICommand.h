#pragma once

#include <memory>

// One undoable change. Commands hold ids and flags only, never card objects, so that a command
// stays valid however the table was rebuilt since it was made.
class ICommand {
public:
    virtual ~ICommand() = default;
    virtual void Execute() = 0;
    virtual void Undo() = 0;
};

using CommandPtr = std::unique_ptr<ICommand>;
