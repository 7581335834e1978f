// The software renderer (what --headless draws with) drawing a full table at 1080 x 1920: the
// backdrop and 52 card sprites (24 on the stock, 28 fanned over seven columns, each turned
// card face up), as time per frame and as a multiple of a cleared frame and of the backdrop
// alone, measured in the same run.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/sdl/SdlContext.h"
#include "engine/sdl/SdlDisplay.h"
#include "engine/sdl/SdlRenderer.h"
#include "engine/sdl/TtfFont.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/UiAssets.h"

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

void ClearedFrame(benchmark::State& state) { Run(state, false, false); }
void BackdropFrame(benchmark::State& state) { Run(state, true, false); }
void TableFrame(benchmark::State& state) { Run(state, true, true); }

class RatioReporter : public benchmark::ConsoleReporter {
public:
    std::map<std::string, double> nsPerFrame;
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Iteration)
                nsPerFrame[run.benchmark_name()] = run.GetAdjustedRealTime() * (run.time_unit == benchmark::kMillisecond ? 1e6 : run.time_unit == benchmark::kMicrosecond ? 1e3 : 1.0);
        ConsoleReporter::ReportRuns(runs);
    }
};

}  // namespace

BENCHMARK(ClearedFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BackdropFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(TableFrame)->Unit(benchmark::kMillisecond);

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
            std::printf("  %-14s %8.2f ms  %6.1fx cleared  %5.2fx backdrop  %s\n", name.c_str(), ns / 1e6, ns / cleared->second,
                        ns / backdrop->second, ns < 16.7e6 ? "(within a 60 Hz frame)" : "(over a 60 Hz frame)");
    }
    benchmark::Shutdown();
    return 0;
}
