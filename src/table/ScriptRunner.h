#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Vector.h"

namespace Engine {
class World;
class WindowManager;
}  // namespace Engine
class GameManager;

// What a script runs on: the whole game as it stands (it changes at a relaunch), its frames,
// its pictures, its lifecycle, its network, and its end.
class IScriptHost {
public:
    virtual ~IScriptHost() = default;

    virtual Engine::World* CurrentWorld() = 0;
    // Null while the table is not there yet.
    virtual GameManager* Table() = 0;
    // Null while the interface is not there yet.
    virtual Engine::WindowManager* Windows() = 0;
    // The open window that covers the table, named for a log line ("1004 Window_DailyChallenge");
    // empty when the table shows.
    virtual std::string CoveringWindow() = 0;
    // One frame of the game's clock.
    virtual void Frame() = 0;
    virtual double FrameSeconds() const = 0;
    virtual bool Screenshot(const std::filesystem::path& file) = 0;
    // Saves as a quit does and ends the game.
    virtual void Quit() = 0;
    // Quits, then starts the game again on the same data folder; false when it did not start.
    virtual bool Relaunch() = 0;
    // The application sent to the background (a phone's home button) and brought back.
    virtual void SetPaused(bool paused) = 0;
    // The stand-in SDK's reachability; false when this run has no switch for it.
    virtual bool SetNetwork(bool on) = 0;
};

// Scripted play of the whole game: one JSON object per line, each an action as a player (or
// the player's phone) would do it.
//
// The table. Card ids are suit * 13 + rank, with rank 1 (ace) to 13 (king) and the suits in
// the order hearts 0, diamonds 1, clubs 2, spades 3 (so 14 is the ace of diamonds, 52 the king
// of spades). Pile ids: stock -100, waste -300, foundations -101 to -104, columns -105 (left)
// to -111 (right).
//   {"action": "tap", "card": 29}                  a tap where the card shows
//   {"action": "stock"}                            a tap on the stock place
//   {"action": "drag", "card": 14, "onto": -101}   lays a card onto a pile (its top) or a card
//   {"action": "undo"}   {"action": "hint"}        the head-up display's buttons
//   {"action": "newgame"}   {"action": "restart"}  the game menu's buttons
// Every table action first waits (up to 30 s) until the table has settled, takes input and no
// window covers it; it fails after that with a line naming the window in the way.
//
// Windows.
//   {"action": "press", "window": 1001, "path": "Content/Bottom/Table/Hint/Button"}
//       a pointer press and release at the middle of that element of the open window, so the
//       blocks and backdrops above it apply; it waits (up to "within" seconds, 10 by default)
//       until the element shows and nothing covers it, and fails when the window is not open,
//       has no such element, or something else stays over it; "at": [0.5, 0.05] presses that
//       place of the element instead, as fractions of its width and height from its lower
//       left (a backdrop's edge, say, where the panel does not cover it)
//   {"action": "expect", "window": 1004, "open": true}
//       fails unless the window reaches that state within "within" seconds (5 by default)
//   {"action": "expect", "log": "[ModTask] ..."}
//       fails unless a log line since the last action (other than expect) contains the text;
//       with "count": N, unless exactly N lines do (0: none), checked at once
//
// Time, lifecycle and network.
//   {"action": "wait", "seconds": 2}               the game clock and the wall clock move on
//   {"action": "settle", "seconds": 30}            until the table is still (30 s at most),
//                                                  whether or not a window shows over it
//   {"action": "clock", "advance": 86400}          moves the wall clock the game reads
//   {"action": "clock", "set": "2027-01-01T00:00:05"}   sets it, in local time
//   {"action": "pause"}   {"action": "resume"}     the application's lifecycle
//   {"action": "network", "on": false}             the stand-in SDK's reachability
//
// The run.
//   {"action": "screenshot", "file": "out.png"}
//   {"action": "quit"}   {"action": "relaunch"}
//
// Blank lines and lines starting with "#" are skipped. A line that is no action is logged and
// counts as a failure; any failed action fails the run. Each action's outcome is logged as
// "[Script] ..." and kept in the results; `--log` prints the whole log on standard error.
class ScriptRunner {
public:
    static constexpr double SettleLimit = 30;
    static constexpr double PressLimit = 10;
    static constexpr double ExpectLimit = 5;

    struct Action {
        int line = 0;
        std::string kind;
        int card = 0;
        int onto = 0;
        double seconds = 0;
        std::string file;
        int window = 0;
        std::string path;
        Engine::Vec2 at{0.5f, 0.5f};
        std::optional<bool> open;
        std::string log;
        std::optional<int> count;
        std::optional<double> within;
        std::optional<double> advance;
        std::optional<int64_t> set;
        bool on = true;
    };
    struct Result {
        int line = 0;
        std::string kind;
        bool ok = false;
        std::string note;
    };

    explicit ScriptRunner(IScriptHost& host);
    ~ScriptRunner();
    ScriptRunner(const ScriptRunner&) = delete;
    ScriptRunner& operator=(const ScriptRunner&) = delete;

    // The actions of a script's text; bad lines are logged and left out, and, when asked for,
    // reported as failed results.
    static std::vector<Action> Parse(std::string_view text, std::vector<Result>* rejected = nullptr);
    // A local date-time "YYYY-MM-DDTHH:MM:SS" as Unix seconds, in the process's time zone.
    static std::optional<int64_t> ParseLocalTime(std::string_view text);
    // Runs every action; false when the script cannot be read, a line was no action or an
    // action failed.
    bool RunFile(const std::filesystem::path& script);
    bool RunText(std::string_view text);
    bool Run(const std::vector<Action>& actions);
    const std::vector<Result>& Results() const { return results_; }
    // "script: N actions, M failed, first failure at line L: ..." over what has run.
    std::string Summary() const;
    // Runs after every action, with its outcome (tests look at the table there).
    std::function<void(const Result&)> OnResult;

    // Frames until the table is there, still and open to input (and, when `uncovered`, with no
    // window over it); false after `seconds`.
    bool Settle(double seconds = SettleLimit, bool uncovered = true);
    // Where a tap reaches the card: the middle of the part of it that shows.
    static bool TapPoint(const GameManager& table, int cardId, Engine::Vec2& point);

private:
    Result Execute(const Action& action);
    void Report(Result r);
    // The whole frames of the game's clock that make up `seconds`.
    int FramesFor(double seconds) const;
    bool Advance(double seconds);
    bool InputOpen();
    Result Press(const Action& a);
    Result Expect(const Action& a);
    Result Clock(const Action& a);

    IScriptHost& host_;
    std::vector<Result> results_;
    // Log lines since the last action that was not an expectation.
    std::vector<std::string> lines_;
    int listener_ = 0;
    bool quit_ = false;
};
