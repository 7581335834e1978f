// dealgen: regenerates the preset deal tables, their difficulty ratings and the solutions that
// prove every deal, from fixed seeds. With no arguments it rewrites the shipped files.
#include <charconv>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string_view>
#include <thread>

#include "tools/dealgen/tables/DealTableFiles.h"
#include "tools/dealgen/tables/DealTableGenerator.h"
#include "tools/dealgen/tables/FirstDeal.h"

using namespace DealGen;

namespace {

void Usage() {
    std::fprintf(stderr,
                 "usage: dealgen [--out FOLDER] [--count N] [--threads N]\n"
                 "  --out      folder of the data tables (default: the source tree's assets/data)\n"
                 "  --count    deals per table (default 500); fewer gives the head of the full tables\n"
                 "  --threads  worker threads (default: the machine's cores, at most 8); the files do not depend on it\n");
}

// Accepts a positive integer that fills the whole text, so "5x", "0" and an empty string are
// refused. A refused "0" has already been written to value, which is harmless here because main
// then exits.
bool ParseCount(std::string_view text, int& value) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && end == text.data() + text.size() && value > 0;
}

void Report(const char* name, const DealTableGenerator::Table& table) {
    // The guard avoids dividing by zero when no seed was tried; 100 deals from 125 seeds give
    // 80.0.
    const double share = table.SeedsTried > 0 ? 100.0 * static_cast<double>(table.Records.size()) / table.SeedsTried : 0.0;
    std::printf("%s: %zu deals from %d seeds (%.1f%% proven)\n", name, table.Records.size(), table.SeedsTried, share);
}

}  // namespace

int main(int argc, char** argv) {
    std::filesystem::path out = std::filesystem::path(KL_SOURCE_DIR) / "assets" / "data";
    DealTableGenerator::Options options;
    // hardware_concurrency may return 0 when the count is unknown, which becomes 1; 12 cores
    // become 8.
    options.Threads = static_cast<int>(std::min(8u, std::max(1u, std::thread::hardware_concurrency())));
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // Options that take a value test this before reading argv[i + 1]. A missing or malformed
        // value matches no branch and ends in the usage text.
        const bool hasValue = i + 1 < argc;
        if (arg == "--out" && hasValue) {
            out = argv[++i];
        } else if (arg == "--count" && hasValue && ParseCount(argv[i + 1], options.Count)) {
            ++i;
        } else if (arg == "--threads" && hasValue && ParseCount(argv[i + 1], options.Threads)) {
            ++i;
        } else {
            Usage();
            return 2;
        }
    }

    const auto start = std::chrono::steady_clock::now();
    const DealTableGenerator generator(options);

    const auto firstDeal = Deal::Parse(FirstDealText);
    if (!firstDeal) {
        std::fprintf(stderr, "dealgen: the built-in first deal does not parse\n");
        return 1;
    }
    DealRecord first[2];
    KlondikeSolver solver(options.Budget);
    // Both proofs come before the tables, so a first deal without a proven win ends the run before
    // either table is built. Slot 0 holds the draw-1 proof and slot 1 the draw-3 proof, the order
    // in which WriteAll receives them.
    for (int k = 0; k < 2; ++k) {
        const int draw = k == 0 ? 1 : 3;
        auto proof = generator.Prove(*firstDeal, 0, draw, solver);
        if (!proof) {
            std::fprintf(stderr, "dealgen: no win found for the built-in first deal in draw %d\n", draw);
            return 1;
        }
        // Moves the record out of the optional, which is discarded at the end of the pass.
        first[k] = std::move(*proof);
    }

    const auto one = generator.Build(1, DealTableGenerator::OneCardFirstSeed);
    Report("OneCard", one);
    const auto three = generator.Build(3, DealTableGenerator::ThreeCardFirstSeed);
    Report("ThreeCard", three);

    // Called only once both proofs and both tables exist, so the error exits above never reach it.
    if (!DealTableFiles::WriteAll(out, one.Records, three.Records, first)) {
        std::fprintf(stderr, "dealgen: could not write the tables under %s\n", out.c_str());
        return 1;
    }
    // Covers proving, building and writing; a steady clock is not disturbed by changes to the
    // system time.
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("wrote %s in %.1f s\n", out.c_str(), seconds);
    return 0;
}
