// The rules' model kept in step with the views, and the two receivers the rules' commands
// speak to: the model's (IModelReceiver) and the views' (IViewReceiver).

#include "table/GameManager.h"

#include <string>

#include "client/AudioPath.h"
#include "engine/core/Log.h"
#include "progress/GameDataManager.h"
#include "rules/DeckParse.h"
#include "table/view/CardItem.h"
#include "table/view/CardItemsDeck.h"
#include "table/view/TableSound.h"

// --- the model, kept in step ------------------------------------------------------------

BoardState::PileArray GameManager::ViewPiles() const {
    // Describes the table in the model's own form without reading the model, so that the two can
    // be compared.
    BoardState::PileArray piles;
    auto cardOf = [](const CardItem& v) { return Card(v.Id(), v.Rank(), v.Suit(), v.ShowsOpen()); };
    // A missing root gives an empty pile with the right id instead of a failure.
    auto pileOf = [&](const CardItem* root, int id) {
        CardPile pile(id);
        if (root)
            for (CardItem* v : root->GetChildCardsList()) pile.Cards.push_back(cardOf(*v));
        return pile;
    };
    // The model's stock: the undrawn cards, next to draw first, then the drawn ones oldest
    // first.
    CardPile stock(BoardState::StockId);
    // Example: undrawn cards stacked 8, 3, 5 from the bottom up, with 2 and then 9 drawn, give a
    // model stock of 5, 3, 8, 2, 9.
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

// Compares ids, order and faces. The moved marks are left out, because the views do not carry
// them.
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

// Where the two differ the views win: a new model is built from them, and the factory is made
// again to go with it. After a command that changed both sides alike, the first line already ends
// the call.
void GameManager::KeepModelInStep() {
    if (!loadSuccess_ || !game_ || ModelMatchesViews()) return;
    BoardState::PileArray piles = ViewPiles();
    size_t count = 0;
    for (const CardPile& pile : piles) count += pile.Cards.size();
    // A run parted for a moment (two cards on one view) waits for the command that joins it.
    if (count != static_cast<size_t>(DeckParse::DeckSize)) return;
    // The moved marks exist only in the model, so they are carried over by card id; without this a
    // rebuild would forget them.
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
    // Started from the initial cards and then given the present piles, so the original deal is
    // passed on for a restart.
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

// Flips whatever face the model holds, so a second call undoes the first. The overload for the
// views is told which face to show.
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

// The turn is reported to the saved data first, and only then is RecycleAllowed asked for the
// deck's picture, so the answer reflects the state after the turn.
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

// Returns what the total really changed by, which can differ from the request. Should a total of 3
// stop at 0 when 10 are taken off, the result is -3. Without saved data it is 0.
int GameManager::Score(int points) {
    GameDataManager* data = Data();
    if (!data) return 0;
    const int before = data->Score;
    data->AddScore(points);
    return data->Score - before;
}

// Unlike the model calls above, the marks are set even while loadSuccess_ is false; all they need
// is a game.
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
    // A demonstration ends here, before the real move, so the card keeps its place in its pile.
    if (demo) {
        HintDemonstration(*card, *target);
        return;
    }
    ShowMoveCard(*card, *target, animate, nullptr);
}

// Only a face-down card that is to be opened with animation gets the flip. Turning down, or
// opening a card already open, takes effect at once.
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

// The form with a parameter moves the views, the one without moves the model. If a command called
// just one of them, the two sides would differ until KeepModelInStep rebuilt the model.
void GameManager::ShiftDeck(bool forward) {
    if (!loadSuccess_) return;
    if (CardItemsDeck* deck = scene_.DeckContainer.Get()) deck->ShiftDeck(forward);
}

void GameManager::TurnDeck(bool back) {
    if (!loadSuccess_) return;
    if (CardItemsDeck* deck = scene_.DeckContainer.Get()) deck->TurnDeck(back);
}
