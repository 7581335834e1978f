// The table controller's own state: its making and its scene, the card views and their places,
// the table's height, and the step of each frame (timers, the idle hint, the win check). The deal,
// the input, the props and the model's receivers have a file each beside this one.

#include "table/GameManager.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "client/Client.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "foundation/util/ListUtil.h"
#include "progress/GameDataManager.h"
#include "table/InputBlocker.h"
#include "table/OrientationSetting.h"
#include "table/view/CardDistance.h"
#include "table/view/CardItem.h"
#include "table/view/CardItemsDeck.h"
#include "table/view/CardMoveAnim.h"
#include "table/view/CardMoveSmooth.h"
#include "table/view/CardShakerAnim.h"
#include "table/view/CardViewFactory.h"

GameManager* GameManager::Inst = nullptr;

// A root answers for itself; any other view asks FirstCard, whose null result the callers below
// handle.
CardItem* GameManager::PileRootOf(CardItem& view) { return view.isRoot() ? &view : view.FirstCard(); }
const CardItem* GameManager::PileRootOf(const CardItem& view) { return view.isRoot() ? &view : view.FirstCard(); }

// Both callbacks ask Data() at the time of the call, so the history follows whichever game module
// is set then, and leaves the log alone when there is none.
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
    // Inst may already name a newer table, which the end of this one must not clear.
    if (Inst == this) Inst = nullptr;
}

void GameManager::OnDestroy() {
    if (Inst == this) Inst = nullptr;
    if (GameDataManager* d = Data(); d && d->Table() == this) d->SetTable(nullptr);
}

void GameManager::SetGameData(GameDataManager* data) {
    // The old module is released only if it still points here, and setting the same module again
    // skips that. A null module makes Data() fall back to the client's.
    if (GameDataManager* old = Data(); old && old != data && old->Table() == this) old->SetTable(nullptr);
    gameData_ = data;
    if (data) data->SetTable(this);
}

const std::array<std::string, 7>& GameManager::DealPattern() {
    // Built once, on the first call. Row 2 comes out as two spaces, a 1 and four 0s.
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
    // A module set by hand wins over the client's. Null means there is neither, so callers have to
    // check.
    if (gameData_) return gameData_;
    return Client::Inst ? Client::Inst->Game : nullptr;
}

CardMoveSmooth* GameManager::MoveSmooth() const { return scene_.MoveSmooth.Get(); }

void GameManager::SetScene(Scene scene) {
    scene_ = std::move(scene);
    // An empty handle in the scene leaves a null link at its index, so the other piles keep their
    // positions. Only the column roots get their spacing component set up.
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
    // Without a game module Mode() gives Standard, so recycling is allowed; in another mode the
    // module decides.
    return Mode() == ScoringMode::Standard || (d && d->CanRecycleStock());
}

void GameManager::SetSpeed(MoveSpeedType kind) {
    if (CardMoveSmooth* smooth = scene_.MoveSmooth.Get()) smooth->SetMovingSpeed(kind);
}

void GameManager::MakeFactory() {
    // Dereferences game_, so the deal's game must exist before this call. The lambda looks the
    // mode up when asked instead of fixing it now.
    commandFactory_ = std::make_unique<MoveCommandFactory>(*game_, *this, *this, [this] { return Mode(); });
}

// --- views -------------------------------------------------------------------------------

CardItem* GameManager::FindCardView(int id) const {
    auto it = cardsById_.find(id);
    // Null covers both an unknown id and a view destroyed since it was entered.
    return it == cardsById_.end() ? nullptr : it->second.Get();
}

CardLink* GameManager::FindCardItem(int id) const {
    CardItem* view = FindCardView(id);
    return view ? &view->Link() : nullptr;
}

// A second view with the same id takes the first one's place in the map.
void GameManager::Enter(CardItem& view) { cardsById_[view.Id()] = Engine::Handle<CardItem>(&view); }

std::vector<CardItem*> GameManager::CardViews() const {
    std::vector<CardItem*> views;
    for (const auto& [id, handle] : cardsById_) {
        CardItem* view = handle.Get();
        // Entries whose view is gone are passed over, and so is any pile root found in the map.
        if (view && !view->isRoot()) views.push_back(view);
    }
    return views;
}

int GameManager::CardViewCount() const { return static_cast<int>(CardViews().size()); }

