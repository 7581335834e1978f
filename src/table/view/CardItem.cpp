/*
 * Joins a card's place in the rules with its look on the screen. Identity and face state live in
 * the link, which the rules read, while this view turns the faces, runs the flip in Update and
 * passes effects on to optional components. The table is walked in two ways: along the links for
 * piles and blinking, and along the scene nodes in GetParentCard and GetRootCard.
 */
#include "table/view/CardItem.h"

#include <string>

#include "client/AudioPath.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "table/view/CardBlinkAnim.h"
#include "table/view/CardDistance.h"
#include "table/view/CardHeader.h"
#include "table/view/CardImage.h"
#include "table/view/CardMoveAnim.h"
#include "table/view/CardSalute.h"
#include "table/view/CardShakerAnim.h"
#include "table/view/CardTouchHandler.h"
#include "table/view/TableSound.h"

bool CardItem::AllowClick() const {
    const Engine::Image* face = faceImage.Get();
    const Engine::Image* back = backImage.Get();
    return (face && face->RaycastTarget()) || (back && back->RaycastTarget());
}

void CardItem::SetAllowClick(bool on) {
    if (Engine::Image* face = faceImage.Get()) face->SetRaycastTarget(on);
    if (Engine::Image* back = backImage.Get()) back->SetRaycastTarget(on);
}

CardImage* CardItem::cardImage() const { return cardImage_.Get(); }

void CardItem::InitCard(int id, bool opened, int suit, int rank) {
    // The link is filled first, because OpenCard, the header and SetCard below all work from the
    // card's identity.
    link_.InitCard(id, opened, suit, rank);
    if (!link_.isRoot) OpenCard(opened);
    Engine::Node& node = GetNode();
    if (CardHeader* header = node.Get<CardHeader>()) header->Init(id, *this);
    cardImage_ = Engine::Handle<CardImage>(node.Get<CardImage>());
    if (CardImage* look = cardImage_.Get()) look->SetCard(*this);
    node.SetName("Card id: " + std::to_string(id));
    TargetID = 0;
    // The starting gap depends on the screen's orientation, with the same values CardDistance uses
    // for closed cards.
    if (link_.isTableu) offsetForAllChilds = GetWorld().Screen().IsPortrait() ? Engine::Vec2{0, -40} : Engine::Vec2{0, -20};
}

void CardItem::ShowFace(bool open) {
    if (Engine::Image* face = faceImage.Get()) face->GetNode().SetActive(open);
    if (Engine::Image* back = backImage.Get()) back->GetNode().SetActive(!open);
}

// Changes only the width scale, on the two face nodes rather than the card's node, so cards lying
// on this one do not narrow with the flip.
void CardItem::SetFaceScaleX(float x) {
    for (Engine::Image* image : {faceImage.Get(), backImage.Get()}) {
        if (!image) continue;
        Engine::Node& node = image->GetNode();
        const Engine::Vec3 s = node.LocalScale();
        node.SetLocalScale({x, s.y, s.z});
    }
}

void CardItem::OpenCard(bool open) {
    link_.IsOppened = open;
    ShowFace(open);
    // Opening leaves a running flip alone; closing resets it to rest, so that it cannot turn the
    // card again later.
    if (open) return;
    if (flipping_) {
        flipping_ = false;
        turnOpen_ = false;
        flipProgress_ = 1;
        SetFaceScaleX(1);
    }
}

// Only records the goal; Update does the turning. ShowsOpen reports the goal from this moment,
// while IsOppened changes half way through.
void CardItem::OpenCardAnim(bool open) {
    flipping_ = true;
    turnOpen_ = open;
}

void CardItem::RefreshCover() {
    // Stays empty when no card lies on this one in the scene or while this card flips, and passing
    // it on then clears the earlier cover.
    Engine::Handle<Engine::Image> cover;
    if (const CardItem* above = childCard(); above && above->GetNode().Parent() == &GetNode() && !flipping_)
        cover = above->ShowsOpen() ? above->faceImage : above->backImage;
    for (Engine::Image* image : {faceImage.Get(), backImage.Get()})
        if (image) image->SetCoveredBy(cover);
    if (CardImage* look = cardImage())
        for (Engine::Image* sign : {look->Rank.Get(), look->Suit.Get(), look->Main.Get()})
            if (sign) sign->SetCoveredBy(cover);
}

