/*
 * Shifts the view's deck one way, and undoes it by shifting the opposite way.
 */
#include "rules/ViewShiftDeckCommand.h"

ViewShiftDeckCommand::ViewShiftDeckCommand(IViewReceiver& view, bool forward)
    : view_(view), forward_(forward) {}

void ViewShiftDeckCommand::Execute() { view_.ShiftDeck(forward_); }

void ViewShiftDeckCommand::Undo() {
    view_.ShiftDeck(!forward_);
}
