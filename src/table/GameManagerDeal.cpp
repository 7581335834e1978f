// The game's life on the table: the deal and the restore of a saved board, the table's own
// routines, a new game and a restart, the win and the board's snapshot for the saved game.

#include "table/GameManager.h"

#include "client/AudioPath.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "progress/GameDataManager.h"
#include "rules/DeckParse.h"
#include "rules/PairCommand.h"
#include "rules/RestoredScoreCommand.h"
#include "rules/ViewMoveCardCommand.h"
#include "rules/ViewTurnCardCommand.h"
#include "table/InputBlocker.h"
#include "table/view/CardHeader.h"
#include "table/view/CardItem.h"
#include "table/view/CardItemsDeck.h"
#include "table/view/CardViewFactory.h"
#include "table/view/TableSound.h"

namespace {

// StartGame turns a list of cards into a rules model, BuildTable makes the views for it, and one
// of two coroutines lays them out: DealRoutine for a fresh deal, RestoreRoutine when the saved
// data holds a board. loadSuccess_ is the gate between this work and the player: StartGame,
// NewGame and RestartGame lower it, and it rises again when either coroutine has done its part.
// NewGame and RestartGame call ResetTableState first, so that the timers and coroutines of the
// last game end before its views are destroyed or gathered for another deal.
bool IsCardId(int id) { return id >= 1 && id <= DeckParse::DeckSize; }

}  // namespace

// --- the game's life ---------------------------------------------------------------------

void GameManager::StartGame(std::function<void()> onFinish, bool animate) {
    // Input handlers return early while this is false, so a tap during the build changes nothing.
    // The two early returns, here and in BuildTable, leave it down.
    loadSuccess_ = false;
    GameDataManager* data = Data();
    std::vector<Card> cards;
    if (data) {
        cards = data->LoadCurrentDeal();
    } else if (auto first = DeckParse::Parse(GameDataManager::FirstDeal)) {
        cards = std::move(*first);
    }
    // Covers both a missing deal and a list of the wrong length. onFinish still runs, so a caller
    // that waits for it, as ShuffleRoutine does, is not left waiting.
    if (cards.size() != static_cast<size_t>(DeckParse::DeckSize)) {
        Engine::Log::Error("[GameManager] No deal to start");
        if (onFinish) onFinish();
        return;
    }
    game_ = std::make_unique<SolitaireGame>(cards, *this);
    // A factory reads the game it was made with, so every game gets its own.
    MakeFactory();
    CardItemsDeck* deck = scene_.DeckContainer.Get();
    // Made for the first game and reused by later ones, since it takes only the template card and
    // the deck's node and nothing of the model.
    if (!cardFactory_ && deck) cardFactory_ = std::make_unique<CardViewFactory>(scene_.OriginCard, deck->GetNode());
    if (deck) deck->SetDeckImage(RecycleAllowed());
    BuildTable(game_->GetPileLayout(), game_->GetInitialCards(), std::move(onFinish), animate);
}

