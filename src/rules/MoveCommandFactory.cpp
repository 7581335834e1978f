/*
 * Turns a player action into a tree of nested pairs: the model change runs first, then the view
 * change, then any score with its mark, and the undo walks the tree backwards. The source of a
 * move, the face-down parent and the scoring mode are read while the command is built, not while
 * it runs. A move must therefore be built while the card still lies at its old place.
 */
#include "rules/MoveCommandFactory.h"

#include "rules/BoardState.h"
#include "rules/CommunityCardFlagCommand.h"
#include "rules/ModelMoveCardCommand.h"
#include "rules/ModelReverseDeckCommand.h"
#include "rules/ModelShiftDeckCommand.h"
#include "rules/ModelTurnCardCommand.h"
#include "rules/MoveScore.h"
#include "rules/PairCommand.h"
#include "rules/ScoreCommand.h"
#include "rules/SolitaireGame.h"
#include "rules/ThronCardFlagCommand.h"
#include "rules/ViewMoveCardCommand.h"
#include "rules/ViewShiftDeckCommand.h"
#include "rules/ViewTurnCardCommand.h"
#include "rules/ViewTurnDeckCommand.h"

namespace {
CommandPtr Pair(CommandPtr first, CommandPtr second) {
    return std::make_unique<PairCommand>(std::move(first), std::move(second));
}
}  // namespace

MoveCommandFactory::MoveCommandFactory(SolitaireGame& game, IModelReceiver& model,
                                       IViewReceiver& view, ModeSource mode)
    : game_(game), model_(model), view_(view), mode_(std::move(mode)) {}

// Without a mode source the Standard scoring applies.
ScoringMode MoveCommandFactory::Mode() const { return mode_ ? mode_() : ScoringMode::Standard; }

// The mark is set after the score and taken back before it; thron chooses which of the two marks
// the card gets.
CommandPtr MoveCommandFactory::ScoreWithMark(int points, int card, bool thron) {
    CommandPtr mark;
    if (thron) {
        mark = std::make_unique<ThronCardFlagCommand>(model_, card);
    } else {
        mark = std::make_unique<CommunityCardFlagCommand>(model_, card);
    }
    return Pair(std::make_unique<ScoreCommand>(model_, points), std::move(mark));
}

CommandPtr MoveCommandFactory::PlainMove(int card, int target, int parent, bool animate) {
    return Pair(std::make_unique<ModelMoveCardCommand>(model_, card, target, game_.GetBelowId(card)),
                std::make_unique<ViewMoveCardCommand>(view_, card, target, parent, animate));
}

CommandPtr MoveCommandFactory::ScoredMove(int card, int target, int parent, bool parentOpen,
                                          bool animate) {
    CommandPtr modelPart =
        std::make_unique<ModelMoveCardCommand>(model_, card, target, game_.GetBelowId(card));
    CommandPtr viewPart = std::make_unique<ViewMoveCardCommand>(view_, card, target, parent, animate);
    // NoId means the move uncovers nothing to turn. Otherwise the turn follows the move in both
    // halves, so the undo turns the parent back before the card returns onto it.
    int exposed = game_.Rules().FaceDownParentId(card);
    if (exposed != BoardState::NoId) {
        modelPart = Pair(std::move(modelPart), std::make_unique<ModelTurnCardCommand>(model_, exposed));
        viewPart = Pair(std::move(viewPart),
                        std::make_unique<ViewTurnCardCommand>(view_, parent, parentOpen, animate));
    }
    CommandPtr result = Pair(std::move(modelPart), std::move(viewPart));

    // The pile tests see the card at its source. In Standard mode, a column card that leaves a
    // face-down parent for a foundation earns 5 for the exposure and 10 for the move, as two
    // scores with different marks.
    const MoveScore score = MoveScore::Of(Mode(), exposed != BoardState::NoId, IsInFoundation(card),
                                          IsInFoundation(target), IsInTableau(card), IsInTableau(target));
    if (score.exposure != 0) result = Pair(std::move(result), ScoreWithMark(score.exposure, card, false));
    if (score.move != 0) result = Pair(std::move(result), ScoreWithMark(score.move, card, score.foundationMove));
    return result;
}

CommandPtr MoveCommandFactory::MoveToFoundation(int card, int target, int parent, bool animate) {
    // 10 points in Standard mode, 5 in the others; an uncovered card adds nothing here.
    int points = Mode() == ScoringMode::Standard ? MajorScore : MinorScore;
    return Pair(PlainMove(card, target, parent, animate), ScoreWithMark(points, card, true));
}

CommandPtr MoveCommandFactory::TurnCardCommand(int card) {
    return Pair(std::make_unique<ModelTurnCardCommand>(model_, card),
                std::make_unique<ViewTurnCardCommand>(view_, card, false, true));
}

CommandPtr MoveCommandFactory::DrawOne() {
    return Pair(std::make_unique<ModelShiftDeckCommand>(model_),
                std::make_unique<ViewShiftDeckCommand>(view_, true));
}

CommandPtr MoveCommandFactory::DrawCards(int n) {
    if (n == 2) return Pair(DrawOne(), DrawOne());
    // The nesting keeps the order: draws 1, 2, 3 are undone as 3, 2, 1.
    if (n == 3) return Pair(DrawOne(), Pair(DrawOne(), DrawOne()));
    return DrawOne();
}

CommandPtr MoveCommandFactory::RecycleCommand() {
    return Pair(std::make_unique<ModelReverseDeckCommand>(model_),
                std::make_unique<ViewTurnDeckCommand>(view_, true));
}

bool MoveCommandFactory::IsInTableau(int id) const { return game_.Rules().IsInTableau(id); }

bool MoveCommandFactory::IsInFoundation(int id) const { return game_.Rules().IsInFoundation(id); }