void CardItem::Update() {
    RefreshCover();
    if (!flipping_) return;
    // Progress runs from 1 to -1 and its size is the width scale, so at speed 8 a flip takes 2 / 8
    // = 0.25 seconds. At 0.6 the old face is 0.6 wide; at -0.4 the new one is 0.4 wide.
    flipProgress_ -= static_cast<float>(GetWorld().Clock().DeltaTime()) * flipSpeed;
    if (flipProgress_ > 0) {
        SetFaceScaleX(flipProgress_);
    } else {
        // The face changes half way; the flip's own turn never cancels the flip.
        link_.IsOppened = turnOpen_;
        // ShowFace is used instead of OpenCard, which would end the flip here when the card turns
        // face down.
        ShowFace(turnOpen_);
        SetFaceScaleX(-flipProgress_);
    }
    // A long frame can overshoot, say to -1.1, and set the scale to 1.1; the reset brings it back
    // to 1 within the same update.
    if (flipProgress_ < -1) {
        flipProgress_ = 1;
        flipping_ = false;
        turnOpen_ = false;
        SetFaceScaleX(1);
    }
}

// Follows the scene nodes, not the links, so the answer can differ from parentCard while the two
// trees disagree.
CardItem* CardItem::GetParentCard() const {
    for (Engine::Node* n = GetNode().Parent(); n; n = n->Parent()) {
        if (CardItem* card = n->Get<CardItem>()) return card;
    }
    return nullptr;
}

CardItem* CardItem::GetRootCard() const {
    CardItem* top = const_cast<CardItem*>(this);
    while (CardItem* up = top->GetParentCard()) top = up;
    return top;
}

CardItem* CardItem::GetChildesCard() { return Of(link_.GetChildesCard()); }

std::vector<CardItem*> CardItem::GetChildCardsList() const {
    std::vector<CardItem*> list;
    // Of casts each link to CardItemLink, so the tree must hold no other kind of link.
    for (CardLink* link : link_.GetChildCardsList()) list.push_back(Of(link));
    return list;
}

// Ends only because Detach takes the child out of this link; cards further up stay on the card
// they lie on.
void CardItem::ChildCardNull() {
    while (CardLink* child = link_.GetFirstChildCard()) child->Detach();
}

void CardItem::AttachListener(ICardTable& table) {
    CardTouchHandler* handler = GetNode().Get<CardTouchHandler>();
    // An existing handler is reused, so attaching again only initialises it anew instead of adding
    // a second one.
    if (!handler) handler = GetNode().Add<CardTouchHandler>();
    handler->Init(*this, table);
}

void CardItem::ShowMove(Engine::Node& destination, Engine::Vec2 offset, std::function<void()> onDone,
                        std::function<void()> onReplaced) {
    // Without a mover neither callback is called, so a caller that waits for onDone needs a card
    // that has one.
    if (CardMoveAnim* m = mover.Get()) m->Move(destination, offset, std::move(onDone), std::move(onReplaced));
}

void CardItem::ShowRespace(Engine::Node& destination, Engine::Vec2 offset) {
    if (CardMoveAnim* m = mover.Get()) m->Retarget(destination, offset);
}

void CardItem::ShowDrag(bool on) {
    if (CardMoveAnim* m = mover.Get()) m->SetDrag(on);
}

void CardItem::ShowShake() {
    if (CardShakerAnim* s = shaker.Get()) s->Shake();
}

void CardItem::ShowBlink(bool held) {
    for (CardItem* card = this; card; card = card->childCard()) {
        if (CardBlinkAnim* b = card->blinker.Get()) b->Blink(held);
    }
}

void CardItem::StopBlink() {
    for (CardItem* card = this; card; card = card->childCard()) {
        if (CardBlinkAnim* b = card->blinker.Get()) b->UnBlink();
    }
}

void CardItem::CheckDistance(bool reset) {
    if (CardDistance* d = distancer.Get()) d->CheckDistanceCard(reset);
}

void CardItem::ShowSalute(bool playSound) {
    CardSalute* burst = salute.Get();
    CardImage* look = cardImage_.Get();
    if (burst && look) burst->Play(look->SuitSprite());
    // The sound does not depend on the burst and plays even when the card has no salute or image
    // component.
    if (playSound) TableSound::Play(AudioPath::CardFound);
}

void CardItem::OnDestroy() {
    // The views on and under this one must not keep a link to it past this frame.
    ChildCardNull();
    link_.Detach();
}
