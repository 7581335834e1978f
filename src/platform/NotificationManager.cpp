#include "platform/NotificationManager.h"

NotificationManager::NotificationManager() : ClientModule("NotificationManager") {}
