/*
 * Recycles the waste in the model by closing the stock cards; the undo opens them.
 */
#include "rules/ModelReverseDeckCommand.h"

ModelReverseDeckCommand::ModelReverseDeckCommand(IModelReceiver& model)
    : model_(model) {}

void ModelReverseDeckCommand::Execute() { model_.ReverseDeck(false); }

void ModelReverseDeckCommand::Undo() {
    model_.ReverseDeck(true);
}
