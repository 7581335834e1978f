#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "client/ClientModule.h"
#include "client/IAPData.h"
#include "engine/core/Signal.h"
#include "platform/IAPProduct.h"
#include "platform/IAPProductType.h"
#include "platform/IPurchaseDelivery.h"

class JArray;
class JObject;

// What the subscription checks of this run found: Unknown until every check has answered.
enum class SubscriptionState { Unknown, Active, Inactive };

// In-app purchases: the purchase table's products, the store's price texts, buying, restoring
// and subscription checks. It grants no goods itself: a paid or restored product goes to the
// installed IPurchaseDelivery (or, for a purchase, to its own callback).
//
// A paid order is kept in the saved state as pending (store id and order id) and written before
// its goods are delivered; the delivery and the order's "delivered" mark are written together;
// only then is the order consumed, and it goes from the saved state once the store has consumed
// it. An order still pending at the next start is delivered (when it was not yet) and consumed
// once the store is ready. Saved as "ModIAP".
class IAPManager : public ClientModule {
public:
    static constexpr std::string_view PriceKey = "IAPPrice";
    // How long a purchase waits for the store, which shows its own payment screens meanwhile,
    // and how long the other store calls wait, before they count as failed.
    static constexpr double DefaultPurchaseTimeout = 60;
    static constexpr double DefaultAnswerTimeout = 20;
    // For tests; 0 or less restores the default.
    static void SetTimeouts(double purchaseSeconds, double answerSeconds);
    static double PurchaseTimeout();
    static double AnswerTimeout();

    // One paid order between its payment and its consumption.
    struct PendingOrder {
        std::string storeId;
        std::string orderId;
        bool delivered = false;
    };

    IAPManager();
    ~IAPManager() override;

    // Null when no row has that id, or when the store id is no product's.
    IAPProduct* GetProduct(int32_t id);
    IAPProduct* FindByStoreId(std::string_view storeId);
    const std::map<int32_t, std::unique_ptr<IAPProduct>>& Products() const { return products_; }

    // The click on a price button: the wait tip, then the store. On a paid answer the goods are
    // delivered at once (through the installed delivery, and callback(true), which is the
    // delivery when none is installed), and the tip turns to "Purchase Successful". A refused,
    // cancelled or unanswered payment turns it to "Purchase Failed" and callback(false) runs
    // when the tip has gone. A purchase asked while one runs is refused with callback(false).
    // A payment that arrives after its time-out is still delivered, through the delivery only.
    void Purchase(IAPProduct& product, std::function<void(bool paid)> callback, std::shared_ptr<JObject> ext);
    void CheckSubscription(IAPProduct& product, std::function<void(bool answered)> callback);
    // The store's owned products of that type, delivered; onDone(true) when it reported any.
    // Before the store is ready, onDone(false), and the restore of that type runs once it is.
    void Restore(IAPProductType type, std::function<void(bool restored)> onDone);
    // Checks every subscription product one after another. The state changes only when all of
    // them answered; onDone hears the state as it stands after the round.
    void CheckAllSubscriptions(std::function<void(SubscriptionState)> onDone);

    bool IsPurchasing() const { return purchasing_; }
    bool IsStoreReady() const { return storeReady_; }
    bool IsFirstIAP() const { return isFirstIAP_; }
    int64_t FirstPayTime() const { return firstPayTime_; }
    double TotalPayAmount() const { return totalPayAmount_; }
    std::vector<PendingOrder> PendingOrders() const;

    // Whether a remove-ads subscription runs, as the checks of this run found it. The ad module
    // follows SubscriptionStateKnown, which is raised after every round in which every check
    // answered, and never after a round with a failed check.
    SubscriptionState GetSubscriptionState() const { return subscriptionState_; }
    Engine::Signal<SubscriptionState>& SubscriptionStateKnown() { return subscriptionStateKnown_; }
    // Run once the store is ready after the module's InitEnd (the shop's subscription cycle).
    Engine::Signal<>& StoreReadyAction() { return storeReadyAction_; }

    void PreLoad(Done done) override;
    void InitData(Done done) override;
    void InitInfo(const std::shared_ptr<JObject>& allModInfo, Done done) override;
    void InitEnd() override;
    void ResetInfo() override;
    void OnUpdate() override;
    std::shared_ptr<JObject> ToJson() override;

    void OnIAPUpdate(const std::shared_ptr<JObject>& prices);

private:
    struct Order : PendingOrder {
        uint64_t serial = 0;
        IPurchaseDelivery::Source source = IPurchaseDelivery::Source::Redelivery;
        // The purchase's own callback, which delivers when no delivery is installed.
        std::function<void(bool)> callback;
        std::shared_ptr<JObject> ext;
        bool consuming = false;
    };
    struct PurchaseRun;

    void ProcessPending();
    void ReadPendingOrders(const std::shared_ptr<JObject>& saved);
    void OnPaid(PurchaseRun& run, const std::shared_ptr<JObject>& answer, bool late);
    void OnPurchaseFailed(const std::shared_ptr<PurchaseRun>& run);
    void AddOrder(Order order);
    bool HasOrder(std::string_view storeId) const;
    Order* FindOrder(uint64_t serial);
    void EraseOrder(uint64_t serial);
    // Delivers every order not yet delivered and consumes every delivered one.
    void DeliverOrders();
    bool DeliverOrder(Order& order, IAPProduct& product);
    void ConsumeOrder(Order& order, IAPProduct& product);
    // Drops a delivered order once the store reports that it no longer holds it.
    void ForgetIfConsumed(uint64_t serial);
    void DeliverStoreIds(const std::vector<std::string>& storeIds, IPurchaseDelivery::Source source);
    // The saved document written at once, whatever the write throttle says.
    static void WriteNow();
    // The texts of an answer's "Result"; anything else is logged and left out.
    std::vector<std::string> ResultIds(const std::shared_ptr<JObject>& answer, std::string_view method) const;
    void SetSubscriptionState(SubscriptionState state);

    std::map<int32_t, IAPData> iapData_;
    std::map<int32_t, std::unique_ptr<IAPProduct>> products_;
    bool isFirstIAP_ = true;
    int64_t firstPayTime_ = 0;
    double totalPayAmount_ = 0;
    bool storeReady_ = false;
    bool waitingForStore_ = false;
    Engine::Signal<> storeReadyAction_;
    std::set<IAPProductType> restorePending_;
    bool purchasing_ = false;

    std::vector<Order> orders_;
    uint64_t nextSerial_ = 0;
    bool ordersDue_ = false;
    SubscriptionState subscriptionState_ = SubscriptionState::Unknown;
    Engine::Signal<SubscriptionState> subscriptionStateKnown_;
    bool checkingSubscriptions_ = false;
    std::vector<std::function<void(SubscriptionState)>> subscriptionWaiters_;
    // Cleared when the module goes, so that a tip's delayed hide finds it gone.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};
