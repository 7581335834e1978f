#pragma once

#include "client/ClientModule.h"

// The game's clock services: the daily refresh, interval timers, the frame-rate meter.
class SystemManager : public ClientModule {
public:
    SystemManager();
};
