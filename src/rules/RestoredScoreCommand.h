#pragma once

#include "rules/ICardTree.h"
#include "rules/ICommand.h"
#include "rules/IModelReceiver.h"
#include "rules/MoveCommandFactory.h"
#include "rules/StepRecord.h"

// The score part of a card move replayed from the saved step log. The saved match keeps only
// the total score, not what each move earned, so the points of the move are worked out when it
// is undone: from where the card lies then (the move's target), where it came from (the step's
// parent) and the scoring mode. The replay itself adds nothing, since the saved total already
// holds the move's points.
class RestoredScoreCommand : public ICommand {
public:
    RestoredScoreCommand(IModelReceiver& model, const ICardTree& tree,
                         MoveCommandFactory::ModeSource mode, StepRecord step);

    void Execute() override;
    void Undo() override;

    // What undoing the move takes back, as the table stands now.
    int Amount() const;

private:
    IModelReceiver& model_;
    const ICardTree& tree_;
    MoveCommandFactory::ModeSource mode_;
    StepRecord step_;
    bool undone_ = false;
    int applied_ = 0;
};
