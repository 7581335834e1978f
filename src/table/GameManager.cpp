#include "table/GameManager.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "client/AudioPath.h"
#include "client/Client.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Tweens.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "foundation/util/ListUtil.h"
#include "progress/GameDataManager.h"
#include "rules/DeckParse.h"
#include "rules/HintMoveCardCommand.h"
#include "rules/PairCommand.h"
#include "rules/RestoredScoreCommand.h"
#include "rules/ShakeCardCommand.h"
#include "rules/ViewMoveCardCommand.h"
#include "rules/ViewTurnCardCommand.h"
#include "table/InputBlocker.h"
#include "table/OrientationSetting.h"
#include "table/view/CardDistance.h"
#include "table/view/CardHeader.h"
#include "table/view/CardItem.h"
#include "table/view/CardItemsDeck.h"
#include "table/view/CardMoveAnim.h"
#include "table/view/CardMoveSmooth.h"
#include "table/view/CardShakerAnim.h"
#include "table/view/CardViewFactory.h"
#include "table/view/TableSound.h"

GameManager* GameManager::Inst = nullptr;

namespace {

constexpr int DrawStepId = -99;

bool IsCardId(int id) { return id >= 1 && id <= DeckParse::DeckSize; }

// The root a view belongs to: itself for a root.
CardItem* PileRootOf(CardItem& view) { return view.isRoot() ? &view : view.FirstCard(); }
const CardItem* PileRootOf(const CardItem& view) { return view.isRoot() ? &view : view.FirstCard(); }

}  // namespace

GameManager::GameManager()
    : history_([this] {
                   if (GameDataManager* d = Data()) d->RemoveLastStep();
               },
               [this] {
                   if (GameDataManager* d = Data()) d->ClearStepLog();
               }) {
    Inst = this;
}

GameManager::~GameManager() {
    if (Inst == this) Inst = nullptr;
}

void GameManager::OnDestroy() {
    if (Inst == this) Inst = nullptr;
    if (GameDataManager* d = Data(); d && d->Table() == this) d->SetTable(nullptr);
}

void GameManager::SetGameData(GameDataManager* data) {
    if (GameDataManager* old = Data(); old && old != data && old->Table() == this) old->SetTable(nullptr);
    gameData_ = data;
    if (data) data->SetTable(this);
}

const std::array<std::string, 7>& GameManager::DealPattern() {
    static const std::array<std::string, 7> pattern = [] {
        std::array<std::string, 7> rows;
        for (int r = 0; r < 7; ++r) {
            for (int c = 0; c < 7; ++c) rows[r] += c < r ? ' ' : (c == r ? '1' : '0');
        }
        return rows;
    }();
    return pattern;
}

GameDataManager* GameManager::Data() const {
    if (gameData_) return gameData_;
    return Client::Inst ? Client::Inst->Game : nullptr;
}

CardMoveSmooth* GameManager::MoveSmooth() const { return scene_.MoveSmooth.Get(); }

void GameManager::SetScene(Scene scene) {
    scene_ = std::move(scene);
    for (size_t i = 0; i < 7; ++i) {
        CardItem* root = scene_.TableuStacks[i].Get();
        tableauLinks_[i] = root ? &root->Link() : nullptr;
        if (root) {
            if (CardDistance* d = root->distancer.Get()) d->Init(*root, *this);
        }
    }
    for (size_t i = 0; i < 4; ++i) {
        CardItem* root = scene_.FoundationStacks[i].Get();
        foundationLinks_[i] = root ? &root->Link() : nullptr;
    }
    if (GameDataManager* d = Data()) d->SetTable(this);
    stockLink_ = scene_.StockStack ? &scene_.StockStack->Link() : nullptr;
    wasteLink_ = scene_.ContainerStack ? &scene_.ContainerStack->Link() : nullptr;
    if (CardItemsDeck* deck = scene_.DeckContainer.Get()) deck->Init(*this, [this] { return Mode(); });
}

ScoringMode GameManager::Mode() const {
    const GameDataManager* d = Data();
    return d ? d->Mode : ScoringMode::Standard;
}

