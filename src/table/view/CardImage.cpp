/*
 * Chooses and applies the pictures of one card. SetCard stores the card and draws everything once;
 * after that the client's events call the same refresh methods again. FaceInUse and BackInUse look
 * for the selected theme and fall back to the scene's defaults, so a missing client, theme or
 * picture still leaves something to draw.
 */
#include "table/view/CardImage.h"

#include <string>

#include "client/Client.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "progress/BagItem.h"
#include "progress/CardFace.h"
#include "progress/GameDataManager.h"
#include "progress/ThemeManager.h"
#include "table/view/CardItem.h"
#include "table/view/CardLook.h"

namespace {

ThemeManager* Themes() { return Client::Inst ? Client::Inst->Theme : nullptr; }

// An empty sprite is skipped, so the image keeps the picture it had.
void Show(const Engine::Handle<Engine::Image>& image, const Engine::SpriteRef& sprite) {
    if (Engine::Image* img = image.Get(); img && sprite) img->SetSprite(sprite);
}

void ScaleNode(const Engine::Handle<Engine::Image>& image, float s) {
    if (Engine::Image* img = image.Get()) img->GetNode().SetLocalScale({s, s, 1});
}

}  // namespace

void CardImage::Awake() {
    EventManager* events = Client::Inst ? Client::Inst->Event : nullptr;
    // Without a client there are no events to follow; the card is then drawn only through direct
    // calls such as SetCard.
    if (!events) return;
    const Engine::Owner owner(*this);
    backListener_ = events->Subscribe(ClientEvent::CardBackRefresh,
                                      [this](ClientEvent e, const EventArgs& a) { RefreshBack(e, a); }, owner);
    frontListener_ = events->Subscribe(ClientEvent::CardFrontRefresh,
                                       [this](ClientEvent e, const EventArgs& a) { RefreshFront(e, a); }, owner);
    letterListener_ = events->Subscribe(ClientEvent::LetterSizeRefresh,
                                        [this](ClientEvent e, const EventArgs& a) { RefreshLetterSize(e, a); }, owner);
}

void CardImage::SetCard(CardItem& card) {
    // Must come before the refreshes, because RefreshFront reads the rank and suit through this
    // handle.
    card_ = Engine::Handle<CardItem>(&card);
    RefreshFront();
    RefreshBack();
    RefreshLetterSize();
}

std::shared_ptr<const CardFace> CardImage::FaceInUse() const {
    if (ThemeManager* themes = Themes()) {
        if (std::shared_ptr<BagItem> item = themes->GetSelected(ItemType::ThemeCardFront)) {
            // A selected theme whose face cannot be had falls through to the default face.
            if (auto face = themes->GetCardFace(static_cast<int>(item->GetId()))) return face;
        }
    }
    return DefaultFace;
}

Engine::SpriteRef CardImage::BackInUse() const {
    if (ThemeManager* themes = Themes()) {
        std::shared_ptr<BagItem> item = themes->GetSelected(ItemType::ThemeCardBack);
        if (item && item->Data()) {
            if (Engine::SpriteRef back = CardLook::FromResource(GetWorld(), item->Data()->Effect)) return back;
        }
    }
    return DefaultBack;
}

// Turns the layout's rectangles, measured from the top left with y downwards, into sizes and
// offsets from the face's middle with y upwards. For a 200 by 300 layout on a 100 by 150 face,
// both scales are 0.5, and a rectangle at (20, 30) sized 40 by 20 becomes 20 by 10 at (-30, 55).
void CardImage::PlaceSigns(const CardFace& face) {
    if (!face.Layout) return;
    Engine::Image* faceImage = Face.Get();
    if (!faceImage) return;
    const CardFace::CardLayout& layout = *face.Layout;
    // Guards the divisions below; a layout without a size leaves the signs where they are.
    if (layout.Width <= 0 || layout.Height <= 0) return;
    const Engine::Vec2 size = faceImage->GetNode().RectSize();
    const float kx = size.x / static_cast<float>(layout.Width);
    const float ky = size.y / static_cast<float>(layout.Height);
    auto place = [&](const Engine::Handle<Engine::Image>& image, const CardFace::Rect& r) {
        Engine::Image* img = image.Get();
        if (!img) return;
        Engine::Node& node = img->GetNode();
        node.SetSizeDelta({static_cast<float>(r.w) * kx, static_cast<float>(r.h) * ky});
        const float cx = (static_cast<float>(r.x) + static_cast<float>(r.w) / 2 - static_cast<float>(layout.Width) / 2) * kx;
        const float cy = (static_cast<float>(layout.Height) / 2 - static_cast<float>(r.y) - static_cast<float>(r.h) / 2) * ky;
        node.SetLocalPosition({cx, cy, 0});
    };
    place(Rank, layout.Rank);
    place(Suit, layout.Suit);
    place(Main, layout.Main);
}

void CardImage::RefreshFront(ClientEvent, const EventArgs&) {
    const CardItem* card = card_.Get();
    // An event may arrive before SetCard has run, and a pile root has no front to draw.
    if (!card || card->isRoot()) return;
    const int rank = card->Rank();
    const int suit = card->Suit();
    if (rank < 1 || rank > 13 || suit < 0 || suit > 3) return;
    const std::shared_ptr<const CardFace> face = FaceInUse();
    if (!face) return;
    Show(Rank, face->NumOf(rank));
    if (Engine::Image* img = Rank.Get()) img->SetColor(card->IsRedSuit() ? face->Red : face->Black);
    Show(Suit, face->SuitOf(suit));
    // Ranks 11 to 13 take a picture for that rank and suit; 1 to 10 show the suit sign large.
    Show(Main, rank >= 11 ? face->JQKOf(rank, suit) : face->SuitOf(suit));
    Show(Face, face->Face);
    PlaceSigns(*face);
}

void CardImage::RefreshBack(ClientEvent, const EventArgs&) { Show(Back, BackInUse()); }

void CardImage::RefreshLetterSize(ClientEvent, const EventArgs&) {
    const GameDataManager* game = Client::Inst ? Client::Inst->Game : nullptr;
    // A saved size outside the range is drawn at the nearer end.
    const float s = game ? game->LetterSizeInUse() : 1.f;
    // The rank grows as the suit signs shrink: a size of 1.25 draws the rank at 1.25 and both suit
    // signs at 0.75. At 1 all three keep their normal scale.
    ScaleNode(Rank, s);
    ScaleNode(Suit, 2 - s);
    ScaleNode(Main, 2 - s);
}

Engine::SpriteRef CardImage::SuitSprite() const {
    const Engine::Image* img = Suit.Get();
    return img ? img->GetSprite() : nullptr;
}
