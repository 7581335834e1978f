// The player's input: presses, taps, drags and drops on the cards, the stock's turn, and the
// automatic collection of cards that a move sets free.

#include "table/GameManager.h"

#include <algorithm>

#include "client/AudioPath.h"
#include "engine/core/Node.h"
#include "progress/GameDataManager.h"
#include "rules/ShakeCardCommand.h"
#include "rules/ViewMoveCardCommand.h"
#include "table/InputBlocker.h"
#include "table/view/CardItem.h"
#include "table/view/TableSound.h"

namespace {

// The model judges a move before any view is touched, and an accepted card move goes through
// RecordMove, which logs a step, runs the scored command and then saves the board. Draws and turns
// of the stock keep the same order on their own. A card that reaches a foundation may start
// AutoCollectRoutine, which feeds tableau tops through RecordMove until none fits. A gesture can
// begin only once loadSuccess_ is set, and a drag lives in draggedCard_ and dragParent_ from its
// start to its end.
constexpr int DrawStepId = -99;

}  // namespace

// --- the player's actions ----------------------------------------------------------------

void GameManager::NoteActivity() {
    // Any accepted gesture restarts the wait for a hint. It also sets clockStarted_, which
    // ResetTableState clears, so a new table waits for the first touch.
    hintTimer_.Reset();
    hintAllowed_ = true;
    clockStarted_ = true;
    paused_ = false;
}

void GameManager::OnDeckPress() {
    if (!loadSuccess_) return;
    NoteActivity();
}

void GameManager::OnCardPress(CardItem& card) {
    if (!loadSuccess_) return;
    OnDeckPress();
    BringPileToFront(card);
}

// The first matching test decides. An open card lying on another open card in a column gives 15
// when it goes to a column and -25 when it goes to a foundation. If it lies on a face-down card or
// directly on a root, the result is -35 whatever the target. It must be asked before the move,
// while the card still has its old parent.
int GameManager::MoveWeight(const CardItem& card, const CardItem& target) const {
    const CardItem* under = card.parentCard();
    if (!under || under->isRoot() || !under->IsOppened()) return -35;
    const CardItem* from = card.FirstCard();
    const CardItem* onto = PileRootOf(target);
    if ((from && from->isDeck()) || (onto && onto->isFoundation())) return -25;
    return 15;
}

// KeepModelInStep may replace both the model and the command factory, so a caller must not hold a
// reference into game_ across this call.
void GameManager::Execute(CommandPtr command, bool record) {
    history_.Do(std::move(command), record);
    KeepModelInStep();
}

// The parent, its face and the weight are all read before Execute, because the move changes them.
// The undo needs the parent's id to bring the card back and its face to know how it lay. The
// snapshot comes last, so that it shows the board after the move.
void GameManager::RecordMove(CardItem& card, int targetId) {
    CardItem* target = FindCardView(targetId);
    if (!target || !commandFactory_) return;
    const CardItem* parent = card.parentCard();
    const int parentId = parent ? parent->Id() : BoardState::NoId;
    const bool parentOpen = parent && parent->IsOppened();
    CommandPtr command = commandFactory_->ScoredMove(card.Id(), targetId, parentId, parentOpen, true);
    GameDataManager* data = Data();
    if (data) data->AddStep(card.Id(), targetId, parentId, parentOpen);
    const int weight = MoveWeight(card, *target);
    Execute(std::move(command), true);
    if (data) data->OnMove(weight);
    SaveBoardSnapshot();
}

void GameManager::OnCardClick(CardItem& card) {
    if (!loadSuccess_ || !game_) return;
    if (!card.IsOppened()) return;
    bulkPlacing_ = false;
    NoteActivity();
    const GameDataManager* data = Data();
    // Without saved data, moving by tap counts as switched on.
    if (data && !data->IsAutoTapMoveSet) return;
    if (game_->HasTarget(card.Id())) {
        SetSpeed(MoveSpeedType::Move);
        const int target = game_->PickTarget(card.Id());
        RecordMove(card, target);
        TryAutoCollect(target);
        return;
    }
    // A tap with no legal place is answered by a sound and a shake, but not while auto-complete is
    // moving the cards.
    if (autoCompleting_) return;
    TableSound::Play(AudioPath::CardMiss);
    ShakeCardCommand(*this, card.Id()).Execute();
}

CardItem* GameManager::DraggedCard() const { return draggedCard_.Get(); }

// The parent is noted along with the card, so that OnCardDragEnd can tell whether the table
// changed meanwhile. Clicks are off during the drag, so the same gesture is not taken for a tap as
// well.
void GameManager::OnCardDragStart(CardItem& card) {
    if (!loadSuccess_ || !card.IsOppened() || card.isRoot()) return;
    bulkPlacing_ = false;
    card.SetAllowClick(false);
    dragParent_ = Engine::Handle<CardItem>(card.parentCard());
    draggedCard_ = Engine::Handle<CardItem>(&card);
}

void GameManager::OnCardDrag(Engine::Vec2) {
    if (CardItem* card = draggedCard_.Get()) card->ShowDrag(true);
}