bool GameManager::RecycleAllowed() const {
    const GameDataManager* d = Data();
    return Mode() == ScoringMode::Standard || (d && d->CanRecycleStock());
}

void GameManager::SetSpeed(MoveSpeedType kind) {
    if (CardMoveSmooth* smooth = scene_.MoveSmooth.Get()) smooth->SetMovingSpeed(kind);
}

void GameManager::MakeFactory() {
    commandFactory_ = std::make_unique<MoveCommandFactory>(*game_, *this, *this, [this] { return Mode(); });
}

// --- views -------------------------------------------------------------------------------

CardItem* GameManager::FindCardView(int id) const {
    auto it = cardsById_.find(id);
    return it == cardsById_.end() ? nullptr : it->second.Get();
}

CardLink* GameManager::FindCardItem(int id) const {
    CardItem* view = FindCardView(id);
    return view ? &view->Link() : nullptr;
}

void GameManager::Enter(CardItem& view) { cardsById_[view.Id()] = Engine::Handle<CardItem>(&view); }

std::vector<CardItem*> GameManager::CardViews() const {
    std::vector<CardItem*> views;
    for (const auto& [id, handle] : cardsById_) {
        CardItem* view = handle.Get();
        if (view && !view->isRoot()) views.push_back(view);
    }
    return views;
}

int GameManager::CardViewCount() const { return static_cast<int>(CardViews().size()); }

Engine::Vec2 GameManager::ChildOffset(const CardItem& view) const {
    if (view.isRoot()) return {0, 0};
    return view.IsOppened() ? view.offsetForAllChildsOpened : view.offsetForAllChilds;
}

void GameManager::BringPileToFront(CardItem& card) {
    CardItem* root = PileRootOf(card);
    if (!root) root = &card;
    root->GetNode().SetAsLastSibling();
}

void GameManager::DetachCard(CardItem& card, Engine::Node& parent) {
    card.Link().Detach();
    card.GetNode().SetParent(&parent, true);
}

bool GameManager::AttachCard(CardItem& card, CardItem& target) {
    if (card.isRoot() || &card == &target || target.Link().LiesOn(card.Link())) {
        Engine::Log::Error("[GameManager] card " + std::to_string(card.Id()) + " cannot lie on " +
                           std::to_string(target.Id()));
        return false;
    }
    DetachCard(card, target.GetNode());
    BringPileToFront(target);
    CardLink::Attach(card.Link(), target.Link());
    // Only the stock's cards leave the pointer to the stock place; the waste fan sorts out
    // its own below.
    const CardItem* root = PileRootOf(target);
    card.SetAllowClick(!(root && root->Id() == CardLink::StockId));
    if (CardItemsDeck* deck = scene_.DeckContainer.Get()) deck->UpdateDeckOffsets(true);
    return true;
}

void GameManager::RespaceColumns(bool reset) {
    for (const auto& root : scene_.TableuStacks) {
        if (CardItem* r = root.Get()) r->CheckDistance(reset);
    }
}

void GameManager::PlaceCard(CardItem& card, Engine::Vec2 offset) {
    card.GetNode().SetLocalPosition({offset.x, offset.y, 0});
    if (loadSuccess_ && !bulkPlacing_) RespaceColumns(false);
}

void GameManager::ShowMoveCard(CardItem& card, CardItem& target, bool animate, std::function<void()> onFinish) {
    const GameDataManager* data = Data();
    const CardItem* targetRoot = PileRootOf(target);
    const CardItem* cardRoot = card.FirstCard();
    const bool salute = data && data->IsEffectSet && !effectSuppressed_ && targetRoot && targetRoot->isFoundation() &&
                        !(cardRoot && cardRoot->isFoundation());
    if (!AttachCard(card, target)) return;
    card.offsetForAllChilds = target.offsetForAllChilds;
    card.offsetForAllChildsOpened = target.offsetForAllChildsOpened;
    card.StopBlink();
    const Engine::Vec2 offset = ChildOffset(target);
    if (!animate) {
        PlaceCard(card, offset);
        return;
    }
    BringPileToFront(card);
    Engine::Handle<CardItem> moved(&card);
    card.ShowMove(target.GetNode(), offset, [this, moved, offset, salute, onFinish = std::move(onFinish)] {
        CardItem* c = moved.Get();
        if (!c) return;
        // A re-spacing on the way may have moved the place; the card lies where it arrived.
        const CardMoveAnim* m = c->mover.Get();
        PlaceCard(*c, m ? m->offset : offset);
        if (salute) c->ShowSalute(!autoCompleting_ && !(game_ && game_->IsWon()));
        if (onFinish) onFinish();
        hintTimer_.Reset();
        hintAllowed_ = true;
    });
}

