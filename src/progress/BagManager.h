#pragma once

#include "client/ClientModule.h"

// The bag of items and props, and the rewards put into it.
class BagManager : public ClientModule {
public:
    BagManager();
};
