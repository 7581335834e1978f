/*
 * Runs two commands as a unit; a null one is skipped in both directions.
 */
#include "rules/PairCommand.h"

PairCommand::PairCommand(CommandPtr first, CommandPtr second)
    : first_(std::move(first)), second_(std::move(second)) {}

void PairCommand::Execute() {
    if (first_) first_->Execute();
    if (second_) second_->Execute();
}

void PairCommand::Undo() {
    if (second_) second_->Undo();
    if (first_) first_->Undo();
}
