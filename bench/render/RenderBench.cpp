// The software renderer (what --headless draws with) drawing a full table at 1080 x 1920: the
// backdrop and 52 card sprites (24 on the stock, 28 fanned over seven columns, each turned
// card face up), as time per frame and as a multiple of a cleared frame and of the backdrop
// alone, measured in the same run.
//
// Then the game itself, as the window runs it: the composed game with its head-up display over
// a dealt table, one main-loop frame at a time (step, drawing as the back-end decides, present),
// at rest and with one card flying, and the whole frame as a screenshot draws it; and the cost
// of a second of game time at rest, as CPU time.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "app/GameStartup.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/StoredSettings.h"
#include "engine/core/World.h"
#include "engine/sdl/SdlHost.h"
#include "engine/sdl/SdlContext.h"
#include "engine/sdl/SdlDisplay.h"
#include "engine/sdl/SdlRenderer.h"
#include "engine/sdl/TtfFont.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/UiAssets.h"
#include "engine/ui/Window.h"
#include "engine/ui/WindowManager.h"
#include "foundation/util/Random.h"
#include "table/GameManager.h"
#include "table/view/CardItem.h"
#include "ui/windows/WindowEnum.h"

namespace {

using namespace Engine;

constexpr int W = 1080, H = 1920;

struct Table {
    std::unique_ptr<SdlContext> sdl = SdlContext::Start(true);
    std::unique_ptr<SdlDisplay> display = sdl ? SdlDisplay::Create(true, W, H, "bench") : nullptr;
    std::unique_ptr<SdlRenderer> renderer;
    World world;
    Node* backdrop = nullptr;
    Node* cards = nullptr;
    bool ok = false;

    Table() {
        if (!display) return;
        renderer = std::make_unique<SdlRenderer>(display->Renderer(), nullptr);
        renderer->SetViewport({W, H}, W, H);
        world.Screen().SetSize(W, H);
        world.Screen().SetCanvasSize({W, H});
        world.Assets().SetRootFolder(std::filesystem::path(KL_BINARY_DIR) / "assets");
        UiAssets::Register(world.Assets(), [this](const std::filesystem::path& f) { return renderer->LoadTexture(f); }, {});
        auto fronts = world.Assets().Load<SpriteAtlas>("atlas", "Atlas/CardFront_Classic");
        auto backs = world.Assets().Load<SpriteAtlas>("atlas", "Atlas/CardBack");
        auto picture = world.Assets().Load<Sprite>("sprite", "Image/Backdrop/backdrop_green");
        if (!fronts || !backs || !picture) return;

        Node& b = world.CreateNode("Backdrop");
        b.SetAnchors({0, 0}, {1, 1});
        b.SetSizeDelta({0, 0});
        b.Add<Image>()->SetSprite(picture);
        backdrop = &b;
        Node& table = world.CreateNode("Cards");
        table.SetAnchors({0, 0}, {1, 1});
        table.SetSizeDelta({0, 0});
        cards = &table;
        auto card = [&](float x, float top, SpriteRef s) {
            Node& n = world.CreateNode("Card", &table);
            n.SetAnchors({0, 1}, {0, 1});
            n.SetPivot({0, 1});
            n.SetSizeDelta({144, 200});
            n.SetAnchoredPosition({x, -top});
            n.Add<Image>()->SetSprite(std::move(s));
        };
        int id = 1;
        for (int i = 0; i < 24; ++i) card(6, 260, backs->Get("back_blue"));
        for (int column = 0; column < 7; ++column) {
            float top = 520;
            for (int k = 0; k <= column; ++k) {
                const bool faceUp = k == column;
                card(6 + column * 154.0f, top, faceUp ? fronts->Get("card_" + std::to_string(id++)) : backs->Get("back_blue"));
                top += faceUp ? 80 : 40;
            }
        }
        ok = table.ChildCount() == 52;
    }
    void Frame(bool withBackdrop, bool withCards) {
        backdrop->SetActive(withBackdrop);
        cards->SetActive(withCards);
        renderer->BeginFrame(Color::Black());
        world.Draw(*renderer);
        renderer->EndFrame();
        display->Present();
    }
};

Table& Shared() {
    static Table table;
    return table;
}

void Run(benchmark::State& state, bool backdrop, bool cards) {
    Table& t = Shared();
    if (!t.ok) {
        state.SkipWithError("no software renderer or no built assets");
        return;
    }
    for (auto _ : state) t.Frame(backdrop, cards);
}

// Sways a card to and fro over the table, a little further each frame, as a card in flight does.
class Flyer : public Behaviour {
public:
    Vec3 home;
    int frame = 0;

protected:
    void Update() override {
        ++frame;
        const float t = static_cast<float>(frame % 120) / 60.0f;
        GetNode().SetLocalPosition(home + Vec3{-300 * (t < 1 ? t : 2 - t), -500 * (t < 1 ? t : 2 - t), 0});
    }
};

struct Game {
    std::filesystem::path data = std::filesystem::temp_directory_path() / "kl-bench-render";
    SdlHost host;
    std::unique_ptr<World> world;
    std::unique_ptr<GameStartup> game;
    Handle<Flyer> flyer;
    bool ok = false;

