// The props and helps the head-up display offers: auto-complete, the magic wand, hints, undo
// and the shuffle.

#include "table/GameManager.h"

#include <algorithm>

#include "client/AudioPath.h"
#include "engine/core/Node.h"
#include "engine/core/Tweens.h"
#include "engine/ui/Image.h"
#include "foundation/util/ListUtil.h"
#include "progress/GameDataManager.h"
#include "rules/HintMoveCardCommand.h"
#include "table/InputBlocker.h"
#include "table/view/CardItem.h"
#include "table/view/CardItemsDeck.h"
#include "table/view/TableSound.h"

// Helps beside ordinary play share one frame: each starts only on a ready table that is not won.
// Auto-complete and the wand raise the input block, run a coroutine and bring cards home through
// FetchToFoundation; as those moves are not in the step log, the wand, and an auto-complete that
// stops short, clear the history and save the board afresh. Hints show moves without making them.
// The shuffle swaps which cards the views stand for, saves that board and lets ShuffleRoutine
// rebuild the table from the save.
std::vector<CardItem*> GameManager::AutoCompleteCandidates() const {
    std::vector<CardItem*> list;
    // A result of true tells the loops to stop: once an ace is listed, the batch is closed.
    auto consider = [&](CardItem* card) {
        if (!card || !CanGoToFoundation(*card)) return false;
        list.push_back(card);
        return card->Ace();
    };
    for (const auto& rootHandle : scene_.TableuStacks) {
        CardItem* root = rootHandle.Get();
        if (!root || !root->HasChildCard()) continue;
        if (consider(root->GetChildesCard())) return list;
    }
    // These two piles are searched all through and not just at the top, because FetchToFoundation
    // can take a card out of the middle.
    for (const Engine::Handle<CardItem>* pile : {&scene_.ContainerStack, &scene_.StockStack}) {
        CardItem* root = pile->Get();
        if (!root) continue;
        for (CardItem* card : root->GetChildCardsList())
            if (consider(card)) return list;
    }
    return list;
}

void GameManager::AutoCompleteGame() {
    if (!loadSuccess_ || !game_ || !commandFactory_ || autoCompleting_ || IsWon()) return;
    // An undo may have turned a card down since the offer: offer it again once all are up.
    if (!game_->AllTableauOpened()) {
        autoCompleteOfferPending_ = true;
        return;
    }
    hintAllowed_ = false;
    SetSpeed(MoveSpeedType::AutoComplete);
    InputBlocker::Show(InputBlocker::SafetyLimit);
    StartTableRoutine(AutoCompleteRoutine());
}

Engine::Routine GameManager::AutoCompleteRoutine() {
    struct End {
        GameManager* self;
        ~End() {
            self->autoCompleting_ = false;
            InputBlocker::Hide();
        }
    } end{this};
    std::vector<CardItem*> first = AutoCompleteCandidates();
    autoCompleting_ = !first.empty();
    std::vector<Engine::Handle<CardItem>> batch(first.begin(), first.end());
    if (autoCompleting_) co_await Engine::WaitSeconds(0.02);
    while (autoCompleting_) {
        for (const Engine::Handle<CardItem>& handle : batch) {
            co_await Engine::WaitSeconds(0.05);
            CardItem* card = handle.Get();
            // No test for a closed or covered card, unlike in AutoCollectRoutine, since
            // FetchToFoundation handles both. The place is checked again because earlier cards of
            // the batch may have changed the foundations.
            if (!card || !CanGoToFoundation(*card)) continue;
            FetchToFoundation(*card, card->TargetID);
            TableSound::Play(AudioPath::CardTouch);
        }
        std::vector<CardItem*> next = AutoCompleteCandidates();
        autoCompleting_ = !next.empty();
        if (!autoCompleting_) break;
        batch.assign(next.begin(), next.end());
        co_await Engine::WaitSeconds(0.02);
    }
    // A run that stopped short leaves moves the step log never saw: the board as it is becomes
    // the saved game, with nothing before it to undo.
    if (!game_->IsWon()) {
        history_.Clear();
        SaveBoardSnapshot();
        autoCompleteOfferPending_ = true;
        hintAllowed_ = true;
    }
}