// Works on the card noted at the start of the drag, not on the argument. The tops in reach are
// offered to the model from the nearest outwards: if one at 40 units is refused, one at 90 still
// gets its turn.
void GameManager::OnCardDragEnd(CardItem&) {
    CardItem* card = draggedCard_.Get();
    if (!card || !card->IsOppened()) {
        draggedCard_ = {};
        return;
    }
    card->SetAllowClick(true);
    card->ShowDrag(false);
    // Measured before the card is moved on or sent home, since the distances count from where it
    // was let go.
    std::vector<int> candidates = DropTargets(*card);
    NoteActivity();
    CardItem* parent = dragParent_.Get();
    // The card must still lie where the drag found it, or its move could not be undone.
    const bool inPlace = parent && card->parentCard() == parent && game_ && commandFactory_;
    bool moved = false;
    if (inPlace) {
        for (int id : candidates) {
            if (!FindCardView(id) || !game_->CanMove(card->Id(), id)) continue;
            SetSpeed(MoveSpeedType::Move);
            RecordMove(*card, id);
            TryAutoCollect(id);
            moved = true;
            break;
        }
    }
    // The way back runs as a view command outside Execute, so a failed drop leaves nothing to undo
    // and no step in the log.
    if (!moved) {
        TableSound::Play(AudioPath::CardMiss);
        SetSpeed(MoveSpeedType::Move);
        // Back onto whatever it lies on now, should the table have changed under the drag.
        if (CardItem* home = card->parentCard())
            ViewMoveCardCommand(*this, card->Id(), home->Id(), -1, true).Execute();
    }
    draggedCard_ = {};
}

// Gives the ids of the pile tops in reach, nearest first. An empty pile takes part with its root,
// and the card's own pile is left out, so letting go over it is not a move.
std::vector<int> GameManager::DropTargets(const CardItem& card) const {
    std::vector<CardItem*> tops;
    auto addTop = [&tops](const Engine::Handle<CardItem>& root) {
        if (CardItem* r = root.Get()) tops.push_back(r->GetChildesCard());
    };
    for (const auto& root : scene_.FoundationStacks) addTop(root);
    for (const auto& root : scene_.TableuStacks) addTop(root);
    const CardItem* own = PileRootOf(card);
    const Engine::Vec3 at = card.GetNode().WorldPosition();
    // One entry per distance: a later top at the same distance takes the place of the earlier.
    std::map<float, int> byDistance;
    for (CardItem* top : tops) {
        if (!top || PileRootOf(*top) == own || top == &card) continue;
        const float d = Engine::Vec3::Distance(top->GetNode().WorldPosition(), at);
        byDistance[d] = top->Id();
    }
    std::vector<int> ids;
    for (const auto& [d, id] : byDistance) {
        // The map is sorted by distance, so the first top out of reach ends the search.
        if (!(d < dropRadius_)) break;
        ids.push_back(id);
    }
    return ids;
}

// Goes by ids: within a suit they follow each other, so 16 fits on 15. On success it leaves the
// place in card.TargetID for the caller to read; on failure TargetID keeps its old value. It looks
// neither at the card's face nor at cards lying on it, so callers that care test those themselves.
bool GameManager::CanGoToFoundation(CardItem& card) const {
    for (const auto& rootHandle : scene_.FoundationStacks) {
        CardItem* root = rootHandle.Get();
        if (!root) continue;
        CardItem* top = root->GetChildesCard();
        if (top == root) {
            if (card.Id() == 1 || card.Id() == 14 || card.Id() == 27 || card.Id() == 40) {
                card.TargetID = root->Id();
                return true;
            }
            continue;
        }
        // A king closes its suit. Without this test a foundation ending in 13 would accept 14, the
        // ace of the next suit.
        if (top->King()) continue;
        if (card.Id() == top->Id() + 1) {
            card.TargetID = top->Id();
            return true;
        }
    }
    return false;
}

// Lists at most one card per column, as only the top is free. What it uncovers turns up in the
// next call.
std::vector<CardItem*> GameManager::TableauTopsToFoundation() const {
    std::vector<CardItem*> list;
    for (const auto& rootHandle : scene_.TableuStacks) {
        CardItem* root = rootHandle.Get();
        if (!root || !root->HasChildCard()) continue;
        CardItem* top = root->GetChildesCard();
        if (!top->IsOppened() || !CanGoToFoundation(*top)) continue;
        list.push_back(top);
        // One batch never holds two aces, so they do not aim at the same empty foundation.
        if (top->Ace()) break;
    }
    return list;
}

// True means that a coroutine has taken over the input block and lifts it at its end; WandFinish
// relies on this answer.
bool GameManager::TryAutoCollect(int targetId) {
    const GameDataManager* data = Data();
    if (data && !data->IsAutoMoveSet) return false;
    CardItem* target = FindCardView(targetId);
    const CardItem* root = target ? PileRootOf(*target) : nullptr;
    if (!root || !root->isFoundation()) return false;
    InputBlocker::Show(InputBlocker::SafetyLimit);
    // Set before the start, because a run that finds nothing to collect could end at once, and a
    // later set would then outlast it.
    autoCollecting_ = true;
    StartTableRoutine(AutoCollectRoutine());
    return true;
}

