/*
 * Answers what may be dropped, tapped or hinted by walking the linked card views, and works the
 * stock in the model. CanStartMove guards drops and tap targets alike; TargetsOf gathers the tap
 * targets, and the hint search builds on the same lists. In the model, stock and waste share one
 * pile: the next card to draw is at the front, and drawn cards go face up to the back.
 */
#include "rules/SolitaireRules.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "foundation/util/ListUtil.h"
#include "rules/CardLink.h"

namespace {

bool IsFoundationPile(const CardLink& view) {
    return CardLink::IsFoundationId(view.GetRootCard()->Id);
}

bool IsTableauPile(const CardLink& view) { return CardLink::IsTableauId(view.GetRootCard()->Id); }

// The top of a pile, or null for a missing root.
CardLink* TopOf(CardLink* root) { return root ? root->GetChildesCard() : nullptr; }

}  // namespace

bool SolitaireRules::CanStartMove(const CardLink& card) {
    if (card.isRoot || card.isDeck || !card.IsOppened) return false;
    const CardLink* root = card.FirstCard();
    if (!root) return false;
    if ((root->Id == CardLink::WasteId || CardLink::IsFoundationId(root->Id)) && card.HasChildCard()) {
        return false;
    }
    return true;
}

bool SolitaireRules::CanMove(int cardId, int targetId) const {
    const CardLink* card = tree_.FindCardItem(cardId);
    const CardLink* target = tree_.FindCardItem(targetId);
    if (!card || !target || !CanStartMove(*card)) return false;

    // A target that is itself a pile id with nothing on it is an empty pile: a column then takes a
    // king, with any cards on it, and a foundation takes an ace.
    if (CardLink::IsTableauId(target->Id) && !target->HasChildCard() && card->King()) return true;
    if (CardLink::IsFoundationId(target->Id) && !target->HasChildCard() && card->Ace()) return true;
    bool targetInFoundation = IsFoundationPile(*target);
    // Between column cards the colours must differ and the target ranks one higher: a red 6 goes
    // onto a black 7.
    if (!targetInFoundation && card->IsRedSuit() != target->IsRedSuit() &&
        target->Rank == card->Rank + 1) {
        return true;
    }
    return targetInFoundation && !card->HasChildCard() && card->Suit == target->Suit &&
           card->Rank == target->Rank + 1;
}

int SolitaireRules::FirstEmptyFoundation() const {
    for (int id : BoardState::FoundationIds) {
        const CardLink* f = tree_.FindCardItem(id);
        if (f && !f->HasChildCard()) return id;
    }
    return BoardState::NoId;
}

// Finds the foundations whose top is the same suit and one rank lower: a 5 needs its suit's 4. A
// card with others on it gets none, and an empty foundation is passed over because its top is the
// root itself, so aces are handled by the callers.
std::vector<int> SolitaireRules::FoundationTargets(const CardLink& card) const {
    std::vector<int> targets;
    if (card.HasChildCard()) return targets;
    for (CardLink* f : tree_.FoundationStacks()) {
        const CardLink* top = TopOf(f);
        if (top && top != f && top->Suit == card.Suit && top->Rank == card.Rank - 1) {
            targets.push_back(top->Id);
        }
    }
    return targets;
}

std::vector<int> SolitaireRules::TargetsOf(const CardLink& card) const {
    std::vector<int> targets;
    if (!CanStartMove(card)) return targets;

    if (card.Ace()) {
        // Without this test an ace already on a foundation would be sent on to another empty one.
        if (card.CardInFoundationStack()) return targets;
        int empty = FirstEmptyFoundation();
        if (empty != BoardState::NoId) {
            targets.push_back(empty);
            return targets;
        }
    }
    targets = FoundationTargets(card);
    // A foundation wins over the columns, which are searched when no foundation takes the card.
    if (!targets.empty()) {
        ListUtil::Shuffle(targets);
        return targets;
    }
    // One empty column is as good as another, so the first is enough. A king at the bottom of a
    // column gets one too; FindHint leaves that case out itself.
    if (card.King()) {
        for (CardLink* column : tree_.TableuStacks()) {
            if (column && !column->HasChildCard()) {
                targets.push_back(column->Id);
                break;
            }
        }
        return targets;
    }
    // A black 9 gets the columns that end in a red 10. The top card of a foundation may come back
    // to a column this way.
    for (CardLink* column : tree_.TableuStacks()) {
        const CardLink* top = TopOf(column);
        if (top && top != column && top->Rank == card.Rank + 1 &&
            top->IsRedSuit() != card.IsRedSuit()) {
            targets.push_back(top->Id);
        }
    }
    ListUtil::Shuffle(targets);
    return targets;
}

std::vector<int> SolitaireRules::GetTargets(int cardId) const {
    const CardLink* card = tree_.FindCardItem(cardId);
    if (!card) return {};
    return TargetsOf(*card);
}

bool SolitaireRules::HasTarget(int cardId) const { return !GetTargets(cardId).empty(); }

bool SolitaireRules::HasTarget(const CardLink& card) const { return !TargetsOf(card).empty(); }

// The choice is random, so two calls can differ; keep the answer if it is needed twice. NoId means
// no target.
int SolitaireRules::PickTarget(int cardId) const {
    std::vector<int> targets = GetTargets(cardId);
    if (targets.empty()) return BoardState::NoId;
    return ListUtil::RandomItem(targets);
}

