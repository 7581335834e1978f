// The saved-state document is read at every start and written at every save, so its reader
// and compact writer are measured against two common C++ libraries on the same text. All
// three write non-ASCII text as \u escapes, as the game's writer must.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <random>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>
#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "json/Json.h"

namespace {

// A document shaped like the saved state: module objects holding settings, a step log, match
// history, daily records and texts in several scripts.
std::string MakeSavedState() {
    // A fixed seed gives repeated runs of one build the same document. All random fields draw from
    // this one sequence, so adding, removing or moving a pick changes every value after it.
    std::mt19937 rng(20240611);
    // Gives 0 to n - 1, so n must be above zero. The small bias of the remainder does not matter
    // for test data.
    auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
    const char* names[] = {"Jöran Ærø", "玩家一号", "Zoë", "Мария", "Ali ✓", "José Nuñez", "Łukasz", "さくら"};
    const char* tasks[] = {"每日任务：完成三局", "Gagner une partie sans annuler", "Spiele 5 Runden — schnell!",
                           "Win a game in under 3 minutes", "Usa la varita mágica"};
    auto document = JObject::New();

    auto game = JObject::New();
    game->Set("DrawMode", 1);
    game->Set("ScoringMode", 0);
    game->Set("AutoMove", true);
    game->Set("LeftHand", false);
    game->Set("Score", 1234);
    game->Set("Time", 345.75);
    game->Set("SavedAt", int64_t{1718000000123});
    std::string deal;
    for (int card = 1; card <= 52; ++card) {
        // Entries are joined by '*', each holding the card, its place in a run of 13, the index of
        // that run and a random 0 or 1. Card 14 gives "14:1:1:" and the random digit.
        if (card > 1) deal += '*';
        deal += std::to_string(card) + ":" + std::to_string((card - 1) % 13 + 1) + ":" + std::to_string((card - 1) / 13) + ":" +
                std::to_string(pick(2));
    }
    game->Set("Deal", deal);
    auto steps = JArray::New();
    for (int i = 0; i < 230; ++i) {
        auto step = JObject::New();
        step->Set("Type", pick(7));
        // Gives -100 down to -111, so negative integers are measured as well.
        step->Set("From", -100 - pick(12));
        step->Set("To", -100 - pick(12));
        step->Set("Card", 1 + pick(52));
        step->Set("Count", 1 + pick(5));
        step->Set("Score", pick(3) * 5);
        // Dividing by seven gives most values a long fraction, which exercises the number reader
        // and printer: i = 2 with a pick of 3 is 4.25 + 0.428571..., about 4.678571.
        step->Set("Time", i * 2.125 + pick(100) / 7.0);
        step->Set("Opened", pick(2) == 0);
        steps->Add(step);
    }
    game->Set("Steps", steps);
    document->Set("ModGame", game);

    auto stats = JObject::New();
    stats->Set("Played", 812);
    stats->Set("Won", 431);
    stats->Set("BestTime", 97.5);
    stats->Set("TotalTime", int64_t{5123456789});
    auto history = JArray::New();
    for (int i = 0; i < 80; ++i) {
        auto entry = JObject::New();
        // The step must be 64-bit: at i = 25 the product is 2,160,000,000, already past a 32-bit
        // int.
        entry->Set("Date", int64_t{1700000000000} + int64_t{86400000} * i);
        entry->Set("Score", pick(5000));
        entry->Set("Time", pick(100000) / 100.0);
        entry->Set("Moves", pick(300));
        entry->Set("Won", pick(3) != 0);
        entry->Set("Mode", pick(2) ? "Draw3" : "Draw1");
        history->Add(entry);
    }
    stats->Set("History", history);
    document->Set("ModStatistics", stats);

    auto daily = JObject::New();
    auto days = JObject::New();
    for (int d = 1; d <= 45; ++d) {
        auto day = JObject::New();
        day->Set("Medal", pick(4));
        day->Set("Level", 1 + pick(10));
        // Starts above the largest 32-bit signed integer, so a reader has to keep these as wider
        // numbers.
        day->Set("Seed", int64_t{3000000000} + pick(1000000));
        day->Set("Best", pick(100000) / 10.0);
        // Adding 100 keeps the number at three digits, so the keys are distinct and equally long,
        // from "2024101" to "2024145".
        days->Set("2024" + std::to_string(100 + d), day);
    }
    daily->Set("Days", days);
    document->Set("ModDailyChallenge", daily);

    auto taskModule = JObject::New();
    auto list = JArray::New();
    for (int i = 0; i < 40; ++i) {
        auto task = JObject::New();
        task->Set("Id", 100 + i);
        // The bound must match the number of entries in tasks, as pick(8) must match names; a
        // larger one would read past the array.
        task->Set("Name", tasks[pick(5)]);
        task->Set("Progress", pick(1000) / 1000.0);
        task->Set("Target", 1 + pick(10));
        task->Set("Claimed", pick(2) == 1);
        // Parsed anew for each task, so every task holds its own array.
        task->Set("Reward", JArray::Parse("[1001, 50, 3001, 1]"));
        list->Add(task);
    }
    taskModule->Set("Tasks", list);
    taskModule->Set("RefreshAt", int64_t{1718064000});
    document->Set("ModTask", taskModule);

    auto player = JObject::New();
    player->Set("NickName", names[pick(8)]);
    player->Set("FirstLogin", int64_t{1690000000456});
    player->Set("LoginDays", 217);
    player->Set("Rated", false);
    auto friends = JArray::New();
    for (int i = 0; i < 60; ++i) friends->Add(std::string(names[pick(8)]) + " #" + std::to_string(pick(10000)));
    player->Set("Friends", friends);
    auto bag = JObject::New();
    for (int id : {1001, 3001, 3002, 5001}) bag->Set(std::to_string(id), pick(500));
    player->Set("Bag", bag);
    document->Set("ModPlayer", player);
    // All three parsers read what our own writer produced, so the escapes in it are part of their
    // work.
    return document->ToString();
}

// Built on the first call and then shared, so every benchmark works on the same text.
const std::string& Document() {
    static const std::string text = MakeSavedState();
    return text;
}

void BM_Parse_Klondike(benchmark::State& state) {
    // The parsed result is a temporary, so letting go of it is timed along with the parsing.
    for (auto _ : state) benchmark::DoNotOptimize(JToken::Parse(Document()));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * Document().size()));
}

