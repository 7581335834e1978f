#include "ui/windows/TablePause.h"

#include "engine/core/Guard.h"

namespace {

struct State {
    bool backdrop = false;
    bool waitTip = false;
    TablePause::Sink sink;
};

State& S() {
    static State s;
    return s;
}

}  // namespace

void TablePause::Set(Reason reason, bool on) {
    State& s = S();
    (reason == Reason::Backdrop ? s.backdrop : s.waitTip) = on;
    if (s.sink) {
        const bool paused = IsPaused();
        Engine::Guard("table pause", [&] { s.sink(paused); });
    }
}

bool TablePause::IsPaused() { return S().backdrop || S().waitTip; }

bool TablePause::Holds(Reason reason) { return reason == Reason::Backdrop ? S().backdrop : S().waitTip; }

void TablePause::SetSink(Sink sink) { S().sink = std::move(sink); }

void TablePause::Reset() {
    S().backdrop = false;
    S().waitTip = false;
}
