#include "progress/TaskManager.h"

#include "client/Client.h"
#include "client/ConfigManager.h"
#include "engine/core/Log.h"
#include "progress/GameDataManager.h"

TaskManager::TaskManager() : ClientModule("ModTask") {}

bool TaskManager::IsUnlocked() const {
    const Client* client = Client::Inst;
    if (client == nullptr || client->Game == nullptr) return false;
    const int unlockAt = client->Config != nullptr ? client->Config->UnlockTask() : 1;
    return client->Game->WinCount >= unlockAt;
}

void TaskManager::StartTracking() {
    if (!IsUnlocked()) return;
    // No task has been drawn yet, so none listens for games.
    Engine::Log::Info("[ModTask] Tasks unlocked");
}
