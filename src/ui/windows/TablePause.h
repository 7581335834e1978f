#pragma once

#include <functional>

// The table's pause flag as the overlays hold it: the dim backdrop holds it while any window
// keeps a backdrop claim, and a wait tip while it shows with the pause asked for. The table
// is told the combined state at every change (its own activity may clear its flag meanwhile).
// The reasons belong to the running window manager, like the overlays that hold them.
class TablePause {
public:
    enum class Reason { Backdrop, WaitTip };
    using Sink = std::function<void(bool paused)>;

    static void Set(Reason reason, bool on);
    static bool IsPaused();
    static bool Holds(Reason reason);
    // The table's PauseGame; empty leaves the flag untold.
    static void SetSink(Sink sink);
    // Drops every reason without telling the table (a new scene, a test).
    static void Reset();
};