Engine::Vec2 GameManager::ChildOffset(const CardItem& view) const {
    // A card laid on a bare root sits exactly on it; on another card it is shifted by the spacing
    // for that card's own face.
    if (view.isRoot()) return {0, 0};
    return view.IsOppened() ? view.offsetForAllChildsOpened : view.offsetForAllChilds;
}

void GameManager::BringPileToFront(CardItem& card) {
    CardItem* root = PileRootOf(card);
    if (!root) root = &card;
    // Attached cards are descendants of the root's node, so reordering that one node takes the
    // whole pile along.
    root->GetNode().SetAsLastSibling();
}

void GameManager::DetachCard(CardItem& card, Engine::Node& parent) {
    card.Link().Detach();
    card.GetNode().SetParent(&parent, true);
}

bool GameManager::AttachCard(CardItem& card, CardItem& target) {
    // A target lying on the card would close the links into a loop, as when a 5 with a 4 on it is
    // laid onto that same 4.
    if (card.isRoot() || &card == &target || target.Link().LiesOn(card.Link())) {
        Engine::Log::Error("[GameManager] card " + std::to_string(card.Id()) + " cannot lie on " +
                           std::to_string(target.Id()));
        return false;
    }
    // The old link is cut before the new one is made, and the node is reparented with it, so that
    // links and scene nodes describe the same pile.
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
    // While a game loads or cards are placed in bulk, re-spacing every column for each card would
    // only repeat work.
    if (loadSuccess_ && !bulkPlacing_) RespaceColumns(false);
}

void GameManager::ShowMoveCard(CardItem& card, CardItem& target, bool animate, std::function<void()> onFinish) {
    const GameDataManager* data = Data();
    const CardItem* targetRoot = PileRootOf(target);
    const CardItem* cardRoot = card.FirstCard();
    // Worked out before the attach: afterwards the card's first card is the target's root, and an
    // arrival could not be told from a move between two foundations, which gets no salute.
    const bool salute = data && data->IsEffectSet && !effectSuppressed_ && targetRoot && targetRoot->isFoundation() &&
                        !(cardRoot && cardRoot->isFoundation());
    if (!AttachCard(card, target)) return;
    // The card takes over its new pile's spacing, which ChildOffset reads when the next card is
    // laid on it.
    card.offsetForAllChilds = target.offsetForAllChilds;
    card.offsetForAllChildsOpened = target.offsetForAllChildsOpened;
    card.StopBlink();
    const Engine::Vec2 offset = ChildOffset(target);
    // onFinish belongs to the animated path; a card placed at once returns without it.
    if (!animate) {
        PlaceCard(card, offset);
        return;
    }
    BringPileToFront(card);
    // The callback runs after the flight, when the card may be gone. The handle then gives null
    // and the rest is skipped, onFinish included.
    Engine::Handle<CardItem> moved(&card);
    card.ShowMove(target.GetNode(), offset, [this, moved, offset, salute, onFinish = std::move(onFinish)] {
        CardItem* c = moved.Get();
        if (!c) return;
        // A re-spacing on the way may have moved the place; the card lies where it arrived.
        const CardMoveAnim* m = c->mover.Get();
        PlaceCard(*c, m ? m->offset : offset);
        if (salute) c->ShowSalute(!autoCompleting_ && !(game_ && game_->IsWon()));
        if (onFinish) onFinish();
        // The idle wait starts over at the landing, so the next automatic hint is more than
        // HINT_TIME away.
        hintTimer_.Reset();
        hintAllowed_ = true;
    });
}

void GameManager::UpdateOffset(CardItem& card, bool animate) {
    CardItem* parent = card.parentCard();
    // A card lying on nothing has no parent to be offset from and stays where it is.
    if (!parent) return;
    const Engine::Vec2 offset = ChildOffset(*parent);
    if (animate) {
        card.ShowRespace(parent->GetNode(), offset);
    } else {
        // Set directly and not through PlaceCard, which could start another re-spacing of the
        // columns.
        card.GetNode().SetLocalPosition({offset.x, offset.y, 0});
    }
}

// --- layout ------------------------------------------------------------------------------

