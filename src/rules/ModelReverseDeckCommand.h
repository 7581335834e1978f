/*
 * Stores no card ids, since a recycle and its undo act on the whole stock.
 */
#pragma once

#include "rules/ICommand.h"
#include "rules/IModelReceiver.h"

class ModelReverseDeckCommand : public ICommand {
public:
    explicit ModelReverseDeckCommand(IModelReceiver& model);
    void Execute() override;
    void Undo() override;

private:
    IModelReceiver& model_;
};
