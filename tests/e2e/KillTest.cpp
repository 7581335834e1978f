#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "Scripts.h"
#include "app/GameScript.h"
#include "client/ArchiveManager.h"
#include "engine/core/Log.h"
#include "foundation/security/AESKey.h"
#include "foundation/security/AESUtil.h"

using namespace Scripts;
namespace fs = std::filesystem;

namespace {

// Runs the scripted game over the data folder in a child process of its own, which the caller
// may kill at any instant; the child's pid.
pid_t Launch(const fs::path& folder, const std::vector<std::string>& lines, const std::string& name,
             std::function<void(const ScriptRunner::Result&, GameManager*)> observe = {}) {
    const fs::path script = folder / (name + ".jsonl");
    {
        std::ofstream out(script);
        for (const auto& l : lines) out << l << "\n";
    }
    const pid_t child = ::fork();
    if (child != 0) return child;
    // The child: quiet, and gone by _exit, so the parent's test state is never run down twice.
    const int null = ::open("/dev/null", O_WRONLY);
    ::dup2(null, STDOUT_FILENO);
    ::dup2(null, STDERR_FILENO);
    Engine::Log::SetSink([](Engine::Log::Level, std::string_view) {});
    GameScript::Options options;
    options.script = script;
    options.dataFolder = folder / "data";
    GameScript::Backend backend;
    backend.assets = fs::path(KL_BINARY_DIR) / "assets";
    backend.observe = std::move(observe);
    ::_exit(GameScript::Main(options, backend));
}

int Wait(pid_t child) {
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::vector<std::string> Temporaries(const fs::path& data) {
    std::vector<std::string> found;
    for (const auto& e : fs::recursive_directory_iterator(data))
        if (e.path().filename().string().find(".tmp.") != std::string::npos) found.push_back(e.path().string());
    return found;
}

// The saved board on disk now; empty before the first save of a board.
std::vector<PileRecord> SavedBoard(const fs::path& data) {
    std::ifstream in(data / std::string(ArchiveManager::MainName), std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    AESKey::Setup(fs::path(KL_BINARY_DIR) / "assets", data);
    const std::optional<std::string> plain = AESUtil::DefaultDecrypt(text.str());
    if (!plain) return {};
    const JObjectPtr game = JObject::OptParse(*plain)->OptObject("ModGame");
    if (!game->At("DataInMatch")->IsArray()) return {};
    return Piles(game);
}

// Killed at random instants of scripted play, the game always starts again on the board it
// saved last, whole, and leaves no temporary file of a killed write behind.
TEST(Kill, EveryRelaunchAfterAKillGoesOnWithTheSavedBoardWhole) {
    const fs::path folder = fs::temp_directory_path() / ("kl_kill_" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder / "data");
    // The first start's guide is closed once, before the runs that are killed.
    const pid_t guide = Launch(folder, {Settle, Scripts::CloseGuide, Quit}, "guide");
    ASSERT_EQ(Wait(guide), 0);

    // Draws through the stock and back, moves and undos: a save after every action.
    std::vector<std::string> play{Settle};
    for (int round = 0; round < 4; ++round) {
        for (int i = 0; i < 25; ++i) play.push_back(Stock);
        play.insert(play.end(), {Tap(14), Tap(40), Undo, Undo});
    }
    play.push_back(Quit);

    std::mt19937 random(20240611);
    std::uniform_int_distribution<int> instant(0, 700);
    const auto start = std::chrono::steady_clock::now();
    int killed = 0, leftBehind = 0, withBoard = 0;
    for (int run = 0; run < 50; ++run) {
        SCOPED_TRACE("run " + std::to_string(run));
        const pid_t player = Launch(folder, play, "play");
        ASSERT_GT(player, 0);
        std::this_thread::sleep_for(std::chrono::milliseconds(instant(random)));
        if (::kill(player, SIGKILL) == 0) ++killed;
        Wait(player);

        if (!Temporaries(folder / "data").empty()) ++leftBehind;
        // The relaunch: what it shows once started, against what was on disk before it.
        const std::vector<PileRecord> saved = SavedBoard(folder / "data");
        if (!saved.empty()) ++withBoard;
        const fs::path seen = folder / "seen.txt";
        fs::remove(seen);
        const pid_t check = Launch(folder, {Settle, Quit}, "check", [seen](const ScriptRunner::Result& r, GameManager* t) {
            if (r.line != 1 || !t) return;
            std::ofstream out(seen);
            out << t->CardViewCount() << "\n";
            for (const PileRecord& p : Shown(*t)) {
                out << p.id;
                for (const StepRecord& c : p.cards) out << " " << c.id << (c.isOpen ? "+" : "-");
                out << "\n";
            }
        });
        ASSERT_EQ(Wait(check), 0);
        std::ifstream in(seen);
        int views = 0;
        in >> views;
        EXPECT_EQ(views, 52);
        if (!saved.empty()) {
            std::stringstream expected;
            expected << "\n";
            for (const PileRecord& p : saved) {
                expected << p.id;
                for (const StepRecord& c : p.cards) expected << " " << c.id << (c.isOpen ? "+" : "-");
                expected << "\n";
            }
            std::stringstream shown;
            shown << in.rdbuf();
            EXPECT_EQ(shown.str(), expected.str()) << "the relaunch shows another board than the saved one";
        }
        EXPECT_EQ(Temporaries(folder / "data"), std::vector<std::string>{});
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_LT(seconds, 60.0);
    // Most runs are cut off mid-play, not after their quit, and some in the middle of a write.
    EXPECT_GT(killed, 25);
    EXPECT_GT(withBoard, 25);
    std::printf("killed %d, writes cut off %d, boards saved %d, %.1f s\n", killed, leftBehind, withBoard, seconds);
    fs::remove_all(folder);
}

}  // namespace
