/*
 * Moves a card in the model; the undo is a second move, back onto the source.
 */
#include "rules/ModelMoveCardCommand.h"

ModelMoveCardCommand::ModelMoveCardCommand(IModelReceiver& model, int card, int target, int source)
    : model_(model), card_(card), target_(target), source_(source) {}

void ModelMoveCardCommand::Execute() { model_.Move(card_, target_); }

void ModelMoveCardCommand::Undo() {
    model_.Move(card_, source_);
}