// Runs up to three commands in a fixed order: the card above is joined to the one below, the card
// is opened, then it goes home. Without the first, whatever lay on it would travel along. Taking 5
// out of 9, 5, 2 puts 2 on 9 and leaves 5 free.
void GameManager::FetchToFoundation(CardItem& card, int targetId) {
    if (CardItem* above = card.childCard()) {
        if (CardItem* under = card.parentCard())
            Execute(commandFactory_->PlainMove(above->Id(), under->Id(), card.Id(), false), true);
    }
    if (!card.IsOppened()) Execute(commandFactory_->TurnCardCommand(card.Id()), true);
    const CardItem* under = card.parentCard();
    Execute(commandFactory_->MoveToFoundation(card.Id(), targetId, under ? under->Id() : BoardState::NoId, true),
            true);
}

// Takes the first foundation whose next card is out of easy reach: anywhere in the stock or waste,
// or face down in a column. An open card in a column is left to the player. If nothing qualifies
// it returns false before any block is raised.
bool GameManager::MagicGame() {
    if (!loadSuccess_ || !game_ || !commandFactory_ || IsWon()) return false;
    bulkPlacing_ = false;
    hintTimer_.Reset();
    CardItem* found = nullptr;
    int targetId = 0;
    for (const auto& rootHandle : scene_.FoundationStacks) {
        CardItem* root = rootHandle.Get();
        if (!root) continue;
        CardItem* top = root->GetChildesCard();
        if (top != root && top->King()) continue;
        CardItem* next = nullptr;
        if (top == root) {
            // An empty foundation is offered the first ace that is not home yet, whatever its
            // suit.
            for (int ace : {1, 14, 27, 40}) {
                CardItem* view = FindCardView(ace);
                if (view && !view->CardInFoundationStack()) {
                    next = view;
                    break;
                }
            }
        } else {
            next = FindCardView(top->Id() + 1);
        }
        if (!next) continue;
        const CardItem* pile = next->FirstCard();
        if (!pile || pile->isFoundation()) continue;
        if (pile->isTableu() && next->IsOppened()) continue;
        found = next;
        targetId = top->Id();
        break;
    }
    if (!found) return false;
    InputBlocker::Show(InputBlocker::SafetyLimit);
    Engine::Handle<CardItem> handle(found);
    // The values are passed as parameters and not captured. The lambda object is gone after this
    // statement, while the coroutine goes on, so captures would dangle after the first wait.
    StartTableRoutine([](GameManager* self, Engine::Handle<CardItem> card, int target) -> Engine::Routine {
        Engine::Node* wand = self->scene_.MagicWand.Get();
        if (wand) {
            wand->SetActive(true);
            wand->SetLocalPosition({0, 0, 0});
            wand->SetLocalRotationZ(0);
            CardItem* c = card.Get();
            Engine::Node* aim = c ? c->magicPos.Get() : nullptr;
            // Aims at the card's own marker, else at the card, and stays where it is if the card
            // is gone.
            const Engine::Vec3 to = aim ? aim->WorldPosition() : (c ? c->GetNode().WorldPosition() : wand->WorldPosition());
            Engine::Tweens::Move(*wand, to, 0.5).SetLink(*wand);
            co_await Engine::WaitSeconds(0.5);
            // Two loops of 0.5 s, out and back, fill the one second waited for below.
            Engine::Tweens::RotateZ(*wand, -25, 0.5).SetLoops(2, Engine::LoopType::Yoyo).SetLink(*wand);
            co_await Engine::WaitSeconds(1.0);
        }
        // Reached even without a wand node, since WandFinish does the move and sees to the block
        // raised in MagicGame.
        self->WandFinish(card, target);
    }(this, handle, targetId));
    return true;
}

