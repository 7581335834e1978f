#include "progress/TaskManager.h"

#include "client/Client.h"
#include "client/ConfigManager.h"
#include "engine/core/Log.h"
#include "progress/GameDataManager.h"

TaskManager::TaskManager() : ClientModule("ModTask") {}

int TaskManager::UnlockWinCount() {
    const Client* client = Client::Inst;
    return client != nullptr && client->Config != nullptr ? client->Config->UnlockTask() : 1;
}

bool TaskManager::IsUnlocked() const {
    const Client* client = Client::Inst;
    return client != nullptr && client->Game != nullptr && client->Game->WinCount >= UnlockWinCount();
}

void TaskManager::StartTracking() {
    if (!IsUnlocked()) return;
    // No task has been drawn yet, so none listens for games.
    Engine::Log::Info("[ModTask] Tasks unlocked");
}
