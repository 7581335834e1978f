#include "progress/LevelManager.h"

LevelManager::LevelManager() : ClientModule("ModLevel") {}
