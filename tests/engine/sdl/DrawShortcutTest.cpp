/*
 * Checks that the renderer's ways of saving work leave the picture unchanged. The first two tests
 * draw each scene twice, the plain way first, keep both frames through `DrawPicture` and want no
 * difference between them; `Panel` and `Card` make pictures whose corners, rims and middles differ
 * in alpha, so that each kind of piece is met. The third looks at single pixels after filling the
 * target with a colour the scene lacks, to see that the clear still happened. Screen and canvas
 * have the same size, so one canvas unit is one pixel.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "SdlFixture.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/sdl/SdlRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Sprite.h"

using namespace Engine;

namespace {

constexpr int W = 400, H = 300;

// A 32 x 32 panel picture cut 10 pixels in from each side: see-through rounded corners, edges
// shaded across and even along, and a middle that is one colour (or, `patterned`, not).
SpriteRef Panel(SdlRenderer& r, Uint8 middleAlpha, Uint8 edgeAlpha, bool patterned) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 32, 32, 32, SDL_PIXELFORMAT_RGBA32);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            Uint8* p = static_cast<Uint8*>(s->pixels) + y * s->pitch + x * 4;
            const bool inX = x >= 10 && x < 22, inY = y >= 10 && y < 22;
            // Distance from the nearer outer side, so opposite edges mirror each other: at x 15, y
            // 29 it is 2, giving red 170 and green 120 all along that row of the edge.
            const int across = inX ? (y < 10 ? y : 31 - y) : (x < 10 ? x : 31 - x);
            if (inX && inY) {
                p[0] = patterned ? static_cast<Uint8>(20 + (x * 13 + y * 7) % 200) : 30;
                p[1] = 90;
                p[2] = 60;
                p[3] = middleAlpha;
            } else if (inX || inY) {
                p[0] = static_cast<Uint8>(200 - across * 15);
                p[1] = static_cast<Uint8>(100 + across * 10);
                p[2] = 40;
                p[3] = edgeAlpha;
            } else {
                // Steps away from the corner square's inner corner, 0 to 9 each way. The squared
                // distance picks the alpha: (0, 0) gives 162 and is clear, (4, 4) gives 50 and is
                // half clear, (5, 5) gives 32 and is opaque.
                const int dx = x < 10 ? 9 - x : x - 22, dy = y < 10 ? 9 - y : y - 22;
                p[0] = 250;
                p[1] = 250;
                p[2] = 250;
                p[3] = static_cast<Uint8>(dx * dx + dy * dy > 64 ? 0 : dx * dx + dy * dy > 40 ? 128 : 255);
            }
        }
    auto t = r.TextureFromSurface(s);
    SDL_FreeSurface(s);
    return std::make_shared<Sprite>("panel", t, Sprite::PixelRect{0, 0, 32, 32}, Sprite::Border{10, 10, 10, 10});
}

// Draws one frame of `world` and appends its pixels to `pictures`.
void DrawPicture(SdlFixture& sdl, SdlRenderer& r, World& world, std::vector<std::vector<Uint8>>& pictures) {
    r.BeginFrame(Color::Black());
    world.Draw(r);
    r.EndFrame();
    SdlFixture::Picture pic(sdl.display->Renderer());
    ASSERT_NE(pic.s, nullptr);
    const auto* bytes = static_cast<const Uint8*>(pic.s->pixels);
    pictures.emplace_back(bytes, bytes + pic.s->pitch * pic.s->h);
}

}  // namespace

// Opaque pieces copied without blending and stretched middles of one colour filled or copied
// unstretched give, pixel for pixel, what plain stretched and blended copies give.
TEST(DrawShortcut, PanelsComeOutAsThePlainCopiesDrawThem) {
    SdlFixture sdl(W, H);
    ASSERT_TRUE(sdl.display);
    SdlRenderer r(sdl.display->Renderer(), nullptr);
    r.SetTargetSurface(sdl.display->Surface());
    r.SetViewport({W, H}, W, H);
    World world;
    world.Screen().SetSize(W, H);
    world.Screen().SetCanvasSize({W, H});
    struct Case {
        const char* what;
        Uint8 middleAlpha, edgeAlpha;
        bool patterned;
        Color colour;
        Vec2 size;
    };
    // At 300 x 80 the corners keep their 10 pixels and the 12 x 12 middle is stretched to 280 x
    // 60. At 16 x 12 two borders of 10 no longer fit either way, so the corners themselves have to
    // shrink.
    const Case cases[] = {
        {"opaque middle and edges", 255, 255, false, Color::White(), {300, 80}},
        {"opaque, tinted", 255, 255, false, {0.8f, 0.5f, 0.3f, 1}, {250, 150}},
        {"see-through middle", 170, 255, false, Color::White(), {300, 80}},
        {"see-through middle, faded", 170, 200, false, {1, 1, 1, 0.6f}, {280, 120}},
        {"opaque, faded", 255, 255, false, {0.9f, 0.9f, 1, 0.5f}, {300, 60}},
        {"patterned middle", 255, 255, true, Color::White(), {300, 80}},
        {"shrunk below the corners", 255, 255, false, Color::White(), {16, 12}},
    };
    for (const Case& c : cases) {
        world.UnloadScene();
        world.FlushDestroyed();
        Node& back = world.CreateNode("Back");
        back.SetAnchors({0, 0}, {1, 1});
        back.SetSizeDelta({0, 0});
        // A backdrop of stripes shows what blending does.
        back.Add<Image>()->SetColor({0.2f, 0.4f, 0.7f, 1});
        // The stripe is 120 wide and the panel starts at x 40: a 300 wide panel lies on the stripe
        // up to x 120 and on the blue beyond, so its see-through parts blend with two colours.
        Node& stripe = world.CreateNode("Stripe", &back);
        stripe.SetAnchors({0, 0}, {0, 1});
        stripe.SetPivot({0, 0});
        stripe.SetSizeDelta({120, 0});
        stripe.Add<Image>()->SetColor({0.9f, 0.8f, 0.1f, 1});
        Node& panel = world.CreateNode("Panel", &back);
        panel.SetAnchors({0, 0}, {0, 0});
        panel.SetPivot({0, 0});
        panel.SetSizeDelta(c.size);
        panel.SetAnchoredPosition({40, 50});
        auto* image = panel.Add<Image>();
        image->SetSprite(Panel(r, c.middleAlpha, c.edgeAlpha, c.patterned));
        image->SetType(ImageType::Sliced);
        image->SetColor(c.colour);
        std::vector<std::vector<Uint8>> pictures;
        for (bool shortcuts : {false, true}) {
            r.SetShortcuts(shortcuts);
            ASSERT_NO_FATAL_FAILURE(DrawPicture(sdl, r, world, pictures));
        }
        EXPECT_EQ(Differences(pictures[0], pictures[1]), 0u) << c.what;
    }
}

namespace {

// A 40 x 56 card: see-through corners, a half-clear rim two pixels wide, an opaque patterned
// middle; `look` tells faces apart.
SpriteRef Card(SdlRenderer& r, int look) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 40, 56, 32, SDL_PIXELFORMAT_RGBA32);
    for (int y = 0; y < 56; ++y)
        for (int x = 0; x < 40; ++x) {
            Uint8* p = static_cast<Uint8*>(s->pixels) + y * s->pitch + x * 4;
            // Rings counted inwards from the nearest side. The outermost is clear near the corners
            // and 90 elsewhere, the next is 170, and from 2 on all is opaque: a middle of 36 x 52
            // starting at (2, 2).
            const int edge = std::min(std::min(x, 39 - x), std::min(y, 55 - y));
            p[0] = static_cast<Uint8>(look * 70 + (x * 5 + y) % 60);
            p[1] = static_cast<Uint8>(200 - look * 50);
            p[2] = static_cast<Uint8>((x + y) % 2 * 120);
            p[3] = static_cast<Uint8>(edge == 0 ? ((x < 3 || x > 36) && (y < 3 || y > 52) ? 0 : 90) : edge == 1 ? 170 : 255);
        }
    auto t = r.TextureFromSurface(s);
    SDL_FreeSurface(s);
    return Sprite::Whole("card", t);
}

}  // namespace

// A card under another that lies square on it is drawn as its rim only, and what lies wholly
// under the other's opaque middle not at all: the picture stays the same.
TEST(DrawShortcut, ACardCoveredByTheOneOnItIsDrawnOnlyWhereItShows) {
    SdlFixture sdl(W, H);
    ASSERT_TRUE(sdl.display);
    SdlRenderer r(sdl.display->Renderer(), nullptr);
    r.SetViewport({W, H}, W, H);
    World world;
    world.Screen().SetSize(W, H);
    world.Screen().SetCanvasSize({W, H});
    struct Case {
        const char* what;
        std::vector<Vec2> offsets;  // of each card from the one under it
        std::vector<int> looks;
    };
    const Case cases[] = {
        {"a stock of five backs", {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}}, {0, 0, 0, 0, 0}},
        {"a foundation of different faces", {{0, 0}, {0, 0}, {0, 0}}, {1, 2, 3}},
        {"a fanned column", {{0, 0}, {0, -12}, {0, -12}, {0, -20}}, {0, 0, 0, 2}},
        {"a card lying a little aside", {{0, 0}, {0.5f, 0}, {3, 2}}, {1, 1, 2}},
    };
    for (const Case& c : cases) {
        std::vector<std::vector<Uint8>> pictures;
        for (bool covered : {false, true}) {
            world.UnloadScene();
            world.FlushDestroyed();
            Node& back = world.CreateNode("Back");
            back.SetAnchors({0, 0}, {1, 1});
            back.SetSizeDelta({0, 0});
            back.Add<Image>()->SetColor({0.1f, 0.5f, 0.3f, 1});
            Node* parent = &back;
            Vec2 at{60, 200};
            std::vector<Image*> faces;
            for (size_t i = 0; i < c.offsets.size(); ++i) {
                Node& card = world.CreateNode("Card", parent);
                card.SetAnchors({0, 0}, {0, 0});
                card.SetPivot({0, 0});
                card.SetSizeDelta({40, 56});
                // The first card stands at `at` and its own offset goes unread; each later one is
                // a child of the card before, so offsets add up. The fanned column stands at y
                // 200, 188, 176 and 156.
                card.SetAnchoredPosition(i == 0 ? at : c.offsets[i]);
                if (i > 0) card.SetAnchors({0, 0}, {0, 0});
                // Created before the next card, so that card, a later child of the same node, is
                // drawn over this face and its sign.
                Node& face = world.CreateNode("Face", &card);
                face.SetAnchors({0, 0}, {1, 1});
                face.SetSizeDelta({0, 0});
                auto* image = face.Add<Image>();
                image->SetSprite(Card(r, c.looks[i]));
                // Takes x 14 to 26 and y 22 to 34 of the card. In the fan's last step the upper
                // card lies 20 lower, its opaque middle ends at 56 - 2 - 20 = 34, and the sign is
                // still wholly under it.
                Node& sign = world.CreateNode("Sign", &face);
                sign.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
                sign.SetSizeDelta({12, 12});
                auto* mark = sign.Add<Image>();
                mark->SetColor({0.8f, 0.1f, 0.1f, 0.7f});
                if (covered && !faces.empty()) {
                    // `faces` does not hold this card yet, so its last entry is the card
                    // underneath; both that face and its sign, the face's only child, are told
                    // what lies on them.
                    faces.back()->SetCoveredBy(Handle<Image>(image));
                    faces.back()->GetNode().Child(0)->Get<Image>()->SetCoveredBy(Handle<Image>(image));
                }
                faces.push_back(image);
                parent = &card;
            }
            ASSERT_NO_FATAL_FAILURE(DrawPicture(sdl, r, world, pictures));
        }
        EXPECT_EQ(Differences(pictures[0], pictures[1]), 0u) << c.what;
    }
}

// The clear is left out only where an opaque picture really covers the screen: one clipped by a
// mask covers only the mask's box, and the rest of the frame is still cleared.
TEST(DrawShortcut, AClippedFullScreenPictureDoesNotStandInForTheClear) {
    SdlFixture sdl(W, H);
    ASSERT_TRUE(sdl.display);
    SdlRenderer r(sdl.display->Renderer(), nullptr);
    r.SetViewport({W, H}, W, H);
    World world;
    world.Screen().SetSize(W, H);
    world.Screen().SetCanvasSize({W, H});
    Node& view = world.CreateNode("View");
    view.SetAnchors({0, 0}, {0, 0});
    view.SetPivot({0, 0});
    view.SetSizeDelta({100, 80});
    view.SetAnchoredPosition({20, 20});
    view.Add<RectMask>();
    Node& content = world.CreateNode("Content", &view);
    content.SetAnchors({0, 0}, {0, 0});
    content.SetPivot({0, 0});
    // Placed at -60 within a view at 20, the 500 x 400 picture runs from -40 to 460 and from -40
    // to 360, so without the mask it would cover the whole 400 x 300 screen.
    content.SetSizeDelta({W + 100, H + 100});
    content.SetAnchoredPosition({-60, -60});
    content.Add<Image>()->SetColor({0.2f, 0.6f, 0.9f, 1});
    for (bool region : {false, true}) {
        // Left over from an earlier frame, outside the mask (x right, y down).
        SDL_SetRenderDrawColor(sdl.display->Renderer(), 255, 0, 255, 255);
        SDL_RenderClear(sdl.display->Renderer());
        if (region)
            r.BeginRegion(Rect(0, 0, W, H), Color::Black());
        else
            r.BeginFrame(Color::Black());
        world.Draw(r);
        if (region) r.EndRegion();
        r.EndFrame();
        // `Pixel` counts y from the top: 60 up from the bottom lies in the mask's box of x 20 to
        // 120, y 20 to 100, while x 300 lies well to its right.
        EXPECT_TRUE(Near(sdl.Pixel(70, H - 60), 51, 153, 229)) << "inside the mask, region " << region;
        EXPECT_TRUE(Near(sdl.Pixel(300, 50), 0, 0, 0)) << "outside the mask, region " << region;
    }
}
