#pragma once

#include <string>
#include <string_view>

#include "client/ClientModule.h"

// Translates the English texts of the game for the player's language (first module, so every
// later step has translated texts).
class LocalizationManager : public ClientModule {
public:
    LocalizationManager();

    // The key itself while there is no translation for it.
    virtual std::string Localize(std::string_view key) const;
};
