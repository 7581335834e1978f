/*
 * Keeps the tree of cards and pile roots linked in both directions: a link's parent_ and that
 * parent's children_ must agree. Attach and Detach change both sides together, and the queries
 * walk up through parent_ or down through the last child. A run moves as a whole because relinking
 * its lowest card leaves the links above it untouched.
 */
#include "rules/CardLink.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"

CardLink::CardLink(int id, bool opened, int suit, int rank) { InitCard(id, opened, suit, rank); }

CardLink::~CardLink() {
    Detach();
    // Cards still lying here become the tops of their own trees, so none keeps a pointer to a
    // destroyed link.
    for (CardLink* child : children_) child->parent_ = nullptr;
}

void CardLink::InitCard(int id, bool opened, int suit, int rank) {
    Id = id;
    IsOppened = opened;
    Suit = suit;
    Rank = rank;
}

void CardLink::InitRoot(int pileId) {
    isRoot = true;
    isDeck = pileId == StockId || pileId == WasteId;
    isFoundation = IsFoundationId(pileId);
    isTableu = IsTableauId(pileId);
    // Suit and rank of -1 make a root neither red nor black, neither ace nor king.
    InitCard(pileId, false, -1, -1);
}

CardLink* CardLink::GetRootCard() {
    CardLink* v = this;
    while (v->parent_) v = v->parent_;
    return v;
}

const CardLink* CardLink::GetRootCard() const {
    const CardLink* v = this;
    while (v->parent_) v = v->parent_;
    return v;
}

CardLink* CardLink::FirstCard() const {
    // A pile root has no parent either, so it also answers null here.
    if (!parent_) return nullptr;
    return parent_->GetRootCard();
}

CardLink* CardLink::GetChildesCard() {
    CardLink* v = this;
    while (CardLink* next = v->GetFirstChildCard()) v = next;
    return v;
}

std::vector<CardLink*> CardLink::GetChildCardsList() const {
    std::vector<CardLink*> list;
    for (CardLink* v = GetFirstChildCard(); v; v = v->GetFirstChildCard()) list.push_back(v);
    return list;
}

bool CardLink::LiesOn(const CardLink& other) const {
    for (const CardLink* v = parent_; v; v = v->parent_) {
        if (v == &other) return true;
    }
    return false;
}

bool CardLink::CardInFoundationStack() const {
    const CardLink* root = FirstCard();
    return root && IsFoundationId(root->Id);
}

bool CardLink::CanClick() const {
    const CardLink* root = FirstCard();
    return root && root->Id == WasteId && !HasChildCard();
}

bool CardLink::Attach(CardLink& card, CardLink& target) {
    const char* refusal = nullptr;
    if (card.isRoot) {
        refusal = "a pile root lies on nothing";
    } else if (&card == &target) {
        refusal = "a card cannot lie on itself";
    } else if (target.LiesOn(card)) {
        // With a 6 lying on a 7, putting the 7 on the 6 is refused; GetRootCard would otherwise
        // loop forever.
        refusal = "a card cannot lie on its own run";
    }
    if (refusal) {
        Engine::Log::Error("[CardLink] card " + std::to_string(card.Id) + " not put on " +
                           std::to_string(target.Id) + ": " + refusal);
        return false;
    }
    // Leaving the old parent first keeps the card in a single children_ list, even when target is
    // already its parent.
    card.Detach();
    card.parent_ = &target;
    target.children_.push_back(&card);
    return true;
}

void CardLink::Detach() {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    parent_ = nullptr;
}