void GameManager::WandFinish(Engine::Handle<CardItem> found, int targetId) {
    if (Engine::Node* wand = scene_.MagicWand.Get()) wand->SetActive(false);
    CardItem* card = found.Get();
    // The card must still be the one the foundation needs; the player may not have moved it,
    // but a reset or a rebuild may have.
    if (!card || !commandFactory_ || !FindCardView(targetId) || card->CardInFoundationStack() ||
        !CanGoToFoundation(*card) || card->TargetID != targetId) {
        InputBlocker::Hide();
        return;
    }
    SetSpeed(MoveSpeedType::Move);
    FetchToFoundation(*card, targetId);
    // Makes the fetched card final, as an undo cannot go back past it. The clear and the save come
    // before auto-collect, so its steps are logged on top of a board that already has this card
    // home.
    history_.Clear();
    SaveBoardSnapshot();
    // An auto-collect that follows keeps the block up until it ends and lifts it then.
    if (!TryAutoCollect(targetId)) InputBlocker::Hide();
}

std::vector<MoveStep> GameManager::GetHints() const {
    if (!game_) return {};
    const GameDataManager* data = Data();
    return game_->FindHint(data ? &data->ClickCard : nullptr);
}

void GameManager::HintGame() {
    if (!loadSuccess_ || !game_ || IsWon()) return;
    std::vector<MoveStep> steps = GetHints();
    // A lone step for the stock is treated like having no hint at all: the offer goes out and no
    // demonstration runs.
    if (steps.empty() || (steps.size() == 1 && steps.front().CardId == CardLink::StockId)) {
        HintPropOffer.Emit();
        TableSound::Play(AudioPath::CardMiss);
        return;
    }
    NoteActivity();
    // Ends a demonstration that is still playing, and the flag is lowered by hand instead of
    // relying on the old list's callback.
    commandUpdater_.Reset();
    hintPlaying_ = false;
    std::vector<CommandPtr> demo;
    for (const MoveStep& step : steps) {
        // Such a step ends the whole call: the card shakes, moves gathered so far are dropped, and
        // no hint is counted as used.
        if (step.Kind == MoveStepKind::ShiftDeckOnce) {
            if (CardItem* view = FindCardView(step.CardId)) {
                view->ShowBlink(false);
                view->ShowShake();
            }
            return;
        }
        demo.push_back(std::make_unique<HintMoveCardCommand>(*this, step.CardId, step.TargetId));
    }
    SetSpeed(MoveSpeedType::Hint);
    hintPlaying_ = true;
    commandUpdater_.ExecuteList(std::move(demo), nullptr, [this] { hintPlaying_ = false; });
    if (GameDataManager* data = Data()) data->OnHintUsed();
}

// Only the picture travels: the card flies to the target and is then placed on its own parent
// again, with links and model untouched. Clicks and blinking are put back by restore, which
// ShowMove also receives as its last argument.
void GameManager::HintDemonstration(CardItem& card, CardItem& target) {
    card.SetAllowClick(false);
    BringPileToFront(card);
    card.ShowBlink(true);
    hintAllowed_ = false;
    Engine::Handle<CardItem> shown(&card);
    auto restore = [this, shown] {
        if (CardItem* c = shown.Get()) {
            c->SetAllowClick(true);
            c->StopBlink();
        }
        hintAllowed_ = true;
    };
    card.ShowMove(target.GetNode(), ChildOffset(target), [this, shown, restore] {
        CardItem* c = shown.Get();
        if (!c) return;
        // The parent is looked up after the flight and not before, in case the card has come to
        // lie elsewhere.
        if (CardItem* parent = c->parentCard()) PlaceCard(*c, ChildOffset(*parent));
        restore();
    }, restore);
}

void GameManager::UndoGame() {
    // A won game is over: an undo would save an empty board over the finished deal.
    if (!loadSuccess_ || IsWon()) return;
    TableSound::Play(AudioPath::ToggleOff);
    if (history_.CanUndo()) {
        SetSpeed(MoveSpeedType::Undo);
        history_.Undo();
        // An undo does not pass through Execute, so the model has to be compared with the views
        // here.
        KeepModelInStep();
        if (GameDataManager* data = Data()) data->OnMove(5);
        SaveBoardSnapshot();
    }
    RespaceColumns(false);
}

