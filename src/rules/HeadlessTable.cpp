/*
 * Plays the game on two parallel records: the model piles inside game_ and the tree of card links
 * that stands in for the screen. A player action is checked first, then noted in the step log and
 * handed to the history as a command. Commands reach back through the two receiver interfaces, one
 * set of methods changing the model and the other the links. Both records have to change together,
 * since the rules are given this table as their card tree.
 */
#include "rules/HeadlessTable.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "rules/ShakeCardCommand.h"

// Shared by both public constructors, which then call Build. A drawCount other than 3 counts as 1.
// The two callbacks given to the history drop the newest logged step and the whole log.
HeadlessTable::HeadlessTable(ScoringMode mode, int drawCount)
    : mode_(mode),
      drawCount_(drawCount == 3 ? 3 : 1),
      history_([this] { if (!stepLog_.cards.empty()) stepLog_.cards.pop_back(); },
               [this] { stepLog_.cards.clear(); }) {
    roots_[0].InitRoot(BoardState::StockId);
    roots_[1].InitRoot(BoardState::WasteId);
    for (int f = 0; f < 4; ++f) {
        // The order of roots_ is fixed: 0 stock, 1 waste, 2 to 5 foundations, 6 to 12 columns.
        // FindCardItem computes its indexes from this.
        roots_[2 + f].InitRoot(BoardState::FoundationIds[f]);
        foundations_[f] = &roots_[2 + f];
    }
    for (int t = 0; t < 7; ++t) {
        roots_[6 + t].InitRoot(BoardState::TableauIds[t]);
        tableau_[t] = &roots_[6 + t];
    }
}

HeadlessTable::HeadlessTable(std::vector<Card> dealOrder, ScoringMode mode, int drawCount)
    : HeadlessTable(mode, drawCount) {
    Build(BoardState(std::move(dealOrder)));
}

HeadlessTable::HeadlessTable(const BoardState::PileArray& piles, ScoringMode mode, int drawCount)
    : HeadlessTable(mode, drawCount) {
    Build(BoardState(piles));
}

void HeadlessTable::Build(const BoardState& board) {
    // The game must exist before the factory, which is given a reference to it.
    game_ = std::make_unique<SolitaireGame>(board, *this);
    factory_ = std::make_unique<MoveCommandFactory>(*game_, *this, *this, [this] { return mode_; });

    auto place = [this](const Card& c, CardLink* onto) -> CardLink* {
        // An id outside 1 to 52 or one already placed is skipped; returning onto lets the next
        // card lie on the last one that was placed.
        if (c.Id < 1 || c.Id > 52 || present_[c.Id - 1]) {
            Engine::Log::Error("[HeadlessTable] card " + std::to_string(c.Id) + " left out");
            return onto;
        }
        CardLink& link = cards_[c.Id - 1];
        present_[c.Id - 1] = true;
        link.InitCard(c.Id, c.IsOpened, c.Suit, c.Rank);
        CardLink::Attach(link, *onto);
        return &link;
    };
    const auto& piles = board.Piles();
    for (int p = BoardState::FirstFoundation; p <= BoardState::LastTableau; ++p) {
        CardLink* top = FindCardItem(piles[p].Id);
        for (const Card& c : piles[p].Cards) top = place(c, top);
    }
    // Undrawn cards lie face down on the stock with the next one to draw on top; the drawn
    // ones lie face up on the waste, oldest at the bottom.
    const auto& stock = piles[BoardState::StockIndex].Cards;
    CardLink* top = StockStack();
    // The model lists the first card to draw first, so walking from the end leaves that card on
    // top.
    for (auto it = stock.rbegin(); it != stock.rend(); ++it) {
        if (!it->IsOpened) top = place(*it, top);
    }
    top = ContainerStack();
    for (const Card& c : stock) {
        if (c.IsOpened) top = place(c, top);
    }
}

CardLink* HeadlessTable::FindCardItem(int id) const {
    if (id >= 1 && id <= 52) {
        // A card that was not dealt has a slot in cards_ but no view, so it is reported as null.
        return present_[id - 1] ? &cards_[id - 1] : nullptr;
    }
    if (id == BoardState::StockId) return Root(0);
    if (id == BoardState::WasteId) return Root(1);
    // Ids count downwards: the third foundation is two below the first, which gives root 2 + 2 =
    // 4.
    if (CardLink::IsFoundationId(id)) return Root(2 + (BoardState::FoundationIds[0] - id));
    if (CardLink::IsTableauId(id)) return Root(6 + (BoardState::TableauIds[0] - id));
    return nullptr;
}

bool HeadlessTable::CanRecycle() const {
    switch (mode_) {
        case ScoringMode::Standard: return true;
        // Two recycles are allowed, so the stock can be gone through three times.
        case ScoringMode::Vegas: return recycles_ < 2;
        case ScoringMode::CumulativeVegasSet: return false;
    }
    return false;
}

void HeadlessTable::AddStep(int id, int bestPlaceId, int parentId, bool isOpen) {
    stepLog_.cards.push_back({id, bestPlaceId, parentId, isOpen});
}

void HeadlessTable::MoveCardMade(int cardId, int targetId) {
    // The parent and its face are read before the command runs, because the move replaces the
    // parent. Callers have already checked that the card has a view.
    const CardLink* parent = FindCardItem(cardId)->GetParentCard();
    int parentId = parent ? parent->Id : BoardState::NoId;
    bool parentOpen = parent && parent->IsOppened;
    CommandPtr command = factory_->ScoredMove(cardId, targetId, parentId, parentOpen, true);
    AddStep(cardId, targetId, parentId, parentOpen);
    history_.Do(std::move(command), true);
}

