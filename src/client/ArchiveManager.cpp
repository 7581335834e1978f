#include "client/ArchiveManager.h"

ArchiveManager::ArchiveManager() : ClientModule("ArchiveManager") {}

std::string ArchiveManager::Read(bool backup) {
    const std::string& text = backup ? backup_ : main_;
    return text.empty() ? "{}" : text;
}

void ArchiveManager::Save(const std::string& text, bool) {
    main_ = text;
    backup_ = text;
}
