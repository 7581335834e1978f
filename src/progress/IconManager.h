#pragma once

#include "client/ClientModule.h"

// The icons of items, looked up by id.
class IconManager : public ClientModule {
public:
    IconManager();
};
