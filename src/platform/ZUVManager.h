#pragma once

#include "client/ClientModule.h"

// The bridge to the maker's SDK: one call per SDK method and the module steps that attach and start it.
class ZUVManager : public ClientModule {
public:
    ZUVManager();
};
