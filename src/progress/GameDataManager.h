#pragma once

#include "client/ClientModule.h"

// The game settings, the saved match and the statistics.
class GameDataManager : public ClientModule {
public:
    GameDataManager();
};
