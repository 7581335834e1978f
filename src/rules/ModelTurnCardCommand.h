/*
 * Keeps no face state: a second flip restores whatever state the card had before the first.
 */
#pragma once

#include "rules/ICommand.h"
#include "rules/IModelReceiver.h"

class ModelTurnCardCommand : public ICommand {
public:
    ModelTurnCardCommand(IModelReceiver& model, int card);
    void Execute() override;
    void Undo() override;

private:
    IModelReceiver& model_;
    int card_;
};
