#include "progress/IconManager.h"

IconManager::IconManager() : ClientModule("IconManager") {}