void BM_Parse_RapidJson(benchmark::State& state) {
    for (auto _ : state) {
        // Declared inside the loop so that setting up and freeing its memory is timed, as it is
        // for the other two parsers.
        rapidjson::Document document;
        // This form of Parse leaves its input untouched; parsing in place would overwrite the text
        // the other benchmarks share.
        document.Parse(Document().c_str(), Document().size());
        benchmark::DoNotOptimize(document.IsObject());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * Document().size()));
}

void BM_Parse_Nlohmann(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(nlohmann::json::parse(Document()));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * Document().size()));
}

void BM_Print_Klondike(benchmark::State& state) {
    // Parsed once before the loop, so only the writing is timed.
    const JTokenPtr document = JToken::Parse(Document());
    for (auto _ : state) benchmark::DoNotOptimize(document->ToString());
    // All writers are credited with the size of the shared text, not of their own output, so bytes
    // per second compare on one basis.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * Document().size()));
}

void BM_Print_RapidJson(benchmark::State& state) {
    rapidjson::Document document;
    document.Parse(Document().c_str(), Document().size());
    for (auto _ : state) {
        rapidjson::StringBuffer buffer;
        // The ASCII target encoding makes the writer escape non-ASCII text. With a UTF-8 target it
        // would pass those characters through and do less work than the other two.
        rapidjson::Writer<rapidjson::StringBuffer, rapidjson::UTF8<>, rapidjson::ASCII<>> writer(buffer);
        document.Accept(writer);
        // Copied into a std::string because the other writers also deliver one; without the copy
        // this one would be spared that cost.
        benchmark::DoNotOptimize(std::string(buffer.GetString(), buffer.GetSize()));
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * Document().size()));
}