// Cards trade id, suit and rank in pairs, while each view keeps its place and its face. Open
// tableau cards take no part, so the runs the player has built stay as they are.
bool GameManager::ShuffleGame() {
    if (!loadSuccess_ || !game_ || shuffleRoutine_.IsRunning() || IsWon()) return false;
    bulkPlacing_ = true;
    hintTimer_.Reset();
    std::vector<CardItem*> cards;
    for (const auto& rootHandle : scene_.TableuStacks) {
        CardItem* root = rootHandle.Get();
        if (!root) continue;
        for (CardItem* card : root->GetChildCardsList())
            if (!card->IsOppened()) cards.push_back(card);
    }
    for (const Engine::Handle<CardItem>* pile : {&scene_.ContainerStack, &scene_.StockStack}) {
        if (CardItem* root = pile->Get())
            for (CardItem* card : root->GetChildCardsList()) cards.push_back(card);
    }
    // One card has no partner to trade with. The flag is lowered by hand, as no coroutine follows
    // that would do it.
    if (cards.size() < 2) {
        bulkPlacing_ = false;
        return false;
    }
    ListUtil::Shuffle(cards);
    const size_t n = cards.size();
    // Pairs the first with the last and works inwards. Five cards give 0 with 4 and 1 with 3, and
    // card 2 in the middle keeps its identity.
    for (size_t i = 0; 2 * i + 1 < n; ++i) {
        CardItem& a = *cards[i];
        CardItem& b = *cards[n - 1 - i];
        const int aId = a.Id(), aSuit = a.Suit(), aRank = a.Rank();
        const bool aOpen = a.IsOppened(), bOpen = b.IsOppened();
        a.InitCard(b.Id(), aOpen, b.Suit(), b.Rank());
        b.InitCard(aId, bOpen, aSuit, aRank);
        // The ids have changed hands, so the index must follow, or FindCardView would return the
        // partner's view.
        cardsById_[a.Id()] = Engine::Handle<CardItem>(&a);
        cardsById_[b.Id()] = Engine::Handle<CardItem>(&b);
    }
    // Belongs after the swaps and before the coroutine, whose StartGame rebuilds the table from
    // this snapshot.
    SaveBoardSnapshot();
    InputBlocker::Show(InputBlocker::SafetyLimit);
    // Not a table routine: it resets the table itself, which would stop it.
    shuffleRoutine_ = StartRoutine(ShuffleRoutine());
    return true;
}

