#pragma once

#include "client/ClientModule.h"

// The piggy bank.
class BankManager : public ClientModule {
public:
    BankManager();
};
