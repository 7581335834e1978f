/*
 * Turns the command line into a LaunchOptions value and holds the usage text. The argc form copies
 * the arguments into strings and hands them to the vector form, which walks them once from left to
 * right. Each argument is looked up first among the plain switches, then among the options that
 * take a path, then among those whose value needs its own check. The first problem ends the walk
 * with a message in `error`, and the options returned then hold just what was read before it.
 */
#include "engine/sdl/LaunchOptions.h"

#include <charconv>
#include <utility>

namespace Engine {

namespace {

// Accepts plain decimal digits that fill the whole string and fit T; "1080" passes, while "",
// "+5", "-5" and "12a" do not.
template <class T>
bool ParseNumber(std::string_view s, T& out) {
    // The empty test comes first because front() on an empty view is undefined.
    if (s.empty() || s.front() == '+' || s.front() == '-') return false;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    // Both halves matter: the error code catches overflow, and the end pointer catches trailing
    // text, as in "12a", where from_chars stops at the 'a' without an error.
    return ec == std::errc() && p == s.data() + s.size();
}

}  // namespace

LaunchOptions LaunchOptions::Parse(int argc, char** argv, std::string& error) {
    std::vector<std::string> args;
    // Starts at 1 because argv[0] is not an option.
    for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
    return Parse(args, error);
}

LaunchOptions LaunchOptions::Parse(const std::vector<std::string>& args, std::string& error) {
    using Switch = bool LaunchOptions::*;
    using File = std::optional<std::filesystem::path> LaunchOptions::*;
    // Two names may share a member, as "--help" and "-h" do; a new on/off option needs its field
    // and one row here.
    static constexpr std::pair<std::string_view, Switch> switches[] = {
        {"--help", &LaunchOptions::help},         {"-h", &LaunchOptions::help}, {"--version", &LaunchOptions::version},
        {"--headless", &LaunchOptions::headless}, {"--log", &LaunchOptions::log}, {"--showcase", &LaunchOptions::showcase},
    };
    static constexpr std::pair<std::string_view, File> files[] = {
        {"--sdk-scenario", &LaunchOptions::sdkScenario}, {"--sdk-trace", &LaunchOptions::sdkTrace},
        {"--script", &LaunchOptions::script},            {"--data-dir", &LaunchOptions::dataDir},
        {"--screenshot", &LaunchOptions::screenshot},
    };
    auto find = [](const auto& table, std::string_view flag) {
        for (const auto& [name, member] : table)
            if (name == flag) return member;
        // A null member pointer means no match; it tests false in the chain of ifs below, so the
        // search moves on to the next kind of option.
        return decltype(table[0].second){};
    };

    LaunchOptions o;
    error.clear();
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&](std::string& out) {
            // An empty argument counts as a missing value, so the branches below can rely on `v`
            // holding text.
            if (i + 1 >= args.size() || args[i + 1].empty()) {
                error = a + " needs a value";
                return false;
            }
            // Moving `i` here keeps the loop from reading the value again as an option.
            out = args[++i];
            return true;
        };
        std::string v;
        if (const Switch on = find(switches, a)) {
            o.*on = true;
        } else if (const File file = find(files, a)) {
            if (!value(v)) return o;
            // A repeated option overwrites the earlier value, so the last one wins.
            o.*file = v;
        } else if (a == "--deal") {
            if (!value(v)) return o;
            o.deal = v;
        } else if (a == "--size") {
            if (!value(v)) return o;
            const size_t x = v.find('x');
            Size s;
            // The npos test must come first, since npos + 1 wraps to 0. "1080x1920" splits into
            // 1080 and 1920; "1080x" fails on its empty half, and "10x20x30" fails because "20x30"
            // is not all digits.
            if (x == std::string::npos || !ParseNumber(std::string_view(v).substr(0, x), s.width) ||
                !ParseNumber(std::string_view(v).substr(x + 1), s.height)) {
                error = "--size takes WIDTHxHEIGHT in pixels, such as 1080x1920, not " + v;
                return o;
            }
            if (s.width < MinSide || s.height < MinSide || s.width > MaxSide || s.height > MaxSide) {
                error = "--size: each side must be from " + std::to_string(MinSide) + " to " + std::to_string(MaxSide) + " pixels";
                return o;
            }
            o.size = s;
        } else if (a == "--frames") {
            if (!value(v)) return o;
            int n = 0;
            // "0" parses as a number, so the range needs its own test.
            if (!ParseNumber(v, n) || n < 1) {
                error = "--frames takes a whole number above 0, not " + v;
                return o;
            }
            o.frames = n;
        } else if (a == "--seed") {
            if (!value(v)) return o;
            uint64_t n = 0;
            if (!ParseNumber(v, n)) {
                error = "--seed takes a whole number from 0 to 18446744073709551615, not " + v;
                return o;
            }
            o.seed = n;
        } else {
            error = "unknown option: " + a;
            return o;
        }
    }
    return o;
}

std::string LaunchOptions::Usage(std::string_view program) {
    return "Usage: " + std::string(program) + " [options]\n"
           "  --help             show this help and exit\n"
           "  --version          show the version and exit\n"
           "  --data-dir DIR     keep the player's data in DIR (default: the user's data folder)\n"
           "  --size WxH         window size in pixels (portrait when taller than wide)\n"
           "  --headless         no window and no sound card: draw in memory, silent\n"
           "  --frames N         stop after N frames\n"
           "  --screenshot FILE  save the last frame as a PNG file\n"
           "  --seed N           seed the game's random numbers\n"
           "  --log              write the game's log to the standard error\n"
           "  --showcase         show the interface toolkit's check scene instead of the game\n"
           "  --sdk-scenario FILE  play the stand-in SDK from this scenario (JSON)\n"
           "  --sdk-trace FILE   write every SDK call and message to FILE (JSON lines)\n"
           "  --script FILE      play the table from a JSON-lines script of actions, then quit\n"
           "  --deal STRING      with --script: start from this deal string\n";
}

}  // namespace Engine
