#include "progress/TaskManager.h"

TaskManager::TaskManager() : ClientModule("ModTask") {}
