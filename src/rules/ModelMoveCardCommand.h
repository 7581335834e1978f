/*
 * Keeps the source beside the target, because once the card has moved the undo needs its old
 * place.
 */
#pragma once

#include "rules/ICommand.h"
#include "rules/IModelReceiver.h"

class ModelMoveCardCommand : public ICommand {
public:
    ModelMoveCardCommand(IModelReceiver& model, int card, int target, int source);
    void Execute() override;
    void Undo() override;

private:
    IModelReceiver& model_;
    int card_;
    int target_;
    int source_;
};
