#pragma once

#include "client/ClientModule.h"

// The shop: its entries, offers and deliveries.
class ShopManager : public ClientModule {
public:
    ShopManager();
};
