#pragma once

#include "client/ClientModule.h"

// Deals and levels: difficulty grades and the preset deals they draw from.
class LevelManager : public ClientModule {
public:
    LevelManager();
};
