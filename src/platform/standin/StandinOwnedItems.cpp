/*
 * Holds two maps from store id to product type, one for what is owned and one for payments the
 * game has yet to consume. The constructor fills them from the state file, and each change writes
 * both back through Save. A payment for a lasting product enters both maps, and consuming it
 * clears just the second, so ownership remains.
 */
#include "platform/standin/StandinOwnedItems.h"

#include <set>
#include <utility>

#include "engine/core/AtomicFile.h"
#include "engine/core/Log.h"
#include "json/JObject.h"

namespace {

bool KeptForGood(int32_t type) { return type == 1 || type == 2; }
bool IsProductType(int32_t type) { return type >= 0 && type <= 2; }

// The members of `key` whose type passes `keep`; others are dropped, as a store would not know them.
void ReadTypes(const JObject& json, std::string_view key, bool (*keep)(int32_t),
               std::map<std::string, int32_t, std::less<>>& into) {
    auto items = json.OptObject(key);
    for (auto it = items->begin(); it != items->end(); ++it) {
        // An entry without a usable number becomes -1, which both filters reject.
        const int32_t type = (*it)->OptInt(-1);
        if (keep(type)) into[it.Key()] = type;
    }
}

std::shared_ptr<JObject> WriteTypes(const std::map<std::string, int32_t, std::less<>>& items) {
    auto json = JObject::New();
    for (const auto& [id, type] : items) json->Set(id, type);
    return json;
}

}  // namespace

StandinOwnedItems::StandinOwnedItems(std::filesystem::path file) : file_(std::move(file)) {
    if (file_.empty()) return;
    auto text = Engine::AtomicFile::ReadAllText(file_);
    if (!text) return;
    // The null default tells a file that does not parse from one that holds an empty object.
    auto json = JObject::OptParse(*text, nullptr);
    if (!json) {
        Engine::Log::Error("[Standin] State file does not read; the store starts with nothing owned");
        return;
    }
    ReadTypes(*json, "Owned", KeptForGood, owned_);
    ReadTypes(*json, "Unconsumed", IsProductType, unconsumed_);
}

bool StandinOwnedItems::Owns(std::string_view storeId) const { return owned_.find(storeId) != owned_.end(); }

void StandinOwnedItems::Add(const std::string& storeId, int32_t type) {
    // Type 0 changes nothing here, so the file is not rewritten.
    if (!KeptForGood(type)) return;
    owned_[storeId] = type;
    Save();
}

void StandinOwnedItems::AddPaid(const std::string& storeId, int32_t type) {
    // A payment of unknown type, say 7, is recorded as type 0, so it still waits to be delivered
    // instead of being lost.
    if (!IsProductType(type)) type = 0;
    if (KeptForGood(type)) owned_[storeId] = type;
    unconsumed_[storeId] = type;
    Save();
}

bool StandinOwnedItems::IsUnconsumed(std::string_view storeId) const {
    return unconsumed_.find(storeId) != unconsumed_.end();
}

bool StandinOwnedItems::Consume(std::string_view storeId) {
    auto it = unconsumed_.find(storeId);
    if (it == unconsumed_.end()) return false;
    unconsumed_.erase(it);
    // Saved before true is returned, so a restart does not offer the same payment again.
    Save();
    return true;
}

std::vector<std::string> StandinOwnedItems::OfType(int32_t type) const {
    std::vector<std::string> ids;
    for (const auto& [id, t] : owned_)
        if (t == type) ids.push_back(id);
    return ids;
}

std::vector<std::string> StandinOwnedItems::HeldOfType(int32_t type) const {
    // The set reports an id once even when it lies in both maps, as a type 2 product does between
    // payment and Consume.
    std::set<std::string> ids;
    for (const auto* items : {&owned_, &unconsumed_})
        for (const auto& [id, t] : *items)
            if (t == type) ids.insert(id);
    return {ids.begin(), ids.end()};
}

int32_t StandinOwnedItems::TypeOf(std::string_view storeId) const {
    auto it = owned_.find(storeId);
    // A type 0 item gives -1 even while it waits to be consumed, because only the owned map is
    // searched.
    return it == owned_.end() ? -1 : it->second;
}

void StandinOwnedItems::Save() const {
    if (file_.empty()) return;
    // Both maps are written whole each time, so the file does not depend on what it held before.
    auto json = JObject::New();
    json->Set("Owned", WriteTypes(owned_));
    json->Set("Unconsumed", WriteTypes(unconsumed_));
    Engine::AtomicFile::WriteAllText(file_, json->ToFormatString());
}
