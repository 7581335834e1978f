#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// The game's command line:
//   --help, --version, --data-dir DIR, --size WxH, --headless, --frames N, --screenshot FILE,
//   --seed N, --log, --showcase, --sdk-scenario FILE, --sdk-trace FILE, --script FILE, --deal STRING
// Parse checks every value; anything else is an error, with a message for the user.
struct LaunchOptions {
    struct Size {
        int width = 0;
        int height = 0;
    };

    bool help = false;
    bool version = false;
    bool headless = false;
    bool log = false;
    // The toolkit's check scene instead of the game.
    bool showcase = false;
    std::optional<std::filesystem::path> dataDir;
    std::optional<Size> size;
    std::optional<int> frames;
    std::optional<std::filesystem::path> screenshot;
    std::optional<uint64_t> seed;
    // The stand-in SDK's scenario and its call trace.
    std::optional<std::filesystem::path> sdkScenario;
    std::optional<std::filesystem::path> sdkTrace;
    // A JSON-lines script of table actions, and a deal string for the table to start with.
    std::optional<std::filesystem::path> script;
    std::optional<std::string> deal;

    // Empty `error` on success.
    static LaunchOptions Parse(const std::vector<std::string>& args, std::string& error);
    static LaunchOptions Parse(int argc, char** argv, std::string& error);
    static std::string Usage(std::string_view program);

    static constexpr int MinSide = 64;
    static constexpr int MaxSide = 16384;
};

}  // namespace Engine
