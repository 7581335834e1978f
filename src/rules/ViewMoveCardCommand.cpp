/*
 * Moves one card view onto its target and, on undo, back onto its source; the forward move waits
 * for LoadSuccess.
 */
#include "rules/ViewMoveCardCommand.h"

ViewMoveCardCommand::ViewMoveCardCommand(IViewReceiver& view, int card, int target, int source, bool animate)
    : view_(view), card_(card), target_(target), source_(source), animate_(animate) {}

void ViewMoveCardCommand::Execute() { if (view_.LoadSuccess()) view_.MoveCard(card_, target_, animate_, false); }

void ViewMoveCardCommand::Undo() {
    view_.MoveCard(card_, source_, animate_, false);
}
