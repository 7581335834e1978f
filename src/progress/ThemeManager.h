#pragma once

#include <map>
#include <memory>
#include <vector>

#include "client/ClientModule.h"
#include "progress/BagItem.h"
#include "progress/CardFace.h"
#include "progress/ItemType.h"

// Themes: backdrop, card back and card front. Every theme is an item of the bag and the one in
// use is the bag item whose selection flag is set, so the choice is saved with the bag; this
// module lists them, changes the choice and announces it, picks another one at each new game
// for the kinds whose automatic choice is on, and keeps the card-face sets it has loaded.
class ThemeManager : public ClientModule {
public:
    using Items = std::vector<std::shared_ptr<BagItem>>;

    ThemeManager();

    // The list of that kind itself, by ascending id; null for a kind that is no theme.
    const Items* GetItems(ItemType kind) const;
    // The selected item of the kind; when none is, the first item, which is then selected if
    // it can be. Null for an empty list.
    std::shared_ptr<BagItem> GetSelected(ItemType kind);
    // Selects the item of that id and clears the others, saves the bag, then raises the kind's
    // refresh event. Only an unlocked, held item can become selected.
    void Select(ItemType kind, int itemId);
    // The player holds the item and has unlocked it: what a choice by hand or at random may take.
    static bool CanSelect(const BagItem& item);

    // At a new game: a random other theme for each kind whose automatic choice is on.
    void RandomizeAutoThemes();
    void RandomizeBackdrop();
    void RandomizeCardBack();
    void RandomizeCardFront();

    // The card-face set of a card-front item, loaded once from the resource its Effect names.
    // Null for an id that is no card front, and when the set cannot be loaded (logged; the
    // cards keep their pictures).
    std::shared_ptr<const CardFace> GetCardFace(int itemId);

    void InitInfo(const std::shared_ptr<JObject>& allModInfo, Done done) override;
    std::shared_ptr<JObject> ToJson() override;

    // The automatic choices, set by the theme window; only the backdrop's is saved.
    bool autoBackdrop = false;
    bool autoCardBack = false;
    bool autoCardFront = false;

private:
    Items* ListOf(ItemType kind);
    void Randomize(ItemType kind);

    Items backdrops_;
    Items cardFronts_;
    Items cardBacks_;
    std::map<int, std::shared_ptr<const CardFace>> cardFaces_;
};
