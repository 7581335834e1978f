#include "progress/BankManager.h"

BankManager::BankManager() : ClientModule("ModBank") {}
