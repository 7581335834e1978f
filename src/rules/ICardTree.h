#pragma once

#include <span>

class CardLink;

// The table as the player sees it, as the rules read it: the table controller (or a headless
// table) answers with the link of a card or pile root by id, and with its pile roots.
class ICardTree {
public:
    virtual ~ICardTree() = default;

    // The link of that card or pile id, or null when no view has it.
    virtual CardLink* FindCardItem(int id) const = 0;
    // The seven column roots, left to right.
    virtual std::span<CardLink* const> TableuStacks() const = 0;
    // The four foundation roots, in foundation order.
    virtual std::span<CardLink* const> FoundationStacks() const = 0;
    // The waste root (-300).
    virtual CardLink* ContainerStack() const = 0;
    // The stock root (-100).
    virtual CardLink* StockStack() const = 0;
};
