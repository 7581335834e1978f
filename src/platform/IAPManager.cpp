#include "platform/IAPManager.h"

IAPManager::IAPManager() : ClientModule("ModIAP") {}
