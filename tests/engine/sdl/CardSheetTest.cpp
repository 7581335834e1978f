/*
 * Lays out 159 card pictures on one green sheet, draws it once and checks that each card can be
 * seen. The `section` lambda builds a heading and a grid and collects the card nodes in `cards`.
 * One layout pass gives those nodes their places, the draw paints them, and the pixels around each
 * card's centre are read back. The renderer, world and picture live in an inner block, so they are
 * gone before the shared font metrics are reset.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "SdlFixture.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/sdl/SdlRenderer.h"
#include "engine/sdl/TtfFont.h"
#include "engine/sdl/TtfFontMetrics.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/FontMetrics.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LinearLayoutGroup.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiAssets.h"

using namespace Engine;

// Every card of every generated front theme, and the backs, drawn through the toolkit and the
// software renderer: each must show. The sheet is kept as build/docs/cards_headless.png.
TEST(CardSheetTest, EveryCardOfEveryThemeDraws) {
    // The height is just enough: a front section takes 48 for its heading, 8, four rows in 424 and
    // 8 more, so three take 1464; the backs add 156 and the padding 40, which makes 1660 of 1680.
    constexpr int W = 1080, H = 1680;
    SdlFixture sdl(W, H);
    ASSERT_TRUE(sdl.display);
    const std::filesystem::path assets = std::filesystem::path(KL_BINARY_DIR) / "assets";
    auto font = TtfFont::Open(assets / "Fonts" / "DejaVuSans.ttf");
    ASSERT_TRUE(font);
    FontMetrics::SetCurrent(std::make_shared<TtfFontMetrics>(font));
    {
        SdlRenderer renderer(sdl.display->Renderer(), font);
        renderer.SetViewport({W, H}, W, H);
        World world;
        world.Screen().SetSize(W, H);
        world.Screen().SetCanvasSize({W, H});
        world.Assets().SetRootFolder(assets);
        UiAssets::Register(world.Assets(), [&](const std::filesystem::path& f) { return renderer.LoadTexture(f); }, {});

        Node& sheet = world.CreateNode("Sheet");
        sheet.SetAnchors({0, 0}, {1, 1});
        sheet.SetSizeDelta({0, 0});
        sheet.Add<Image>()->SetColor({0.16f, 0.45f, 0.3f, 1});
        auto* column = sheet.Add<VerticalLayoutGroup>();
        column->SetPadding({24, 24, 20, 20});
        column->SetSpacing(8);
        column->SetControlChildWidth(true);
        column->SetChildForceExpandWidth(true);
        std::vector<Node*> cards;
        auto section = [&](const std::string& title, const std::string& atlasName, const std::vector<std::string>& names) {
            Node& label = world.CreateNode(title, &sheet);
            label.SetSizeDelta({0, 48});
            auto* t = label.Add<Text>();
            t->SetText(title);
            t->SetFontSize(34);
            t->SetAlignment(TextAnchor::MiddleLeft);
            Node& grid = world.CreateNode(title + " cards", &sheet);
            auto* g = grid.Add<GridLayoutGroup>();
            g->SetCellSize({72, 100});
            g->SetSpacing({8, 8});
            g->SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
            // Thirteen cells of 72 with twelve gaps of 8 take 1032, the sheet's 1080 less 48 of
            // side padding, so each suit gets a row of its own.
            g->SetConstraintCount(13);
            grid.Add<ContentSizeFitter>()->SetVerticalFit(ContentSizeFitter::Fit::PreferredSize);
            auto atlas = world.Assets().Load<SpriteAtlas>("atlas", "Atlas/" + atlasName);
            ASSERT_TRUE(atlas) << atlasName;
            for (const auto& name : names) {
                Node& card = world.CreateNode(name, &grid);
                auto sprite = atlas->Get(name);
                // Inside a lambda a failed ASSERT leaves only the lambda, and the test runs on;
                // the count of `cards` further down then comes out short and ends it.
                ASSERT_TRUE(sprite) << atlasName << "/" << name;
                card.Add<Image>()->SetSprite(sprite);
                cards.push_back(&card);
            }
        };
        std::vector<std::string> faces;
        for (int suit = 0; suit < 4; ++suit)
            for (int rank = 1; rank <= 13; ++rank) faces.push_back("card_" + std::to_string(suit * 13 + rank));
        for (const char* theme : {"Classic", "Bold", "Ivory"}) section(std::string("Front: ") + theme, std::string("CardFront_") + theme, faces);
        section("Backs", "CardBack", {"back_blue", "back_red", "back_green"});
        LayoutRebuilder::RebuildAll(world);
        renderer.BeginFrame(Color::Black());
        world.Draw(renderer);

        const SdlFixture::Picture picture(sdl.display->Renderer());
        ASSERT_EQ(cards.size(), 3u * 52 + 3);
        for (Node* card : cards) {
            const Vec3 c = card->RectCenterWorld();
            ASSERT_LT(c.y, H) << card->Name() << " fell off the sheet";
            // Somewhere in the card's middle third is something other than the sheet's green.
            bool shows = false;
            for (int dy = -15; dy <= 15 && !shows; dy += 5)
                for (int dx = -10; dx <= 10 && !shows; dx += 5) {
                    // World y runs up and picture y runs down, hence the flip. The steps of 5 try
                    // up to 35 points and stop at the first that is not 41, 115, 77, the sheet's
                    // 0.16, 0.45, 0.3 in bytes.
                    const auto px = picture.At(static_cast<int>(c.x) + dx, H - 1 - static_cast<int>(c.y) + dy);
                    shows = !Near(px, 41, 115, 77, 12);
                }
            EXPECT_TRUE(shows) << card->Name();
        }
        std::filesystem::create_directories(std::filesystem::path(KL_BINARY_DIR) / "docs");
        EXPECT_TRUE(Screenshot::Save(sdl.display->Renderer(), std::filesystem::path(KL_BINARY_DIR) / "docs" / "cards_headless.png"));
    }
    // The metrics are shared by the whole process and were made from the font, so they are let go
    // while SDL is still up.
    FontMetrics::SetCurrent(nullptr);
}
