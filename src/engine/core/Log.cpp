/*
 * Passes each line to the listeners first, then, if logging is enabled, to the sink or else to the
 * standard streams. All calls share one state behind a mutex that stays locked while listeners and
 * the sink run, so neither may call back into Log.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <mutex>
#include <utility>
#include <vector>

namespace Engine {

namespace {

struct LogState {
    std::mutex mutex;
    bool enabled = true;
    Log::Sink sink;
    std::vector<std::pair<int, Log::Sink>> listeners;
    int nextListener = 0;
};

LogState& State() {
    // Built on first use, so static initialisers elsewhere can log already.
    static LogState state;
    return state;
}

void Write(Log::Level level, std::string_view line) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    for (const auto& [id, listener] : s.listeners) listener(level, line);
    if (!s.enabled) return;
    if (s.sink) {
        s.sink(level, line);
        return;
    }
    std::FILE* out = level == Log::Level::Info ? stdout : stderr;
    std::fwrite(line.data(), 1, line.size(), out);
    std::fputc('\n', out);
    std::fflush(out);
}

}  // namespace

void Log::Info(std::string_view line) { Write(Level::Info, line); }
void Log::Warning(std::string_view line) { Write(Level::Warning, line); }
void Log::Error(std::string_view line) { Write(Level::Error, line); }

void Log::SetEnabled(bool enabled) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.enabled = enabled;
}

bool Log::IsEnabled() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    return s.enabled;
}

void Log::SetSink(Sink sink) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.sink = std::move(sink);
}

int Log::AddListener(Sink listener) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    // Ids start at 1, so 0 is not handed out.
    const int id = ++s.nextListener;
    s.listeners.emplace_back(id, std::move(listener));
    return id;
}

void Log::RemoveListener(int id) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    std::erase_if(s.listeners, [id](const auto& l) { return l.first == id; });
}

LogCapture::LogCapture() : wasEnabled_(Log::IsEnabled()) {
    // Write returns before it reaches the sink while logging is off, so capturing needs it on.
    Log::SetEnabled(true);
    // The sink holds this object's address, so the destructor has to remove it before lines_ goes
    // away.
    Log::SetSink([this](Log::Level, std::string_view line) { lines_.emplace_back(line); });
}

LogCapture::~LogCapture() {
    Log::SetSink({});
    Log::SetEnabled(wasEnabled_);
}

bool LogCapture::Contains(std::string_view text) const { return Count(text) > 0; }

// Counts lines, not occurrences: a line holding the text twice adds one.
size_t LogCapture::Count(std::string_view text) const {
    size_t n = 0;
    for (const auto& l : lines_)
        if (l.find(text) != std::string::npos) ++n;
    return n;
}

}  // namespace Engine
