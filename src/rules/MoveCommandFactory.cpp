#include "rules/MoveCommandFactory.h"

#include "rules/BoardState.h"
#include "rules/CommunityCardFlagCommand.h"
#include "rules/ModelMoveCardCommand.h"
#include "rules/ModelReverseDeckCommand.h"
#include "rules/ModelShiftDeckCommand.h"
#include "rules/ModelTurnCardCommand.h"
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

ScoringMode MoveCommandFactory::Mode() const { return mode_ ? mode_() : ScoringMode::Standard; }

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
    bool standard = Mode() == ScoringMode::Standard;
    CommandPtr modelPart =
        std::make_unique<ModelMoveCardCommand>(model_, card, target, game_.GetBelowId(card));
    CommandPtr viewPart = std::make_unique<ViewMoveCardCommand>(view_, card, target, parent, animate);
    CommandPtr exposure;
    int exposed = game_.Rules().FaceDownParentId(card);
    if (exposed != BoardState::NoId) {
        modelPart = Pair(std::move(modelPart), std::make_unique<ModelTurnCardCommand>(model_, exposed));
        viewPart = Pair(std::move(viewPart),
                        std::make_unique<ViewTurnCardCommand>(view_, parent, parentOpen, animate));
        if (standard) exposure = ScoreWithMark(MinorScore, card, false);
    }
    CommandPtr result = Pair(std::move(modelPart), std::move(viewPart));
    if (exposure) result = Pair(std::move(result), std::move(exposure));

    bool cardInFoundation = IsInFoundation(card);
    bool targetInFoundation = IsInFoundation(target);
    int onFoundation = standard ? MajorScore : MinorScore;
    CommandPtr moveScore;
    // From one foundation to another scores nothing: it would pay for moving an ace back and
    // forth without end.
    if (targetInFoundation && !cardInFoundation) {
        moveScore = ScoreWithMark(onFoundation, card, true);
    } else if (cardInFoundation && !targetInFoundation) {
        moveScore = ScoreWithMark(-onFoundation, card, true);
    } else if (standard && !IsInTableau(card) && IsInTableau(target)) {
        moveScore = ScoreWithMark(MinorScore, card, false);
    }
    if (moveScore) result = Pair(std::move(result), std::move(moveScore));
    return result;
}

CommandPtr MoveCommandFactory::MoveToFoundation(int card, int target, int parent, bool animate) {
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
    if (n == 3) return Pair(DrawOne(), Pair(DrawOne(), DrawOne()));
    return DrawOne();
}

CommandPtr MoveCommandFactory::RecycleCommand() {
    return Pair(std::make_unique<ModelReverseDeckCommand>(model_),
                std::make_unique<ViewTurnDeckCommand>(view_, true));
}

bool MoveCommandFactory::IsInTableau(int id) const { return game_.Rules().IsInTableau(id); }

bool MoveCommandFactory::IsInFoundation(int id) const { return game_.Rules().IsInFoundation(id); }
