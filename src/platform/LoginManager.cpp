#include "platform/LoginManager.h"

LoginManager::LoginManager() : ClientModule("LoginManager") {}
