#pragma once

#include <memory>

#include "client/EventManager.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Subscription.h"
#include "engine/ui/Sprite.h"

namespace Engine {
class Image;
}

class CardFace;
class CardItem;

// Draws a card: its front from the card-front theme in use, its back from the card-back theme
// in use, the rank sign and the suit signs scaled by the letter size; redrawn whenever one of
// them changes. Without the theme module (a table on its own) the scene's default pictures
// stand in.
class CardImage : public Engine::Behaviour {
public:
    Engine::Handle<Engine::Image> Rank;
    Engine::Handle<Engine::Image> Suit;
    Engine::Handle<Engine::Image> Main;
    Engine::Handle<Engine::Image> Face;
    Engine::Handle<Engine::Image> Back;

    // Scene data: what the card shows when no theme says otherwise.
    std::shared_ptr<const CardFace> DefaultFace;
    Engine::SpriteRef DefaultBack;

    void SetCard(CardItem& card);
    void RefreshFront(ClientEvent = ClientEvent::CardFrontRefresh, const EventArgs& = {});
    void RefreshBack(ClientEvent = ClientEvent::CardBackRefresh, const EventArgs& = {});
    void RefreshLetterSize(ClientEvent = ClientEvent::LetterSizeRefresh, const EventArgs& = {});

    // The picture of the small suit sign, for the foundation burst.
    Engine::SpriteRef SuitSprite() const;
    CardItem* Card() const { return card_.Get(); }

protected:
    void Awake() override;

private:
    std::shared_ptr<const CardFace> FaceInUse() const;
    Engine::SpriteRef BackInUse() const;
    void PlaceSigns(const CardFace& face);

    Engine::Handle<CardItem> card_;
    Engine::Subscription frontListener_;
    Engine::Subscription backListener_;
    Engine::Subscription letterListener_;
};
