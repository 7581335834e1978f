/*
 * Raises the model's SetThronCardMove flag for one card and lowers it again on undo.
 */
#include "rules/ThronCardFlagCommand.h"

ThronCardFlagCommand::ThronCardFlagCommand(IModelReceiver& model, int card)
    : model_(model), card_(card) {}

void ThronCardFlagCommand::Execute() { model_.SetThronCardMove(card_, true); }

void ThronCardFlagCommand::Undo() {
    model_.SetThronCardMove(card_, false);
}
