/*
 * Stores no card id, so draws must be undone in reverse order of execution.
 */
#pragma once

#include "rules/ICommand.h"
#include "rules/IModelReceiver.h"

class ModelShiftDeckCommand : public ICommand {
public:
    explicit ModelShiftDeckCommand(IModelReceiver& model);
    void Execute() override;
    void Undo() override;

private:
    IModelReceiver& model_;
};
