#pragma once

#include "client/ClientModule.h"

// Daily tasks, their progress and their rewards.
class TaskManager : public ClientModule {
public:
    TaskManager();
};
