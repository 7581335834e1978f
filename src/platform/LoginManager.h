#pragma once

#include "client/ClientModule.h"

// The signed-in user, and sign-in and sign-out through the SDK.
class LoginManager : public ClientModule {
public:
    LoginManager();
};
