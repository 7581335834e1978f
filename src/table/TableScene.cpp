/*
 * Builds the table's node tree in code and hands its parts to the game manager. Build creates the
 * board, the stock place, the pile roots and the marks, and records each one twice: in the Scene
 * struct for GameManager and in TableLayout, which Apply uses at the end. CardTemplate prepares
 * the builder for a single card view, with its pictures loaded once and shared. Order matters: the
 * CardMoveSmooth component exists before the template that captures it, and the layout has all its
 * handles before Apply runs.
 */
#include "table/TableScene.h"

#include <memory>
#include <string>

#include "engine/core/Node.h"
#include "engine/core/Template.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "progress/CardFace.h"
#include "table/GameManager.h"
#include "table/ScreenOrientationListener.h"
#include "table/TableBackdrop.h"
#include "table/TableLayout.h"
#include "table/TableReveal.h"
#include "table/view/CardBlinkAnim.h"
#include "table/view/CardDistance.h"
#include "table/view/CardHeader.h"
#include "table/view/CardImage.h"
#include "table/view/CardItem.h"
#include "table/view/CardItemsDeck.h"
#include "table/view/CardLook.h"
#include "table/view/CardMoveAnim.h"
#include "table/view/CardMoveSmooth.h"
#include "table/view/CardSalute.h"
#include "table/view/CardShakerAnim.h"

