// An idle frame of a window with a 40-row settings list and a month calendar, with layout run by
// the world where something changed, against the same frame with the whole tree laid out again
// (what the back-end did before every drawn frame), in the same run; with allocations per frame.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <new>
#include <string>

#include "engine/core/World.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LinearLayoutGroup.h"
#include "engine/ui/Text.h"

namespace {

// Counts every call of the replaced operator new below, on any thread; relaxed order is enough
// because only the total matters.
std::atomic<long long> g_allocations{0};

}  // namespace

// Replaces the global allocator for the whole program, so the engine, the standard containers and
// the benchmark library are all counted. The default array form calls this one and is counted too.
// A size of 0 becomes 1 because malloc(0) may return null, which would be taken for a failure
// here.
void* operator new(std::size_t size) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
// Memory from the operator new above comes from malloc, so both the plain and the sized delete
// must hand it to free.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

using namespace Engine;

constexpr double kFrame = 1.0 / 60.0;

// Returns the node rather than the Text, so that callers can size it, anchor it or add a
// LayoutElement.
Node& Label(World& world, Node& parent, const std::string& name, const std::string& text, float size) {
    Node& n = world.CreateNode(name, &parent);
    auto* t = n.Add<Text>();
    t->SetFontSize(size);
    t->SetText(text);
    return n;
}

struct Panel {
    World world;
    // The name label of row 0, kept so that FrameWithATextChange can edit it; it belongs to this
    // panel's world.
    Text* firstLabel = nullptr;

    Panel() {
        world.Screen().SetCanvasSize({1080, 1920});
        Node& window = world.CreateNode("Window");
        window.SetAnchors({0, 0}, {1, 1});
        window.SetSizeDelta({0, 0});

        // The list: a column fitted to its rows, each row an icon, a name and a value.
        Node& list = world.CreateNode("List", &window);
        // Anchored and pivoted at the top edge, so the list keeps its top in place when the fitter
        // changes its height.
        list.SetAnchors({0, 1}, {1, 1});
        list.SetPivot({0.5f, 1});
        auto* column = list.Add<VerticalLayoutGroup>();
        column->SetControlChildWidth(true);
        column->SetControlChildHeight(true);
        column->SetChildForceExpandWidth(true);
        column->SetSpacing(8);
        list.Add<ContentSizeFitter>()->SetVerticalFit(ContentSizeFitter::Fit::PreferredSize);
        for (int i = 0; i < 40; ++i) {
            Node& row = world.CreateNode("Row" + std::to_string(i), &list);
            row.Add<Image>();
            auto* h = row.Add<HorizontalLayoutGroup>();
            h->SetPadding({16, 16, 8, 8});
            h->SetSpacing(12);
            // Only the height is handed to the row. The widths are set through the size deltas
            // below: 64 + 600 + 120, with two gaps of 12, makes 808 of the 1080 canvas units.
            h->SetControlChildHeight(true);
            h->SetChildAlignment(TextAnchor::MiddleLeft);
            Node& icon = world.CreateNode("Icon", &row);
            icon.Add<Image>();
            icon.Add<LayoutElement>()->SetPreferredHeight(64);
            icon.SetSizeDelta({64, 64});
            Node& name = Label(world, row, "Name", "Setting number " + std::to_string(i), 36);
            name.Add<LayoutElement>()->SetFlexibleWidth(1);
            name.SetSizeDelta({600, 40});
            Node& value = Label(world, row, "Value", i % 2 ? "On" : "Off", 36);
            value.SetSizeDelta({120, 40});
            if (i == 0) firstLabel = name.Get<Text>();
        }

        // The calendar: a title, the weekdays and six weeks of day cells.
        Node& calendar = world.CreateNode("Calendar", &window);
        // Mirrors the list: pinned to the bottom edge at a fixed height of 900.
        calendar.SetAnchors({0, 0}, {1, 0});
        calendar.SetPivot({0.5f, 0});
        calendar.SetSizeDelta({0, 900});
        auto* cv = calendar.Add<VerticalLayoutGroup>();
        cv->SetControlChildWidth(true);
        cv->SetChildForceExpandWidth(true);
        cv->SetSpacing(10);
        Node& title = Label(world, calendar, "Title", "March 2024", 48);
        title.SetSizeDelta({0, 60});
        Node& weekdays = world.CreateNode("Weekdays", &calendar);
        weekdays.SetSizeDelta({0, 40});
        auto* wh = weekdays.Add<HorizontalLayoutGroup>();
        wh->SetControlChildWidth(true);
        wh->SetChildForceExpandWidth(true);
        for (const char* d : {"Mo", "Tu", "We", "Th", "Fr", "Sa", "Su"}) Label(world, weekdays, d, d, 28);
        Node& days = world.CreateNode("Days", &calendar);
        auto* grid = days.Add<GridLayoutGroup>();
        grid->SetCellSize({140, 110});
        grid->SetSpacing({8, 8});
        grid->SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
        grid->SetConstraintCount(7);
        days.Add<ContentSizeFitter>()->SetVerticalFit(ContentSizeFitter::Fit::PreferredSize);
        // 42 cells in 7 columns make 6 rows: 7 x 140 + 6 x 8 = 1028 wide and 6 x 110 + 5 x 8 = 700
        // high. Numbers restart after 31, so cell 30 shows 31 and cell 31 shows 1.
        for (int i = 0; i < 42; ++i) {
            Node& cell = world.CreateNode("Day" + std::to_string(i), &days);
            cell.Add<Image>();
            Node& number = Label(world, cell, "Number", std::to_string(i % 31 + 1), 32);
            number.SetAnchors({0, 0}, {1, 1});
            number.SetSizeDelta({0, 0});
        }
        // Lets the first layout passes happen here, before a benchmark reads its starting
        // allocation count.
        for (int i = 0; i < 10; ++i) world.Tick(kFrame);
    }
};

