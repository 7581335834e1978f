#pragma once

#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/ui/Sprite.h"
#include "rules/ScoringMode.h"

namespace Engine {
class Image;
}

class CardItem;
class ICardTable;

// The stock and the waste: the place the player taps to draw or to turn the waste back, the
// two pile roots, single cards going between them, the whole waste turned back (and its
// undo), and the fan in which the top three waste cards show.
class CardItemsDeck : public Engine::Behaviour {
public:
    static constexpr float FanStep = 75;
    static constexpr int FanCards = 3;

    CardItemsDeck();

    Engine::Handle<Engine::Image> image;
    Engine::SpriteRef sprire_refresh;
    Engine::SpriteRef sprire_lock;
    Engine::Handle<CardItem> deckHiddenContainer;
    Engine::Handle<CardItem> deckOpenedContainer;

    void Init(ICardTable& table, std::function<ScoringMode()> mode);

    CardItem* InitDeck(int id);
    CardItem* InitDeckFaceUp(int id);
    void SetDeckImage(bool allowed);
    bool ShowsRefresh() const { return refreshShown_; }
    // Moves one card between the stock top and the waste top; its id, or -1 with nothing to
    // move.
    int ShiftDeck(bool forward);
    // The whole waste onto the empty stock (back), or the whole stock onto the empty waste.
    void TurnDeck(bool back);
    void UpdateDeckOffsets(bool animate);

    // What a tap on the stock place does.
    void Tap();

protected:
    void OnPointerClick(const Engine::PointerEvent& e) override;

private:
    void MoveAll(CardItem& source, CardItem& destination, bool open);

    ICardTable* table_ = nullptr;
    std::function<ScoringMode()> mode_;
    bool refreshShown_ = true;
};
