// An idle frame of a 374-node window panel (a faded group over a header, a close button and a
// masked list of 61 rows, each with a background, an icon, two texts and a button), updated and
// drawn, as time per frame, as a multiple of an empty frame measured in the same run, and as
// heap allocations per frame. Nothing moves, so what it costs is the walks themselves. A second
// figure adds what the frame cost when each graphic looked up its group alpha and each button its
// groups' interactivity every frame, the walks before they carried that state down.
#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRenderer.h"

namespace {

std::atomic<long long> allocations{0};

}  // namespace

void* operator new(std::size_t size) {
    ++allocations;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

using namespace Engine;

constexpr double kFrame = 1.0 / 60.0;
constexpr int kRows = 61;

// Takes what the elements draw and keeps nothing, so only the walks are measured.
class NullUiRenderer : public UiRenderer {
public:
    void DrawQuad(const Texture*, const std::array<UiVertex, 4>&, Color c) override { sink += c.a; }
    void DrawTriangles(const Texture*, const std::vector<UiVertex>&, Color c) override { sink += c.a; }
    void DrawText(std::string_view, float, Vec2, float, const Affine&, Color c) override { sink += c.a; }
    double sink = 0;
};

Node& Box(World& world, const char* name, Node* parent, Vec2 pos, Vec2 size) {
    Node& n = world.CreateNode(name, parent);
    n.SetAnchoredPosition(pos);
    n.SetSizeDelta(size);
    return n;
}

Text& Label(World& world, const char* name, Node* parent, Vec2 pos, std::string text) {
    Text* t = Box(world, name, parent, pos, {300, 60}).Add<Text>();
    t->SetText(std::move(text));
    t->SetFontSize(40);
    return *t;
}

void ButtonOn(World& world, Node* parent, Vec2 pos, const char* caption) {
    Node& b = Box(world, "Button", parent, pos, {200, 90});
    b.Add<Image>();
    b.Add<Button>();
    Label(world, "Label", &b, {0, 0}, caption);
}

size_t Count(const Node& n) {
    size_t c = 1;
    for (size_t i = 0; i < n.ChildCount(); ++i) c += Count(*n.Child(i));
    return c;
}

struct Panel {
    World world;
    size_t nodes = 0;

    Panel() {
        world.Screen().SetCanvasSize({1080, 1920});
        Node& root = world.CreateNode("Window_Panel");
        root.SetAnchors({0, 0}, {1, 1});
        root.SetSizeDelta({0, 0});
        root.Add<CanvasGroup>()->SetAlpha(0.9f);
        Node& content = Box(world, "Content", &root, {0, 0}, {900, 1600});
        content.Add<Image>();
        Box(world, "Header", &content, {0, 700}, {900, 150}).Add<Image>();
        Label(world, "Title", content.Find("Header"), {0, 0}, "Settings");
        ButtonOn(world, &content, {400, 750}, "X");
        Node& viewport = Box(world, "Viewport", &content, {0, -100}, {860, 1300});
        viewport.Add<RectMask>();
        Node& list = Box(world, "List", &viewport, {0, 0}, {860, 130.0f * kRows});
        for (int i = 0; i < kRows; ++i) {
            Node& row = Box(world, "Row", &list, {0, 600 - 130.0f * static_cast<float>(i)}, {860, 120});
            row.Add<Image>();
            Box(world, "Icon", &row, {-360, 0}, {100, 100}).Add<Image>();
            Label(world, "Name", &row, {-150, 0}, "Row " + std::to_string(i));
            Label(world, "Value", &row, {100, 0}, std::to_string(i * 7));
            ButtonOn(world, &row, {320, 0}, "Go");
        }
        nodes = Count(root);
        for (int i = 0; i < 10; ++i) world.Tick(kFrame);
    }
};

// Nanoseconds of an empty world's frame, the reference the panel's frame is a multiple of.
double EmptyFrameNs() {
    World world;
    NullUiRenderer renderer;
    constexpr int frames = 20000;
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < frames; ++i) {
        world.Tick(kFrame);
        world.Draw(renderer);
    }
    return std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count() / frames;
}

template <class T>
void Collect(Node& n, std::vector<T*>& out) {
    for (size_t i = 0; i < n.BehaviourCount(); ++i)
        if (auto* t = dynamic_cast<T*>(n.BehaviourAt(i))) out.push_back(t);
    for (size_t i = 0; i < n.ChildCount(); ++i) Collect(*n.Child(i), out);
}

// The look-ups each frame once made: a group alpha per graphic drawn, the groups'
// interactivity per button refreshing its tint.
struct LookUps {
    std::vector<Graphic*> graphics;
    std::vector<Selectable*> selectables;
    explicit LookUps(World& world) {
        for (Node* r : world.Roots()) {
            Collect(*r, graphics);
            Collect(*r, selectables);
        }
    }
    void Run(double& sink) const {
        for (const Graphic* g : graphics) sink += CanvasGroup::AlphaAt(g->GetNode());
        for (const Selectable* s : selectables) sink += s->IsInteractable() ? 1 : 0;
    }
};

void IdlePanelFrame(benchmark::State& state) {
    const double emptyNs = EmptyFrameNs();
    Panel panel;
    NullUiRenderer renderer;
    panel.world.Draw(renderer);
    const long long before = allocations.load();
    long long frames = 0;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        panel.world.Tick(kFrame);
        panel.world.Draw(renderer);
        ++frames;
    }
    const double ns = std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count();
    state.counters["nodes"] = static_cast<double>(panel.nodes);
    state.counters["allocs/frame"] = frames ? static_cast<double>(allocations.load() - before) / frames : 0;
    state.counters["x empty frame"] = frames && emptyNs > 0 ? ns / frames / emptyNs : 0;
}

void IdlePanelFrameWithLookUps(benchmark::State& state) {
    Panel panel;
    const LookUps lookUps(panel.world);
    NullUiRenderer renderer;
    panel.world.Draw(renderer);
    const long long before = allocations.load();
    long long frames = 0;
    for (auto _ : state) {
        panel.world.Tick(kFrame);
        panel.world.Draw(renderer);
        lookUps.Run(renderer.sink);
        ++frames;
    }
    state.counters["graphics"] = static_cast<double>(lookUps.graphics.size());
    state.counters["allocs/frame"] = frames ? static_cast<double>(allocations.load() - before) / frames : 0;
}

}  // namespace

BENCHMARK(IdlePanelFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(IdlePanelFrameWithLookUps)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
