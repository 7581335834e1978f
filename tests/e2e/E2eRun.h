#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "json/JObject.h"
#include "table/ScriptRunner.h"

class GameManager;

// One scripted run of the game's table in a data folder of its own, as `--script` runs it.
class E2eRun {
public:
    E2eRun();
    ~E2eRun();

    const std::filesystem::path& Folder() const { return folder_; }
    // Writes the script and runs it; the exit code. With size, pictures can be taken (a
    // headless SDL display of that many pixels).
    int Run(const std::vector<std::string>& lines, std::optional<std::string> deal = std::nullopt,
            std::optional<std::pair<int, int>> size = std::nullopt);
    // The saved document's module object, as the archive holds it now.
    JObjectPtr Saved(const std::string& module) const;
    // The whole saved document of a data folder (this run's or a copy of it), decrypted if it is.
    static JObjectPtr Document(const std::filesystem::path& data);
    // Replaces the saved document with this text (plain JSON is read as it stands).
    void WriteSave(const std::string& text) const;
    // Plays a first run and saves the player past the first-play guide, which a fresh data
    // folder would open (and which holds the daily gift back).
    void PastTheGuide();
    // Looks at the table after every action of the next run.
    std::function<void(const ScriptRunner::Result&, GameManager*)> observe;
    // The stand-in SDK's scenario (JSON text) for the next runs; empty for its default.
    std::string scenario;
    // The stand-in's trace of the last run, one JSON object a line.
    std::vector<JObjectPtr> Trace() const;
    // The trace lines of one SDK method, in call order.
    std::vector<JObjectPtr> Calls(const std::string& method) const;
    // The log of the last run.
    const std::vector<std::string>& Log() const { return log_; }
    bool Logged(const std::string& part) const;

private:
    std::filesystem::path folder_;
    std::vector<std::string> log_;
};
