#include "ui/windows/Component_Theme_CardFrontItem.h"

#include "client/Client.h"
#include "engine/core/Node.h"
#include "progress/CardFace.h"
#include "progress/ThemeManager.h"

void Component_Theme_CardFrontItem::UpdateContent(std::shared_ptr<BagItem> info) {
    ThemeManager* theme = Client::Inst ? Client::Inst->Theme : nullptr;
    const std::shared_ptr<const CardFace> face =
        theme && info ? theme->GetCardFace(static_cast<int>(info->GetId())) : nullptr;
    if (face) {
        imgFace = face->Face;
        imgRank = face->Nums.back();
        // Suits 0 and 1 are the red ones.
        colRank = SampleSuit < 2 ? face->Red : face->Black;
        imgSuit = face->SuitOf(SampleSuit);
        // The king of the sample's own suit: the last picture is the spade king, which would
        // stand on a card marked with clubs.
        imgJQK = face->JQKOf(13, SampleSuit);
        PlaceSigns(*face);
    }
    Component_ThemeItem::UpdateContent(std::move(info));
}

void Component_Theme_CardFrontItem::PlaceSigns(const CardFace& face) {
    Engine::Node* card = imgFace.BoundNode();
    if (!face.Layout || !card || face.Layout->Width <= 0 || face.Layout->Height <= 0) return;
    const CardFace::CardLayout& layout = *face.Layout;
    const Engine::Vec2 size = card->RectSize();
    const float kx = size.x / static_cast<float>(layout.Width);
    const float ky = size.y / static_cast<float>(layout.Height);
    auto place = [&](const Engine::PropSprite& sign, const CardFace::Rect& r) {
        Engine::Node* node = sign.BoundNode();
        if (!node) return;
        // From the card's top-left corner, as the set gives it.
        node->SetAnchors({0, 1}, {0, 1});
        node->SetPivot({0, 1});
        node->SetSizeDelta({static_cast<float>(r.w) * kx, static_cast<float>(r.h) * ky});
        node->SetAnchoredPosition({static_cast<float>(r.x) * kx, -static_cast<float>(r.y) * ky});
    };
    place(imgRank, layout.Rank);
    place(imgSuit, layout.Suit);
    place(imgJQK, layout.Main);
}
