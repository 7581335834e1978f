#pragma once

#include "client/ClientModule.h"

// The player: rating prompt, daily gift, free props, new-player protection and first-entry flags.
class PlayerManager : public ClientModule {
public:
    PlayerManager();
};
