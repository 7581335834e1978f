#include "platform/ZUVManager.h"

ZUVManager::ZUVManager() : ClientModule("ZUVManager") {}
