/*
 * Holds one product's table row and order texts, and turns them into a display price and the order
 * JSON. Buying and subscription checks are handed to the manager given at construction, which must
 * outlive the product.
 */
#include "platform/IAPProduct.h"

#include <utility>

#include "client/Client.h"
#include "client/ConfigManager.h"
#include "client/TextFormat.h"
#include "json/JObject.h"
#include "platform/IAPManager.h"

namespace {

// Keeps an unset text apart from an empty one: unset becomes JSON null, while "" stays a string.
std::shared_ptr<JToken> TextOrNull(const std::optional<std::string>& text) {
    return text ? JToken::Create(*text) : JToken::Create(nullptr);
}

}  // namespace

IAPProduct::IAPProduct(IAPManager& manager, IAPData data) : manager_(manager), data_(std::move(data)) {}

std::string IAPProduct::GetPriceText() const {
    if (Client::Inst != nullptr && Client::Inst->Config != nullptr) {
        const auto prices = Client::Inst->Config->GetValue(std::string(IAPManager::PriceKey))->GetObject();
        if (prices) {
            const auto price = prices->At(data_.GPStoreID);
            // A missing or non-text entry falls through to the table's dollar price, as does
            // having no client or config yet.
            if (price && price->IsString()) return price->AsString();
        }
    }
    return "$" + TextFormat::ToText(data_.USPrice);
}

std::shared_ptr<JObject> IAPProduct::ToOrderJson(const std::shared_ptr<JObject>& ext) const {
    auto json = JObject::New();
    json->Set("id", data_.Id);
    json->Set("name", TextOrNull(orderName_));
    json->Set("desc", TextOrNull(orderDesc_));
    json->Set("storeID", data_.GPStoreID);
    json->Set("usPrice", data_.USPrice);
    json->Set("cnPrice", data_.CNPrice);
    json->Set("type", data_.Type);
    // The cast gives both branches one type; without ext the key is still written, as null.
    json->Set("ext", ext ? std::static_pointer_cast<JToken>(ext) : JToken::Create(nullptr));
    return json;
}

// Texts stay until the next call, so a later order of this product repeats them unless they are
// set again first.
void IAPProduct::SetOrder(std::string name, std::string desc, std::string reason, std::string entrance) {
    orderName_ = std::move(name);
    orderDesc_ = std::move(desc);
    orderReason_ = std::move(reason);
    orderEntrance_ = std::move(entrance);
}

void IAPProduct::Purchase(std::function<void(bool paid)> callback, std::shared_ptr<JObject> ext) {
    manager_.Purchase(*this, std::move(callback), std::move(ext));
}

void IAPProduct::CheckSubscription(std::function<void(bool answered)> callback) {
    manager_.CheckSubscription(*this, std::move(callback));
}
