#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Vector.h"

namespace Engine {
class World;
}
class GameManager;

// What a script runs on: the game as it stands (it changes at a relaunch), its frames, its
// pictures, and its end.
class IScriptHost {
public:
    virtual ~IScriptHost() = default;

    virtual Engine::World* CurrentWorld() = 0;
    // Null while the table is not there yet.
    virtual GameManager* Table() = 0;
    // One frame of the game's clock.
    virtual void Frame() = 0;
    virtual double FrameSeconds() const = 0;
    virtual bool Screenshot(const std::filesystem::path& file) = 0;
    // Saves as a quit does and ends the game.
    virtual void Quit() = 0;
    // Quits, then starts the game again on the same data folder; false when it did not start.
    virtual bool Relaunch() = 0;
};

// Scripted play: one JSON object per line, each an action on the real table.
//   {"action": "tap", "card": 29}              a tap where the card shows
//   {"action": "stock"}                        a tap on the stock place
//   {"action": "drag", "card": 14, "onto": -101}   lays a card onto a pile (its top) or a card
//   {"action": "undo"}   {"action": "hint"}    the head-up display's buttons
//   {"action": "newgame"}   {"action": "restart"}
//   {"action": "wait", "seconds": 2}
//   {"action": "settle", "seconds": 30}        until nothing moves (30 s at most)
//   {"action": "screenshot", "file": "out.png"}
//   {"action": "quit"}   {"action": "relaunch"}
// Blank lines and lines starting with "#" are skipped; a line that is no action is logged and
// skipped. Every player action first waits (up to 30 s) until the table takes moves. Each
// action's outcome is logged as "[Script] ..." and kept in the results.
class ScriptRunner {
public:
    static constexpr double SettleLimit = 30;

    struct Action {
        int line = 0;
        std::string kind;
        int card = 0;
        int onto = 0;
        double seconds = 0;
        std::string file;
    };
    struct Result {
        int line = 0;
        std::string kind;
        bool ok = false;
        std::string note;
    };

    explicit ScriptRunner(IScriptHost& host) : host_(host) {}

    // The actions of a script's text; bad lines are logged and left out.
    static std::vector<Action> Parse(std::string_view text);
    // Runs every action; false when the script cannot be read or an action failed.
    bool RunFile(const std::filesystem::path& script);
    bool Run(const std::vector<Action>& actions);
    const std::vector<Result>& Results() const { return results_; }
    // Runs after every action, with its outcome (tests look at the table there).
    std::function<void(const Result&)> OnResult;

    // Frames until the table is there, settled and open to input; false after `seconds`.
    bool Settle(double seconds = SettleLimit);
    // Where a tap reaches the card: the middle of the part of it that shows.
    static bool TapPoint(const GameManager& table, int cardId, Engine::Vec2& point);

private:
    Result Execute(const Action& action);
    bool Advance(double seconds);
    bool InputOpen();

    IScriptHost& host_;
    std::vector<Result> results_;
    bool quit_ = false;
};
