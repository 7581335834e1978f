/*
 * Walks a saved pile from the bottom up and words the first break of its order for a log. The pile
 * id picks the foundation or the column test; other piles pass, and so does an empty one.
 */
#include "rules/PileCheck.h"

#include <algorithm>

#include "rules/BoardState.h"

namespace {

// Ids run suit by suit, 13 to a suit: id 13 is rank 13 of suit 0, and id 14 is rank 1 of suit 1.
int RankOf(int id) { return (id - 1) % 13 + 1; }
int SuitOf(int id) { return (id - 1) / 13; }

bool IsIn(int id, const auto& ids) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }

std::string At(const PileRecord& pile, size_t index) {
    return "pile " + std::to_string(pile.id) + ": card " + std::to_string(pile.cards[index].id);
}

std::string FoundationFault(const PileRecord& pile) {
    for (size_t i = 0; i < pile.cards.size(); ++i) {
        const StepRecord& card = pile.cards[i];
        if (!card.isOpen) return At(pile, i) + " lies face down on a foundation";
        if (i == 0) {
            if (RankOf(card.id) != Card::AceRank) return At(pile, i) + " starts a foundation but is no ace";
            continue;
        }
        const int under = pile.cards[i - 1].id;
        if (SuitOf(card.id) != SuitOf(under) || RankOf(card.id) != RankOf(under) + 1)
            return At(pile, i) + " does not follow card " + std::to_string(under) + " on a foundation";
    }
    return {};
}

// Tests the faces alone, not ranks or colours. The bottom card has nothing under it, so it may lie
// either way up.
std::string ColumnFault(const PileRecord& pile) {
    for (size_t i = 1; i < pile.cards.size(); ++i) {
        const StepRecord& card = pile.cards[i];
        const StepRecord& under = pile.cards[i - 1];
        if (!under.isOpen) continue;
        if (!card.isOpen) return At(pile, i) + " lies face down on face-up card " + std::to_string(under.id);
    }
    return {};
}

}  // namespace

std::string PileCheck::Fault(const PileRecord& pile) {
    if (IsIn(pile.id, BoardState::FoundationIds)) return FoundationFault(pile);
    if (IsIn(pile.id, BoardState::TableauIds)) return ColumnFault(pile);
    return {};
}