    Game() {
        Log::SetSink([](Log::Level, std::string_view) {});
        std::error_code ec;
        std::filesystem::remove_all(data, ec);
        std::filesystem::create_directories(data, ec);
        StoredSettings::Setup(data);
        Random::Seed(7);
        SdlHost::Options options;
        options.headless = true;
        options.size = LaunchOptions::Size{W, H};
        options.frames = 1;
        if (!host.Start(options)) return;
        world = std::make_unique<World>();
        world->Assets().SetRootFolder(std::filesystem::path(KL_BINARY_DIR) / "assets");
        host.Attach(*world);
        GameStartup::Options startup;
        startup.dataFolder = data;
        game = GameStartup::Start(*world, startup);
        const auto settled = [this] { return game->Ready() && game->Table() && game->Table()->IsSettled(); };
        for (int i = 0; i < SdlHost::SettleFrameLimit && !settled(); ++i) world->Tick(SdlHost::HeadlessFrameSeconds);
        if (!game->Ready()) return;
        // A new player's first-play guide covers the table; its close button puts it away.
        const int guide = static_cast<int>(WindowEnum::Guide);
        if (Window* w = game->Windows().Get(guide); w && w->IsOpen())
            if (Node* close = w->Root().Find("Content/Title/BtnClose")) world->Pointer().Tap(*close);
        for (int i = 0; i < SdlHost::SettleFrameLimit && (game->Windows().IsOpen(guide) || !settled()); ++i)
            world->Tick(SdlHost::HeadlessFrameSeconds);
        // The top card of the last column flies; the rest of the table lies still.
        CardItem* top = nullptr;
        for (Node* root : world->Roots())
            for (CardItem* c : root->GetAllInChildren<CardItem>())
                if (!c->isRoot() && !c->isDeck() && !c->isFoundation() && c->IsOppened() && !c->HasChildCard()) top = c;
        if (!top) return;
        flyer = top->GetNode().Add<Flyer>();
        flyer->home = top->GetNode().LocalPosition();
        flyer->SetEnabled(false);
        // Past the first seconds, in which the display slides in over the dealt table and the
        // windows load in the background.
        for (int i = 0; i < 300; ++i) host.Run(*world);
        ok = true;
    }
    ~Game() {
        game.reset();
        world.reset();
        std::error_code ec;
        std::filesystem::remove_all(data, ec);
    }
    // Main-loop frames, as the window runs them.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) host.Run(*world);
    }
};

Game& SharedGame() {
    static Game game;
    return game;
}

void RunGame(benchmark::State& state, bool flying, int frames) {
    Game& g = SharedGame();
    if (!g.ok) {
        state.SkipWithError("the game did not start or deal");
        return;
    }
    g.flyer->SetEnabled(flying);
    if (!flying) g.flyer->GetNode().SetLocalPosition(g.flyer->home);
    g.Frames(2);
    for (auto _ : state) g.Frames(frames);
    g.flyer->SetEnabled(false);
}

void GameIdleFrame(benchmark::State& state) { RunGame(state, false, 1); }
// The whole frame drawn, as a screenshot draws it.
void GameWholeFrame(benchmark::State& state) {
    Game& g = SharedGame();
    if (!g.ok) {
        state.SkipWithError("the game did not start or deal");
        return;
    }
    for (auto _ : state) {
        g.host.DrawFrame(*g.world);
        SDL_RenderPresent(g.host.Renderer().Handle());
    }
}
void GameFlyingFrame(benchmark::State& state) { RunGame(state, true, 1); }
// 60 frames: a second of game time.
void GameIdleSecond(benchmark::State& state) { RunGame(state, false, 60); }

void ClearedFrame(benchmark::State& state) { Run(state, false, false); }
void BackdropFrame(benchmark::State& state) { Run(state, true, false); }
void TableFrame(benchmark::State& state) { Run(state, true, true); }

class RatioReporter : public benchmark::ConsoleReporter {
public:
    std::map<std::string, double> nsPerFrame;
    std::map<std::string, double> cpuNs;
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Iteration) {
                const double unit = run.time_unit == benchmark::kMillisecond ? 1e6 : run.time_unit == benchmark::kMicrosecond ? 1e3 : 1.0;
                nsPerFrame[run.benchmark_name()] = run.GetAdjustedRealTime() * unit;
                cpuNs[run.benchmark_name()] = run.GetAdjustedCPUTime() * unit;
            }
        ConsoleReporter::ReportRuns(runs);
    }
};

}  // namespace

BENCHMARK(ClearedFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BackdropFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(TableFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(GameIdleFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(GameFlyingFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(GameWholeFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(GameIdleSecond)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const auto cleared = reporter.nsPerFrame.find("ClearedFrame");
    const auto backdrop = reporter.nsPerFrame.find("BackdropFrame");
    if (cleared != reporter.nsPerFrame.end() && backdrop != reporter.nsPerFrame.end() && cleared->second > 0 && backdrop->second > 0) {
        std::printf("\nper frame at %d x %d, as a multiple of a cleared frame (%.2f ms) and of the backdrop alone (%.2f ms):\n", W, H,
                    cleared->second / 1e6, backdrop->second / 1e6);
        for (const auto& [name, ns] : reporter.nsPerFrame)
            if (name != "GameIdleSecond")
                std::printf("  %-14s %8.2f ms  %6.1fx cleared  %5.2fx backdrop  %s\n", name.c_str(), ns / 1e6, ns / cleared->second,
                        ns / backdrop->second, ns < 16.7e6 ? "(within a 60 Hz frame)" : "(over a 60 Hz frame)");
        if (const auto idle = reporter.cpuNs.find("GameIdleSecond"); idle != reporter.cpuNs.end())
            std::printf("  the game at rest: %.2f ms of CPU time per second of game time\n", idle->second / 1e6);
    }
    benchmark::Shutdown();
    return 0;
}
