#include "progress/IconManager.h"

#include "client/Client.h"
#include "client/DataBase.h"
#include "client/TextFormat.h"

IconManager::IconManager() : ClientModule("IconManager") {}

void IconManager::InitData(Done done) {
    if (dataBase_ != nullptr)
        icons_ = dataBase_->MapById<IconData>();
    else
        Client::LogError("[IconManager] No data tables: no icons");
    ClientModule::InitData(std::move(done));
}

std::optional<IconSource> IconManager::GetIconSource(int iconId) const {
    auto it = icons_.find(iconId);
    if (it == icons_.end()) {
        Client::LogError("Not exist icon: " + TextFormat::ToText(iconId));
        return std::nullopt;
    }
    return IconSource{it->second.IsAtlas, it->second.AtlasName, it->second.SpriteName};
}
