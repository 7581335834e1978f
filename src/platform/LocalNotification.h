#pragma once

#include <string>

#include "platform/NotificationTime.h"

// One notification the game hands the SDK while it is in the background.
struct LocalNotification {
    std::string title;
    std::string content;
    NotificationTime time;
};
