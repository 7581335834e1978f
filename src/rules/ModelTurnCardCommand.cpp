/*
 * Flips a card in the model; the undo is the same flip once more.
 */
#include "rules/ModelTurnCardCommand.h"

ModelTurnCardCommand::ModelTurnCardCommand(IModelReceiver& model, int card)
    : model_(model), card_(card) {}

void ModelTurnCardCommand::Execute() { model_.TurnCard(card_); }

void ModelTurnCardCommand::Undo() {
    model_.TurnCard(card_);
}
