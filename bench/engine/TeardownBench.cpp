// Ending many pooled effects at once: 400 and 1,600 effect nodes with two tweens each,
// destroyed, or handed back to a pool (their work ended, the nodes hidden). Each figure is the
// whole teardown, and a multiple of tearing down as many bare effects (no tweens) in the same
// run. With work indexed by owner the multiple stays near 1 as the count grows; a pass over every
// tween per node made it about 10x at 1,600 (27 ms). A return costs four times as much for four
// times the effects; a destroy a little more, as each takes itself out of its siblings' list.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Tweens.h"
#include "engine/core/World.h"

namespace {

using namespace Engine;

constexpr double kFrame = 1.0 / 60.0;

// A pool's parent and its effects, each an effect node with a sprite child; with tweens, each
// effect moves and scales, as a flying star does.
struct Effects {
    World world;
    Node* pool = nullptr;
    std::vector<Node*> effects;

    Effects(int count, bool tweens) {
        pool = &world.CreateNode("Pool");
        // Work elsewhere in the scene that a teardown must not have to look through.
        Node& table = world.CreateNode("Table");
        for (int i = 0; i < 200; ++i) {
            Node& card = world.CreateNode("Card", &table);
            Tweens::AnchorPosX(card, 50, 1000).SetLoops(-1, LoopType::Yoyo);
        }
        effects.reserve(static_cast<size_t>(count));
        for (int i = 0; i < count; ++i) {
            Node& effect = world.CreateNode("Effect", pool);
            world.CreateNode("Sprite", &effect);
            if (tweens) {
                Tweens::AnchorPos(effect, {100, 200}, 1000);
                Tweens::Scale(effect, 1.5f, 1000);
            }
            effects.push_back(&effect);
        }
        world.Tick(kFrame);
    }
};

enum class Ending { Destroy, Return };

void Teardown(benchmark::State& state, bool tweens, Ending ending) {
    const int count = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        auto* scene = new Effects(count, tweens);
        state.ResumeTiming();
        if (ending == Ending::Destroy) {
            for (Node* e : scene->effects) e->Destroy();
        } else {
            World& w = scene->world;
            for (Node* e : scene->effects) {
                w.Timers().CancelWithin(*e);
                w.Tweening().KillWithin(*e);
                w.Routines().StopWithin(*e);
                e->SetActive(false);
            }
        }
        state.PauseTiming();
        delete scene;
        state.ResumeTiming();
    }
}

void BareDestroy(benchmark::State& s) { Teardown(s, false, Ending::Destroy); }
void TweenedDestroy(benchmark::State& s) { Teardown(s, true, Ending::Destroy); }
void BareReturn(benchmark::State& s) { Teardown(s, false, Ending::Return); }
void TweenedReturn(benchmark::State& s) { Teardown(s, true, Ending::Return); }

class RatioReporter : public benchmark::ConsoleReporter {
public:
    std::map<std::string, double> ns;
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Iteration) ns[run.benchmark_name()] = run.GetAdjustedRealTime() * Scale(run.time_unit);
        ConsoleReporter::ReportRuns(runs);
    }

private:
    static double Scale(benchmark::TimeUnit unit) {
        switch (unit) {
            case benchmark::kMicrosecond: return 1e3;
            case benchmark::kMillisecond: return 1e6;
            case benchmark::kSecond: return 1e9;
            default: return 1;
        }
    }
};

}  // namespace

BENCHMARK(BareDestroy)->Arg(400)->Arg(1600)->Unit(benchmark::kMicrosecond);
BENCHMARK(TweenedDestroy)->Arg(400)->Arg(1600)->Unit(benchmark::kMicrosecond);
BENCHMARK(BareReturn)->Arg(400)->Arg(1600)->Unit(benchmark::kMicrosecond);
BENCHMARK(TweenedReturn)->Arg(400)->Arg(1600)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\nteardown with two tweens an effect, as a multiple of as many bare effects:\n");
    for (const char* ending : {"Destroy", "Return"}) {
        for (const char* count : {"400", "1600"}) {
            const auto tweened = reporter.ns.find(std::string("Tweened") + ending + "/" + count);
            const auto bare = reporter.ns.find(std::string("Bare") + ending + "/" + count);
            if (tweened == reporter.ns.end() || bare == reporter.ns.end() || bare->second <= 0) continue;
            std::printf("  %-8s %5s effects  %9.1f us  %6.2fx\n", ending, count, tweened->second / 1e3,
                        tweened->second / bare->second);
        }
        const auto small = reporter.ns.find(std::string("Tweened") + ending + "/400");
        const auto large = reporter.ns.find(std::string("Tweened") + ending + "/1600");
        if (small != reporter.ns.end() && large != reporter.ns.end() && small->second > 0)
            std::printf("  %-8s 1600 against 400: %.1fx (4x is linear, 16x quadratic)\n", ending,
                        large->second / small->second);
    }
    benchmark::Shutdown();
    return 0;
}
