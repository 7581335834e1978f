#pragma once

#include "client/ClientModule.h"

// Daily tasks, their progress and their rewards.
class TaskManager : public ClientModule {
public:
    TaskManager();

    // Tasks open once the player has won as many games as the configuration's "unlock_task".
    static int UnlockWinCount();
    bool IsUnlocked() const;
    // Lets every task listen for the games that count towards it, once tasks are open.
    void StartTracking();
};