void GameManager::UpdateOffset(CardItem& card, bool animate) {
    CardItem* parent = card.parentCard();
    if (!parent) return;
    const Engine::Vec2 offset = ChildOffset(*parent);
    if (animate) {
        card.ShowRespace(parent->GetNode(), offset);
    } else {
        card.GetNode().SetLocalPosition({offset.x, offset.y, 0});
    }
}

// --- layout ------------------------------------------------------------------------------

void GameManager::SetGameHeight(float height) {
    const float largest = std::max(std::fabs(height), std::fabs(gameHeight_));
    const float tolerance = std::max(1e-6f * largest, 8 * std::numeric_limits<float>::min());
    if (std::fabs(height - gameHeight_) < tolerance) return;
    gameHeight_ = height;
    RespaceColumns(true);
}

void GameManager::RefreshGameHeight() {
    Engine::World& world = GetWorld();
    const Engine::ScreenInfo& screen = world.Screen();
    float height = 0;
    if (screen.IsPortrait()) {
        const CardItem* column = scene_.TableuStacks[3].Get();
        const Engine::Node* bottom = scene_.Bottom.Get();
        if (!column || !bottom) return;
        // Measured in the space the columns are laid out in, not in screen pixels.
        const Engine::Node* space = column->GetNode().Parent();
        const Engine::Vec3 top = column->GetNode().WorldPosition();
        const Engine::Vec3 low = bottom->WorldPosition();
        const std::optional<Engine::Vec3> a = space ? space->WorldToLocal(top) : std::optional<Engine::Vec3>(top);
        const std::optional<Engine::Vec3> b = space ? space->WorldToLocal(low) : std::optional<Engine::Vec3>(low);
        if (!a || !b) return;
        height = a->y - b->y - 100;
    } else {
        const float r = screen.Height() > 0 ? static_cast<float>(screen.Width()) / static_cast<float>(screen.Height()) : 1;
        height = r > 0.56f && r < 1.78f ? 1388.4f / r : 780;
        if (OrientationSetting::IsSquareScreen()) height -= 50;
    }
    SetGameHeight(height);
}

// --- the game's life ---------------------------------------------------------------------

void GameManager::StartGame(std::function<void()> onFinish, bool animate) {
    loadSuccess_ = false;
    GameDataManager* data = Data();
    std::vector<Card> cards;
    if (data) {
        cards = data->LoadCurrentDeal();
    } else if (auto first = DeckParse::Parse(GameDataManager::FirstDeal)) {
        cards = std::move(*first);
    }
    if (cards.size() != static_cast<size_t>(DeckParse::DeckSize)) {
        Engine::Log::Error("[GameManager] No deal to start");
        if (onFinish) onFinish();
        return;
    }
    game_ = std::make_unique<SolitaireGame>(cards, *this);
    // A factory reads the game it was made with, so every game gets its own.
    MakeFactory();
    CardItemsDeck* deck = scene_.DeckContainer.Get();
    if (!cardFactory_ && deck) cardFactory_ = std::make_unique<CardViewFactory>(scene_.OriginCard, deck->GetNode());
    if (deck) deck->SetDeckImage(RecycleAllowed());
    BuildTable(game_->GetPileLayout(), game_->GetInitialCards(), std::move(onFinish), animate);
}

