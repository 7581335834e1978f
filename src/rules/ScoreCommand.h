#pragma once

#include "rules/ICommand.h"
#include "rules/IModelReceiver.h"

// A score change. The score stops at 0, so the undo takes back what was really applied, not
// the points asked for.
class ScoreCommand : public ICommand {
public:
    ScoreCommand(IModelReceiver& model, int points);
    void Execute() override;
    void Undo() override;

private:
    IModelReceiver& model_;
    int points_;
    int applied_ = 0;
};
