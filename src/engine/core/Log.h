#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// One line per call. The game switches logging on or off from its configuration; when off,
// nothing at all is written, errors included.
class Log {
public:
    enum class Level { Info, Warning, Error };
    using Sink = std::function<void(Level, std::string_view)>;

    static void Info(std::string_view line);
    static void Warning(std::string_view line);
    static void Error(std::string_view line);

    static void SetEnabled(bool enabled);
    static bool IsEnabled();

    // Replaces where lines go (stderr by default); an empty sink restores stderr.
    static void SetSink(Sink sink);

    // Every line also reaches the listeners, whether or not logging is on: a script checks what
    // the game said even when the configuration keeps the log quiet. A listener must not log.
    static int AddListener(Sink listener);
    static void RemoveListener(int id);
};

// Collects every line written while it lives, for tests that read the log.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<std::string>& Lines() const { return lines_; }
    bool Contains(std::string_view text) const;
    size_t Count(std::string_view text) const;
    void Clear() { lines_.clear(); }

private:
    std::vector<std::string> lines_;
    bool wasEnabled_;
};

}  // namespace Engine
