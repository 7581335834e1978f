#include "progress/ShopManager.h"

ShopManager::ShopManager() : ClientModule("ModShop") {}
