#pragma once

#include "client/ClientModule.h"

// In-app purchases: products, prices, buying, restoring and subscriptions.
class IAPManager : public ClientModule {
public:
    IAPManager();
};
