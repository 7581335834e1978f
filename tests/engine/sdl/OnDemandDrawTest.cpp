/*
 * Checks that the host redraws no more than it has to and still ends up with the picture a full
 * redraw gives. Each test builds a `Scene`, whose constructor starts a headless host, attaches a
 * world and fills it; changes made to the nodes mark the world for redrawing, and `DrawChanges` or
 * `Run` acts on that. Marks painted straight through SDL go unnoticed by the world, which makes
 * them witnesses: where one survives, nothing was drawn over it. `Pixels` reads the result back
 * for comparison.
 */
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <optional>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "SdlFixture.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/sdl/Screenshot.h"
#include "engine/sdl/SdlHost.h"
#include "engine/sdl/SdlRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"

using namespace Engine;

namespace {

constexpr int W = 240, H = 320;

// Moves its node a step every frame, as a tween or a dragged card does.
struct Drift : Behaviour {
    void Update() override {
        Node& n = GetNode();
        n.SetAnchoredPosition(n.AnchoredPosition() + Vec2{1, 0});
    }
};

// A headless host around a small table: a striped opaque backdrop, cards with soft edges and
// see-through corners, a label and a faded group.
struct Scene {
    std::unique_ptr<SdlHost> host = std::make_unique<SdlHost>();
    std::unique_ptr<World> world;
    Node* cards = nullptr;
    // These pointers do not own their nodes, and entries stay after a node is destroyed: the first
    // test destroys cards 1 and 3 and must not touch them afterwards.
    std::vector<Node*> card;
    Text* label = nullptr;
    CanvasGroup* group = nullptr;
    Node* list = nullptr;
    Image* bar = nullptr;
    SpriteRef back, front;

    explicit Scene(int frames = 1, std::optional<std::filesystem::path> screenshot = std::nullopt) {
        SdlHost::Options o;
        o.headless = true;
        o.size = LaunchOptions::Size{W, H};
        o.frames = frames;
        o.screenshot = std::move(screenshot);
        // A host that fails to start leaves `world` null, and each test asserts on that before
        // using anything else.
        if (!host->Start(o)) return;
        world = std::make_unique<World>();
        world->Assets().SetRootFolder(KL_BINARY_DIR "/assets");
        host->Attach(*world);
        Node& backdrop = Full("Backdrop", nullptr);
        backdrop.Add<Image>()->SetSprite(Picture(W, H, false, 0));
        cards = &Full("Cards", nullptr);
        back = Picture(40, 56, true, 1);
        front = Picture(40, 56, true, 2);
        for (int i = 0; i < 5; ++i) {
            // Each card stands 30 right of and 12 below the last, so neighbours overlap by 10 x 44
            // and a change to one has to repaint parts of others.
            Node& c = Place("Card" + std::to_string(i), cards, {20.0f + 30 * i, 200.0f - 12 * i}, {40, 56});
            c.Add<Image>()->SetSprite(i % 2 ? front : back);
            card.push_back(&c);
        }
        Node& text = Place("Label", cards, {130, 280}, {100, 30});
        label = text.Add<Text>();
        label->SetFontSize(18);
        label->SetText("Score 0");
        Node& faded = Place("Faded", nullptr, {160, 60}, {60, 60});
        group = faded.Add<CanvasGroup>();
        group->SetAlpha(0.5f);
        Place("Inside", &faded, {0, 0}, {60, 60}).Add<Image>()->SetColor({0.9f, 0.2f, 0.1f, 1});
        Place("Inside", &faded, {0, 0}, {60, 60}).SetAnchors({0, 0}, {1, 1});
        // A scroll view's viewport and the list it clips.
        Node& view = Place("View", nullptr, {10, 10}, {120, 40});
        view.Add<RectMask>();
        // From x -20 to 180 and y -10 to 70, the list reaches past the view's 10 to 130 and 10 to
        // 50 on each side, so the mask has something to cut, and switching it off changes more
        // than the view's box.
        list = &Place("List", &view, {-30, -20}, {200, 80});
        list->Add<Image>()->SetSprite(front);
        bar = Place("Bar", nullptr, {150, 130}, {80, 10}).Add<Image>();
        bar->SetColor({0.2f, 0.9f, 0.3f, 1});
        bar->SetType(ImageType::Filled);
        bar->SetFillAmount(0.25f);
    }
    ~Scene() {
        world.reset();
        host.reset();
    }

