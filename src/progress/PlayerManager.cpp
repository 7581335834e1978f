#include "progress/PlayerManager.h"

PlayerManager::PlayerManager() : ClientModule("ModPlayer") {}
