#pragma once

#include "client/ClientModule.h"

// Analytics events and user properties, and the player's login counters.
class AnalyticsManager : public ClientModule {
public:
    AnalyticsManager();
};
