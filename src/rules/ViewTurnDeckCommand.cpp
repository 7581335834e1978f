/*
 * Turns the view's deck in the given direction; undo turns it the other way.
 */
#include "rules/ViewTurnDeckCommand.h"

ViewTurnDeckCommand::ViewTurnDeckCommand(IViewReceiver& view, bool back)
    : view_(view), back_(back) {}

void ViewTurnDeckCommand::Execute() { view_.TurnDeck(back_); }

void ViewTurnDeckCommand::Undo() {
    view_.TurnDeck(!back_);
}
