/*
 * Draws one card in the model; the undo puts the last drawn one back.
 */
#include "rules/ModelShiftDeckCommand.h"

ModelShiftDeckCommand::ModelShiftDeckCommand(IModelReceiver& model)
    : model_(model) {}

void ModelShiftDeckCommand::Execute() { model_.ShiftDeck(); }

void ModelShiftDeckCommand::Undo() {
    model_.UndoShiftDeck();
}
