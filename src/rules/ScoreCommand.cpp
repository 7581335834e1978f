/*
 * Keeps the amount really applied: -10 on a score of 3 applies -3, and the undo adds 3.
 */
#include "rules/ScoreCommand.h"

ScoreCommand::ScoreCommand(IModelReceiver& model, int points) : model_(model), points_(points) {}

void ScoreCommand::Execute() { applied_ = model_.Score(points_); }

void ScoreCommand::Undo() {
    model_.Score(-applied_);
    applied_ = 0;
}
