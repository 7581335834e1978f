#pragma once

#include "client/ClientModule.h"

// The daily challenge: its deals by date and the medals won.
class DailyChallengeManager : public ClientModule {
public:
    DailyChallengeManager();
};
