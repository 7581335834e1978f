#pragma once

#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Vector.h"
#include "rules/CardLink.h"

namespace Engine {
class Image;
class Node;
}  // namespace Engine

class CardBlinkAnim;
class CardDistance;
class CardImage;
class CardItem;
class CardMoveAnim;
class CardSalute;
class CardShakerAnim;
class ICardTable;

// The link of a card view: the rules read the table through these, the view finds itself
// again from one.
class CardItemLink : public CardLink {
public:
    explicit CardItemLink(CardItem& owner) : Owner(owner) {}
    CardItem& Owner;
};

// The on-screen card, one per card and one per pile root (the empty places). Every card view
// lies on the view below it, in the link tree the rules read and in the scene: its node is a
// child of that view's node, the bottom card's of the pile root's. The view keeps the card's
// identity and face state, the offsets at which a card laid on it goes, the flip, and the
// entry points to the per-card effects; each effect does nothing when its component is absent.
class CardItem : public Engine::Behaviour {
public:
    static constexpr float flipSpeed = 8;

    CardItem() : link_(*this) {}

    // Scene data: the two faces (exactly one shows), the point the magic wand aims at, the
    // effects.
    Engine::Handle<Engine::Image> faceImage;
    Engine::Handle<Engine::Image> backImage;
    Engine::NodeHandle magicPos;
    Engine::Handle<CardBlinkAnim> blinker;
    Engine::Handle<CardSalute> salute;
    Engine::Handle<CardShakerAnim> shaker;
    Engine::Handle<CardMoveAnim> mover;
    Engine::Handle<CardDistance> distancer;

    // Where a card laid on this one goes, relative to this one, while this one is face down
    // and while it is face up. A root lays its first card at (0, 0); a card laid on a view
    // takes over that view's two offsets.
    Engine::Vec2 offsetForAllChilds{0, -40};
    Engine::Vec2 offsetForAllChildsOpened{0, -80};

    // The foundation the table's automatic moves chose for this card.
    int TargetID = 0;

    CardLink& Link() { return link_; }
    const CardLink& Link() const { return link_; }
    // The view a link of the table belongs to; null for null.
    static CardItem* Of(CardLink* link) { return link ? &static_cast<CardItemLink*>(link)->Owner : nullptr; }
    static const CardItem* Of(const CardLink* link) {
        return link ? &static_cast<const CardItemLink*>(link)->Owner : nullptr;
    }

    int Id() const { return link_.Id; }
    bool IsOppened() const { return link_.IsOppened; }
    int Suit() const { return link_.Suit; }
    int Rank() const { return link_.Rank; }
    bool isRoot() const { return link_.isRoot; }
    bool isTableu() const { return link_.isTableu; }
    bool isFoundation() const { return link_.isFoundation; }
    bool isDeck() const { return link_.isDeck; }
    bool IsRedSuit() const { return link_.IsRedSuit(); }
    bool IsBlackSuit() const { return link_.IsBlackSuit(); }
    bool Ace() const { return link_.Ace(); }
    bool King() const { return link_.King(); }
    bool HasChildCard() const { return link_.HasChildCard(); }

    // The views below, above and at the foot of this one, as the table linked them.
    CardItem* parentCard() const { return Of(link_.GetParentCard()); }
    CardItem* childCard() const { return Of(link_.GetFirstChildCard()); }
    CardItem* rootCard() const { return Of(link_.FirstCard()); }

    Engine::Vec2 ChildOffset() const { return offsetForAllChilds; }
    void SetChildOffset(Engine::Vec2 v) { offsetForAllChilds = v; }
    Engine::Vec2 ChildOffsetOpened() const { return offsetForAllChildsOpened; }
    void SetChildOffsetOpened(Engine::Vec2 v) { offsetForAllChildsOpened = v; }
    // Either face takes pointer hits / both faces do.
    bool AllowClick() const;
    void SetAllowClick(bool on);

    CardImage* cardImage() const;
    Engine::Node& Rect() const { return GetNode(); }

    void InitCard(int id, bool opened, int suit, int rank);
    // Shows the face or the back at once; closing also ends a flip under way.
    void OpenCard(bool open);
    // Starts the flip that ends in that face state.
    void OpenCardAnim(bool open);
    bool Flipping() const { return flipping_; }
    bool TurnOpen() const { return turnOpen_; }
    float FlipProgress() const { return flipProgress_; }
    // Face up, or on its way to face up.
    bool ShowsOpen() const { return flipping_ ? turnOpen_ : link_.IsOppened; }

    // The view holding this one in the scene: the nearest card view at or above its node's
    // parent.
    CardItem* GetParentCard() const;
    // Follows GetParentCard to the top of the scene's card views.
    CardItem* GetRootCard() const;
    // The pile root under this view; null when this view lies on nothing.
    CardItem* FirstCard() const { return Of(link_.FirstCard()); }
    // The top card of this view's pile, or itself when nothing lies on it.
    CardItem* GetChildesCard();
    CardItem* GetFirstChildCard() const { return childCard(); }
    // Every card view above this one, bottom to top.
    std::vector<CardItem*> GetChildCardsList() const;
    bool CardInFoundationStack() const { return link_.CardInFoundationStack(); }
    // The top card of the waste.
    bool CanClick() const { return link_.CanClick(); }
    // Whatever lies on this view is taken off it.
    void ChildCardNull();

    void AttachListener(ICardTable& table);

    void ShowMove(Engine::Node& destination, Engine::Vec2 offset, std::function<void()> onDone,
                  std::function<void()> onReplaced = {});
    // Re-spacing: a card under way keeps its completion and only changes its place.
    void ShowRespace(Engine::Node& destination, Engine::Vec2 offset);
    void ShowDrag(bool on);
    void ShowShake();
    // This card and every card above it along the links.
    void ShowBlink(bool held);
    void StopBlink();
    void CheckDistance(bool reset);
    void ShowSalute(bool playSound);

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void ShowFace(bool open);
    void SetFaceScaleX(float x);
    // The card lying on this one hides it but for its rim where it lies square on it (a stock,
    // a foundation): this card's pictures are told what covers them.
    void RefreshCover();

    CardItemLink link_;
    Engine::Handle<CardImage> cardImage_;
    bool flipping_ = false;
    bool turnOpen_ = false;
    float flipProgress_ = 1;
};
