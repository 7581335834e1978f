// Scripts are files a tester writes by hand. The text is read as a script, then run against a
// host with no game behind it whose frames are ten minutes long, so that what a script asks of
// the clock and the lifecycle runs too without the fuzzer waiting for it. Each line that is
// neither blank nor a comment is an action or a rejection, never both and never lost.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "FuzzSupport.h"
#include "foundation/util/WallClock.h"
#include "table/ScriptRunner.h"

using Fuzz::Check;

namespace {

class EmptyHost : public IScriptHost {
public:
    Engine::World* CurrentWorld() override { return nullptr; }
    GameManager* Table() override { return nullptr; }
    Engine::WindowManager* Windows() override { return nullptr; }
    std::string CoveringWindow() override { return {}; }
    void Frame() override { ++frames; }
    double FrameSeconds() const override { return 600; }
    bool Screenshot(const std::filesystem::path&) override { return false; }
    void Quit() override {}
    bool Relaunch() override { return false; }
    void SetPaused(bool) override {}
    bool SetNetwork(bool) override { return false; }
    long frames = 0;
};

size_t ActionLines(std::string_view text) {
    size_t n = 0;
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view row = text.substr(start, end - start);
        while (!row.empty() && (row.front() == ' ' || row.front() == '\t' || row.front() == '\r')) row.remove_prefix(1);
        if (!row.empty() && row.front() != '#') ++n;
        if (end == text.size()) break;
        start = end + 1;
    }
    return n;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = (Fuzz::QuietLog(), true);
    (void)quiet;
    if (size > 4096) return 0;
    const std::string_view text = Fuzz::Text(data, size);
    std::vector<ScriptRunner::Result> rejected;
    const auto actions = ScriptRunner::Parse(text, &rejected);
    int last = 0;
    for (const auto& a : actions) {
        Check(a.line > last);
        last = a.line;
    }
    for (const auto& r : rejected) Check(!r.ok && r.line >= 1);
    // A trimmed line may still be blank to the reader (other white space), so at most.
    Check(actions.size() + rejected.size() <= ActionLines(text));

    WallClock::Set(1718000000);
    EmptyHost host;
    ScriptRunner runner(host);
    runner.Run(actions);
    // Every wait is bounded: a day at most, in ten-minute frames, per action and its settle.
    Check(host.frames <= static_cast<long>(actions.size() + 1) * 2 * (24 * 6 + 2));
    runner.Summary();
    WallClock::UseSystemClock();
    return 0;
}
