#include "progress/ThemeManager.h"

ThemeManager::ThemeManager() : ClientModule("ModTheme") {}
