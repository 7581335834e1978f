#include <gtest/gtest.h>

#include <SDL.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/GameStartup.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/StoredSettings.h"
#include "engine/core/World.h"
#include "engine/sdl/Screenshot.h"
#include "engine/sdl/SdlHost.h"
#include "engine/sdl/SdlRenderer.h"
#include "engine/ui/Window.h"
#include "engine/ui/WindowManager.h"
#include "foundation/util/Random.h"
#include "table/GameManager.h"
#include "table/TableScene.h"
#include "table/view/CardItemsDeck.h"
#include "ui/windows/WindowEnum.h"

namespace fs = std::filesystem;

namespace {

// The composed game in the window's main loop, headless at the phone's size, one frame per
// Frame(), on a dealt table past the first-play guide.
struct Game {
    fs::path data = fs::temp_directory_path() / ("kl_ondemand_e2e_" + std::to_string(::getpid()));
    Engine::SdlHost host;
    std::unique_ptr<Engine::World> world;
    std::unique_ptr<GameStartup> game;
    int log = -1;

    Game() {
        std::error_code ec;
        fs::remove_all(data, ec);
        fs::create_directories(data, ec);
        Engine::StoredSettings::Setup(data);
        Random::Seed(11);
        Engine::SdlHost::Options o;
        o.headless = true;
        o.size = Engine::LaunchOptions::Size{1080, 1920};
        o.frames = 1;
        if (!host.Start(o)) return;
        world = std::make_unique<Engine::World>();
        world->Assets().SetRootFolder(fs::path(KL_BINARY_DIR) / "assets");
        host.Attach(*world);
        GameStartup::Options startup;
        startup.dataFolder = data;
        game = GameStartup::Start(*world, startup);
        for (int i = 0; i < Engine::SdlHost::SettleFrameLimit && !Settled(); ++i) Frame();
        // A new player's first-play guide covers the table; its close button puts it away.
        const int guide = static_cast<int>(WindowEnum::Guide);
        if (Engine::Window* w = game->Windows().Get(guide); w && w->IsOpen())
            if (Engine::Node* close = w->Root().Find("Content/Title/BtnClose")) world->Pointer().Tap(*close);
        for (int i = 0; i < Engine::SdlHost::SettleFrameLimit && (game->Windows().IsOpen(guide) || !Settled()); ++i) Frame();
    }
    ~Game() {
        game.reset();
        world.reset();
        std::error_code ec;
        fs::remove_all(data, ec);
    }
    bool Settled() const { return game && game->Ready() && game->Table() && game->Table()->IsSettled(); }
    void Frame() { host.Run(*world); }
    std::vector<Uint32> Pixels() {
        SDL_Surface* s = Engine::Screenshot::Capture(host.Renderer().Handle());
        std::vector<Uint32> out;
        if (!s) return out;
        out.resize(static_cast<size_t>(s->w) * static_cast<size_t>(s->h));
        for (int y = 0; y < s->h; ++y)
            std::memcpy(&out[static_cast<size_t>(y) * static_cast<size_t>(s->w)], static_cast<Uint8*>(s->pixels) + y * s->pitch,
                        static_cast<size_t>(s->w) * 4);
        SDL_FreeSurface(s);
        return out;
    }
};

size_t Differences(const std::vector<Uint32>& a, const std::vector<Uint32>& b) {
    if (a.size() != b.size()) return a.size() + b.size();
    size_t n = 0;
    for (size_t i = 0; i < a.size(); ++i) n += a[i] != b[i];
    return n;
}

}  // namespace

TEST(OnDemandDrawGame, AStillTableDrawsNothingATapDrawsTheCardsFlightFrameByFrameAndTheResultIsTheWholeFrame) {
    Game g;
    ASSERT_TRUE(g.Settled()) << "the table was not dealt";
    // The display slides in and the windows load in the background; then nothing moves.
    for (int i = 0; i < 300; ++i) g.Frame();
    const int before = g.host.DrawnFrames();
    for (int i = 0; i < 60; ++i) g.Frame();
    EXPECT_EQ(g.host.DrawnFrames(), before) << "a second of a still table draws no frame";

    CardItemsDeck* deck = g.game->Table()->GetScene().DeckContainer.Get();
    ASSERT_NE(deck, nullptr);
    g.world->Pointer().Tap(deck->GetNode());
    int inFlight = 0;
    // The tap reaches the table in the next frame's step, and the card sets off after it.
    for (int i = 0; i < 600; ++i) {
        const bool moving = !g.Settled();
        const int drawn = g.host.DrawnFrames();
        g.Frame();
        if (!moving && i > 5) break;
        if (!moving) continue;
        ++inFlight;
        EXPECT_EQ(g.host.DrawnFrames(), drawn + 1) << "frame " << i << " of the flight";
    }
    EXPECT_GT(inFlight, 3) << "the drawn card flies over several frames";

    // What the frames drawn in part left on the screen is the whole frame.
    const std::vector<Uint32> partial = g.Pixels();
    g.host.DrawFrame(*g.world);
    EXPECT_EQ(Differences(partial, g.Pixels()), 0u);
}
