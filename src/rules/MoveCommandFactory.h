#pragma once

#include <functional>

#include "rules/ICommand.h"
#include "rules/IModelReceiver.h"
#include "rules/IViewReceiver.h"
#include "rules/MoveScore.h"
#include "rules/ScoringMode.h"

class SolitaireGame;

// Builds the command of each kind of player action, pairing the model change with the view
// change and adding the score of the scoring mode in force when the command is built.
// Card, target and parent are ids; parent is the view the card lies on before the move.
class MoveCommandFactory {
public:
    static constexpr int MinorScore = MoveScore::MinorScore;
    static constexpr int MajorScore = MoveScore::MajorScore;

    using ModeSource = std::function<ScoringMode()>;

    MoveCommandFactory(SolitaireGame& game, IModelReceiver& model, IViewReceiver& view,
                       ModeSource mode);

    // Rearranging cards for auto-complete and the magic wand: no score.
    CommandPtr PlainMove(int card, int target, int parent, bool animate);
    // Tap, drag and auto-collect moves, with the exposure and move scores.
    CommandPtr ScoredMove(int card, int target, int parent, bool parentOpen, bool animate);
    // Auto-complete and magic-wand moves onto a foundation.
    CommandPtr MoveToFoundation(int card, int target, int parent, bool animate);
    CommandPtr TurnCardCommand(int card);
    CommandPtr DrawOne();
    // n draws in one command (2 or 3; any other n draws one).
    CommandPtr DrawCards(int n);
    // Turns the waste back; the caller decides whether the scoring mode allows it.
    CommandPtr RecycleCommand();

    bool IsInTableau(int id) const;
    bool IsInFoundation(int id) const;

private:
    CommandPtr ScoreWithMark(int points, int card, bool thron);
    ScoringMode Mode() const;

    SolitaireGame& game_;
    IModelReceiver& model_;
    IViewReceiver& view_;
    ModeSource mode_;
};
