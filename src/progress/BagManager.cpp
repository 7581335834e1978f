#include "progress/BagManager.h"

BagManager::BagManager() : ClientModule("ModBag") {}
