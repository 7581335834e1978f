#pragma once

#include <vector>

// The card-link half of a card view: identity, face state and the place in the table's tree.
// Every card lies on the view below it (its parent); the bottom card of a pile lies on the pile
// root. The card view owns one of these per card and one per pile root, and the rules read the
// tree through them. Links are not copyable: the tree holds their addresses, and a link that is
// destroyed takes itself out of the tree.
class CardLink {
public:
    static constexpr int StockId = -100;
    static constexpr int WasteId = -300;
    static constexpr int FirstFoundationId = -101;
    static constexpr int LastFoundationId = -104;
    static constexpr int FirstTableauId = -105;
    static constexpr int LastTableauId = -111;

    // Set on pile roots: every root isRoot; columns isTableu, foundations isFoundation, stock
    // and waste isDeck.
    bool isRoot = false;
    bool isTableu = false;
    bool isFoundation = false;
    bool isDeck = false;

    int Id = -1;
    bool IsOppened = false;
    int Suit = -1;
    int Rank = -1;

    CardLink() = default;
    CardLink(int id, bool opened, int suit, int rank);
    ~CardLink();
    CardLink(const CardLink&) = delete;
    CardLink& operator=(const CardLink&) = delete;

    // A new identity and face state; the place in the tree stays.
    void InitCard(int id, bool opened, int suit, int rank);
    // Makes this the root of the pile with that id (kind flags from the id, face down, no
    // rank or suit).
    void InitRoot(int pileId);

    static bool IsFoundationId(int id) { return id <= FirstFoundationId && id >= LastFoundationId; }
    static bool IsTableauId(int id) { return id <= FirstTableauId && id >= LastTableauId; }

    bool IsRedSuit() const { return Suit == 0 || Suit == 1; }
    bool IsBlackSuit() const { return Suit == 2 || Suit == 3; }
    bool Ace() const { return Rank == 1; }
    bool King() const { return Rank == 13; }

    // The view this one lies on, or null.
    CardLink* GetParentCard() const { return parent_; }
    // The top of the tree this view is in: the pile root, or itself when it lies on nothing.
    CardLink* GetRootCard();
    const CardLink* GetRootCard() const;
    // The pile root under this view; null when this view lies on nothing.
    CardLink* FirstCard() const;
    // The card directly on this one (the one placed last when, for a moment, two are), or null.
    CardLink* GetFirstChildCard() const { return children_.empty() ? nullptr : children_.back(); }
    bool HasChildCard() const { return !children_.empty(); }
    // The top of the pile above this view, or itself when nothing lies on it.
    CardLink* GetChildesCard();
    // Every card above this one, bottom to top, without itself.
    std::vector<CardLink*> GetChildCardsList() const;
    // Whether this view lies, directly or higher up, on other.
    bool LiesOn(const CardLink& other) const;

    bool CardInFoundationStack() const;
    // The top card of the waste: the only waste card the player may take.
    bool CanClick() const;

    // Puts card, with every card on it, onto target. Refused (false, logged, nothing changed)
    // for a pile root, for the card itself and for any card of its own run, which would make
    // the tree a cycle.
    static bool Attach(CardLink& card, CardLink& target);
    // Takes this view, with every card on it, off the view it lies on.
    void Detach();

private:
    CardLink* parent_ = nullptr;
    // Normally at most one; two only between the moves of one automatic step.
    std::vector<CardLink*> children_;
};
