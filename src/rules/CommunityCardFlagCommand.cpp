/*
 * Sets a card's CommunityMoved flag through the model receiver, and clears it again on undo.
 */
#include "rules/CommunityCardFlagCommand.h"

CommunityCardFlagCommand::CommunityCardFlagCommand(IModelReceiver& model, int card)
    : model_(model), card_(card) {}

void CommunityCardFlagCommand::Execute() { model_.SetCommunityCardMove(card_, true); }

void CommunityCardFlagCommand::Undo() {
    model_.SetCommunityCardMove(card_, false);
}