void GameManager::SetGameHeight(float height) {
    const float largest = std::max(std::fabs(height), std::fabs(gameHeight_));
    // The tolerance grows with the heights: around 780 it is about 0.00078, so rounding noise does
    // not re-space the columns. The tiny floor keeps it above zero when both heights are 0, where
    // the strict comparison would otherwise fail.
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
        // A missing column or bottom node, like a failed conversion below, leaves the last height
        // in force.
        if (!column || !bottom) return;
        // Measured in the space the columns are laid out in, not in screen pixels.
        const Engine::Node* space = column->GetNode().Parent();
        const Engine::Vec3 top = column->GetNode().WorldPosition();
        const Engine::Vec3 low = bottom->WorldPosition();
        const std::optional<Engine::Vec3> a = space ? space->WorldToLocal(top) : std::optional<Engine::Vec3>(top);
        const std::optional<Engine::Vec3> b = space ? space->WorldToLocal(low) : std::optional<Engine::Vec3>(low);
        if (!a || !b) return;
        // With the column's top at 400 and the bottom at -500, the height is 400 + 500 - 100 =
        // 800.
        height = a->y - b->y - 100;
    } else {
        // A screen without height would divide by zero, so it counts as ratio 1.
        const float r = screen.Height() > 0 ? static_cast<float>(screen.Width()) / static_cast<float>(screen.Height()) : 1;
        // The height shrinks as the screen widens: 4:3 gives about 1041 and 16:9 about 781. At
        // 1.78 the formula meets the fixed 780, so there is no visible jump there.
        height = r > 0.56f && r < 1.78f ? 1388.4f / r : 780;
        if (OrientationSetting::IsSquareScreen()) height -= 50;
    }
    SetGameHeight(height);
}

// --- per frame ---------------------------------------------------------------------------

void GameManager::Update() {
    Engine::World& world = GetWorld();
    // A table built before the client made its modules hands itself over once they exist.
    if (GameDataManager* d = Data(); d && !d->Table()) d->SetTable(this);
    // Ticked ahead of the return below, so the updater advances even before the clock starts and
    // after the game is over.
    commandUpdater_.Update(static_cast<int64_t>(world.Clock().FrameCount()));
    if (!clockStarted_ || gameOver_ || !game_) return;
    const float dt = static_cast<float>(world.Clock().DeltaTime());
    if (autoCompleteOfferPending_ && game_->AllTableauOpened()) {
        // The flag drops before the timer starts; otherwise each frame with the columns open would
        // schedule another offer.
        autoCompleteOfferPending_ = false;
        offerTimer_ = world.Timers().After(0.5, Engine::Owner(*this), [this] { AutoCompleteOffer.Emit(); });
    }
    if (winCheckPending_ && game_->IsWon()) {
        winCheckPending_ = false;
        // The input block spans the half second between seeing the win and OnGameWin, and is
        // lifted just before that call.
        InputBlocker::Show(InputBlocker::SafetyLimit);
        winTimer_ = world.Timers().After(0.5, Engine::Owner(*this), [this] {
            InputBlocker::Hide();
            OnGameWin();
        });
    }
    AutoHintCheck(dt);
    // A pause holds back the play time and the time penalty; the checks above have already run.
    if (paused_) return;
    GameDataManager* data = Data();
    if (!data) return;
    data->AddTime(dt);
    // The mode is tested first, so the score timer counts only in Standard mode. After 65 seconds
    // of play six intervals have run out, which makes -12 points.
    if (data->Mode == ScoringMode::Standard && scoreTimer_.Tick(dt)) data->AddScore(SCORE_TIME_DECREASE);
}

void GameManager::AutoHintCheck(float dt) {
    const GameDataManager* data = Data();
    if (!data || !data->IsAutoHintSet) return;
    // Tick is called first, so the interval starts over even when no hint is allowed at the
    // moment.
    if (!hintTimer_.Tick(dt) || !hintAllowed_) return;
    std::vector<MoveStep> steps = GetHints();
    if (steps.empty()) return;
    const MoveStep& step = ListUtil::RandomItem(steps);
    if (CardItem* view = FindCardView(step.CardId)) {
        view->ShowShake();
        view->ShowBlink(false);
    }
}

// The table-wide checks come first, then each live view is asked about its flip, flight, shake and
// pending spacing. One busy view is enough to make the table unsettled, and a component that a
// view lacks counts as idle.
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