bool HeadlessTable::Tap(int cardId) {
    const CardLink* card = FindCardItem(cardId);
    // Pile roots are face down, so their ids are turned away here as well.
    if (!card || !card->IsOppened) return false;
    if (!game_->HasTarget(cardId)) {
        history_.Do(std::make_unique<ShakeCardCommand>(*this, cardId), false);
        return false;
    }
    MoveCardMade(cardId, game_->PickTarget(cardId));
    return true;
}

bool HeadlessTable::Drop(int cardId, int targetId) {
    CardLink* card = FindCardItem(cardId);
    CardLink* target = FindCardItem(targetId);
    if (!card || !target || !card->IsOppened) return false;
    CardLink* pile = target->GetRootCard();
    // An empty pile's root has no child and so counts as its own top. Stock and waste are no
    // targets, and neither is the pile the card already lies in.
    bool isPileTop = pile->isRoot && (pile->isFoundation || pile->isTableu) &&
                     !target->HasChildCard() && pile != card->GetRootCard();
    if (!isPileTop || !game_->CanMove(cardId, targetId)) return false;
    MoveCardMade(cardId, targetId);
    return true;
}

bool HeadlessTable::Draw() {
    if (game_->IsStockEmpty()) return false;
    // With two cards left in draw-three mode, n is 2.
    int n = drawCount_ == 1 ? 1 : std::min(3, game_->StockViewCount());
    CommandPtr command = drawCount_ == 1 ? factory_->DrawOne() : factory_->DrawCards(n);
    // For a draw, the parentId field of the log entry carries the number of cards drawn.
    AddStep(-99, -99, n, false);
    history_.Do(std::move(command), true);
    return true;
}

bool HeadlessTable::Recycle() {
    if (!game_->IsStockEmpty() || !CanRecycle()) return false;
    AddStep(0, 0, 0, false);
    history_.Do(factory_->RecycleCommand(), true);
    return true;
}

bool HeadlessTable::Undo() {
    if (!history_.CanUndo()) return false;
    return history_.Undo();
}

// Changes the model piles alone; MoveCard makes the matching change in the link tree.
void HeadlessTable::Move(int cardId, int targetId) {
    if (!game_->MoveCards(cardId, targetId)) {
        Engine::Log::Error("[HeadlessTable] model move of " + std::to_string(cardId) + " onto " +
                           std::to_string(targetId) + " refused");
    }
}

void HeadlessTable::TurnCard(int cardId) { game_->ToggleOpened(cardId); }

void HeadlessTable::ShiftDeck() { game_->Draw(); }

void HeadlessTable::UndoShiftDeck() { game_->UndoDraw(); }

void HeadlessTable::ReverseDeck(bool open) {
    // Turning the stock face down counts as a recycle, and turning it face up again takes that one
    // back.
    recycles_ += open ? -1 : 1;
    game_->SetStockOpened(open);
}

int HeadlessTable::Score(int points) {
    int before = score_;
    // The score stops at zero and the change really applied is returned: at 5 points, a penalty of
    // 15 leaves 0 and returns -5.
    score_ = std::max(0, score_ + points);
    return score_ - before;
}

void HeadlessTable::SetThronCardMove(int cardId, bool on) { game_->SetThronMoved(cardId, on); }

void HeadlessTable::SetCommunityCardMove(int cardId, bool on) { game_->SetCommunityMoved(cardId, on); }

void HeadlessTable::MoveCard(int cardId, int targetId, bool animate, bool demo) {
    // A hint's demonstration must leave the tree as it is, since the rules read positions from it.
    if (demo) return;
    CardLink* card = FindCardItem(cardId);
    CardLink* target = FindCardItem(targetId);
    if (!card || !target) {
        Engine::Log::Error("[HeadlessTable] no view for move of " + std::to_string(cardId) +
                           " onto " + std::to_string(targetId));
        return;
    }
    CardLink::Attach(*card, *target);
}

void HeadlessTable::TurnCard(int cardId, bool open, bool animate) {
    if (CardLink* card = FindCardItem(cardId)) card->IsOppened = open;
}

void HeadlessTable::ShiftDeck(bool forward) {
    CardLink* source = forward ? StockStack() : ContainerStack();
    CardLink* destination = forward ? ContainerStack() : StockStack();
    CardLink* card = source->GetChildesCard();
    // GetChildesCard answers the root itself when the pile is empty.
    if (card == source) {
        Engine::Log::Error("[HeadlessTable] no card to shift");
        return;
    }
    // Cards are face up on the waste and face down on the stock.
    card->IsOppened = forward;
    CardLink::Attach(*card, *destination->GetChildesCard());
}

void HeadlessTable::TurnDeck(bool back) {
    CardLink* source = back ? ContainerStack() : StockStack();
    CardLink* destination = back ? StockStack() : ContainerStack();
    // The list is taken before anything moves, because Attach changes the links it is read from.
    std::vector<CardLink*> cards = source->GetChildCardsList();
    CardLink* onto = destination->GetChildesCard();
    // Going from the top down, a card carries no others with it and the order is reversed: a waste
    // of A, B, C from the bottom becomes a stock of C, B, A, so A is drawn first again.
    for (auto it = cards.rbegin(); it != cards.rend(); ++it) {
        CardLink::Attach(**it, *onto);
        (*it)->IsOppened = !back;
        onto = *it;
    }
}