    // Stretched from corner to corner of the parent with nothing added, so the node takes the
    // parent's size; a null parent puts it at the top level.
    Node& Full(const std::string& name, Node* parent) {
        Node& n = world->CreateNode(name, parent);
        n.SetAnchors({0, 0}, {1, 1});
        n.SetSizeDelta({0, 0});
        return n;
    }
    // Anchors and pivot all sit at the lower left, so `bottomLeft` is that corner's place within
    // the parent, with y running up.
    Node& Place(const std::string& name, Node* parent, Vec2 bottomLeft, Vec2 size) {
        Node& n = world->CreateNode(name, parent);
        n.SetAnchors({0, 0}, {0, 0});
        n.SetPivot({0, 0});
        n.SetSizeDelta(size);
        n.SetAnchoredPosition(bottomLeft);
        return n;
    }
    // Stripes; with alpha, a card: clear corners, a half-clear rim and a patterned middle.
    SpriteRef Picture(int w, int h, bool card, int look) {
        // The backdrop gets three bytes a pixel and no alpha, hence is opaque; cards get four.
        // Looks 0, 1 and 2 are the backdrop, the back and the front.
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, card ? 32 : 24, card ? SDL_PIXELFORMAT_RGBA32 : SDL_PIXELFORMAT_RGB24);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                Uint8* p = static_cast<Uint8*>(s->pixels) + y * s->pitch + x * (card ? 4 : 3);
                p[0] = static_cast<Uint8>(look == 0 ? 30 + (x * 7 + y * 3) % 90 : look == 1 ? 40 : 240);
                p[1] = static_cast<Uint8>(look == 0 ? 110 + (y / 4) % 2 * 20 : look == 1 ? 60 + (x + y) % 2 * 90 : 235 - (y % 5) * 20);
                p[2] = static_cast<Uint8>(look == 0 ? 60 : look == 1 ? 200 : 220);
                if (!card) continue;
                const bool corner = (x < 2 || x >= w - 2) && (y < 2 || y >= h - 2);
                const bool rim = x == 0 || y == 0 || x == w - 1 || y == h - 1;
                p[3] = corner ? 0 : rim ? 128 : 255;
            }
        auto t = host->Renderer().TextureFromSurface(s);
        SDL_FreeSurface(s);
        return Sprite::Whole("picture", t);
    }
    // Comes back empty when the capture fails, so check the size before indexing.
    std::vector<Uint32> Pixels() const {
        SDL_Surface* s = Screenshot::Capture(host->Renderer().Handle());
        std::vector<Uint32> out;
        if (!s) return out;
        out.resize(static_cast<size_t>(s->w * s->h));
        // Row by row, because a surface row may be padded to `pitch`; the result is packed, with
        // pixel (x, y) at y * w + x.
        for (int y = 0; y < s->h; ++y) std::memcpy(&out[static_cast<size_t>(y * s->w)], static_cast<Uint8*>(s->pixels) + y * s->pitch, static_cast<size_t>(s->w) * 4);
        SDL_FreeSurface(s);
        return out;
    }
    // A dot the scene never draws there: whatever draws over it redrew that pixel.
    void Dot(int x, int y) {
        SDL_SetRenderDrawColor(host->Renderer().Handle(), 255, 0, 255, 255);
        SDL_RenderDrawPoint(host->Renderer().Handle(), x, y);
    }
};

}  // namespace

