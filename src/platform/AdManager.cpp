#include "platform/AdManager.h"

AdManager::AdManager() : ClientModule("ModAd") {}