namespace {

constexpr const char* TableAtlas = "Atlas/Table";

// Anchors at the parent's two corners with no extra size make the node follow the parent's
// rectangle, so it needs no resizing of its own.
void Stretch(Engine::Node& node) {
    node.SetAnchors({0, 0}, {1, 1});
    node.SetSizeDelta({0, 0});
    node.SetAnchoredPosition({0, 0});
}

// An empty sprite is allowed and leaves the image without a picture until another component
// supplies one. The hits flag decides whether the image takes pointer hits.
Engine::Image& AddImage(Engine::Node& node, const Engine::SpriteRef& sprite, bool hits) {
    auto* image = node.Add<Engine::Image>();
    if (sprite) image->SetSprite(sprite);
    image->SetRaycastTarget(hits);
    return *image;
}

Engine::Node& CardSized(Engine::World& world, const std::string& name, Engine::Node& parent) {
    Engine::Node& node = world.CreateNode(name, &parent);
    node.SetSizeDelta({TableLayout::CardWidth, TableLayout::CardHeight});
    return node;
}

// Makes the empty place of one pile. A root gets no face or back images, mover or blinker, so the
// CardItem calls that use them find empty handles and do nothing. The place picture sits on a
// child node and takes no hits.
CardItem& AddRoot(Engine::World& world, const std::string& name, Engine::Node& parent, int pileId,
                  const Engine::SpriteRef& place) {
    Engine::Node& node = CardSized(world, name, parent);
    if (place) {
        Engine::Node& picture = world.CreateNode("Place", &node);
        Stretch(picture);
        AddImage(picture, place, false);
    }
    auto* root = node.Add<CardItem>();
    root->Link().InitRoot(pileId);
    // Zero offsets make cards lie square on each other, as in the stock, the waste and the
    // foundations. Build overrides them for the columns.
    root->offsetForAllChilds = {0, 0};
    root->offsetForAllChildsOpened = {0, 0};
    node.Add<CardHeader>()->Init(pileId, *root);
    return *root;
}

// The card every view is a copy of: back and face (with the rank sign, the small suit sign and
// the large picture), the highlight a hint lights up, the burst, the wand's aim point, and the
// per-card animators.
Engine::TemplateRef CardTemplate(Engine::World& world, Engine::Handle<CardMoveSmooth> smooth) {
    // The pictures are loaded here, outside the builder, and captured by it, so making a card
    // needs no further lookup.
    std::shared_ptr<const CardFace> face = CardLook::LoadFace(world, CardLook::DefaultFacePath);
    Engine::SpriteRef back = CardLook::FromResource(world, CardLook::DefaultBack);
    Engine::SpriteRef highlight = CardLook::Sprite(world, TableAtlas, "card_highlight");
    return std::make_shared<Engine::Template>("Card", [face, back, highlight, smooth](Engine::Node& card) {
        Engine::World& w = card.GetWorld();
        card.SetSizeDelta({TableLayout::CardWidth, TableLayout::CardHeight});

        Engine::Node& backNode = w.CreateNode("Back", &card);
        Stretch(backNode);
        // Both faces start as hit targets. CardItem's AllowClick and SetAllowClick read and switch
        // exactly these two flags, while the signs and the highlight never take hits.
        Engine::Image& backImage = AddImage(backNode, back, true);

        Engine::Node& faceNode = w.CreateNode("Face", &card);
        Stretch(faceNode);
        // The face and its signs start without pictures; CardImage fills them in once SetCard
        // tells it which card it draws.
        Engine::Image& faceImage = AddImage(faceNode, nullptr, true);
        auto sign = [&](const char* name, Engine::Vec2 pos, Engine::Vec2 size) -> Engine::Image& {
            Engine::Node& n = w.CreateNode(name, &faceNode);
            n.SetSizeDelta(size);
            n.SetLocalPosition({pos.x, pos.y, 0});
            return AddImage(n, nullptr, false);
        };
        // Positions are offsets from the middle of the face, y upwards, so (-36, 80) is near the
        // top left. They hold only while the face in use has no layout of its own; otherwise
        // PlaceSigns moves and resizes all three signs.
        Engine::Image& rank = sign("Rank", {-36, 80}, {60, 32});
        Engine::Image& suit = sign("Suit", {49, 80}, {30, 30});
        Engine::Image& main = sign("Main", {0, -36}, {112, 112});

        Engine::Node& glow = w.CreateNode("Highlight", &card);
        Stretch(glow);
        Engine::Image& glowImage = AddImage(glow, highlight, false);
        glowImage.SetType(Engine::ImageType::Sliced);
        // The highlight is invisible until a blink. CardBlinkAnim replaces only the alpha of this
        // colour, so the tint stays as set here.
        glowImage.SetAlpha(0);
        // The blinker must share the node with the highlight image, because it looks the image up
        // on its own node.
        auto* blinker = glow.Add<CardBlinkAnim>();

        Engine::Node& burst = w.CreateNode("Salute", &card);
        auto* salute = burst.Add<CardSalute>();
        Engine::Node& aim = w.CreateNode("MagicPos", &card);
        aim.SetLocalPosition({40, 60, 0});

        auto* item = card.Add<CardItem>();
        // The builder connects the parts by handle here, since CardItem and CardImage do not
        // search the child nodes for them. A part added to the card has to be connected here too.
        item->faceImage = Engine::Handle<Engine::Image>(&faceImage);
        item->backImage = Engine::Handle<Engine::Image>(&backImage);
        item->magicPos = aim.GetHandle();
        item->blinker = Engine::Handle<CardBlinkAnim>(blinker);
        item->salute = Engine::Handle<CardSalute>(salute);
        auto* look = card.Add<CardImage>();
        look->Rank = Engine::Handle<Engine::Image>(&rank);
        look->Suit = Engine::Handle<Engine::Image>(&suit);
        look->Main = Engine::Handle<Engine::Image>(&main);
        look->Face = Engine::Handle<Engine::Image>(&faceImage);
        look->Back = Engine::Handle<Engine::Image>(&backImage);
        look->DefaultFace = face;
        look->DefaultBack = back;
        auto* mover = card.Add<CardMoveAnim>();
        // All cards share the one CardMoveSmooth on the table node.
        mover->smooth = smooth;
        item->mover = Engine::Handle<CardMoveAnim>(mover);
        item->shaker = Engine::Handle<CardShakerAnim>(card.Add<CardShakerAnim>());
    });
}

}  // namespace

