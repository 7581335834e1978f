#pragma once

#include "engine/ui/PropValue.h"
#include "ui/windows/Component_ThemeItem.h"

class CardFace;

// A card front of the theme list: a sample king of the face set, drawn as the table draws a card.
class Component_Theme_CardFrontItem : public Component_ThemeItem {
public:
    // The sample's suit; the picture is the set's last one.
    static constexpr int SampleSuit = 2;

    Engine::PropSprite imgFace{*this, "Face"};
    Engine::PropSprite imgRank{*this, "Face/Rank"};
    Engine::PropColor colRank{*this, "Face/Rank"};
    Engine::PropSprite imgSuit{*this, "Face/Suit"};
    Engine::PropSprite imgJQK{*this, "Face/JQK"};

    ItemType Kind() const override { return ItemType::ThemeCardFront; }
    void UpdateContent(std::shared_ptr<BagItem> info) override;

private:
    // The signs where the set's layout puts them on a card of the face's size.
    void PlaceSigns(const CardFace& face);
};
