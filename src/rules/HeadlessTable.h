#pragma once

#include <array>
#include <memory>
#include <span>
#include <vector>

#include "rules/BoardState.h"
#include "rules/CardLink.h"
#include "rules/ICardTree.h"
#include "rules/IModelReceiver.h"
#include "rules/IViewReceiver.h"
#include "rules/MoveCommandFactory.h"
#include "rules/PileRecord.h"
#include "rules/ScoringMode.h"
#include "rules/SolitaireGame.h"
#include "rules/UndoHistory.h"

// A whole table without a screen: the card-link tree, the game of the deal, and both receiver
// sides of the commands, with the player's actions recorded, logged and scored the way the
// table controller does it. Tools replay deals through it, tests and benchmarks play on it.
class HeadlessTable : public ICardTree, public IModelReceiver, public IViewReceiver {
public:
    // The table as dealing leaves it: columns dealt, their tops face up, the stock on its root
    // with the first card to draw on top. drawCount is 1 or 3.
    HeadlessTable(std::vector<Card> dealOrder, ScoringMode mode = ScoringMode::Standard,
                  int drawCount = 1);
    // A position: the views mirror the model piles; the stock's face-up cards lie on the waste.
    HeadlessTable(const BoardState::PileArray& piles, ScoringMode mode = ScoringMode::Standard,
                  int drawCount = 1);
    HeadlessTable(const HeadlessTable&) = delete;
    HeadlessTable& operator=(const HeadlessTable&) = delete;

    // A tap on a face-up card: it goes to a target the rules pick. False when it has none.
    bool Tap(int cardId);
    // A drag released on the top of a foundation or column other than the card's own.
    // False when that pile does not take it.
    bool Drop(int cardId, int targetId);
    // One draw of the draw mode (three, or what the stock has left). False on an empty stock.
    bool Draw();
    // Turns the waste back. False while the stock holds cards or the scoring mode refuses.
    bool Recycle();
    bool Undo();
    std::vector<MoveStep> Hint() const { return game_->FindHint(&stepLog_); }

    bool CanRecycle() const;
    int Score() const { return score_; }
    int RecycleCount() const { return recycles_; }
    const PileRecord& StepLog() const { return stepLog_; }
    ScoringMode Mode() const { return mode_; }
    void SetMode(ScoringMode mode) { mode_ = mode; }
    int DrawCount() const { return drawCount_; }

    SolitaireGame& Game() { return *game_; }
    const SolitaireGame& Game() const { return *game_; }
    MoveCommandFactory& Factory() { return *factory_; }
    UndoHistory& History() { return history_; }

    // ICardTree
    CardLink* FindCardItem(int id) const override;
    std::span<CardLink* const> TableuStacks() const override { return tableau_; }
    std::span<CardLink* const> FoundationStacks() const override { return foundations_; }
    CardLink* ContainerStack() const override { return Root(1); }
    CardLink* StockStack() const override { return Root(0); }

    // IModelReceiver
    void Move(int cardId, int targetId) override;
    void TurnCard(int cardId) override;
    void ShiftDeck() override;
    void UndoShiftDeck() override;
    void ReverseDeck(bool open) override;
    int Score(int points) override;
    void SetThronCardMove(int cardId, bool on) override;
    void SetCommunityCardMove(int cardId, bool on) override;

    // IViewReceiver
    void MoveCard(int cardId, int targetId, bool animate, bool demo) override;
    void TurnCard(int cardId, bool open, bool animate) override;
    void ShakeCard(int cardId) override {}
    void ShiftDeck(bool forward) override;
    void TurnDeck(bool back) override;
    bool LoadSuccess() const override { return true; }

private:
    static constexpr int RootCount = 13;

    HeadlessTable(ScoringMode mode, int drawCount);
    void Build(const BoardState& board);
    void AddStep(int id, int bestPlaceId, int parentId, bool isOpen);
    void MoveCardMade(int cardId, int targetId);
    CardLink* Root(int index) const { return &roots_[index]; }

    // Roots: stock, waste, foundations 1 to 4, columns 1 to 7. The tree answers links that the
    // caller may change even through a const table, as a scene would.
    mutable std::array<CardLink, RootCount> roots_;
    mutable std::array<CardLink, 52> cards_;
    std::array<bool, 52> present_{};
    std::array<CardLink*, 7> tableau_{};
    std::array<CardLink*, 4> foundations_{};

    ScoringMode mode_;
    int drawCount_;
    int score_ = 0;
    int recycles_ = 0;
    PileRecord stepLog_;
    UndoHistory history_;
    std::unique_ptr<SolitaireGame> game_;
    std::unique_ptr<MoveCommandFactory> factory_;
};