void GameManager::BuildTable(const PileLayout& layout, const std::vector<Card>& cards, std::function<void()> onFinish,
                             bool animate) {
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
    const bool restoring = data && data->HasBoardSnapshot();
    for (auto it = cards.rbegin(); it != cards.rend(); ++it) {
        CardItem* view = cardFactory_->CreateCard(it->Id, it->IsOpened, it->Suit, it->Rank);
        if (!view) continue;
        view->AttachListener(*this);
        view->OpenCard(false);
        if (restoring) {
            view->GetNode().SetLocalPosition({0, 0, 0});
        } else {
            ShowMoveCard(*view, *stock->GetChildesCard(), false, nullptr);
        }
        Enter(*view);
    }
    for (size_t f = 0; f < 4; ++f) {
        if (CardItem* root = scene_.FoundationStacks[f].Get()) {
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
    if (first && second)
        dropRadius_ = 1.5f * Engine::Vec3::Distance(first->GetNode().WorldPosition(), second->GetNode().WorldPosition());

    if (restoring) {
        std::vector<PileRecord> snapshot;
        for (const auto& pile : data->DataInMatch) snapshot.push_back(*pile);
        StartTableRoutine(RestoreRoutine(data->ClickCard.cards, std::move(snapshot), std::move(onFinish), animate));
        return;
    }
    ResetTableState();
    if (data) data->OnDealt();
    StartTableRoutine(DealRoutine(0, std::move(onFinish)));
}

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
    if (onFinish) onFinish();
    // The model was dealt the same way; the last cards may still be in the air.
    readyTimer_ = GetWorld().Timers().After(0.1, Engine::Owner(*this), [this] { loadSuccess_ = true; });
}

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
    loadSuccess_ = true;
    KeepModelInStep();
    if (onFinish) onFinish();
}

Engine::RoutineHandle GameManager::StartTableRoutine(Engine::Routine routine) {
    std::erase_if(tableRoutines_, [](const Engine::RoutineHandle& r) { return !r.IsRunning(); });
    Engine::RoutineHandle handle = StartRoutine(std::move(routine));
    tableRoutines_.push_back(handle);
    return handle;
}

void GameManager::ResetTableState() {
    // Whatever the last game still had running ends here, before its views go.
    for (Engine::RoutineHandle& routine : tableRoutines_) routine.Stop();
    tableRoutines_.clear();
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
    for (const auto& root : scene_.TableuStacks) {
        if (CardItem* r = root.Get()) r->GetNode().SetActive(true);
    }
}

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
    game_->ResetToDeal();
    bulkPlacing_ = true;
    Engine::Node* board = scene_.Board.Get();
    for (CardItem* view : CardViews()) {
        view->ChildCardNull();
        if (board) DetachCard(*view, *board);
        view->OpenCard(false);
        view->GetNode().SetLocalPosition({10000, 0, 0});
    }
    CardItem* stock = scene_.StockStack.Get();
    const std::vector<int> ids = game_->GetDealIds();
    for (auto it = ids.rbegin(); it != ids.rend() && stock; ++it) {
        if (CardItem* view = FindCardView(*it)) ShowMoveCard(*view, *stock->GetChildesCard(), false, nullptr);
    }
    for (CardItem* view : CardViews()) view->GetNode().SetActive(true);
    StartTableRoutine(DealRoutine(0, std::move(onFinish)));
}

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

void GameManager::SaveBoardSnapshot() {
    GameDataManager* data = Data();
    if (!data) return;
    data->ClearBoardSnapshot();
    auto add = [data](const Engine::Handle<CardItem>& root) {
        CardItem* r = root.Get();
        CardHeader* header = r ? r->GetNode().Get<CardHeader>() : nullptr;
        if (header) data->AddPileRecord(header->GetAllChildCard());
    };
    for (const auto& root : scene_.TableuStacks) add(root);
    for (const auto& root : scene_.FoundationStacks) add(root);
    add(scene_.StockStack);
    add(scene_.ContainerStack);
    data->SaveInfo(true);
}

// --- per frame ---------------------------------------------------------------------------