// Works in rounds: it lists the tops that fit, moves them 0.05 s apart and lists again, since each
// move may free another card. With the ace home, a column ending in 3, 2 of that suit needs two
// rounds.
Engine::Routine GameManager::AutoCollectRoutine() {
    // The block and the flag come down however the run ends, a table reset included.
    struct End {
        GameManager* self;
        ~End() {
            self->autoCollecting_ = false;
            self->autoCollectMore_ = false;
            InputBlocker::Hide();
        }
    } end{this};
    std::vector<CardItem*> first = TableauTopsToFoundation();
    autoCollectMore_ = !first.empty();
    if (!autoCollectMore_) co_return;
    std::vector<Engine::Handle<CardItem>> batch(first.begin(), first.end());
    co_await Engine::WaitSeconds(0.1);
    co_await Engine::WaitSeconds(0.1);
    while (true) {
        for (const Engine::Handle<CardItem>& handle : batch) {
            co_await Engine::WaitSeconds(0.05);
            CardItem* card = handle.Get();
            // The table may have changed during the wait: only a tableau top that still fits.
            if (!card || !card->IsOppened() || card->HasChildCard()) continue;
            const CardItem* root = card->FirstCard();
            if (!root || !root->isTableu() || !CanGoToFoundation(*card)) continue;
            // TargetID was renewed by the check just above; the one from the listing may be out of
            // date after other moves of the batch.
            RecordMove(*card, card->TargetID);
            TableSound::Play(AudioPath::CardTouch);
        }
        std::vector<CardItem*> next = TableauTopsToFoundation();
        autoCollectMore_ = !next.empty();
        if (!autoCollectMore_) co_return;
        batch.assign(next.begin(), next.end());
        co_await Engine::WaitSeconds(0.1);
    }
}

// Does by ids what a drag does by distance, and tells the caller whether the card moved.
bool GameManager::DropCard(int cardId, int targetId) {
    if (!loadSuccess_ || !game_) return false;
    CardItem* card = FindCardView(cardId);
    CardItem* target = FindCardView(targetId);
    if (!card || !target || !card->IsOppened()) return false;
    // A pile's id stands for its top.
    if (target->isRoot()) target = target->GetChildesCard();
    bulkPlacing_ = false;
    NoteActivity();
    const CardItem* pile = PileRootOf(*target);
    // The target must be the free end of a column or a foundation, and not in the card's own pile.
    // Stock and waste take no drops.
    const bool pileTop = !target->HasChildCard() && pile && (pile->isFoundation() || pile->isTableu()) &&
                         pile != card->FirstCard();
    if (pileTop && game_->CanMove(cardId, target->Id())) {
        SetSpeed(MoveSpeedType::Move);
        // This is the resolved top, which differs from the parameter when a pile's id was passed
        // in.
        const int targetId = target->Id();
        RecordMove(*card, targetId);
        TryAutoCollect(targetId);
        return true;
    }
    TableSound::Play(AudioPath::CardMiss);
    return false;
}

void GameManager::OnDeckClick() {
    if (!loadSuccess_ || !game_ || !commandFactory_) return;
    TableSound::Play(AudioPath::CardTouch);
    if (game_->IsStockEmpty()) return;
    NoteActivity();
    SetSpeed(MoveSpeedType::Deck);
    GameDataManager* data = Data();
    const bool drawOne = !data || data->IsOneCardSet;
    // With two cards left, a draw of three becomes a draw of two. The step stores this count, so a
    // restored game undoes the same number.
    const int n = drawOne ? 1 : std::min(3, game_->StockViewCount());
    CommandPtr command = drawOne ? commandFactory_->DrawOne() : commandFactory_->DrawCards(n);
    if (data) data->AddStep(DrawStepId, DrawStepId, n, false);
    Execute(std::move(command), true);
    if (data) data->OnMove(10);
    SaveBoardSnapshot();
}

void GameManager::OnDeckTurn() {
    if (!loadSuccess_ || !game_ || !commandFactory_) return;
    TableSound::Play(AudioPath::CardTouch);
    if (!game_->IsStockEmpty()) return;
    NoteActivity();
    // With nothing in the waste there is nothing to turn back, and nothing to count.
    const CardItem* waste = scene_.ContainerStack.Get();
    if (!waste || !waste->HasChildCard()) return;
    if (!RecycleAllowed()) {
        TableSound::Play(AudioPath::CardMiss);
        return;
    }
    GameDataManager* data = Data();
    CommandPtr command = commandFactory_->RecycleCommand();
    // Card ids start at 1, so a step of zeros cannot be taken for the move of a card.
    if (data) data->AddStep(0, 0, 0, false);
    Execute(std::move(command), true);
    if (data) data->OnMove(10);
    SaveBoardSnapshot();
}
