/*
 * Keeps one list per theme kind and changes which item in it is selected. InitInfo takes the lists
 * from the bag, so the bag must already hold its items by then. The lists share those items with
 * the bag, so a flag set here is saved by the bag, while this module's own save holds just the
 * automatic backdrop choice. By hand or at random, a change goes through Select, which saves
 * before it announces. Card faces are loaded on first request and kept by item id.
 */
#include "progress/ThemeManager.h"

#include <optional>
#include <string>

#include "client/Client.h"
#include "client/ClientEvent.h"
#include "client/EventManager.h"
#include "engine/core/AssetStore.h"
#include "engine/core/World.h"
#include "json/JObject.h"
#include "foundation/util/Random.h"
#include "progress/BagManager.h"
#include "progress/SpriteLookup.h"

namespace {

// Must cover the same kinds as ListOf, because Select dereferences the result without checking it.
std::optional<ClientEvent> RefreshEventOf(ItemType kind) {
    switch (kind) {
        case ItemType::ThemeBackDrop: return ClientEvent::BackdropRefresh;
        case ItemType::ThemeCardFront: return ClientEvent::CardFrontRefresh;
        case ItemType::ThemeCardBack: return ClientEvent::CardBackRefresh;
        default: return std::nullopt;
    }
}

}  // namespace

ThemeManager::ThemeManager() : ClientModule("ModTheme") {}

ThemeManager::Items* ThemeManager::ListOf(ItemType kind) {
    switch (kind) {
        case ItemType::ThemeBackDrop: return &backdrops_;
        case ItemType::ThemeCardFront: return &cardFronts_;
        case ItemType::ThemeCardBack: return &cardBacks_;
        default: return nullptr;
    }
}

const ThemeManager::Items* ThemeManager::GetItems(ItemType kind) const {
    // The cast lets one switch serve both uses: ListOf just picks an address, and the caller gets
    // the list back as const.
    return const_cast<ThemeManager*>(this)->ListOf(kind);
}

std::shared_ptr<BagItem> ThemeManager::GetSelected(ItemType kind) {
    Items* list = ListOf(kind);
    if (list == nullptr || list->empty()) return nullptr;
    for (const auto& item : *list)
        if (item->IsSelected()) return item;
    // Reading can therefore change state: with no flag set, the first item is asked to take the
    // selection. No save or refresh event follows, unlike in Select.
    list->front()->SetSelected(true);
    return list->front();
}

void ThemeManager::Select(ItemType kind, int itemId) {
    Items* list = ListOf(kind);
    if (list == nullptr) return;
    // One pass both sets and clears, so an id that is not in the list leaves no item asked to be
    // selected, and GetSelected then falls back to the first.
    for (const auto& item : *list) item->SetSelected(static_cast<int>(item->GetId()) == itemId);
    // The flags are the bag's, which writes itself only when an amount changes: without this a
    // game killed before its next pause would start with the old theme.
    if (Client::Inst != nullptr && Client::Inst->Bag != nullptr) Client::Inst->Bag->SaveInfo(true);
    // Kinds without a refresh event have already returned above, where ListOf gave null. The event
    // comes after the flags are set, so a listener that calls GetSelected sees the new item.
    if (Client::Inst != nullptr && Client::Inst->Event != nullptr) Client::Inst->Event->Dispatch(*RefreshEventOf(kind));
}

bool ThemeManager::CanSelect(const BagItem& item) { return item.Amount() > 0 && item.IsUnlocked(); }

void ThemeManager::RandomizeAutoThemes() {
    RandomizeBackdrop();
    RandomizeCardBack();
    RandomizeCardFront();
}

void ThemeManager::RandomizeBackdrop() {
    if (autoBackdrop) Randomize(ItemType::ThemeBackDrop);
}

void ThemeManager::RandomizeCardBack() {
    if (autoCardBack) Randomize(ItemType::ThemeCardBack);
}

void ThemeManager::RandomizeCardFront() {
    if (autoCardFront) Randomize(ItemType::ThemeCardFront);
}

void ThemeManager::Randomize(ItemType kind) {
    const std::shared_ptr<BagItem> current = GetSelected(kind);
    if (!current) return;
    Items candidates;
    // GetSelected returned an item, so ListOf cannot be null here. Leaving out the current item
    // makes sure the theme really changes; if no other item qualifies, the current one stays.
    for (const auto& item : *ListOf(kind))
        if (item != current && CanSelect(*item)) candidates.push_back(item);
    if (candidates.empty()) return;
    // The index relies on Range leaving out its upper bound: three candidates give 0, 1 or 2.
    const auto& picked = candidates[Random::Range(0, static_cast<int>(candidates.size()))];
    Select(kind, static_cast<int>(picked->GetId()));
}

// Only a face that was parsed and resolved is cached. A failed one is tried, and logged, again at
// the next request.
std::shared_ptr<const CardFace> ThemeManager::GetCardFace(int itemId) {
    if (auto it = cardFaces_.find(itemId); it != cardFaces_.end()) return it->second;
    std::shared_ptr<BagItem> item;
    for (const auto& front : cardFronts_)
        if (static_cast<int>(front->GetId()) == itemId) item = front;
    if (!item || Client::Inst == nullptr) return nullptr;
    const std::string& path = item->Data()->Effect;
    const std::optional<std::string> text = Client::Inst->GetWorld().Assets().TryLoadText(path);
    if (!text) {
        Client::LogError("Not exist sprite: " + path);
        return nullptr;
    }
    const JObjectPtr json = JObject::OptParse(*text, nullptr);
    // Reported as it stands when the text does not parse; otherwise the parsing and resolving
    // steps are handed the string for their own message.
    std::string error = "no JSON object";
    std::shared_ptr<CardFace> face = json ? CardFace::FromJson(*json, error) : nullptr;
    // A set whose sprites do not all resolve is dropped whole, so callers never get a half-usable
    // face.
    if (face && !face->Resolve(&SpriteLookup::AtlasSprite, error)) face = nullptr;
    if (!face) {
        Client::LogError("[ModTheme] Card face set " + path + " is broken: " + error);
        return nullptr;
    }
    cardFaces_[itemId] = face;
    return face;
}

void ThemeManager::InitInfo(const std::shared_ptr<JObject>& allModInfo, Done done) {
    BagManager* bag = Client::Inst != nullptr ? Client::Inst->Bag : nullptr;
    backdrops_ = bag ? bag->GetItemsByType(ItemType::ThemeBackDrop) : Items{};
    cardFronts_ = bag ? bag->GetItemsByType(ItemType::ThemeCardFront) : Items{};
    cardBacks_ = bag ? bag->GetItemsByType(ItemType::ThemeCardBack) : Items{};
    const JObjectPtr saved = allModInfo ? allModInfo->OptObject(Name()) : JObject::New();
    // A missing value reads as off. The card back and card front choices are not touched here,
    // since ToJson does not write them.
    autoBackdrop = saved->OptBool("IsAutoBackdropSet", false);
    ClientModule::InitInfo(allModInfo, std::move(done));
}

std::shared_ptr<JObject> ThemeManager::ToJson() {
    auto json = JObject::New();
    json->Set("IsAutoBackdropSet", autoBackdrop);
    return json;
}
