#pragma once

#include "client/ClientModule.h"

// Local notifications scheduled through the SDK.
class NotificationManager : public ClientModule {
public:
    NotificationManager();
};