// The first find ends the search: waste top, column tops onto foundations, face-up column cards
// with what lies on them, then the stock. The answer is empty when stock and waste are also empty.
std::vector<MoveStep> SolitaireRules::FindHint(const PileRecord* log) const {
    // The waste top first: a drawn card that fits is the cheapest progress.
    if (CardLink* waste = tree_.ContainerStack()) {
        CardLink* top = waste->GetChildesCard();
        if (top != waste && HasTarget(*top)) return {MoveStep(MoveStepKind::Move, top->Id, PickTarget(top->Id))};
    }

    for (CardLink* column : tree_.TableuStacks()) {
        CardLink* top = TopOf(column);
        if (!top || top == column || !CanStartMove(*top)) continue;
        if (top->Ace()) {
            int empty = FirstEmptyFoundation();
            if (empty != BoardState::NoId) return {MoveStep(MoveStepKind::Move, top->Id, empty)};
            continue;
        }
        std::vector<int> targets = FoundationTargets(*top);
        if (!targets.empty()) return {MoveStep(MoveStepKind::Move, top->Id, targets.front())};
    }

    for (CardLink* column : tree_.TableuStacks()) {
        if (!column) continue;
        // Going up from the root tries the longest face-up run of a column before its shorter
        // parts.
        for (CardLink* view = column; view; view = view->GetFirstChildCard()) {
            if (!view->IsOppened || view->isRoot) continue;
            // Moving a king from the bottom of one column to another empty column would gain
            // nothing.
            if (view->King() && view->GetParentCard() == column) continue;
            if (!HasTarget(*view)) continue;
            int target = PickTarget(view->Id);
            // A move already in the step log is not suggested again, which keeps hints from
            // sending a card back and forth. The comparison covers the target picked just now; a
            // null log switches it off.
            bool alreadyMade = log && std::any_of(log->cards.begin(), log->cards.end(),
                                                  [&](const StepRecord& s) {
                                                      return s.id == view->Id && s.bestPlaceId == target;
                                                  });
            if (!alreadyMade) return {MoveStep(MoveStepKind::Move, view->Id, target)};
        }
    }

    if (CardLink* stock = tree_.StockStack(); stock && stock->HasChildCard()) {
        return {MoveStep(MoveStepKind::ShiftDeckOnce, stock->GetChildesCard()->Id)};
    }
    if (CardLink* waste = tree_.ContainerStack(); waste && waste->HasChildCard()) {
        // The kind is the same as for a draw; the stock's pile id in place of a card id marks the
        // recycle.
        return {MoveStep(MoveStepKind::ShiftDeckOnce, BoardState::StockId)};
    }
    return {};
}

// Foundations are built rank by rank, so a king on top stands for a full suit and counting kings
// is enough.
bool SolitaireRules::IsWon() const {
    int kings = 0;
    for (CardLink* f : tree_.FoundationStacks()) {
        const CardLink* top = TopOf(f);
        if (top && top != f && top->King()) ++kings;
    }
    return kings == 4;
}

bool SolitaireRules::AllTableauOpened() const {
    for (CardLink* column : tree_.TableuStacks()) {
        if (!column) continue;
        // Starts above the root, whose own face state does not matter; an empty column counts as
        // opened.
        for (const CardLink* v = column->GetFirstChildCard(); v; v = v->GetFirstChildCard()) {
            if (!v->IsOppened) return false;
        }
    }
    return true;
}

bool SolitaireRules::IsStockEmpty() const { return StockViewCount() == 0; }

// Counts the views on the stock root. The size of the model's stock pile would not do, as it
// includes drawn cards.
int SolitaireRules::StockViewCount() const {
    const CardLink* stock = tree_.StockStack();
    if (!stock) return 0;
    int count = 0;
    for (const CardLink* v = stock->GetFirstChildCard(); v; v = v->GetFirstChildCard()) ++count;
    return count;
}

bool SolitaireRules::IsInTableau(int id) const {
    const CardLink* view = tree_.FindCardItem(id);
    return view && IsTableauPile(*view);
}

bool SolitaireRules::IsInFoundation(int id) const {
    const CardLink* view = tree_.FindCardItem(id);
    return view && IsFoundationPile(*view);
}

// A pile root is no card to uncover, so a card lying directly on one gives NoId.
int SolitaireRules::FaceDownParentId(int cardId) const {
    const CardLink* card = tree_.FindCardItem(cardId);
    if (!card) return BoardState::NoId;
    const CardLink* parent = card->GetParentCard();
    if (parent && !parent->isRoot && !parent->IsOppened) return parent->Id;
    return BoardState::NoId;
}

// Takes the front card without testing its face, so the caller must know that undrawn cards are
// left. Cards 7, 20, 33 become 20, 33, 7 with 7 face up; a lone card is already at the back and
// needs no move.
int SolitaireRules::Draw() {
    auto& stock = board_.MutablePile(BoardState::StockIndex).Cards;
    if (stock.empty()) return BoardState::NoId;
    int id = stock.front().Id;
    if (stock.size() > 1) board_.MoveToPileEnd(id);
    stock.back().IsOpened = true;
    return id;
}

void SolitaireRules::UndoDraw() {
    auto& stock = board_.MutablePile(BoardState::StockIndex).Cards;
    if (stock.empty()) {
        Engine::Log::Error("[SolitaireRules] no drawn card to put back");
        return;
    }
    // The card must be closed before it moves, because afterwards another card is at the back. 20,
    // 33, 7 becomes 7, 20, 33 again.
    stock.back().IsOpened = false;
    board_.MoveToPileStart(stock.back().Id);
}

// Changes the faces and leaves the order alone. Once the whole stock has been drawn, the pile has
// turned full circle, so closing the cards is enough to recycle it.
void SolitaireRules::SetStockOpened(bool open) {
    for (Card& c : board_.MutablePile(BoardState::StockIndex).Cards) c.IsOpened = open;
}