// Call this after the timing loop, with a count read just before it, so that building the panel is
// left out. For example, 1,500 new allocations over 500 iterations give 3 per frame.
void Count(benchmark::State& state, long long before) {
    state.counters["allocs/frame"] =
        static_cast<double>(g_allocations.load() - before) / static_cast<double>(state.iterations());
}

void EmptyFrame(benchmark::State& state) {
    World world;
    const long long before = g_allocations.load();
    for (auto _ : state) world.Tick(kFrame);
    Count(state, before);
}

// What an idle frame cost when the back-end laid out every active subtree before drawing.
void IdleFrameLayingOutEverything(benchmark::State& state) {
    Panel panel;
    const long long before = g_allocations.load();
    for (auto _ : state) {
        panel.world.Tick(kFrame);
        // Runs on top of the world's own Tick, so the difference from IdleFrame is the cost of the
        // full rebuild.
        LayoutRebuilder::RebuildAll(panel.world);
    }
    Count(state, before);
}

void IdleFrame(benchmark::State& state) {
    Panel panel;
    const long long before = g_allocations.load();
    for (auto _ : state) panel.world.Tick(kFrame);
    Count(state, before);
}

// One row's text changes every frame: the list is laid out again, the calendar is not.
void FrameWithATextChange(benchmark::State& state) {
    Panel panel;
    // The panel is built with "Setting number 0", so the first iteration sets the other text. From
    // then on the two alternate, and every frame sees a real change.
    bool flip = false;
    const long long before = g_allocations.load();
    for (auto _ : state) {
        panel.firstLabel->SetText(flip ? "Setting number 0" : "Setting number zero");
        flip = !flip;
        panel.world.Tick(kFrame);
    }
    Count(state, before);
}

// Keeps time and allocations per frame under the same benchmark name, so main can join the two
// maps in one table.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    std::map<std::string, double> nsPerFrame;
    std::map<std::string, double> allocsPerFrame;
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Iteration) continue;
            // Two of the benchmarks report in microseconds and two in nanoseconds; all are stored
            // in nanoseconds so that they can be divided by each other.
            nsPerFrame[run.benchmark_name()] =
                run.GetAdjustedRealTime() * (run.time_unit == benchmark::kMicrosecond ? 1e3 : 1.0);
            // The counter name must match the one set in Count, or the allocations column shows 0.
            if (auto it = run.counters.find("allocs/frame"); it != run.counters.end())
                allocsPerFrame[run.benchmark_name()] = it->second;
        }
        ConsoleReporter::ReportRuns(runs);
    }
};

}  // namespace

BENCHMARK(EmptyFrame);
// The unit changes how the times are reported, not what is measured; the reporter undoes it.
BENCHMARK(IdleFrameLayingOutEverything)->Unit(benchmark::kMicrosecond);
BENCHMARK(IdleFrame);
BENCHMARK(FrameWithATextChange)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // The reference is the full rebuild, not the empty frame, so smaller is better: 2 us against
    // 200 us prints as 0.0100x.
    auto ref = reporter.nsPerFrame.find("IdleFrameLayingOutEverything");
    if (ref != reporter.nsPerFrame.end() && ref->second > 0) {
        std::printf("\nper frame, as a share of laying out the whole tree every frame (%.1f us):\n", ref->second / 1e3);
        // Names come out in alphabetical order. Looking up a benchmark without a recorded
        // allocation count inserts 0 for it.
        for (const auto& [name, ns] : reporter.nsPerFrame)
            std::printf("  %-30s %10.1f us  %8.4fx  %8.1f allocations\n", name.c_str(), ns / 1e3, ns / ref->second,
                        reporter.allocsPerFrame[name]);
    }
    benchmark::Shutdown();
    return 0;
}