void GameManager::BuildTable(const PileLayout& layout, const std::vector<Card>& cards, std::function<void()> onFinish,
                             bool animate) {
    // Stays set while cards are laid in bulk; actions of the player such as OnCardClick and
    // OnCardDragStart clear it.
    bulkPlacing_ = true;
    winCheckPending_ = true;
    RefreshGameHeight();
    CardItemsDeck* deck = scene_.DeckContainer.Get();
    CardItem* stock = deck ? deck->InitDeck(layout.StockId) : nullptr;
    CardItem* waste = deck ? deck->InitDeckFaceUp(CardLink::WasteId) : nullptr;
    if (!stock || !waste || !cardFactory_) {
        Engine::Log::Error("[GameManager] The table has no stock, waste or card template");
        if (onFinish) onFinish();
        return;
    }
    Enter(*stock);
    Enter(*waste);

    GameDataManager* data = Data();
    // Decides two things that must agree: whether the new views are stacked on the stock, and
    // which coroutine lays the table.
    const bool restoring = data && data->HasBoardSnapshot();
    // Goes from the last card to the first, so the first one listed ends on top of the stock and
    // is dealt first. A list 5, 9, 2 is stacked 2, 9, 5, and DealRoutine takes the 5.
    for (auto it = cards.rbegin(); it != cards.rend(); ++it) {
        CardItem* view = cardFactory_->CreateCard(it->Id, it->IsOpened, it->Suit, it->Rank);
        if (!view) continue;
        view->AttachListener(*this);
        view->OpenCard(false);
        // A restored card is not put on any pile here; RestoreRoutine places it from the saved
        // records.
        if (restoring) {
            view->GetNode().SetLocalPosition({0, 0, 0});
        } else {
            // GetChildesCard gives the top of a pile, or the root itself when the pile is empty,
            // so the first card lands on the stock's root and each later one on the card before
            // it.
            ShowMoveCard(*view, *stock->GetChildesCard(), false, nullptr);
        }
        Enter(*view);
    }
    for (size_t f = 0; f < 4; ++f) {
        if (CardItem* root = scene_.FoundationStacks[f].Get()) {
            // A root carries its pile's id, so a move or a saved record can name a pile that has
            // no cards.
            root->InitCard(layout.FoundationIds[f], false, -1, -1);
            Enter(*root);
        }
    }
    for (size_t t = 0; t < 7; ++t) {
        if (CardItem* root = scene_.TableuStacks[t].Get()) {
            root->InitCard(layout.TableauIds[t], false, -1, -1);
            Enter(*root);
        }
    }
    const CardItem* first = scene_.TableuStacks[0].Get();
    const CardItem* second = scene_.TableuStacks[1].Get();
    // A drop reaches one and a half column spacings: with columns 100 units apart the radius is
    // 150, and DropTargets turns down a distance of exactly 150. It is measured on the placed
    // nodes, so it follows the layout.
    if (first && second)
        dropRadius_ = 1.5f * Engine::Vec3::Distance(first->GetNode().WorldPosition(), second->GetNode().WorldPosition());

    if (restoring) {
        // The records and the steps are copied for the coroutine, which waits a frame before it
        // reads them and must not depend on what the saved data holds by then.
        std::vector<PileRecord> snapshot;
        for (const auto& pile : data->DataInMatch) snapshot.push_back(*pile);
        StartTableRoutine(RestoreRoutine(data->ClickCard.cards, std::move(snapshot), std::move(onFinish), animate));
        return;
    }
    // Has to come before the deal is started, because it stops every coroutine in tableRoutines_.
    ResetTableState();
    if (data) data->OnDealt();
    StartTableRoutine(DealRoutine(0, std::move(onFinish)));
}

// The card below lets go first, so that the next look at the stock finds a new top. The callback
// keeps a handle, not a pointer, as the view may be destroyed before it runs.
void GameManager::DealCard(CardItem& card, CardItem& target, bool open) {
    if (CardItem* under = card.parentCard()) under->ChildCardNull();
    Engine::Handle<CardItem> dealt(&card);
    ShowMoveCard(card, target, true, [dealt, open] {
        if (CardItem* c = dealt.Get(); c && open) c->OpenCardAnim(true);
    });
}

Engine::Routine GameManager::DealRoutine(double wait, std::function<void()> onFinish) {
    SetSpeed(MoveSpeedType::Deal);
    autoCompleting_ = false;
    TableSound::Play(AudioPath::GameStartNew);
    co_await Engine::WaitSeconds(wait);
    const auto& pattern = DealPattern();
    // The outer loop walks the columns and the inner one the rows, so one column is filled before
    // the next gets a card. A blank cell takes no card, and '1' marks one that is turned up. The
    // order must match the model's deal, or the same stock would give the columns different cards.
    for (size_t i = 0; i < 7; ++i) {
        for (size_t j = 0; j < 7; ++j) {
            const char cell = pattern[j][i];
            if (cell == ' ') continue;
            CardItem* stock = scene_.StockStack.Get();
            CardItem* column = scene_.TableuStacks[i].Get();
            if (stock && column) {
                CardItem* top = stock->GetChildesCard();
                if (top && top != stock) DealCard(*top, *column->GetChildesCard(), cell == '1');
            }
            co_await Engine::WaitSeconds(0.03);
        }
    }
    // onFinish runs 0.1 s before the table accepts input. The timer is kept in a member so that
    // ResetTableState can cancel it; otherwise it could open the next table too early.
    if (onFinish) onFinish();
    // The model was dealt the same way; the last cards may still be in the air.
    readyTimer_ = GetWorld().Timers().After(0.1, Engine::Owner(*this), [this] { loadSuccess_ = true; });
}

