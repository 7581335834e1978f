#pragma once

#include "client/ClientModule.h"

// Themes: backdrop, card back and card front, owned and selected.
class ThemeManager : public ClientModule {
public:
    ThemeManager();
};
