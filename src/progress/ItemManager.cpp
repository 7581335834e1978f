#include "progress/ItemManager.h"

ItemManager::ItemManager() : ClientModule("ItemManager") {}
