/*
 * Runs the game's script mode inside the test process, on a data folder made for one E2eRun and
 * deleted with it. Run writes the script file, catches the log, passes the options to
 * GameScript::Main and returns its exit code. The folder stays between runs of the same object, so
 * a test can play once, change the save and play again. The reading methods open the files afresh
 * at each call and so show what the last run left.
 */
#include "E2eRun.h"

#include <gtest/gtest.h>

#include <fstream>

#include <unistd.h>

#include "app/GameScript.h"
#include "client/ArchiveManager.h"
#include "engine/core/AtomicFile.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/sdl/SdlHost.h"
#include "foundation/security/AESKey.h"
#include "foundation/security/AESUtil.h"

namespace fs = std::filesystem;

namespace {
// Counts the runs of this process. With the process id it gives each object its own folder, also
// when several test programs run at once.
int g_runs = 0;
}

E2eRun::E2eRun() {
    folder_ = fs::temp_directory_path() / ("kl_e2e_" + std::to_string(::getpid()) + "_" + std::to_string(++g_runs));
    // Process ids are used again, so a killed test may have left a folder of this name behind.
    fs::remove_all(folder_);
    fs::create_directories(folder_ / "data");
}

E2eRun::~E2eRun() {
    std::error_code ec;
    // The overload with an error code does not throw on a failed removal; an exception leaving a
    // destructor would end the whole test program.
    fs::remove_all(folder_, ec);
}

int E2eRun::Run(const std::vector<std::string>& lines, std::optional<std::string> deal,
                std::optional<std::pair<int, int>> size) {
    const fs::path script = folder_ / "script.jsonl";
    {
        // The inner block closes the stream, so the script is fully on disk before Main opens it.
        std::ofstream out(script);
        for (const auto& l : lines) out << l << "\n";
    }
    log_.clear();
    Engine::Log::SetSink([this](Engine::Log::Level, std::string_view line) { log_.emplace_back(line); });
    GameScript::Options options;
    options.script = script;
    options.dataFolder = folder_ / "data";
    options.deal = std::move(deal);
    if (!scenario.empty()) {
        const fs::path file = folder_ / "scenario.json";
        std::ofstream(file) << scenario;
        options.sdkScenario = file.string();
    }
    // Removes the last run's trace, so that Trace gives an empty list, not old lines, when a run
    // writes none.
    fs::remove(folder_ / "trace.jsonl");
    options.sdkTrace = (folder_ / "trace.jsonl").string();
    GameScript::Backend backend;
    backend.assets = fs::path(KL_BINARY_DIR) / "assets";
    backend.observe = observe;
    int code = 0;
    if (size) {
        // The lambdas below hold the host by reference, so Main is called inside this block, while
        // the host is alive.
        Engine::SdlHost host;
        Engine::SdlHost::Options o;
        o.headless = true;
        o.size = Engine::LaunchOptions::Size{size->first, size->second};
        if (!host.Start(o)) return 99;
        backend.attach = [&host](Engine::World& world) { host.Attach(world); };
        backend.screenshot = [&host](Engine::World& world, const fs::path& file) {
            // Draws the world first, so the picture shows the state at the time of the request.
            host.DrawFrame(world);
            return host.SaveScreenshot(file);
        };
        code = GameScript::Main(options, backend);
    } else {
        code = GameScript::Main(options, backend);
    }
    Engine::Log::SetSink(nullptr);
    return code;
}

JObjectPtr E2eRun::Document(const fs::path& data) {
    std::string plain = Engine::AtomicFile::ReadAllText(data / std::string(ArchiveManager::MainName)).value_or("");
    // DefaultDecrypt is given no key, so the key has to be set up first. If decrypting yields
    // nothing, the text is parsed as it was read, which is how a save from WriteSave gets through.
    AESKey::Setup(fs::path(KL_BINARY_DIR) / "assets", data);
    if (auto decrypted = AESUtil::DefaultDecrypt(plain)) plain = *decrypted;
    return JObject::OptParse(plain);
}

JObjectPtr E2eRun::Saved(const std::string& module) const { return Document(folder_ / "data")->OptObject(module); }

void E2eRun::WriteSave(const std::string& text) const {
    std::ofstream out(folder_ / "data" / std::string(ArchiveManager::MainName), std::ios::binary);
    out << text;
}

std::vector<JObjectPtr> E2eRun::Trace() const {
    std::vector<JObjectPtr> lines;
    std::ifstream in(folder_ / "trace.jsonl");
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) lines.push_back(JObject::OptParse(line));
    return lines;
}

std::vector<JObjectPtr> E2eRun::Calls(const std::string& method) const {
    std::vector<JObjectPtr> calls;
    // A trace line that did not parse can be null and is passed over.
    for (const JObjectPtr& line : Trace())
        if (line && line->OptString("call", "") == method) calls.push_back(line);
    return calls;
}

void E2eRun::PastTheGuide() {
    // The short run makes the game write a complete save of its own, in which the guide's flag
    // alone is then changed. Its log and trace are replaced by those of the next run.
    ASSERT_EQ(Run({R"({"action":"settle"})", R"({"action":"quit"})"}), 0);
    const JObjectPtr document = Document(folder_ / "data");
    ASSERT_NE(document, nullptr);
    document->OptObject("ModGame")->Set("IsNeeShowGuide", JToken::Create(false));
    WriteSave(document->ToString());
}

bool E2eRun::Logged(const std::string& part) const {
    // Looks inside one line at a time, so a text that spans two lines is not found.
    for (const auto& l : log_)
        if (l.find(part) != std::string::npos) return true;
    return false;
}