void BM_Print_Nlohmann(benchmark::State& state) {
    const auto document = nlohmann::json::parse(Document());
    // An indent of -1 selects compact output, where the fill character goes unused; true asks for
    // non-ASCII text to be escaped.
    for (auto _ : state) benchmark::DoNotOptimize(document.dump(-1, ' ', true));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * Document().size()));
}

// Five repetitions each; the ratios use the fastest, which is the least disturbed by whatever
// else the machine is doing.
double Fastest(const std::vector<double>& times) { return *std::min_element(times.begin(), times.end()); }

// The name "min" is what RatioReporter looks for. With only aggregates displayed, the reporter is
// not handed the five single runs, so the fastest time reaches it through this statistic.
#define KL_JSON_BENCH(name) BENCHMARK(name)->Repetitions(5)->ComputeStatistics("min", Fastest)->DisplayAggregatesOnly(true)
KL_JSON_BENCH(BM_Parse_Klondike);
KL_JSON_BENCH(BM_Parse_RapidJson);
KL_JSON_BENCH(BM_Parse_Nlohmann);
KL_JSON_BENCH(BM_Print_Klondike);
KL_JSON_BENCH(BM_Print_RapidJson);
KL_JSON_BENCH(BM_Print_Nlohmann);

// Shows the runs as usual and keeps each benchmark's fastest time for the ratios.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.error_occurred) continue;
            // Covers a benchmark registered without repetitions, which yields no "min" aggregate.
            const bool single = run.run_type == Run::RT_Iteration && run.repetitions <= 1;
            const bool fastest = run.run_type == Run::RT_Aggregate && run.aggregate_name == "min";
            // The bare function name is the key, without the suffixes that repetitions and
            // aggregates add, so main can look it up by the name in the code. All six use the same
            // time unit, so no conversion is needed for ratios.
            if (single || fastest) times[run.run_name.function_name] = run.GetAdjustedRealTime();
        }
    }
    std::map<std::string, double> times;
};

}  // namespace

int main(int argc, char** argv) {
    // Repetitions of the six benchmarks run interleaved, so that a burst of load on the machine
    // falls on all of them rather than on one side of a ratio.
    std::vector<char*> args(argv, argv + argc);
    // A named string, because args keeps a pointer into it that must stay valid while the flags
    // are parsed.
    std::string interleave = "--benchmark_enable_random_interleaving=true";
    bool given = false;
    // A prefix test, so the flag counts as given with either value, and the caller's choice is
    // kept.
    for (int i = 1; i < argc; ++i) given = given || std::string(argv[i]).rfind("--benchmark_enable_random_interleaving", 0) == 0;
    // Goes right after the program name, ahead of the caller's own arguments.
    if (!given) args.insert(args.begin() + 1, interleave.data());
    argc = static_cast<int>(args.size());
    argv = args.data();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    // Besides printing the size, this first call builds the document, so its cost does not fall
    // into a benchmark.
    std::printf("document: %zu bytes\n", Document().size());
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    // Yields 0.0 when either benchmark was filtered out or the divisor is zero, so a printed 0.00
    // means no result. Otherwise below 1 means ours is faster: 3 ms against 2 ms gives 1.50.
    auto ratio = [&](const char* ours, const char* theirs) {
        const auto a = reporter.times.find(ours), b = reporter.times.find(theirs);
        return a == reporter.times.end() || b == reporter.times.end() || b->second == 0 ? 0.0 : a->second / b->second;
    };
    std::printf("\ntime ratios (ours / theirs; goal: at most 2.0 against RapidJSON, below 1.0 against nlohmann)\n");
    std::printf("parse  Klondike/RapidJSON %.2f   Klondike/nlohmann %.2f\n", ratio("BM_Parse_Klondike", "BM_Parse_RapidJson"),
                ratio("BM_Parse_Klondike", "BM_Parse_Nlohmann"));
    std::printf("print  Klondike/RapidJSON %.2f   Klondike/nlohmann %.2f\n", ratio("BM_Print_Klondike", "BM_Print_RapidJson"),
                ratio("BM_Print_Klondike", "BM_Print_Nlohmann"));
    return 0;
}