void GameManager::Update() {
    Engine::World& world = GetWorld();
    // A table built before the client made its modules hands itself over once they exist.
    if (GameDataManager* d = Data(); d && !d->Table()) d->SetTable(this);
    commandUpdater_.Update(static_cast<int64_t>(world.Clock().FrameCount()));
    if (!clockStarted_ || gameOver_ || !game_) return;
    const float dt = static_cast<float>(world.Clock().DeltaTime());
    if (autoCompleteOfferPending_ && game_->AllTableauOpened()) {
        autoCompleteOfferPending_ = false;
        offerTimer_ = world.Timers().After(0.5, Engine::Owner(*this), [this] { AutoCompleteOffer.Emit(); });
    }
    if (winCheckPending_ && game_->IsWon()) {
        winCheckPending_ = false;
        InputBlocker::Show(InputBlocker::SafetyLimit);
        winTimer_ = world.Timers().After(0.5, Engine::Owner(*this), [this] {
            InputBlocker::Hide();
            OnGameWin();
        });
    }
    AutoHintCheck(dt);
    if (paused_) return;
    GameDataManager* data = Data();
    if (!data) return;
    data->AddTime(dt);
    if (data->Mode == ScoringMode::Standard && scoreTimer_.Tick(dt)) data->AddScore(SCORE_TIME_DECREASE);
}

void GameManager::AutoHintCheck(float dt) {
    const GameDataManager* data = Data();
    if (!data || !data->IsAutoHintSet) return;
    if (!hintTimer_.Tick(dt) || !hintAllowed_) return;
    std::vector<MoveStep> steps = GetHints();
    if (steps.empty()) return;
    const MoveStep& step = ListUtil::RandomItem(steps);
    if (CardItem* view = FindCardView(step.CardId)) {
        view->ShowShake();
        view->ShowBlink(false);
    }
}

bool GameManager::IsSettled() const {
    if (!loadSuccess_ || newGameTimer_.IsPending() || winTimer_.IsPending() || hintPlaying_ ||
        shuffleRoutine_.IsRunning())
        return false;
    for (const Engine::RoutineHandle& routine : tableRoutines_)
        if (routine.IsRunning()) return false;
    for (const auto& [id, handle] : cardsById_) {
        const CardItem* view = handle.Get();
        if (!view) continue;
        if (view->Flipping()) return false;
        if (const CardMoveAnim* m = view->mover.Get(); m && m->IsMoving()) return false;
        if (const CardShakerAnim* s = view->shaker.Get(); s && s->shaking) return false;
        if (const CardDistance* d = view->distancer.Get(); d && d->SpacingPending()) return false;
    }
    return true;
}

// --- the player's actions ----------------------------------------------------------------

void GameManager::NoteActivity() {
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

int GameManager::MoveWeight(const CardItem& card, const CardItem& target) const {
    const CardItem* under = card.parentCard();
    if (!under || under->isRoot() || !under->IsOppened()) return -35;
    const CardItem* from = card.FirstCard();
    const CardItem* onto = PileRootOf(target);
    if ((from && from->isDeck()) || (onto && onto->isFoundation())) return -25;
    return 15;
}

void GameManager::Execute(CommandPtr command, bool record) {
    history_.Do(std::move(command), record);
    KeepModelInStep();
}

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
    if (data && !data->IsAutoTapMoveSet) return;
    if (game_->HasTarget(card.Id())) {
        SetSpeed(MoveSpeedType::Move);
        const int target = game_->PickTarget(card.Id());
        RecordMove(card, target);
        TryAutoCollect(target);
        return;
    }
    if (autoCompleting_) return;
    TableSound::Play(AudioPath::CardMiss);
    ShakeCardCommand(*this, card.Id()).Execute();
}

CardItem* GameManager::DraggedCard() const { return draggedCard_.Get(); }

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

void GameManager::OnCardDragEnd(CardItem&) {
    CardItem* card = draggedCard_.Get();
    if (!card || !card->IsOppened()) {
        draggedCard_ = {};
        return;
    }
    card->SetAllowClick(true);
    card->ShowDrag(false);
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
    if (!moved) {
        TableSound::Play(AudioPath::CardMiss);
        SetSpeed(MoveSpeedType::Move);
        // Back onto whatever it lies on now, should the table have changed under the drag.
        if (CardItem* home = card->parentCard())
            ViewMoveCardCommand(*this, card->Id(), home->Id(), -1, true).Execute();
    }
    draggedCard_ = {};
}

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
        if (!(d < dropRadius_)) break;
        ids.push_back(id);
    }
    return ids;
}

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
        if (top->King()) continue;
        if (card.Id() == top->Id() + 1) {
            card.TargetID = top->Id();
            return true;
        }
    }
    return false;
}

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

