#include "app/ClientModules.h"

void ClientModules::Install(Client& client) { client.SetModuleFactory(&ClientModules::Create); }
