#include "platform/standin/StandinOwnedItems.h"

#include <utility>

#include "engine/core/AtomicFile.h"
#include "engine/core/Log.h"
#include "foundation/json/JObject.h"

StandinOwnedItems::StandinOwnedItems(std::filesystem::path file) : file_(std::move(file)) {
    if (file_.empty()) return;
    auto text = Engine::AtomicFile::ReadAllText(file_);
    if (!text) return;
    auto json = JObject::OptParse(*text, nullptr);
    if (!json) {
        Engine::Log::Error("[Standin] State file does not read; the store starts with nothing owned");
        return;
    }
    auto owned = json->OptObject("Owned");
    for (auto it = owned->begin(); it != owned->end(); ++it) {
        const int32_t type = (*it)->OptInt(-1);
        if (type == 1 || type == 2) owned_[it.Key()] = type;
    }
}

bool StandinOwnedItems::Owns(std::string_view storeId) const { return owned_.find(storeId) != owned_.end(); }

void StandinOwnedItems::Add(const std::string& storeId, int32_t type) {
    if (type != 1 && type != 2) return;
    owned_[storeId] = type;
    Save();
}

std::vector<std::string> StandinOwnedItems::OfType(int32_t type) const {
    std::vector<std::string> ids;
    for (const auto& [id, t] : owned_)
        if (t == type) ids.push_back(id);
    return ids;
}

int32_t StandinOwnedItems::TypeOf(std::string_view storeId) const {
    auto it = owned_.find(storeId);
    return it == owned_.end() ? -1 : it->second;
}

void StandinOwnedItems::Save() const {
    if (file_.empty()) return;
    auto owned = JObject::New();
    for (const auto& [id, type] : owned_) owned->Set(id, type);
    auto json = JObject::New();
    json->Set("Owned", owned);
    Engine::AtomicFile::WriteAllText(file_, json->ToFormatString());
}
