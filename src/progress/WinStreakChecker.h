#pragma once

#include <vector>

#include "progress/TaskChecker.h"

// Wins in a row, while online; a game in progress given up for a new regular one
// (not the daily challenge, not the game after a win) starts the count again, until the goal
// is reached.
class WinStreakChecker : public TaskChecker {
public:
    void OnEvent(ClientEvent id, const EventArgs& args) override;
    std::vector<ClientEvent> ListenedEvents() const override;
};
