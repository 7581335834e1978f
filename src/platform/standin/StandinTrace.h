#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class JArray;
class JObject;
class JToken;

// Every call into the stand-in SDK and every message out of it, one JSON object a line:
//   {"t": 1.25, "call": "reportEvent", "args": ["Game_Open", {}]}
//   {"t": 1.35, "message": "callback", "head": "3", "content": {"Status": true}}
//   {"t": 2.00, "note": "pause"}
// "t" is seconds of the game's unscaled clock. JSON arguments and contents appear as objects;
// a content that is no JSON object appears as null with its length in "raw". Whatever could
// tell who the player is (e-mail, name, user id, addresses, file keys and paths) reads
// "<redacted>". The file is rewritten whole through the atomic write on Flush.
class StandinTrace {
public:
    static constexpr std::string_view Redacted = "<redacted>";

    // An empty path keeps the trace in memory only.
    explicit StandinTrace(std::filesystem::path file = {});

    void Call(double t, std::string_view method, std::shared_ptr<JArray> args,
              std::shared_ptr<JToken> result = nullptr);
    void Message(double t, bool event, std::string_view head, std::string_view content);
    void Note(double t, std::string_view note, std::shared_ptr<JObject> details = nullptr);

    const std::vector<std::string>& Lines() const { return lines_; }
    bool Dirty() const { return dirty_; }
    // Writes the whole trace when anything is new; false when the write failed.
    bool Flush();

    // A copy with every personal member's value replaced, at any depth.
    static std::shared_ptr<JToken> Redact(const std::shared_ptr<JToken>& token);
    static bool IsPersonalKey(std::string_view key);

private:
    void Add(const std::shared_ptr<JObject>& line);

    std::filesystem::path file_;
    std::vector<std::string> lines_;
    bool dirty_ = false;
};
