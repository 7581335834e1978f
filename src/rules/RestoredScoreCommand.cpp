#include "rules/RestoredScoreCommand.h"

#include "rules/CardLink.h"
#include "rules/MoveScore.h"

RestoredScoreCommand::RestoredScoreCommand(IModelReceiver& model, const ICardTree& tree,
                                           MoveCommandFactory::ModeSource mode, StepRecord step)
    : model_(model), tree_(tree), mode_(std::move(mode)), step_(step) {}

int RestoredScoreCommand::Amount() const {
    const CardLink* card = tree_.FindCardItem(step_.id);
    const CardLink* from = tree_.FindCardItem(step_.parentID);
    if (!card || !from) return 0;
    const int to = card->GetRootCard()->Id;
    const int source = from->GetRootCard()->Id;
    // The logged parent state is the one before the move; a pile root is never a card to uncover.
    const bool exposes = !from->isRoot && !step_.isOpen && CardLink::IsTableauId(source);
    const ScoringMode mode = mode_ ? mode_() : ScoringMode::Standard;
    return MoveScore::Of(mode, exposes, CardLink::IsFoundationId(source), CardLink::IsFoundationId(to),
                         CardLink::IsTableauId(source), CardLink::IsTableauId(to))
        .Total();
}

void RestoredScoreCommand::Execute() {
    // Only a move undone and made again adds its points back.
    if (!undone_) return;
    model_.Score(-applied_);
    undone_ = false;
    applied_ = 0;
}

void RestoredScoreCommand::Undo() {
    applied_ = model_.Score(-Amount());
    undone_ = true;
}
