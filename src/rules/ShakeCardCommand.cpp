/*
 * Shakes the card's view and has no access to the model or the score.
 */
#include "rules/ShakeCardCommand.h"

ShakeCardCommand::ShakeCardCommand(IViewReceiver& view, int card)
    : view_(view), card_(card) {}

void ShakeCardCommand::Execute() { view_.ShakeCard(card_); }

void ShakeCardCommand::Undo() {}