TEST(OnDemandDraw, OnlyWhatChangedIsDrawnAgainAndTheResultIsTheWholeFrame) {
    Scene s;
    ASSERT_TRUE(s.world);
    struct Case {
        const char* what;
        std::function<void(Scene&)> change;
    };
    // Each case starts from what the one before left, so the order matters. Card 3 is laid on card
    // 4, card 4 goes under a hidden node, and only then is card 3 destroyed; a card must be hidden
    // before it can be shown again.
    const Case cases[] = {
        {"a card moves over the others", [](Scene& t) { t.card[1]->SetAnchoredPosition({70, 180}); }},
        {"a card is hidden", [](Scene& t) { t.card[2]->SetActive(false); }},
        {"and shown again", [](Scene& t) { t.card[2]->SetActive(true); }},
        {"a card turns over", [](Scene& t) { t.card[3]->Get<Image>()->SetSprite(t.back); }},
        {"a card is tinted", [](Scene& t) { t.card[0]->Get<Image>()->SetColor({1, 0.8f, 0.8f, 0.7f}); }},
        {"a card goes to the top of the pile", [](Scene& t) { t.card[0]->SetAsLastSibling(); }},
        {"a card turns", [](Scene& t) { t.card[4]->SetLocalRotationZ(20); }},
        {"a card is laid on another", [](Scene& t) { t.card[3]->SetParent(t.card[4]); }},
        {"a card is destroyed", [](Scene& t) { t.card[1]->Destroy(); }},
        {"a label changes", [](Scene& t) { t.label->SetText("Score 12345"); }},
        {"a group fades", [](Scene& t) { t.group->SetAlpha(0.9f); }},
        {"an image is switched off", [](Scene& t) { t.card[0]->Get<Image>()->SetEnabled(false); }},
        {"a card moves twice", [](Scene& t) {
             t.card[2]->SetAnchoredPosition({150, 100});
             t.card[2]->SetAnchoredPosition({180, 20});
         }},
        {"a card is hidden with its pile and moved", [](Scene& t) {
             // The move happens while the card cannot be seen, so what needs repainting is where
             // it was last drawn, not where it now stands.
             t.cards->SetActive(false);
             t.card[2]->SetAnchoredPosition({40, 40});
         }},
        {"the pile shows again", [](Scene& t) { t.cards->SetActive(true); }},
        {"a card is laid under a hidden node", [](Scene& t) {
             Node& hidden = t.world->CreateNode("Hidden", t.cards);
             hidden.SetActive(false);
             t.card[4]->SetParent(&hidden);
         }},
        {"a pile is destroyed with its cards", [](Scene& t) { t.card[3]->Destroy(); }},
        {"a new card is laid down", [](Scene& t) {
             Node& c = t.Place("New", t.cards, {100, 60}, {40, 56});
             c.Add<Image>()->SetSprite(t.front);
         }},
        {"a card made hidden is shown", [](Scene& t) {
             // Hidden before it has ever been drawn and before it has a picture, then shown within
             // the same change.
             Node& c = t.Place("Late", t.cards, {60, 120}, {40, 56});
             c.SetActive(false);
             c.Add<Image>()->SetSprite(t.back);
             c.SetActive(true);
         }},
        {"a label's colour changes", [](Scene& t) { t.label->SetColor({1, 0.9f, 0.1f, 1}); }},
        {"a label grows", [](Scene& t) { t.label->SetFontSize(26); }},
        {"a list scrolls under its mask", [](Scene& t) { t.list->SetAnchoredPosition({-60, -10}); }},
        {"the mask is switched off", [](Scene& t) { t.list->Parent()->Get<RectMask>()->SetEnabled(false); }},
        {"a card flies off the screen", [](Scene& t) { t.card[2]->SetAnchoredPosition({-500, 900}); }},
        {"and half back", [](Scene& t) { t.card[2]->SetAnchoredPosition({-20, 290}); }},
        {"a bar fills", [](Scene& t) { t.bar->SetFillAmount(0.8f); }},
        {"a bar is given a picture", [](Scene& t) { t.bar->SetSprite(t.back); }},
        {"a group no longer fades with its parents", [](Scene& t) { t.group->SetIgnoreParentGroups(true); }},
    };
    // A partial frame leaves the rest as it was, so a whole one has to be there first.
    s.host->DrawFrame(*s.world);
    for (const Case& c : cases) {
        c.change(s);
        s.world->FlushDestroyed();
        ASSERT_TRUE(s.world->RedrawPending()) << c.what;
        // A corner nothing above changes: a partial frame leaves it as it was.
        s.Dot(W - 1, 0);
        s.host->DrawChanges(*s.world);
        const std::vector<Uint32> partial = s.Pixels();
        EXPECT_FALSE(s.world->RedrawPending()) << c.what;
        ASSERT_EQ(partial.size(), static_cast<size_t>(W * H));
        // Index W - 1 is the right end of the top row. The mask drops alpha, and magenta reads the
        // same whichever end red is stored at.
        EXPECT_EQ(partial[W - 1] & 0xffffffu, 0xff00ffu) << c.what << ": the whole frame was drawn";
        s.host->DrawFrame(*s.world);
        std::vector<Uint32> whole = s.Pixels();
        // The whole frame painted over the dot; copying it in here leaves only real differences to
        // count. With the dot gone from the target, the next case also starts from a complete
        // picture.
        whole[W - 1] = partial[W - 1];
        EXPECT_EQ(Differences(partial, whole), 0u) << c.what;
    }
}