bool GameManager::TryAutoCollect(int targetId) {
    const GameDataManager* data = Data();
    if (data && !data->IsAutoMoveSet) return false;
    CardItem* target = FindCardView(targetId);
    const CardItem* root = target ? PileRootOf(*target) : nullptr;
    if (!root || !root->isFoundation()) return false;
    InputBlocker::Show(InputBlocker::SafetyLimit);
    autoCollecting_ = true;
    StartTableRoutine(AutoCollectRoutine());
    return true;
}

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

std::vector<CardItem*> GameManager::AutoCompleteCandidates() const {
    std::vector<CardItem*> list;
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
    StartTableRoutine([](GameManager* self, Engine::Handle<CardItem> card, int target) -> Engine::Routine {
        Engine::Node* wand = self->scene_.MagicWand.Get();
        if (wand) {
            wand->SetActive(true);
            wand->SetLocalPosition({0, 0, 0});
            wand->SetLocalRotationZ(0);
            CardItem* c = card.Get();
            Engine::Node* aim = c ? c->magicPos.Get() : nullptr;
            const Engine::Vec3 to = aim ? aim->WorldPosition() : (c ? c->GetNode().WorldPosition() : wand->WorldPosition());
            Engine::Tweens::Move(*wand, to, 0.5).SetLink(*wand);
            co_await Engine::WaitSeconds(0.5);
            Engine::Tweens::RotateZ(*wand, -25, 0.5).SetLoops(2, Engine::LoopType::Yoyo).SetLink(*wand);
            co_await Engine::WaitSeconds(1.0);
        }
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
    history_.Clear();
    SaveBoardSnapshot();
    // An auto-collect that follows keeps the block up until it ends and lifts it then.
    if (!TryAutoCollect(targetId)) InputBlocker::Hide();
}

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
    const bool pileTop = !target->HasChildCard() && pile && (pile->isFoundation() || pile->isTableu()) &&
                         pile != card->FirstCard();
    if (pileTop && game_->CanMove(cardId, target->Id())) {
        SetSpeed(MoveSpeedType::Move);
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
    if (data) data->AddStep(0, 0, 0, false);
    Execute(std::move(command), true);
    if (data) data->OnMove(10);
    SaveBoardSnapshot();
}

std::vector<MoveStep> GameManager::GetHints() const {
    if (!game_) return {};
    const GameDataManager* data = Data();
    return game_->FindHint(data ? &data->ClickCard : nullptr);
}

void GameManager::HintGame() {
    if (!loadSuccess_ || !game_ || IsWon()) return;
    std::vector<MoveStep> steps = GetHints();
    if (steps.empty() || (steps.size() == 1 && steps.front().CardId == CardLink::StockId)) {
        HintPropOffer.Emit();
        TableSound::Play(AudioPath::CardMiss);
        return;
    }
    NoteActivity();
    commandUpdater_.Reset();
    hintPlaying_ = false;
    std::vector<CommandPtr> demo;
    for (const MoveStep& step : steps) {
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
        KeepModelInStep();
        if (GameDataManager* data = Data()) data->OnMove(5);
        SaveBoardSnapshot();
    }
    RespaceColumns(false);
}

// --- the model, kept in step ------------------------------------------------------------

BoardState::PileArray GameManager::ViewPiles() const {
    BoardState::PileArray piles;
    auto cardOf = [](const CardItem& v) { return Card(v.Id(), v.Rank(), v.Suit(), v.ShowsOpen()); };
    auto pileOf = [&](const CardItem* root, int id) {
        CardPile pile(id);
        if (root)
            for (CardItem* v : root->GetChildCardsList()) pile.Cards.push_back(cardOf(*v));
        return pile;
    };
    // The model's stock: the undrawn cards, next to draw first, then the drawn ones oldest
    // first.
    CardPile stock(BoardState::StockId);
    if (const CardItem* s = scene_.StockStack.Get()) {
        std::vector<CardItem*> undrawn = s->GetChildCardsList();
        for (auto it = undrawn.rbegin(); it != undrawn.rend(); ++it) stock.Cards.push_back(cardOf(**it));
    }
    if (const CardItem* w = scene_.ContainerStack.Get()) {
        for (CardItem* v : w->GetChildCardsList()) stock.Cards.push_back(cardOf(*v));
    }
    piles[BoardState::StockIndex] = std::move(stock);
    for (int f = 0; f < BoardState::FoundationCount; ++f)
        piles[BoardState::FirstFoundation + f] = pileOf(scene_.FoundationStacks[f].Get(), BoardState::FoundationIds[f]);
    for (int t = 0; t < BoardState::TableauCount; ++t)
        piles[BoardState::FirstTableau + t] = pileOf(scene_.TableuStacks[t].Get(), BoardState::TableauIds[t]);
    return piles;
}

bool GameManager::ModelMatchesViews() const {
    if (!game_) return false;
    const BoardState::PileArray views = ViewPiles();
    const BoardState::PileArray& model = game_->Board().Piles();
    for (int p = 0; p < BoardState::PileCount; ++p) {
        const auto& a = views[p].Cards;
        const auto& b = model[p].Cards;
        if (a.size() != b.size()) return false;
        for (size_t i = 0; i < a.size(); ++i) {
            if (a[i].Id != b[i].Id || a[i].IsOpened != b[i].IsOpened) return false;
        }
    }
    return true;
}

void GameManager::KeepModelInStep() {
    if (!loadSuccess_ || !game_ || ModelMatchesViews()) return;
    BoardState::PileArray piles = ViewPiles();
    size_t count = 0;
    for (const CardPile& pile : piles) count += pile.Cards.size();
    // A run parted for a moment (two cards on one view) waits for the command that joins it.
    if (count != static_cast<size_t>(DeckParse::DeckSize)) return;
    std::map<int, Card> marks;
    for (const CardPile& pile : game_->Board().Piles())
        for (const Card& card : pile.Cards) marks[card.Id] = card;
    for (CardPile& pile : piles) {
        for (Card& card : pile.Cards) {
            if (auto it = marks.find(card.Id); it != marks.end()) {
                card.CommunityMoved = it->second.CommunityMoved;
                card.ThronMoved = it->second.ThronMoved;
            }
        }
    }
    BoardState board(game_->GetInitialCards());
    for (int p = 0; p < BoardState::PileCount; ++p) board.MutablePile(p) = std::move(piles[p]);
    game_ = std::make_unique<SolitaireGame>(board, *this);
    MakeFactory();
}

// --- IModelReceiver ----------------------------------------------------------------------

void GameManager::Move(int cardId, int targetId) {
    if (!loadSuccess_ || !game_) return;
    game_->MoveCards(cardId, targetId);
}

void GameManager::TurnCard(int cardId) {
    if (!loadSuccess_ || !game_) return;
    game_->ToggleOpened(cardId);
}

void GameManager::ShiftDeck() {
    if (!loadSuccess_ || !game_) return;
    game_->Draw();
}

void GameManager::UndoShiftDeck() {
    if (!loadSuccess_ || !game_) return;
    game_->UndoDraw();
}

void GameManager::ReverseDeck(bool open) {
    if (!loadSuccess_ || !game_) return;
    GameDataManager* data = Data();
    if (open) {
        TableSound::Play(AudioPath::ToggleOn);
        if (data) data->OnStockTurned(true);
    } else {
        TableSound::Play(AudioPath::ToggleOff);
        if (data) data->OnStockTurned(false);
    }
    if (CardItemsDeck* deck = scene_.DeckContainer.Get()) deck->SetDeckImage(RecycleAllowed());
    game_->SetStockOpened(open);
}

int GameManager::Score(int points) {
    GameDataManager* data = Data();
    if (!data) return 0;
    const int before = data->Score;
    data->AddScore(points);
    return data->Score - before;
}

void GameManager::SetThronCardMove(int cardId, bool on) {
    if (game_) game_->SetThronMoved(cardId, on);
}

void GameManager::SetCommunityCardMove(int cardId, bool on) {
    if (game_) game_->SetCommunityMoved(cardId, on);
}

// --- IViewReceiver -----------------------------------------------------------------------

void GameManager::MoveCard(int cardId, int targetId, bool animate, bool demo) {
    CardItem* card = FindCardView(cardId);
    CardItem* target = FindCardView(targetId);
    if (!card || !target) {
        Engine::Log::Warning("[GameManager] No view to move " + std::to_string(cardId) + " onto " +
                             std::to_string(targetId));
        return;
    }
    if (demo) {
        HintDemonstration(*card, *target);
        return;
    }
    ShowMoveCard(*card, *target, animate, nullptr);
}

void GameManager::TurnCard(int cardId, bool open, bool animate) {
    CardItem* view = FindCardView(cardId);
    if (!view) return;
    if (open && animate && !view->IsOppened()) {
        view->OpenCardAnim(true);
    } else {
        view->OpenCard(open);
    }
}

void GameManager::ShakeCard(int cardId) {
    if (CardItem* view = FindCardView(cardId)) view->ShowShake();
}

void GameManager::ShiftDeck(bool forward) {
    if (!loadSuccess_) return;
    if (CardItemsDeck* deck = scene_.DeckContainer.Get()) deck->ShiftDeck(forward);
}

void GameManager::TurnDeck(bool back) {
    if (!loadSuccess_) return;
    if (CardItemsDeck* deck = scene_.DeckContainer.Get()) deck->TurnDeck(back);
}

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
    if (cards.size() < 2) {
        bulkPlacing_ = false;
        return false;
    }
    ListUtil::Shuffle(cards);
    const size_t n = cards.size();
    for (size_t i = 0; 2 * i + 1 < n; ++i) {
        CardItem& a = *cards[i];
        CardItem& b = *cards[n - 1 - i];
        const int aId = a.Id(), aSuit = a.Suit(), aRank = a.Rank();
        const bool aOpen = a.IsOppened(), bOpen = b.IsOppened();
        a.InitCard(b.Id(), aOpen, b.Suit(), b.Rank());
        b.InitCard(aId, bOpen, aSuit, aRank);
        cardsById_[a.Id()] = Engine::Handle<CardItem>(&a);
        cardsById_[b.Id()] = Engine::Handle<CardItem>(&b);
    }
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
    const Engine::Vec3 home = stock->GetNode().WorldPosition();
    if (Engine::Node* at = scene_.ShufflePos.Get()) stock->GetNode().SetWorldPosition(at->WorldPosition());
    // Every card lies directly on the stock place, in one heap. A card takes the cards on it
    // along, so the cards higher up go first and each then goes alone.
    std::vector<std::pair<int, CardItem*>> heap;
    for (CardItem* card : CardViews()) {
        if (card->isRoot()) continue;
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
        if (w.index >= gathered.size()) continue;
        Engine::Node& node = gathered[w.index]->GetNode();
        Engine::Tweens::Sequence(Engine::Owner(node))
            .Append(Engine::Tweens::LocalMoveX(node, w.x, 0.2))
            .Append(Engine::Tweens::LocalMoveX(node, 0, 0.2))
            .SetLoops(3, Engine::LoopType::Yoyo)
            .SetDelay(w.delay);
    }
    co_await Engine::WaitSeconds(2);
    Engine::Tweens::Move(stock->GetNode(), home, 0.5).SetLink(stock->GetNode());
    co_await Engine::WaitSeconds(0.5);
    stock->GetNode().SetWorldPosition(home);
    dimmed.Restore();
    DestroyCardViews();
    cardsById_.clear();
    // The flag outlives this routine should a new game stop it before the table is ready.
    auto ready = std::make_shared<bool>(false);
    StartGame([ready] { *ready = true; }, true);
    while (!*ready) co_await Engine::NextFrame();
    bulkPlacing_ = false;
    NoteActivity();
}