Engine::Routine GameManager::ShuffleRoutine() {
    struct End {
        GameManager* self;
        ~End() {
            self->effectSuppressed_ = false;
            InputBlocker::Hide();
        }
    } end{this};
    // The salute is held back without touching the player's saved choice, so a quit now keeps it.
    effectSuppressed_ = true;
    shuffleResetting_ = true;
    ResetTableState();
    shuffleResetting_ = false;
    SetSpeed(MoveSpeedType::Move);
    CardItem* stock = scene_.StockStack.Get();
    CardItemsDeck* deck = scene_.DeckContainer.Get();
    if (!stock) co_return;
    // The stock place stays marked, dimmed and behind everything, while its cards gather
    // elsewhere; its pictures and place come back as they were when the cards return, or when a
    // new game cuts the shuffle short.
    struct Dimmed {
        Engine::Handle<Engine::Image> stockImage, deckImage;
        Engine::Color stockColor, deckColor;
        Engine::NodeHandle deckNode;
        int deckIndex = 0;
        // Empties its handles after use, so the destructor does nothing when the routine has
        // already called it.
        void Restore() {
            if (Engine::Image* image = stockImage.Get()) image->SetColor(stockColor);
            if (Engine::Image* image = deckImage.Get()) image->SetColor(deckColor);
            if (Engine::Node* node = deckNode.Get()) node->SetSiblingIndex(deckIndex);
            stockImage = deckImage = {};
            deckNode = {};
        }
        ~Dimmed() { Restore(); }
    } dimmed;
    if (Engine::Image* image = stock->GetNode().Get<Engine::Image>()) {
        dimmed.stockImage = Engine::Handle<Engine::Image>(image);
        dimmed.stockColor = image->GetColor();
        image->SetColor({1, 1, 1, 0});
    }
    if (Engine::Image* image = deck ? deck->image.Get() : nullptr) {
        dimmed.deckImage = Engine::Handle<Engine::Image>(image);
        dimmed.deckColor = image->GetColor();
        image->SetColor({1, 1, 1, 0.5f});
    }
    if (deck) {
        dimmed.deckNode = deck->GetNode().GetHandle();
        dimmed.deckIndex = deck->GetNode().SiblingIndex();
        deck->GetNode().SetSiblingIndex(0);
    }
    // Read before the stock is moved away, because this is where it has to return.
    const Engine::Vec3 home = stock->GetNode().WorldPosition();
    if (Engine::Node* at = scene_.ShufflePos.Get()) stock->GetNode().SetWorldPosition(at->WorldPosition());
    // Every card lies directly on the stock place, in one heap. A card takes the cards on it
    // along, so the cards higher up go first and each then goes alone.
    std::vector<std::pair<int, CardItem*>> heap;
    for (CardItem* card : CardViews()) {
        if (card->isRoot()) continue;
        // Counts the links down to the root: in a column of 9, 4, 6 the 9 has depth 1 and the 6
        // depth 3, so the 6 leaves first.
        int depth = 0;
        for (const CardItem* below = card->parentCard(); below; below = below->parentCard()) ++depth;
        heap.push_back({depth, card});
    }
    std::stable_sort(heap.begin(), heap.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    for (const auto& [depth, card] : heap) {
        card->OpenCard(false);
        ShowMoveCard(*card, *stock, true, nullptr);
    }
    co_await Engine::WaitSeconds(0.5);
    std::vector<CardItem*> gathered;
    for (Engine::Node* child : stock->GetNode().Children())
        if (CardItem* card = child->Get<CardItem>()) gathered.push_back(card);
    const struct {
        size_t index;
        float x;
        double delay;
    } wiggles[] = {{0, -50, 0}, {1, 50, 0.1}, {3, -50, 0.1}, {4, 50, 0.2}};
    for (const auto& w : wiggles) {
        // A small heap just has fewer wiggling cards.
        if (w.index >= gathered.size()) continue;
        Engine::Node& node = gathered[w.index]->GetNode();
        Engine::Tweens::Sequence(Engine::Owner(node))
            .Append(Engine::Tweens::LocalMoveX(node, w.x, 0.2))
            .Append(Engine::Tweens::LocalMoveX(node, 0, 0.2))
            .SetLoops(3, Engine::LoopType::Yoyo)
            .SetDelay(w.delay);
    }
    // The longest wiggle takes its 0.2 s delay and three loops of 0.4 s, 1.4 s in all, so the wait
    // outlasts it.
    co_await Engine::WaitSeconds(2);
    Engine::Tweens::Move(stock->GetNode(), home, 0.5).SetLink(stock->GetNode());
    co_await Engine::WaitSeconds(0.5);
    // Sets the exact place, since the tween and the wait have the same length and the last stretch
    // might be missing.
    stock->GetNode().SetWorldPosition(home);
    dimmed.Restore();
    DestroyCardViews();
    cardsById_.clear();
    // The flag outlives this routine should a new game stop it before the table is ready.
    auto ready = std::make_shared<bool>(false);
    // The callback comes from the coroutine that lays the new board, so the input block stays up
    // until then.
    StartGame([ready] { *ready = true; }, true);
    while (!*ready) co_await Engine::NextFrame();
    bulkPlacing_ = false;
    NoteActivity();
}
