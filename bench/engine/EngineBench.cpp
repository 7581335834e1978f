// One frame of the engine core with a table's worth of scene (1,000 nodes, 200 running tweens,
// 100 routines), as time per frame and as a multiple of an empty frame in the same run. The
// frame must stay far below a 60 Hz budget; the goal is under 0.1 ms.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>

#include "engine/core/Drawable.h"
#include "engine/core/Tweens.h"
#include "engine/core/World.h"

namespace {

using namespace Engine;

// Every Tick advances game time by this same step, about 16.7 ms, however long the iteration
// really takes.
constexpr double kFrame = 1.0 / 60.0;

// Reads what a renderer would: the node's world placement and rectangle.
class Probe : public Drawable {
public:
    // One running total shared by all probes, to which Draw adds the values it reads; the total
    // itself is not reported.
    static inline double sink = 0;
    void Draw(Renderer&) override {
        const Affine& m = GetNode().WorldMatrix();
        sink += m.tx + m.ty + GetNode().RectSize().x;
    }
};

// Overrides nothing, and Probe::Draw ignores its renderer, so the draw walk measures traversal and
// placement reads, not drawing.
class NullRenderer : public Renderer {};

struct Host : Behaviour {};

// Even kinds resume on the next frame, odd kinds after 0.05 s, about three ticks. The loop has no
// exit, so the routines stay running throughout a benchmark. The parameter is taken by value
// because a coroutine keeps its own copy across suspensions.
Routine Waiter(int kind) {
    for (;;) {
        if (kind % 2 == 0)
            co_await NextFrame();
        else
            co_await WaitSeconds(0.05);
    }
}

// 10 roots, each with 9 groups of 10 leaves: 1,000 nodes, every one drawable.
struct Scene {
    World world;
    // Pointers to the 900 leaves only (10 x 9 x 10); roots and groups are not listed.
    std::vector<Node*> leaves;

    Scene(int tweens, int routines) {
        world.Screen().SetCanvasSize({1080, 1920});
        for (int r = 0; r < 10; ++r) {
            Node& root = world.CreateNode("Root" + std::to_string(r));
            root.SetAnchors({0, 0}, {1, 1});
            root.Add<Probe>();
            for (int g = 0; g < 9; ++g) {
                Node& group = world.CreateNode("Group", &root);
                group.SetAnchoredPosition({static_cast<float>(g * 100 - 400), static_cast<float>(r * 150 - 700)});
                group.Add<Probe>();
                for (int l = 0; l < 10; ++l) {
                    Node& leaf = world.CreateNode("Leaf", &group);
                    leaf.SetSizeDelta({120, 180});
                    leaf.SetAnchoredPosition({0, static_cast<float>(-30 * l)});
                    leaf.Add<Probe>();
                    leaves.push_back(&leaf);
                }
            }
        }
        for (int i = 0; i < tweens; ++i) {
            // Steps of four spread the load: 200 tweens take leaves 0, 4, up to 796, so no leaf
            // gets two. From i = 225 the index would wrap to 0 and leaves would be shared.
            Node& leaf = *leaves[static_cast<size_t>(i * 4) % leaves.size()];
            // The third argument runs from 0.5 to 2.49, so the tweens do not move in step, and
            // every third one (67 of 200) is set unscaled.
            Tweens::AnchorPosX(leaf, 50, 0.5 + 0.01 * i).SetLoops(-1, LoopType::Yoyo).SetUnscaled(i % 3 == 0);
        }
        // One further node, without a Probe, to carry the routines.
        Node& owner = world.CreateNode("Routines");
        Host* host = owner.Add<Host>();
        for (int i = 0; i < routines; ++i) host->StartRoutine(Waiter(i));
        // Settle the first frames (starts, first tween steps) before measuring.
        for (int i = 0; i < 10; ++i) world.Tick(kFrame);
    }
};

void EmptyFrame(benchmark::State& state) {
    World world;
    for (auto _ : state) world.Tick(kFrame);
}

void BusyFrame(benchmark::State& state) {
    // Built before the loop, so creating and settling the scene is not timed.
    Scene scene(200, 100);
    for (auto _ : state) scene.world.Tick(kFrame);
    // Read after the loop, so the counters show whether the full load was still running at the
    // end.
    state.counters["tweens"] = static_cast<double>(scene.world.Tweening().ActiveCount());
    state.counters["routines"] = static_cast<double>(scene.world.Routines().RunningCount());
}

void BusyFrameAndDrawWalk(benchmark::State& state) {
    Scene scene(200, 100);
    NullRenderer renderer;
    for (auto _ : state) {
        scene.world.Tick(kFrame);
        scene.world.Draw(renderer);
    }
}

// Collects times while the normal console output goes on, so main can print ratios after all runs.
// Aggregates are skipped, and a repeated name keeps its last run.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    std::map<std::string, double> nsPerFrame;
    void ReportRuns(const std::vector<Run>& runs) override {
        // Adjusted times come in the run's own unit. Microseconds are scaled to nanoseconds and
        // other values taken as they are, so benchmarks here must report in one of those two
        // units.
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Iteration)
                nsPerFrame[run.benchmark_name()] =
                    run.GetAdjustedRealTime() * (run.time_unit == benchmark::kMicrosecond ? 1e3 : 1.0);
        ConsoleReporter::ReportRuns(runs);
    }
};

}  // namespace

BENCHMARK(EmptyFrame);
BENCHMARK(BusyFrame);
BENCHMARK(BusyFrameAndDrawWalk);

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    auto ref = reporter.nsPerFrame.find("EmptyFrame");
    // A command-line filter can leave the empty frame out; then there is nothing to divide by and
    // no table is printed.
    if (ref != reporter.nsPerFrame.end() && ref->second > 0) {
        std::printf("\nper frame, as a multiple of an empty frame (%.1f ns):\n", ref->second);
        for (const auto& [name, ns] : reporter.nsPerFrame)
            std::printf("  %-22s %10.1f ns  %8.1fx  %s\n", name.c_str(), ns, ns / ref->second,
                        ns < 100000 ? "(under 0.1 ms)" : "(over 0.1 ms)");
    }
    benchmark::Shutdown();
    return 0;
}
