#include "progress/GameDataManager.h"

GameDataManager::GameDataManager() : ClientModule("ModGame") {}