TEST(OnDemandDraw, AFrameIsDrawnOnlyWhenSomethingChangedOrAHoldAsksForIt) {
    Scene s(60);
    ASSERT_TRUE(s.world);
    const int start = s.host->DrawnFrames();
    s.host->Run(*s.world);
    EXPECT_EQ(s.host->DrawnFrames() - start, 1) << "the first frame only";

    s.host->Run(*s.world);
    EXPECT_EQ(s.host->DrawnFrames() - start, 1) << "a still scene draws nothing";

    Drift* drift = s.card[0]->Add<Drift>();
    // `Run` goes through 60 frames each time, the number given to the `Scene`: 1 + 60 = 61 here,
    // then half as many more at interval 2 for 91.
    s.host->Run(*s.world);
    EXPECT_EQ(s.host->DrawnFrames() - start, 61) << "a moving card draws every frame";
    drift->SetEnabled(false);
    s.host->Run(*s.world);
    EXPECT_EQ(s.host->DrawnFrames() - start, 61);

    s.world->App().SetRenderFrameInterval(2);
    drift->SetEnabled(true);
    s.host->Run(*s.world);
    EXPECT_EQ(s.host->DrawnFrames() - start, 91) << "every other frame at interval 2";
    drift->SetEnabled(false);

    // Half a second of full rate, with nothing changing.
    s.world->App().SetRenderFrameInterval(1, 0.5f);
    // Half a second is 30 of the run's 60 frames, so 91 + 30 = 121; after that the scene is still
    // again and nothing more is drawn.
    s.host->Run(*s.world);
    EXPECT_EQ(s.host->DrawnFrames() - start, 121);
}

TEST(OnDemandDraw, AScreenshotDrawsTheFrameItSavesThoughNothingChanged) {
    // The process id keeps runs that share the temporary folder from writing to the same name.
    const std::filesystem::path shot =
        std::filesystem::temp_directory_path() / ("kl_ondemand_" + std::to_string(::getpid()) + ".png");
    {
        Scene s(30, shot);
        ASSERT_TRUE(s.world);
        // Scribbled over once the scene is still: only a frame drawn for the picture puts the
        // scene back.
        struct Scribble : Behaviour {
            SdlRenderer* r = nullptr;
            int frames = 0;
            void Update() override {
                // Once only, in the tenth of 30 frames: the first frame is drawn by then, and the
                // world does not know its pixels were wiped.
                if (++frames != 10) return;
                SDL_SetRenderDrawColor(r->Handle(), 255, 0, 255, 255);
                SDL_RenderClear(r->Handle());
            }
        };
        s.world->CreateNode("Scribble").Add<Scribble>()->r = &s.host->Renderer();
        s.host->Run(*s.world);
        // Nothing in the scene moves, so a whole frame drawn after the run must equal the one
        // saved during it.
        s.host->DrawFrame(*s.world);
        const std::vector<Uint32> scene = s.Pixels();
        SDL_Surface* loaded = IMG_Load(shot.string().c_str());
        ASSERT_NE(loaded, nullptr);
        SDL_Surface* saved = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(loaded);
        ASSERT_NE(saved, nullptr);
        std::vector<Uint32> picture(static_cast<size_t>(W * H));
        for (int y = 0; y < H; ++y)
            std::memcpy(&picture[static_cast<size_t>(y * W)], static_cast<Uint8*>(saved->pixels) + y * saved->pitch, W * 4);
        SDL_FreeSurface(saved);
        EXPECT_EQ(Differences(scene, picture), 0u);
    }
    std::error_code ec;
    std::filesystem::remove(shot, ec);
}
