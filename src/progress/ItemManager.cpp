/*
 * Loads the item table into a map by ItemId and hands out pointers to its rows. InitData empties
 * the map before refilling it, so a pointer from GetItemData must not be kept across another
 * InitData.
 */
#include "progress/ItemManager.h"

#include "client/Client.h"
#include "client/DataBase.h"
#include "client/TextFormat.h"

ItemManager::ItemManager() : ClientModule("ItemManager") {}

void ItemManager::InitData(Done done) {
    items_.clear();
    if (Client::Inst != nullptr && Client::Inst->Data().IsOpen()) {
        for (auto& [id, row] : Client::Inst->Data().MapById<ItemData>()) {
            // Corrected before the row is stored, so whoever starts a stack from InitAmount needs
            // no check of its own: a row with -5 is held with 0.
            if (row.InitAmount < 0) {
                Client::LogError(
                    TextFormat::FormatValues("[ItemManager] Item {0}: InitAmount {1} is below 0, read as 0", id, row.InitAmount));
                row.InitAmount = 0;
            }
            items_.emplace(static_cast<ItemId>(id), std::move(row));
        }
    } else {
        Client::LogError("[ItemManager] No data tables: no items");
    }
    ClientModule::InitData(std::move(done));
}

const ItemData* ItemManager::GetItemData(ItemId id) const {
    auto it = items_.find(id);
    return it == items_.end() ? nullptr : &it->second;
}
