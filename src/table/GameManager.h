#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Signal.h"
#include "engine/core/Template.h"
#include "progress/ITableControl.h"
#include "rules/BoardState.h"
#include "rules/CommandListUpdater.h"
#include "rules/ICardTree.h"
#include "rules/IModelReceiver.h"
#include "rules/IViewReceiver.h"
#include "rules/MoveCommandFactory.h"
#include "rules/MoveStep.h"
#include "rules/PileRecord.h"
#include "rules/ScoringMode.h"
#include "rules/SolitaireGame.h"
#include "rules/UndoHistory.h"
#include "table/ElapsedTimer.h"
#include "table/view/ICardTable.h"
#include "table/view/MoveSpeedType.h"

class CardItem;
class CardItemsDeck;
class CardMoveSmooth;
class CardViewFactory;
class GameDataManager;

// The table controller: runs one game of patience on screen, from the deal to the win. It owns
// the game of the current deal, the command factory and the undo history, and the card views,
// which it creates, links into piles, moves and destroys. Every command acts on it, as the
// model side and as the view side; the rules read the card views through it.
//
// The table has two representations kept in step by the commands: the card views (what the
// player sees: legality, targets, hints and the win are read there) and the board model
// (deal order, restart, draw order). Where a view move has no model move to match (a card
// dropped within its own pile, a run parted by the automatic moves), the model is taken from
// the views after the command, so that the two never drift apart.
class GameManager : public Engine::Behaviour,
                    public ICardTree,
                    public IModelReceiver,
                    public IViewReceiver,
                    public ICardTable,
                    public ITableControl {
public:
    static GameManager* Inst;

    static constexpr int SCORE_TIME_DECREASE = -2;
    static constexpr float SCORE_TIME = 10;
    static constexpr float HINT_TIME = 10;

    // The table's layout, as the scene builds it; the controller only reads it.
    struct Scene {
        Engine::TemplateRef OriginCard;
        Engine::Handle<CardItemsDeck> DeckContainer;
        std::array<Engine::Handle<CardItem>, 4> FoundationStacks;
        std::array<Engine::Handle<CardItem>, 7> TableuStacks;
        Engine::Handle<CardItem> ContainerStack;
        Engine::Handle<CardItem> StockStack;
        Engine::NodeHandle Board;
        Engine::NodeHandle Bottom;
        Engine::Handle<CardMoveSmooth> MoveSmooth;
        Engine::NodeHandle MagicWand;
        Engine::NodeHandle ShufflePos;
    };

    GameManager();
    ~GameManager() override;

    void SetScene(Scene scene);
    const Scene& GetScene() const { return scene_; }
    // The game module the table reports to (the client's when none is set); the table hands
    // itself to it as the table its game flow drives.
    void SetGameData(GameDataManager* data);
    GameDataManager* Data() const;

    // --- the game's life ------------------------------------------------------------------
    // Starts the current deal: rebuilt from the saved board when there is one, else dealt.
    void StartGame(std::function<void()> onFinish, bool animate) override;
    // Clears the table, then starts the current deal (or a fresh one) 0.1 s later.
    void NewGame(std::function<void()> onFinish) override;
    // Deals the same deal again; after a win, when no card views are left, a new game.
    void RestartGame(std::function<void()> onFinish) override;
    void PauseGame(bool paused) { paused_ = paused; }

    // --- placement ------------------------------------------------------------------------
    CardItem* FindCardView(int id) const;
    void ShowMoveCard(CardItem& card, CardItem& target, bool animate, std::function<void()> onFinish) override;
    void UpdateOffset(CardItem& card, bool animate) override;
    void BringPileToFront(CardItem& card);
    Engine::Vec2 ChildOffset(const CardItem& view) const;

    // --- layout ---------------------------------------------------------------------------
    float GameHeight() const override { return gameHeight_; }
    void SetGameHeight(float height);
    void RefreshGameHeight();

    // --- the player's actions -------------------------------------------------------------
    void OnCardPress(CardItem& card) override;
    void OnCardClick(CardItem& card) override;
    void OnCardDragStart(CardItem& card) override;
    void OnCardDrag(Engine::Vec2 position) override;
    void OnCardDragEnd(CardItem& card) override;
    void OnDeckPress() override;
    void OnDeckClick() override;
    void OnDeckTurn() override;
    // A card laid onto a pile top by hand: the move when the rules allow it. False (with the
    // miss sound) otherwise.
    bool DropCard(int cardId, int targetId);
    void HintGame();
    void UndoGame();
    // Every card that can go up does, batch after batch; offered once every tableau card is
    // face up, and refused (offered again later) when an undo turned one down since.
    void AutoCompleteGame();
    // Fetches the next card some foundation needs from where the player cannot reach it; false
    // when there is none.
    bool MagicGame();
    // Deals the hidden cards (face-down tableau, waste and stock) out again in another order;
    // false with fewer than two of them.
    bool ShuffleGame();
    // The pile tops a card dropped where it is now would be tried against, nearest first.
    std::vector<int> DropTargets(const CardItem& card) const;
    // Whether a foundation takes the card; writes the foundation's top (or root) to TargetID.
    bool CanGoToFoundation(CardItem& card) const;
    std::vector<CardItem*> TableauTopsToFoundation() const;
    std::vector<CardItem*> AutoCompleteCandidates() const;
    // After a move onto a foundation: the tableau tops that fit follow. True when a run began.
    bool TryAutoCollect(int targetId);
    bool AutoCollecting() const { return autoCollecting_; }
    CardItem* DraggedCard() const;
    // The salute is held back while the shuffle gathers and re-deals the cards, without
    // touching the player's saved choice.
    bool EffectSuppressed() const { return effectSuppressed_; }
    std::vector<MoveStep> GetHints() const;
    // Runs a command of the table's own making (recorded for undo when asked) and keeps the
    // model in step with what it did to the views.
    void Execute(CommandPtr command, bool record);
    // The current game's command factory; null before the first game.
    MoveCommandFactory* Commands() const { return commandFactory_.get(); }

    // Raised when every tableau card is face up (0.5 s later), for the head-up display to
    // offer auto-complete; when a hint finds nothing, for it to offer the props.
    Engine::Signal<> AutoCompleteOffer;
    Engine::Signal<> HintPropOffer;

    // --- state ----------------------------------------------------------------------------
    bool LoadSuccess() const override { return loadSuccess_; }
    bool ClockStarted() const { return clockStarted_; }
    bool Paused() const { return paused_; }
    bool GameOver() const { return gameOver_; }
    // From the moment every card is up, before the win is shown and after.
    bool IsWon() const { return gameOver_ || (game_ && game_->IsWon()); }
    bool HintAllowed() const { return hintAllowed_; }
    bool BulkPlacing() const { return bulkPlacing_; }
    bool AutoCompleting() const { return autoCompleting_; }
    float DropRadius() const { return dropRadius_; }
    const ElapsedTimer& HintTimer() const { return hintTimer_; }
    const ElapsedTimer& ScoreTimer() const { return scoreTimer_; }
    SolitaireGame* Game() const { return game_.get(); }
    UndoHistory& History() { return history_; }
    CommandListUpdater& CommandUpdater() { return commandUpdater_; }
    CardMoveSmooth* MoveSmooth() const;
    int CardViewCount() const;
    // Nothing is dealt, rebuilt, flying, flipping, shaking, spaced or played back, and the
    // table takes moves.
    bool IsSettled() const;
    // The board model of the current game as the card views show it.
    BoardState::PileArray ViewPiles() const;
    bool ModelMatchesViews() const;

    // --- ICardTree ------------------------------------------------------------------------
    CardLink* FindCardItem(int id) const override;
    std::span<CardLink* const> TableuStacks() const override { return tableauLinks_; }
    std::span<CardLink* const> FoundationStacks() const override { return foundationLinks_; }
    CardLink* ContainerStack() const override { return wasteLink_; }
    CardLink* StockStack() const override { return stockLink_; }

    // --- IModelReceiver -------------------------------------------------------------------
    void Move(int cardId, int targetId) override;
    void TurnCard(int cardId) override;
    void ShiftDeck() override;
    void UndoShiftDeck() override;
    void ReverseDeck(bool open) override;
    int Score(int points) override;
    void SetThronCardMove(int cardId, bool on) override;
    void SetCommunityCardMove(int cardId, bool on) override;

    // --- IViewReceiver --------------------------------------------------------------------
    void MoveCard(int cardId, int targetId, bool animate, bool demo) override;
    void TurnCard(int cardId, bool open, bool animate) override;
    void ShakeCard(int cardId) override;
    void ShiftDeck(bool forward) override;
    void TurnDeck(bool back) override;

    // A routine of the table's own sequences (dealing, rebuilding, automatic moves): a table
    // reset stops it. A routine that resets the table itself must not be one of these.
    Engine::RoutineHandle StartTableRoutine(Engine::Routine routine);

    // Row r: " " in columns 0 to r-1, "1" in column r, "0" beyond; read at row j, column i.
    static const std::array<std::string, 7>& DealPattern();

protected:
    void Update() override;
    void OnDestroy() override;

private:
    // The root a view belongs to: itself for a root.
    static CardItem* PileRootOf(CardItem& view);
    static const CardItem* PileRootOf(const CardItem& view);

    void BuildTable(const PileLayout& layout, const std::vector<Card>& cards, std::function<void()> onFinish,
                    bool animate);
    Engine::Routine DealRoutine(double wait, std::function<void()> onFinish);
    Engine::Routine RestoreRoutine(std::vector<StepRecord> steps, std::vector<PileRecord> snapshot,
                                   std::function<void()> onFinish, bool animate);
    void DealCard(CardItem& card, CardItem& target, bool open);
    void ResetTableState();
    void DestroyCardViews();
    void OnGameWin();
    void SaveBoardSnapshot();

    void DetachCard(CardItem& card, Engine::Node& parent);
    bool AttachCard(CardItem& card, CardItem& target);
    void PlaceCard(CardItem& card, Engine::Vec2 offset);
    void RespaceColumns(bool reset);
    void HintDemonstration(CardItem& card, CardItem& target);
    Engine::Routine AutoCollectRoutine();
    Engine::Routine AutoCompleteRoutine();
    Engine::Routine ShuffleRoutine();
    void WandFinish(Engine::Handle<CardItem> found, int targetId);
    // Auto-complete's and the wand's way up, wherever the card lies: the cards on it drop onto
    // the card under it and a face-down card turns on the way, each step a command of its own.
    void FetchToFoundation(CardItem& card, int targetId);

    void NoteActivity();
    // A move of the player's (a tap, a drop, an auto-collect): logged, scored, weighed on the
    // stuck meter and saved, for one undo to take back.
    void RecordMove(CardItem& card, int targetId);
    int MoveWeight(const CardItem& card, const CardItem& target) const;
    void KeepModelInStep();
    void MakeFactory();
    void SetSpeed(MoveSpeedType kind);
    ScoringMode Mode() const;
    bool RecycleAllowed() const;
    void AutoHintCheck(float dt);
    void Enter(CardItem& view);
    std::vector<CardItem*> CardViews() const;

    Scene scene_;
    GameDataManager* gameData_ = nullptr;
    std::array<CardLink*, 7> tableauLinks_{};
    std::array<CardLink*, 4> foundationLinks_{};
    CardLink* stockLink_ = nullptr;
    CardLink* wasteLink_ = nullptr;

    std::unique_ptr<SolitaireGame> game_;
    std::unique_ptr<MoveCommandFactory> commandFactory_;
    UndoHistory history_;
    std::unique_ptr<CardViewFactory> cardFactory_;
    CommandListUpdater commandUpdater_;
    std::map<int, Engine::Handle<CardItem>> cardsById_;

    bool loadSuccess_ = false;
    bool bulkPlacing_ = false;
    float dropRadius_ = 90;
    bool clockStarted_ = false;
    bool paused_ = false;
    bool hintAllowed_ = true;
    bool gameOver_ = false;
    bool autoCompleteOfferPending_ = true;
    bool winCheckPending_ = true;
    ElapsedTimer hintTimer_{HINT_TIME};
    ElapsedTimer scoreTimer_{SCORE_TIME};
    float gameHeight_ = 0;
    bool autoCompleting_ = false;
    bool autoCollectMore_ = false;
    bool autoCollecting_ = false;
    bool effectSuppressed_ = false;
    Engine::Handle<CardItem> draggedCard_;
    Engine::Handle<CardItem> dragParent_;
    Engine::RoutineHandle shuffleRoutine_;
    bool shuffleResetting_ = false;

    std::vector<Engine::RoutineHandle> tableRoutines_;
    bool hintPlaying_ = false;
    Engine::TimerHandle readyTimer_;
    Engine::TimerHandle newGameTimer_;
    Engine::TimerHandle offerTimer_;
    Engine::TimerHandle winTimer_;
};