GameManager& TableScene::Build(Engine::World& world, Engine::Node* parent) {
    Engine::Node& table = world.CreateNode("Table", parent);
    Stretch(table);

    Engine::Node& backdrop = world.CreateNode("Backdrop", &table);
    AddImage(backdrop, nullptr, false);
    backdrop.Add<TableBackdrop>();

    Engine::Node& board = world.CreateNode("Board", &table);
    Stretch(board);

    // Created before the template, which captures its handle for every card's mover.
    auto* smooth = table.Add<CardMoveSmooth>();
    GameManager::Scene scene;
    scene.Board = board.GetHandle();
    scene.MoveSmooth = Engine::Handle<CardMoveSmooth>(smooth);
    scene.OriginCard = CardTemplate(world, scene.MoveSmooth);

    Engine::Node& deckNode = CardSized(world, "Deck", board);
    // The stock place takes hits itself, unlike the place pictures made in AddRoot.
    Engine::Image& stockPlace = AddImage(deckNode, CardLook::Sprite(world, TableAtlas, "stock_refresh"), true);
    auto* deck = deckNode.Add<CardItemsDeck>();
    deck->image = Engine::Handle<Engine::Image>(&stockPlace);
    deck->sprire_refresh = stockPlace.GetSprite();
    deck->sprire_lock = CardLook::Sprite(world, TableAtlas, "stock_lock");
    scene.DeckContainer = Engine::Handle<CardItemsDeck>(deck);

    // Stock and waste have no place picture of their own; the Deck node shows the stock's.
    CardItem& stock = AddRoot(world, "Stock", board, CardLink::StockId, nullptr);
    CardItem& waste = AddRoot(world, "Waste", board, CardLink::WasteId, nullptr);
    deck->deckHiddenContainer = Engine::Handle<CardItem>(&stock);
    deck->deckOpenedContainer = Engine::Handle<CardItem>(&waste);
    scene.StockStack = Engine::Handle<CardItem>(&stock);
    scene.ContainerStack = Engine::Handle<CardItem>(&waste);

    auto* layout = table.Add<TableLayout>();
    layout->deck = deckNode.GetHandle();
    layout->stock = stock.GetNode().GetHandle();
    layout->waste = waste.GetNode().GetHandle();

    const Engine::SpriteRef foundationPlace = CardLook::Sprite(world, TableAtlas, "empty_foundation");
    // The index f is used for the id, the scene slot and the layout slot alike, so the three
    // arrays must keep the same order. The node name counts from 1.
    for (size_t f = 0; f < 4; ++f) {
        const int id = BoardState::FoundationIds[f];
        CardItem& root = AddRoot(world, "Foundation " + std::to_string(f + 1), board, id, foundationPlace);
        scene.FoundationStacks[f] = Engine::Handle<CardItem>(&root);
        layout->foundations[f] = root.GetNode().GetHandle();
    }
    const Engine::SpriteRef columnPlace = CardLook::Sprite(world, TableAtlas, "empty_column");
    for (size_t t = 0; t < 7; ++t) {
        const int id = BoardState::TableauIds[t];
        CardItem& root = AddRoot(world, "Column " + std::to_string(t + 1), board, id, columnPlace);
        // These are the starting gaps, 40 down from a closed card and 80 from an open one. They
        // equal CardDistance's portrait closed gap and its face-up gap.
        root.offsetForAllChilds = {0, -40};
        root.offsetForAllChildsOpened = {0, -80};
        // Only columns get a distancer, so CheckDistance on any other root does nothing.
        root.distancer = Engine::Handle<CardDistance>(root.GetNode().Add<CardDistance>());
        scene.TableuStacks[t] = Engine::Handle<CardItem>(&root);
        layout->tableau[t] = root.GetNode().GetHandle();
    }

    Engine::Node& bottom = world.CreateNode("Bottom", &board);
    bottom.SetSizeDelta({0, 0});
    scene.Bottom = bottom.GetHandle();
    layout->bottom = scene.Bottom;
    Engine::Node& shufflePos = CardSized(world, "ShufflePos", board);
    scene.ShufflePos = shufflePos.GetHandle();
    layout->shufflePos = scene.ShufflePos;
    // The wand hangs under the table rather than the board and starts inactive.
    Engine::Node& wand = world.CreateNode("MagicWand", &table);
    wand.SetActive(false);
    scene.MagicWand = wand.GetHandle();
    layout->magicWand = scene.MagicWand;

    table.Add<ScreenOrientationListener>();
    table.Add<TableReveal>();
    auto* manager = table.Add<GameManager>();
    // The scene is moved away here, so anything that reads it, such as the handles copied into the
    // layout, has to come earlier.
    manager->SetScene(std::move(scene));
    // Runs last, when every pile and mark has its handle in the layout.
    layout->Apply();
    return *manager;
}
