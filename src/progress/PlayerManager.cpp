#include "progress/PlayerManager.h"

PlayerManager::PlayerManager() : ClientModule("ModPlayer") {}

bool PlayerManager::TryShowPraise(const std::function<void()>& onDone) {
    if (onDone) onDone();
    return false;
}
