#include "client/LocalizationManager.h"

LocalizationManager::LocalizationManager() : ClientModule("LocalizationManager") {}

std::string LocalizationManager::Localize(std::string_view key) const { return std::string(key); }
