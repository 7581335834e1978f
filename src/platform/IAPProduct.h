#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "client/IAPData.h"
#include "platform/IAPProductType.h"

class IAPManager;
class JObject;

// One product of the purchase table, with what the shop entry that last bought it in this run
// told about the order (for the order object and analytics) and the answer of its last
// subscription check.
class IAPProduct {
public:
    IAPProduct(IAPManager& manager, IAPData data);

    const IAPData& Data() const { return data_; }
    const std::string& GetStoreId() const { return data_.GPStoreID; }
    IAPProductType Type() const { return static_cast<IAPProductType>(data_.Type); }

    // The store's price text when it sent one, otherwise "$" and the table's US price.
    std::string GetPriceText() const;
    // {"id", "name", "desc", "storeID", "usPrice", "cnPrice", "type", "ext"}; ext may be null.
    std::shared_ptr<JObject> ToOrderJson(const std::shared_ptr<JObject>& ext) const;

    // The shop entry's texts for the next order of this product.
    void SetOrder(std::string name, std::string desc, std::string reason, std::string entrance);
    const std::optional<std::string>& OrderName() const { return orderName_; }
    const std::optional<std::string>& OrderDesc() const { return orderDesc_; }
    const std::string& OrderReason() const { return orderReason_; }
    const std::string& OrderEntrance() const { return orderEntrance_; }

    // See IAPManager::Purchase.
    void Purchase(std::function<void(bool paid)> callback, std::shared_ptr<JObject> ext = nullptr);
    // Asks the store whether this subscription runs; callback(false) when it did not answer,
    // and at once for a product that is no subscription.
    void CheckSubscription(std::function<void(bool answered)> callback);

    // The answer of the last subscription check; false before the first.
    bool IsAvailable() const { return isAvailable_; }
    void SetAvailable(bool available) { isAvailable_ = available; }

private:
    IAPManager& manager_;
    IAPData data_;
    std::optional<std::string> orderName_;
    std::optional<std::string> orderDesc_;
    std::string orderReason_;
    std::string orderEntrance_;
    bool isAvailable_ = false;
};
