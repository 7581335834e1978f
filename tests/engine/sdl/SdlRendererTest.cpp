/*
 * Draws small scenes with a software renderer into memory and compares single pixels with the
 * expected colours. SetUp opens the font, makes its metrics the current ones and gives world and
 * renderer the same size; a test then builds nodes with Box and Solid, calls Draw, and reads the
 * result through the fixture's Pixel or Picture. The renderer is built on the display, so it has
 * to go first, and the shared font metrics are cleared after each test.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "SdlFixture.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/sdl/SdlRenderer.h"
#include "engine/sdl/TtfFont.h"
#include "engine/sdl/TtfFontMetrics.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/FontMetrics.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Text.h"

using namespace Engine;

namespace {

// A canvas of 400 x 300 units on 400 x 300 pixels: canvas (x, y) is pixel (x, 299 - y).
struct SdlRendererTest : ::testing::Test, SdlFixture {
    // Members are destroyed before base classes, so the world and the sprites in it are gone
    // before SdlFixture closes the display.
    World world;
    std::shared_ptr<TtfFont> font;
    std::unique_ptr<SdlRenderer> renderer;

    void SetUp() override {
        // A failed ASSERT here skips the test body, but TearDown still runs and so has to cope
        // with a renderer that was never made.
        ASSERT_TRUE(display) << "the dummy video driver and the software renderer are needed";
        font = TtfFont::Open(std::filesystem::path(KL_BINARY_DIR) / "assets" / "Fonts" / "DejaVuSans.ttf");
        ASSERT_TRUE(font) << "build the assets first";
        FontMetrics::SetCurrent(std::make_shared<TtfFontMetrics>(font));
        renderer = std::make_unique<SdlRenderer>(display->Renderer(), font);
        world.Screen().SetSize(400, 300);
        world.Screen().SetCanvasSize({400, 300});
        renderer->SetViewport({400, 300}, 400, 300);
    }
    void TearDown() override {
        renderer.reset();
        FontMetrics::SetCurrent(nullptr);
    }
    Node& Box(float x, float y, float w, float h, Node* parent = nullptr) {
        Node& n = world.CreateNode("Box", parent);
        n.SetAnchors({0, 0}, {0, 0});
        n.SetPivot({0, 0});
        n.SetSizeDelta({w, h});
        n.SetAnchoredPosition({x, y});
        return n;
    }
    Image& Solid(Node& n, Color c) {
        auto* img = n.Add<Image>();
        img->SetColor(c);
        return *img;
    }
    void Draw() {
        // The tests count on black wherever nothing is drawn: a probe that must miss expects 0, 0,
        // 0.
        renderer->BeginFrame(Color::Black());
        world.Draw(*renderer);
    }
    // A 2 x 2 picture: red, green on top; blue, white below.
    SpriteRef Quadrants(bool withAlpha = true) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 2, 2, withAlpha ? 32 : 24, withAlpha ? SDL_PIXELFORMAT_RGBA32 : SDL_PIXELFORMAT_RGB24);
        const Uint8 colours[4][3] = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {255, 255, 255}};
        for (int i = 0; i < 4; ++i) {
            // Rows are stepped by pitch because SDL may pad them: two RGB24 pixels take 6 bytes,
            // and a row can be longer. For i = 2 this is row 1, column 0, the blue pixel.
            Uint8* p = static_cast<Uint8*>(s->pixels) + (i / 2) * s->pitch + (i % 2) * (withAlpha ? 4 : 3);
            p[0] = colours[i][0];
            p[1] = colours[i][1];
            p[2] = colours[i][2];
            if (withAlpha) p[3] = 255;
        }
        auto t = renderer->TextureFromSurface(s);
        SDL_FreeSurface(s);
        return Sprite::Whole("quadrants", t);
    }
};

}  // namespace

TEST_F(SdlRendererTest, RectanglesLandWhereTheCanvasPutsThem) {
    // The box fills columns 10 to 39 and rows 240 to 279, since canvas y 20 is row 279 and y 59 is
    // row 240. The outside probes, at row 238 and column 41, leave one pixel of slack.
    Solid(Box(10, 20, 30, 40), Color::Red());
    Draw();
    EXPECT_TRUE(Near(Pixel(25, 299 - 40), 255, 0, 0));
    EXPECT_TRUE(Near(Pixel(10, 299 - 20), 255, 0, 0));      // lower-left corner pixel
    EXPECT_TRUE(Near(Pixel(39, 299 - 59), 255, 0, 0));      // upper-right corner pixel
    EXPECT_TRUE(Near(Pixel(25, 299 - 61), 0, 0, 0));        // just above
    EXPECT_TRUE(Near(Pixel(41, 299 - 40), 0, 0, 0));        // just right
}

TEST_F(SdlRendererTest, SpritesKeepTheirOrientationMirroredAndRotated) {
    Node& n = Box(100, 100, 100, 100);
    n.Add<Image>()->SetSprite(Quadrants());
    Draw();
    EXPECT_TRUE(Near(Pixel(120, 299 - 180), 255, 0, 0)) << "top left is red";
    EXPECT_TRUE(Near(Pixel(180, 299 - 180), 0, 255, 0));
    EXPECT_TRUE(Near(Pixel(120, 299 - 120), 0, 0, 255));
    EXPECT_TRUE(Near(Pixel(180, 299 - 120), 255, 255, 255));

    // With the pivot in the middle and the position at (150, 150) the box still covers 100 to 200
    // both ways, so mirroring and turning happen in place and the same probes serve.
    n.SetPivot({0.5f, 0.5f});
    n.SetAnchoredPosition({150, 150});
    n.SetLocalScale({-1, 1, 1});  // a card turning over shows its mirror image mid-turn
    Draw();
    EXPECT_TRUE(Near(Pixel(120, 299 - 180), 0, 255, 0));
    EXPECT_TRUE(Near(Pixel(180, 299 - 180), 255, 0, 0));

    n.SetLocalScale({1, 1, 1});
    n.SetLocalRotationZ(90);  // counter-clockwise: the top right corner comes to the top left
    Draw();
    EXPECT_TRUE(Near(Pixel(120, 299 - 180), 0, 255, 0, 40));
    EXPECT_TRUE(Near(Pixel(120, 299 - 120), 255, 0, 0, 40));
    EXPECT_TRUE(Near(Pixel(180, 299 - 120), 0, 0, 255, 40));

    // The order shows at the top left: mirroring first puts red at the top right, and the turn
    // brings it here. Turning first and mirroring after would leave white.
    n.SetLocalScale({-1, 1, 1});  // mirrored, then turned
    Draw();
    EXPECT_TRUE(Near(Pixel(120, 299 - 180), 255, 0, 0, 40));
    EXPECT_TRUE(Near(Pixel(120, 299 - 120), 0, 255, 0, 40));
    EXPECT_TRUE(Near(Pixel(180, 299 - 180), 0, 0, 255, 40));
}

TEST_F(SdlRendererTest, AlphaTintAndGroupsBlendOverWhatLiesBelow) {
    Solid(Box(0, 0, 100, 100), Color::White()).SetAlpha(0.5f);
    Node& veiled = Box(100, 0, 100, 100);
    veiled.Add<CanvasGroup>()->SetAlpha(0.25f);
    Solid(veiled, Color::White());
    Node& opaque = Box(200, 0, 100, 100);
    opaque.Add<Image>()->SetSprite(Quadrants(false));
    opaque.Get<Image>()->SetAlpha(0.5f);
    Node& tinted = Box(300, 0, 100, 100);
    auto* img = tinted.Add<Image>();
    img->SetSprite(Quadrants());
    img->SetColor({1, 0, 0, 1});
    Draw();
    // Over black, white at 0.5 gives about 128 and at 0.25 about 64. A tint multiplies each
    // channel, so green under a red tint has nothing left.
    EXPECT_TRUE(Near(Pixel(50, 250), 128, 128, 128));
    EXPECT_TRUE(Near(Pixel(150, 250), 64, 64, 64));
    EXPECT_TRUE(Near(Pixel(275, 275), 128, 128, 128)) << "a picture without alpha still fades";
    EXPECT_TRUE(Near(Pixel(375, 275), 255, 0, 0)) << "white tinted red";
    EXPECT_TRUE(Near(Pixel(375, 225), 0, 0, 0)) << "green tinted red";
}

TEST_F(SdlRendererTest, MasksClipAndTextDrawsInsideItsRectangle) {
    Node& view = Box(0, 0, 100, 100);
    view.Add<RectMask>();
    // The child spans 50 to 250 in both directions and the mask ends at 100, so only the square
    // from 50 to 100 may show.
    Solid(Box(50, 50, 200, 200, &view), Color::Green());
    Node& label = Box(200, 150, 180, 100);
    Solid(label, Color::Black());
    auto* t = label.Add<Text>();
    t->SetText("HH");
    t->SetFontSize(80);
    t->SetAlignment(TextAnchor::MiddleCenter);
    Draw();
    EXPECT_TRUE(Near(Pixel(75, 299 - 75), 0, 255, 0));
    EXPECT_TRUE(Near(Pixel(125, 299 - 75), 0, 0, 0)) << "clipped at the mask's edge";
    EXPECT_TRUE(Near(Pixel(75, 299 - 125), 0, 0, 0));

    int lit = 0, outside = 0;
    // One capture serves the whole scan, as Pixel would take a new one for each of the 75,000
    // points. If the capture fails, At gives -1 throughout, lit stays 0 and the test fails.
    const Picture frame(display->Renderer());
    for (int y = 0; y < 300; ++y)
        for (int x = 150; x < 400; ++x) {
            const bool inBox = x >= 200 && x < 380 && y >= 299 - 250 && y <= 299 - 150;
            if (frame.At(x, y).r > 200) (inBox ? lit : outside)++;
        }
    EXPECT_GT(lit, 200);
    EXPECT_EQ(outside, 0);
}
