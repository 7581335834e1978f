#pragma once

#include <vector>

#include "progress/TaskChecker.h"

// A win in which no hint was used, while online.
class WinNoHintChecker : public TaskChecker {
public:
    void OnEvent(ClientEvent id, const EventArgs& args) override;
    std::vector<ClientEvent> ListenedEvents() const override;
};