// Works in two passes over the saved data: the steps fill the undo history, then the pile records
// place the cards. The records alone decide where cards lie, so a board with no logged steps is
// restored as well.
Engine::Routine GameManager::RestoreRoutine(std::vector<StepRecord> steps, std::vector<PileRecord> snapshot,
                                            std::function<void()> onFinish, bool animate) {
    co_await Engine::NextFrame();
    // The logged steps become the undo history; the table is not ready yet, so the model side
    // and the view moves do nothing now and only an undo will carry them out.
    for (const StepRecord& step : steps) {
        if (step.isOpen) {
            if (CardItem* view = FindCardView(step.id)) view->OpenCard(true);
        }
        if (!commandFactory_) break;
        // A draw keeps its number of cards in parentID, so a logged draw of three comes back as
        // DrawCards(3).
        if (step.IsDraw()) {
            Execute(commandFactory_->DrawCards(step.parentID), true);
        } else if (step.IsRecycle()) {
            Execute(commandFactory_->RecycleCommand(), true);
        } else {
            CommandPtr turn;
            // Only a card turns over when the move uncovers it; a pile root never does.
            if (IsCardId(step.parentID))
                turn = std::make_unique<ViewTurnCardCommand>(*this, step.parentID, step.isOpen, false);
            // The saved total holds the move's points; its undo works them out from the table.
            CommandPtr move = std::make_unique<PairCommand>(
                std::make_unique<ViewMoveCardCommand>(*this, step.id, step.bestPlaceId, step.parentID, true),
                std::move(turn));
            Execute(std::make_unique<PairCommand>(
                        std::move(move),
                        std::make_unique<RestoredScoreCommand>(*this, *this, [this] { return Mode(); }, step)),
                    true);
        }
    }
    if (CardItem* waste = scene_.ContainerStack.Get()) {
        std::vector<CardItem*> cards = waste->GetChildCardsList();
        // Flattens all but the last two cards: of five, indexes 0 to 2. The 2 is added on the left
        // because size() - 2 would wrap round for a shorter pile.
        for (size_t i = 0; i + 2 < cards.size(); ++i) cards[i]->GetNode().SetAnchoredPosition({0, 0});
    }
    if (CardItem* stock = scene_.StockStack.Get()) {
        for (CardItem* card : stock->GetChildCardsList()) card->OpenCard(false);
    }
    SetSpeed(MoveSpeedType::Move);
    for (const PileRecord& pile : snapshot) {
        if (pile.cards.empty()) continue;
        CardItem* root = FindCardView(pile.id);
        if (!root || !root->isRoot()) continue;
        CardItem* below = root;
        const StepRecord* belowEntry = nullptr;
        for (const StepRecord& entry : pile.cards) {
            CardItem* view = FindCardView(entry.id);
            // An entry without a card view is passed over, and the next card goes onto the last
            // one placed, so the chain has no gap.
            if (!view || view->isRoot()) continue;
            view->OpenCard(entry.isOpen);
            if (belowEntry && !below->isRoot()) below->OpenCard(belowEntry->isOpen);
            ShowMoveCard(*view, *below, animate, nullptr);
            below = view;
            belowEntry = &entry;
        }
    }
    RespaceColumns(false);
    co_await Engine::WaitSeconds(1);
    // Must be raised before KeepModelInStep, which does nothing while it is false. That call
    // replaces the freshly dealt model with one that matches the restored views.
    loadSuccess_ = true;
    KeepModelInStep();
    if (onFinish) onFinish();
}

Engine::RoutineHandle GameManager::StartTableRoutine(Engine::Routine routine) {
    // Drops the handles of finished coroutines, so the list does not grow with each auto-collect.
    std::erase_if(tableRoutines_, [](const Engine::RoutineHandle& r) { return !r.IsRunning(); });
    Engine::RoutineHandle handle = StartRoutine(std::move(routine));
    tableRoutines_.push_back(handle);
    return handle;
}

