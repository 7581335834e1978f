/*
 * Combines two independent pause reasons into one state and passes it to the table's sink.
 * Separate flags let one overlay release its hold without ending the other's: with both set,
 * clearing Backdrop still reports paused.
 */
#include "ui/windows/TablePause.h"

#include "engine/core/Guard.h"
#include "ui/windows/OverlayState.h"

namespace {

// The reasons are the overlays' and go with their interface; the table's sink stays.
struct PauseReasons {
    bool backdrop = false;
    bool waitTip = false;
};

PauseReasons& S() { return OverlayState<PauseReasons>(); }

TablePause::Sink& SinkSlot() {
    static TablePause::Sink sink;
    return sink;
}

}  // namespace

void TablePause::Set(Reason reason, bool on) {
    PauseReasons& s = S();
    (reason == Reason::Backdrop ? s.backdrop : s.waitTip) = on;
    if (const Sink& sink = SinkSlot()) {
        // Read after the flag is stored, so the sink receives the new combined state.
        const bool paused = IsPaused();
        Engine::Guard("table pause", [&] { sink(paused); });
    }
}

bool TablePause::IsPaused() { return S().backdrop || S().waitTip; }

bool TablePause::Holds(Reason reason) { return reason == Reason::Backdrop ? S().backdrop : S().waitTip; }

// Installing a sink does not call it; it first hears the state at the next Set.
void TablePause::SetSink(Sink sink) { SinkSlot() = std::move(sink); }

void TablePause::Reset() {
    S().backdrop = false;
    S().waitTip = false;
}
