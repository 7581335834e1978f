#pragma once

#include "client/ClientModule.h"

// The items of the game and their kinds.
class ItemManager : public ClientModule {
public:
    ItemManager();
};