// Resets timers, history and flags but leaves the card views and the model alone; each caller
// deals with those in its own way.
void GameManager::ResetTableState() {
    // Whatever the last game still had running ends here, before its views go.
    for (Engine::RoutineHandle& routine : tableRoutines_) routine.Stop();
    tableRoutines_.clear();
    // ShuffleRoutine calls this function itself and raises the flag around the call, so that it
    // does not stop itself. Other callers do end a running shuffle.
    if (!shuffleResetting_) shuffleRoutine_.Stop();
    hintPlaying_ = false;
    readyTimer_.Cancel();
    newGameTimer_.Cancel();
    offerTimer_.Cancel();
    if (winTimer_.IsPending()) {
        winTimer_.Cancel();
        InputBlocker::Hide();
    }
    history_.Clear();
    commandUpdater_.Reset();
    hintTimer_.Reset();
    scoreTimer_.Reset();
    clockStarted_ = false;
    paused_ = false;
    hintAllowed_ = true;
    gameOver_ = false;
    autoCompleteOfferPending_ = true;
    winCheckPending_ = true;
    if (Engine::Node* wand = scene_.MagicWand.Get()) wand->SetActive(false);
    // OnGameWin hides the column roots, so a new table has to show them again.
    for (const auto& root : scene_.TableuStacks) {
        if (CardItem* r = root.Get()) r->GetNode().SetActive(true);
    }
}

// Leaves cardsById_ as it is; each caller clears it straight afterwards, so that no id leads to a
// destroyed view.
void GameManager::DestroyCardViews() {
    for (CardItem* view : CardViews()) {
        // The roots must not keep links to views that are going.
        view->ChildCardNull();
        view->Link().Detach();
        view->GetNode().Destroy();
    }
}

void GameManager::NewGame(std::function<void()> onFinish) {
    ResetTableState();
    loadSuccess_ = false;
    DestroyCardViews();
    cardsById_.clear();
    // The timer is cancelled by ResetTableState, so a second call within 0.1 s starts one game and
    // not two.
    newGameTimer_ = GetWorld().Timers().After(0.1, Engine::Owner(*this), [this, onFinish = std::move(onFinish)] {
        StartGame(onFinish, false);
    });
}

void GameManager::RestartGame(std::function<void()> onFinish) {
    // After a win the views are gone and the game module has let the deal go: a restart can
    // only be a new game, and its completion still lifts the caller's block.
    if (gameOver_ || !game_ || CardViewCount() == 0) {
        NewGame(std::move(onFinish));
        return;
    }
    ResetTableState();
    loadSuccess_ = false;
    // The model returns to its deal here, and the stock is then stacked from GetDealIds, so both
    // sides start from the same order.
    game_->ResetToDeal();
    bulkPlacing_ = true;
    Engine::Node* board = scene_.Board.Get();
    for (CardItem* view : CardViews()) {
        view->ChildCardNull();
        if (board) DetachCard(*view, *board);
        view->OpenCard(false);
        // Parked far off to the side after being taken off the piles, so the stock is built up
        // from single cards.
        view->GetNode().SetLocalPosition({10000, 0, 0});
    }
    CardItem* stock = scene_.StockStack.Get();
    const std::vector<int> ids = game_->GetDealIds();
    // Reversed for the same reason as in BuildTable: the first id must end on top.
    for (auto it = ids.rbegin(); it != ids.rend() && stock; ++it) {
        if (CardItem* view = FindCardView(*it)) ShowMoveCard(*view, *stock->GetChildesCard(), false, nullptr);
    }
    for (CardItem* view : CardViews()) view->GetNode().SetActive(true);
    StartTableRoutine(DealRoutine(0, std::move(onFinish)));
}

// game_ stays alive while its views go, so code that runs after a win must expect FindCardView to
// find no card.
void GameManager::OnGameWin() {
    DestroyCardViews();
    for (const auto& root : scene_.TableuStacks) {
        if (CardItem* r = root.Get()) r->GetNode().SetActive(false);
    }
    cardsById_.clear();
    history_.Clear();
    autoCompleting_ = false;
    gameOver_ = true;
    Engine::Log::Info("[GameManager] Game won");
    if (GameDataManager* data = Data()) data->OnGameWin();
}

// Reads the views and not the model, so it belongs after the command that moved them. The previous
// snapshot is replaced as a whole.
void GameManager::SaveBoardSnapshot() {
    GameDataManager* data = Data();
    if (!data) return;
    data->ClearBoardSnapshot();
    auto add = [data](const Engine::Handle<CardItem>& root) {
        CardItem* r = root.Get();
        CardHeader* header = r ? r->GetNode().Get<CardHeader>() : nullptr;
        if (header) data->AddPileRecord(header->GetAllChildCard());
    };
    // The order of the piles carries no meaning, because RestoreRoutine finds each root by the id
    // in its record.
    for (const auto& root : scene_.TableuStacks) add(root);
    for (const auto& root : scene_.FoundationStacks) add(root);
    add(scene_.StockStack);
    add(scene_.ContainerStack);
    data->SaveInfo(true);
}
