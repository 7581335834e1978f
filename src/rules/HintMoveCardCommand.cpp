/*
 * Shows a move through the view with the animate and demo flags set, leaving the model untouched.
 */
#include "rules/HintMoveCardCommand.h"

HintMoveCardCommand::HintMoveCardCommand(IViewReceiver& view, int card, int target)
    : view_(view), card_(card), target_(target) {}

void HintMoveCardCommand::Execute() { view_.MoveCard(card_, target_, true, true); }

void HintMoveCardCommand::Undo() {}
