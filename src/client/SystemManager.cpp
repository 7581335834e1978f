#include "client/SystemManager.h"

SystemManager::SystemManager() : ClientModule("ModSystem") {}
