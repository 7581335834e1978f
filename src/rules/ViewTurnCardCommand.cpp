/*
 * Turns a card view face up; undo passes back wasOpen, so an already open card stays open.
 */
#include "rules/ViewTurnCardCommand.h"

ViewTurnCardCommand::ViewTurnCardCommand(IViewReceiver& view, int card, bool wasOpen, bool animate)
    : view_(view), card_(card), wasOpen_(wasOpen), animate_(animate) {}

void ViewTurnCardCommand::Execute() { view_.TurnCard(card_, true, animate_); }

void ViewTurnCardCommand::Undo() {
    view_.TurnCard(card_, wasOpen_, animate_);
}
