#pragma once

#include <vector>

#include "progress/TaskChecker.h"

// A win of any game, daily challenges included, while online.
class WinChecker : public TaskChecker {
public:
    void OnEvent(ClientEvent id, const EventArgs& args) override;
    std::vector<ClientEvent> ListenedEvents() const override;
};
