/*
 * Runs purchases through the SDK bridge and turns each payment into an order that is stored,
 * delivered, consumed and then forgotten. The path is Purchase, OnPaid, AddOrder, WriteNow,
 * DeliverOrders, DeliverOrder and ConsumeOrder; consumables reported by a restore or a
 * subscription check join it in DeliverStoreIds. Answers arrive asynchronously, so they carry a
 * serial or store id and look the order or product up again. InitData has to fill iapData_ before
 * InitInfo builds products_. Queued restores wait until OnIAPUpdate marks the store ready, and
 * orders wait until client start-up has finished.
 */
#include "platform/IAPManager.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "client/Client.h"
#include "client/ConfigManager.h"
#include "client/DataBase.h"
#include "client/GameUtil.h"
#include "client/TextFormat.h"
#include "engine/core/Scheduler.h"
#include "engine/core/World.h"
#include "json/JArray.h"
#include "json/JObject.h"
#include "platform/AnalyticsEvent.h"
#include "platform/ITipView.h"
#include "platform/ZUVManager.h"

namespace {

// Shared by the whole process, not held per manager. A change counts for races started afterwards;
// a timer already running keeps its length.
double g_purchaseTimeout = IAPManager::DefaultPurchaseTimeout;
double g_answerTimeout = IAPManager::DefaultAnswerTimeout;

constexpr double ResultTipSeconds = 2;

std::string WaitText() { return GameUtil::Localize("Loading") + "..."; }

ZUVManager* Zuv() { return Client::Inst != nullptr ? Client::Inst->ZUV : nullptr; }

// One store call racing its time-out: whichever comes first settles it, and an answer after the
// time-out knows it is late.
struct Race {
    // Goes from false to true once and is not reset; whoever sets it has won the race.
    bool settled = false;
    Engine::TimerHandle timer;

    // True when the answer is the first to come.
    bool Answered() {
        if (settled) return false;
        settled = true;
        timer.Cancel();
        return true;
    }
};

std::shared_ptr<Race> StartRace(double seconds, std::function<void()> onTimeout) {
    auto race = std::make_shared<Race>();
    // Without a client there is no timer, so the race can be settled by an answer alone.
    if (Client::Inst == nullptr) return race;
    race->timer = Client::Inst->GetWorld().Timers().After(
        seconds, Engine::Owner(*Client::Inst),
        [race, onTimeout = std::move(onTimeout)] {
            if (race->settled) return;
            race->settled = true;
            onTimeout();
        },
        Engine::ClockKind::Unscaled);
    return race;
}

std::string Seconds(double seconds) { return TextFormat::ToText(seconds) + " s"; }

const char* SourceName(IPurchaseDelivery::Source source) {
    switch (source) {
        case IPurchaseDelivery::Source::Purchase: return "purchase";
        case IPurchaseDelivery::Source::Redelivery: return "redelivery";
        case IPurchaseDelivery::Source::Restore: return "restore";
        case IPurchaseDelivery::Source::Subscription: return "subscription";
    }
    return "delivery";
}

}  // namespace

// What one purchase carries from its click to its outcome; the texts are taken at the click, so
// an answer finds them even after the products were rebuilt.
struct IAPManager::PurchaseRun {
    IAPData data;
    std::string orderName;
    std::string entrance;
    std::shared_ptr<JObject> ext;
    std::function<void(bool)> callback;
    // Stays empty when the purchase fails for want of an SDK bridge, since no store call is made
    // then.
    std::shared_ptr<Race> race;
};

void IAPManager::SetTimeouts(double purchaseSeconds, double answerSeconds) {
    // Each value is judged on its own: SetTimeouts(5, 0) gives purchases 5 seconds and puts the
    // answer time-out back to its default.
    g_purchaseTimeout = purchaseSeconds > 0 ? purchaseSeconds : DefaultPurchaseTimeout;
    g_answerTimeout = answerSeconds > 0 ? answerSeconds : DefaultAnswerTimeout;
}

double IAPManager::PurchaseTimeout() { return g_purchaseTimeout; }

double IAPManager::AnswerTimeout() { return g_answerTimeout; }

IAPManager::IAPManager() : ClientModule("ModIAP") {}

IAPManager::~IAPManager() { *alive_ = false; }

IAPProduct* IAPManager::GetProduct(int32_t id) {
    auto it = products_.find(id);
    return it == products_.end() ? nullptr : it->second.get();
}

// The pointer holds until ResetInfo or InitInfo clears products_. Code that waits for the store
// therefore keeps the store id and calls this again when the answer comes.
IAPProduct* IAPManager::FindByStoreId(std::string_view storeId) {
    for (auto& [id, product] : products_)
        if (product->GetStoreId() == storeId) return product.get();
    return nullptr;
}

std::vector<IAPManager::PendingOrder> IAPManager::PendingOrders() const {
    return {orders_.begin(), orders_.end()};
}

void IAPManager::PreLoad(Done done) {
    if (ZUVManager* zuv = Zuv())
        zuv->AddEventListener("IAP.Update", [this](const std::shared_ptr<JObject>& content) { OnIAPUpdate(content); });
    ClientModule::PreLoad(std::move(done));
}

void IAPManager::InitData(Done done) {
    iapData_.clear();
    if (Client::Inst != nullptr && Client::Inst->Data().IsOpen()) {
        for (auto& [id, row] : Client::Inst->Data().MapById<IAPData>()) {
            // The type is cast to IAPProductType later and the store id serves as the key for
            // prices, orders and restores, so a row lacking either could not be matched to
            // anything.
            if (row.Type < 0 || row.Type > static_cast<int>(IAPProductType::Subscription) || row.GPStoreID.empty()) {
                Client::LogError("[ModIAP] Purchase row " + std::to_string(id) +
                                 " has no store id or an unknown type; left out");
                continue;
            }
            iapData_.emplace(id, std::move(row));
        }
    }
    ClientModule::InitData(std::move(done));
}

void IAPManager::InitInfo(const std::shared_ptr<JObject>& allModInfo, Done done) {
    // Without saved state the defaults describe a player who has not paid: first purchase still
    // ahead, no pay time, nothing spent.
    auto saved = allModInfo ? allModInfo->OptObject(Name()) : JObject::New();
    isFirstIAP_ = saved->OptBool("IsFirstIAP", true);
    firstPayTime_ = saved->OptLong("FirstPayTime", 0);
    totalPayAmount_ = saved->OptDouble("TotalPayAmount", 0);
    ReadPendingOrders(saved);

    // Products are rebuilt from the rows on each load. The price request maps store id to type
    // number, such as {"some_id": 0}.
    products_.clear();
    auto asked = JObject::New();
    for (const auto& [id, row] : iapData_) {
        products_.emplace(id, std::make_unique<IAPProduct>(*this, row));
        asked->Set(row.GPStoreID, row.Type);
    }
    if (ZUVManager* zuv = Zuv()) zuv->UpdatePrice(asked);
    ClientModule::InitInfo(allModInfo, std::move(done));
}

void IAPManager::ReadPendingOrders(const std::shared_ptr<JObject>& saved) {
    const auto member = saved->At("PendingOrders");
    // A missing member is the normal case, since ToJson leaves it out when no order is pending.
    if (!member || !member->IsValid()) return;
    const auto list = member->GetArray();
    if (!list) {
        Client::LogError("[ModIAP] The saved pending orders are no list; none read");
        RefuseSaved();
        return;
    }
    for (int i = 0; i < list->Count(); ++i) {
        // One bad entry is skipped without giving up the ones after it.
        const auto entry = list->At(i)->GetObject();
        const auto storeId = entry ? entry->At("StoreID") : nullptr;
        if (!storeId || !storeId->IsString() || storeId->AsString().empty()) {
            Client::LogError("[ModIAP] Saved pending order " + std::to_string(i) + " has no store id; left out");
            RefuseSaved();
            continue;
        }
        Order order;
        // Neither callback nor ext was saved, so an order read here can be delivered by the
        // installed IPurchaseDelivery alone.
        order.storeId = storeId->AsString();
        order.orderId = entry->OptString("OrderID", "");
        // An order marked as delivered skips the goods and goes straight to consumption, which is
        // how a run that ended between the two steps is completed.
        order.delivered = entry->OptBool("Delivered", false);
        // An order kept in memory over a reload of the saved state is the same order.
        const bool known = std::any_of(orders_.begin(), orders_.end(), [&](const Order& o) {
            return o.storeId == order.storeId && o.orderId == order.orderId;
        });
        if (!known) AddOrder(std::move(order));
    }
    if (!orders_.empty())
        Client::Log("[ModIAP] " + std::to_string(orders_.size()) + " paid order(s) wait for delivery or consumption");
}

void IAPManager::InitEnd() {
    // Goes ahead at once if the store has already reported; otherwise it leaves a note that
    // OnIAPUpdate acts on.
    ProcessPending();
    ClientModule::InitEnd();
}

void IAPManager::ResetInfo() {
    // Pending orders stay: a replaced saved state must not lose what the player has paid for.
    products_.clear();
    ClientModule::ResetInfo();
}

void IAPManager::OnUpdate() {
    if (!ordersDue_) return;
    // Cleared before the call, because DeliverOrders sets the flag again when start-up has not
    // finished. The other order would lose that request.
    ordersDue_ = false;
    DeliverOrders();
}

std::shared_ptr<JObject> IAPManager::ToJson() {
    auto json = JObject::New();
    json->Set("IsFirstIAP", isFirstIAP_);
    json->Set("FirstPayTime", firstPayTime_);
    json->Set("TotalPayAmount", totalPayAmount_);
    if (!orders_.empty()) {
        auto list = JArray::New();
        // Serial, source, ext, callback and the consuming flag belong to this run and are not
        // saved. With consuming gone, an order whose consumption was under way is tried again
        // after a restart.
        for (const Order& order : orders_) {
            auto entry = JObject::New();
            entry->Set("StoreID", order.storeId);
            entry->Set("OrderID", order.orderId);
            entry->Set("Delivered", order.delivered);
            list->Add(std::static_pointer_cast<JToken>(entry));
        }
        json->Set("PendingOrders", std::static_pointer_cast<JToken>(list));
    }
    return json;
}

void IAPManager::OnIAPUpdate(const std::shared_ptr<JObject>& prices) {
    auto merged = JObject::New();
    if (Client::Inst != nullptr && Client::Inst->Config != nullptr) {
        // Merging into a copy leaves the object held by the configuration unchanged until
        // MergeRuntimeConfig is called.
        if (auto known = Client::Inst->Config->GetValue(std::string(PriceKey))->GetObject())
            merged = std::static_pointer_cast<JObject>(known->Copy());
    }
    if (!prices) {
        Client::LogError("[ModIAP] IAP.Update carried no object; no prices learnt");
    } else {
        auto texts = JObject::New();
        for (const std::string& storeId : prices->Keys()) {
            const auto price = prices->At(storeId);
            if (price->IsString())
                texts->Set(storeId, price->AsString());
            else
                Client::LogError("[ModIAP] IAP.Update: the price of " + storeId + " is no text; left out");
        }
        // Prices learnt earlier survive an update that does not mention them: known prices for A
        // and B plus an update for B leave A as it was and replace B.
        merged->Merge(texts);
        auto runtime = JObject::New();
        runtime->Set(PriceKey, std::static_pointer_cast<JToken>(merged));
        if (Client::Inst != nullptr && Client::Inst->Config != nullptr) Client::Inst->Config->MergeRuntimeConfig(runtime);
    }
    // The store has spoken, prices or not: what waits for it goes on.
    storeReady_ = true;
    // ProcessPending clears the flag, so a later price update does not start the restores and
    // checks over again.
    if (waitingForStore_) ProcessPending();
}

void IAPManager::ProcessPending() {
    if (!storeReady_) {
        waitingForStore_ = true;
        return;
    }
    storeReadyAction_.Emit();
    waitingForStore_ = false;
    // The set is moved out before the loop. With storeReady_ now true, Restore asks the store
    // instead of queueing the type once more.
    const std::set<IAPProductType> asked = std::move(restorePending_);
    // A moved-from set is valid but its content is unspecified, hence the explicit clear.
    restorePending_.clear();
    for (IAPProductType type : asked) Restore(type, nullptr);
    CheckAllSubscriptions(nullptr);
    // Left over from an earlier run: delivered once the whole game is up, so the goods land in
    // modules that have read their saved state.
    if (!orders_.empty()) ordersDue_ = true;
}

void IAPManager::Purchase(IAPProduct& product, std::function<void(bool paid)> callback,
                          std::shared_ptr<JObject> ext) {
    const IAPData& data = product.Data();
    // One purchase runs at a time, and it counts as running until its result tip has gone, not
    // merely until the store answers.
    if (purchasing_) {
        Client::LogError("[ModIAP] Purchase of " + data.GPStoreID + " refused: another purchase is still running");
        if (callback) callback(false);
        return;
    }
    auto run = std::make_shared<PurchaseRun>();
    run->data = data;
    run->orderName = product.OrderName().value_or("");
    run->entrance = product.OrderEntrance();
    run->ext = ext;
    run->callback = std::move(callback);
    AnalyticsEvent::IapAnyClick.Send({"iap_good_id", data.GPStoreID, "iap_order_name", run->orderName,
                                      "order_entrance", run->entrance, "pay_amount", data.USPrice});
    purchasing_ = true;
    ITipView::Current().ShowWait(WaitText(), false, false);

    ZUVManager* zuv = Zuv();
    if (zuv == nullptr) {
        Client::LogError("[ModIAP] No SDK bridge: purchase of " + data.GPStoreID + " failed");
        // The same route as a refusal by the store, so the event, the tip, the callback and the
        // release of purchasing_ are handled in one place.
        OnPurchaseFailed(run);
        return;
    }
    // The closures hold a weak reference to alive_; once the module is gone it has expired, and
    // they return before touching this.
    std::weak_ptr<bool> alive = alive_;
    // The race is in place before the store is called, because the answer reads run->race and
    // could arrive during the call itself.
    run->race = StartRace(PurchaseTimeout(), [this, alive, run] {
        if (alive.expired()) return;
        Client::LogError("[ModIAP] No answer to the purchase of " + run->data.GPStoreID + " after " +
                         Seconds(PurchaseTimeout()) + "; counted as failed");
        OnPurchaseFailed(run);
    });
    zuv->Purchase(product.ToOrderJson(ext), [this, alive, run](const std::shared_ptr<JObject>& answer) {
        if (alive.expired()) return;
        // False means the time-out came first and the purchase was already reported as failed. A
        // late refusal then has nothing to add, whereas a late payment is still money received and
        // goes on to OnPaid.
        const bool first = run->race->Answered();
        if (!answer) {
            if (first)
                OnPurchaseFailed(run);
            else
                Client::Log("[ModIAP] A late refusal of " + run->data.GPStoreID + " changes nothing");
            return;
        }
        OnPaid(*run, answer, !first);
    });
}

void IAPManager::OnPurchaseFailed(const std::shared_ptr<PurchaseRun>& run) {
    AnalyticsEvent::IapAnyFailed.Send({"if_first", isFirstIAP_, "iap_good_id", run->data.GPStoreID,
                                       "iap_order_name", run->orderName, "order_entrance", run->entrance,
                                       "pay_amount", run->data.USPrice});
    Client::Log("[ModIAP] Purchase of " + run->data.GPStoreID + " failed");
    ITipView::Current().SetWaitInfo(GameUtil::Localize("Purchase Failed"));
    std::weak_ptr<bool> alive = alive_;
    // The callback is moved into the closure and told of the failure when the tip closes.
    // purchasing_ is released after it, so a purchase started from inside the callback is refused.
    ITipView::Current().HideWait(ResultTipSeconds, [this, alive, callback = std::move(run->callback)] {
        if (alive.expired()) return;
        if (callback) callback(false);
        purchasing_ = false;
    });
}

void IAPManager::OnPaid(PurchaseRun& run, const std::shared_ptr<JObject>& answer, bool late) {
    const IAPData& data = run.data;
    // Sent while isFirstIAP_ still has its old value, so the first payment reports if_first as
    // true; the flag is lowered further down.
    AnalyticsEvent::IapAnySuccess.Send({"if_first", isFirstIAP_, "iap_good_id", data.GPStoreID, "iap_order_name",
                                        run.orderName, "order_entrance", run.entrance, "pay_amount", data.USPrice});
    // The running total is what acc_pay reports: payments of 2 and then 3 send 2 and then 5.
    totalPayAmount_ += data.USPrice;
    // 0 stands for no payment yet, so the time is set once and the property is sent with the first
    // payment.
    if (firstPayTime_ == 0) {
        firstPayTime_ = GameUtil::NowSeconds();
        AnalyticsEvent::UserProperty.Send({"first_pay_time", firstPayTime_});
    }
    AnalyticsEvent::UserProperty.Send({"acc_pay", totalPayAmount_});
    isFirstIAP_ = false;

    Order order;
    order.storeId = data.GPStoreID;
    const auto orderId = answer->At("orderId");
    // An answer without a text order id still makes an order, with an empty id; the payment is not
    // dropped for it.
    order.orderId = orderId && orderId->IsString() ? orderId->AsString() : std::string();
    order.source = IPurchaseDelivery::Source::Purchase;
    order.ext = run.ext;
    // The callback was told false at the time-out and is not handed over, so the goods go through
    // IPurchaseDelivery. purchasing_ is left alone too, as a newer purchase may be holding it by
    // now.
    if (late) {
        Client::Log("[ModIAP] The payment of " + data.GPStoreID + " came after its time-out; it is delivered all the same");
        ITipView::Current().ShowTip(GameUtil::Localize("Purchase Successful"));
    } else {
        // The callback was told nothing yet, so it can still take the goods.
        order.callback = std::move(run.callback);
        ITipView::Current().SetWaitInfo(GameUtil::Localize("Purchase Successful"));
        std::weak_ptr<bool> alive = alive_;
        ITipView::Current().HideWait(ResultTipSeconds, [this, alive] {
            if (!alive.expired()) purchasing_ = false;
        });
    }
    Client::Log("[ModIAP] Paid: " + data.GPStoreID + (order.orderId.empty() ? "" : " order " + order.orderId));
    AddOrder(std::move(order));
    // The order reaches the disk before anything is granted for it.
    WriteNow();
    DeliverOrders();
}

void IAPManager::AddOrder(Order order) {
    // Serials are unique within a run. They stand in for pointers, since orders_ can grow or
    // shrink between a store call and its answer.
    order.serial = ++nextSerial_;
    orders_.push_back(std::move(order));
}

bool IAPManager::HasOrder(std::string_view storeId) const {
    return std::any_of(orders_.begin(), orders_.end(), [&](const Order& o) { return o.storeId == storeId; });
}

IAPManager::Order* IAPManager::FindOrder(uint64_t serial) {
    for (Order& order : orders_)
        if (order.serial == serial) return &order;
    return nullptr;
}

void IAPManager::EraseOrder(uint64_t serial) {
    std::erase_if(orders_, [serial](const Order& o) { return o.serial == serial; });
}

void IAPManager::WriteNow() {
    if (Client::Inst != nullptr) Client::Inst->SaveAllInfo();
}

void IAPManager::DeliverOrders() {
    if (!Client::IsInited()) {
        // Writes are held back until start-up has finished, and an order may not be granted
        // before it is on the disk.
        ordersDue_ = true;
        return;
    }
    std::vector<uint64_t> serials;
    // The serials are collected first because delivery runs outside code and may add or erase
    // orders; looping over orders_ itself could then go astray.
    for (const Order& order : orders_) serials.push_back(order.serial);
    for (uint64_t serial : serials) {
        Order* order = FindOrder(serial);
        // Skips an order that has vanished in the meantime and one whose consumption is already
        // out at the store.
        if (order == nullptr || order->consuming) continue;
        IAPProduct* product = FindByStoreId(order->storeId);
        if (product == nullptr) {
            Client::LogError("[ModIAP] Paid order of " + order->storeId + " matches no product; it stays pending");
            continue;
        }
        // A failed delivery ends the work on this order, so nothing is consumed before its goods
        // were handed over. An order delivered earlier goes on to consumption.
        if (!order->delivered && !DeliverOrder(*order, *product)) continue;
        // Looked up again, as the delivery may have changed orders_ and left the old pointer
        // stale.
        if ((order = FindOrder(serial)) != nullptr) ConsumeOrder(*order, *product);
    }
}

bool IAPManager::DeliverOrder(Order& order, IAPProduct& product) {
    IPurchaseDelivery* delivery = IPurchaseDelivery::Current();
    // The callback is taken out of the order and used at most once. A retry after a failure has to
    // rely on the installed delivery.
    std::function<void(bool)> callback = std::move(order.callback);
    order.callback = nullptr;
    // Tested before the delivered mark is set, so the order stays untouched and a later
    // DeliverOrders can try it.
    if (delivery == nullptr && !callback) {
        Client::LogError("[ModIAP] Paid order of " + order.storeId + " waits: nobody delivers its goods yet");
        return false;
    }
    const uint64_t serial = order.serial;
    const IPurchaseDelivery::Source source = order.source;
    // The mark goes into the document before the goods, so a write the delivery makes carries
    // both, and the goods are never granted twice.
    order.delivered = true;
    SaveInfo(false);
    try {
        if (delivery != nullptr) delivery->Deliver(product, source);
        if (callback) callback(true);
    } catch (const std::exception& e) {
        Client::LogError("[ModIAP] Delivery of " + product.GetStoreId() + " failed: " + e.what() +
                         "; the order stays pending");
        // Found by serial because the reference may no longer be valid after outside code ran.
        // Taking the mark back lets the next round deliver again.
        if (Order* again = FindOrder(serial)) again->delivered = false;
        SaveInfo(false);
        return false;
    }
    Client::Log(std::string("[ModIAP] Delivered (") + SourceName(source) + "): " + product.GetStoreId());
    WriteNow();
    // False if the order disappeared during its own delivery; the caller then does not try to
    // consume it.
    return FindOrder(serial) != nullptr;
}

void IAPManager::ConsumeOrder(Order& order, IAPProduct& product) {
    ZUVManager* zuv = Zuv();
    if (zuv == nullptr) return;
    // Set before the store is asked, so a DeliverOrders call that comes in between does not send a
    // second request.
    order.consuming = true;
    const uint64_t serial = order.serial;
    // Copied, because the closures outlive the reference to the order.
    const std::string storeId = order.storeId;
    std::weak_ptr<bool> alive = alive_;
    auto race = StartRace(AnswerTimeout(), [this, alive, serial, storeId] {
        if (alive.expired()) return;
        Client::LogError("[ModIAP] No answer to consuming " + storeId + " after " + Seconds(AnswerTimeout()) +
                         "; it is consumed at the next start");
        // Lowering the flag makes the order eligible for the next DeliverOrders; it stays in the
        // list with its delivered mark.
        if (Order* o = FindOrder(serial)) o->consuming = false;
    });
    zuv->Consume(product.ToOrderJson(order.ext), [this, alive, serial, storeId, race](const std::shared_ptr<JObject>& answer) {
        if (alive.expired()) return;
        // The result is not used: an answer after the time-out settles the order just as a timely
        // one does.
        race->Answered();
        Order* o = FindOrder(serial);
        if (o == nullptr) return;
        o->consuming = false;
        if (!answer) {
            Client::LogError("[ModIAP] The store did not consume " + storeId + "; it is consumed at the next start");
            // A store that consumed it once and lost its answer refuses every later try.
            if (o->delivered) ForgetIfConsumed(serial);
            return;
        }
        // The erasure is written at once, or the next start would read the order back and consume
        // it a second time.
        EraseOrder(serial);
        Client::Log("[ModIAP] Consumed: " + storeId);
        WriteNow();
    });
}

void IAPManager::ForgetIfConsumed(uint64_t serial) {
    Order* order = FindOrder(serial);
    IAPProduct* product = order != nullptr ? FindByStoreId(order->storeId) : nullptr;
    ZUVManager* zuv = Zuv();
    if (product == nullptr || zuv == nullptr) return;
    auto query = JObject::New();
    // The query covers the product's whole type, so the answer can hold other products; the store
    // id is searched for among them.
    query->Set("type", static_cast<int32_t>(product->Type()));
    std::weak_ptr<bool> alive = alive_;
    const std::string storeId = order->storeId;
    zuv->QueryPurchases(query, [this, alive, serial, storeId](const std::shared_ptr<JObject>& answer) {
        // A failed query says nothing about what the store holds, so the order stays pending.
        if (alive.expired() || !answer) return;
        const std::vector<std::string> held = ResultIds(answer, "queryPurchases");
        if (std::find(held.begin(), held.end(), storeId) != held.end()) return;
        const Order* order = FindOrder(serial);
        // Time has passed since the query, so the order is checked anew: it may be gone, or
        // another attempt to consume it may be out.
        if (order == nullptr || order->consuming || !order->delivered) return;
        EraseOrder(serial);
        Client::Log("[ModIAP] The store holds " + storeId + " no more: its delivered order is done");
        WriteNow();
    });
}

void IAPManager::CheckSubscription(IAPProduct& product, std::function<void(bool answered)> callback) {
    ZUVManager* zuv = Zuv();
    if (product.Type() != IAPProductType::Subscription || zuv == nullptr) {
        // False means that no answer was obtained. It does not say that the player has no
        // subscription.
        if (callback) callback(false);
        return;
    }
    const std::string storeId = product.GetStoreId();
    std::weak_ptr<bool> alive = alive_;
    // Both the timer and the answer need the callback, so they share it; the race decides which of
    // them calls it.
    auto shared = std::make_shared<std::function<void(bool)>>(std::move(callback));
    auto race = StartRace(AnswerTimeout(), [alive, storeId, shared] {
        if (alive.expired()) return;
        Client::LogError("[ModIAP] No answer to the subscription check of " + storeId + " after " +
                         Seconds(AnswerTimeout()));
        if (*shared) (*shared)(false);
    });
    zuv->CheckSubscription(product.ToOrderJson(nullptr), [this, alive, storeId, shared, race](const std::shared_ptr<JObject>& answer) {
        if (alive.expired()) return;
        // Unlike a late payment, a late answer here is dropped, because the callback has already
        // been told false and a round of checks has moved on.
        if (!race->Answered()) {
            Client::Log("[ModIAP] A late answer to the subscription check of " + storeId + " is ignored");
            return;
        }
        if (!answer) {
            Client::LogError("[ModIAP] The subscription check of " + storeId + " failed");
            if (*shared) (*shared)(false);
            return;
        }
        const bool available = answer->OptBool("IsAvailable", false);
        // Found by store id, as the products may have been rebuilt while the check was out.
        if (IAPProduct* p = FindByStoreId(storeId)) p->SetAvailable(available);
        DeliverStoreIds(ResultIds(answer, "checkSubscription"), IPurchaseDelivery::Source::Subscription);
        if (*shared) (*shared)(true);
    });
}

void IAPManager::CheckAllSubscriptions(std::function<void(SubscriptionState)> onDone) {
    // A caller who comes while a round is running joins it and gets the result with the others; no
    // second round starts.
    if (onDone) subscriptionWaiters_.push_back(std::move(onDone));
    if (checkingSubscriptions_) return;
    checkingSubscriptions_ = true;
    std::vector<std::string> storeIds;
    // Ids are collected instead of pointers, so a reload of the products in the middle of a round
    // leaves nothing dangling.
    for (const auto& [id, product] : products_)
        if (product->Type() == IAPProductType::Subscription) storeIds.push_back(product->GetStoreId());

    struct Round {
        // next is the index of the id to check, and failed counts the checks that brought no
        // answer. The checks run one after another, each answer starting the next.
        std::vector<std::string> storeIds;
        size_t next = 0;
        int failed = 0;
        std::function<void()> step;
    };
    auto round = std::make_shared<Round>();
    round->storeIds = std::move(storeIds);
    std::weak_ptr<bool> alive = alive_;
    // The step is stored inside the round, so a shared pointer captured by it would form a cycle
    // and the round would not be freed.
    std::weak_ptr<Round> weakRound = round;
    round->step = [this, alive, weakRound] {
        auto r = weakRound.lock();
        if (alive.expired() || !r) return;
        if (r->next < r->storeIds.size()) {
            const std::string storeId = r->storeIds[r->next++];
            IAPProduct* product = FindByStoreId(storeId);
            if (product == nullptr) {
                // A product that vanished during the round counts as a failure, which keeps the
                // round from drawing a conclusion about it.
                ++r->failed;
                r->step();
                return;
            }
            // The round keeps itself alive while a check is out.
            product->CheckSubscription([r](bool answered) {
                if (!answered) ++r->failed;
                r->step();
            });
            return;
        }
        // Lowered before anyone is notified, so a waiter may begin a new round from its callback.
        checkingSubscriptions_ = false;
        if (r->storeIds.empty()) {
            // No table to know them by is no proof that the player has none.
            Client::LogError("[ModIAP] No subscription products to check; the subscription state stays as it was");
        } else if (r->failed == 0) {
            bool active = false;
            for (const std::string& id : r->storeIds)
                if (IAPProduct* p = FindByStoreId(id)) active = active || p->IsAvailable();
            SetSubscriptionState(active ? SubscriptionState::Active : SubscriptionState::Inactive);
        } else {
            Client::LogError("[ModIAP] " + std::to_string(r->failed) + " of " + std::to_string(r->storeIds.size()) +
                             " subscription checks failed; the subscription state stays as it was");
        }
        // The list is moved out first, so a waiter that registers again joins the next round
        // instead of altering the list being walked.
        auto waiters = std::move(subscriptionWaiters_);
        subscriptionWaiters_.clear();
        for (auto& waiter : waiters) waiter(subscriptionState_);
    };
    // From here on the check that is out holds the round.
    round->step();
}

void IAPManager::SetSubscriptionState(SubscriptionState state) {
    subscriptionState_ = state;
    Client::Log(std::string("[ModIAP] Subscription state: ") + (state == SubscriptionState::Active ? "active" : "inactive"));
    // Emitted after each complete round, also when the state is the same as before, so listeners
    // must cope with repeats.
    subscriptionStateKnown_.Emit(state);
}

void IAPManager::Restore(IAPProductType type, std::function<void(bool restored)> onDone) {
    ZUVManager* zuv = Zuv();
    if (!storeReady_) {
        // Held in a set, so asking twice for the same type before the store is ready leads to one
        // restore. The caller is told false now, and the restore made later runs without a
        // callback.
        restorePending_.insert(type);
        if (onDone) onDone(false);
        return;
    }
    if (zuv == nullptr) {
        if (onDone) onDone(false);
        return;
    }
    std::weak_ptr<bool> alive = alive_;
    auto shared = std::make_shared<std::function<void(bool)>>(std::move(onDone));
    const int32_t typeNumber = static_cast<int32_t>(type);
    auto race = StartRace(AnswerTimeout(), [alive, shared, typeNumber] {
        if (alive.expired()) return;
        Client::LogError("[ModIAP] No answer to the restore of type " + std::to_string(typeNumber) + " after " +
                         Seconds(AnswerTimeout()));
        if (*shared) (*shared)(false);
    });
    auto query = JObject::New();
    query->Set("type", typeNumber);
    zuv->QueryPurchases(query, [this, alive, shared, race](const std::shared_ptr<JObject>& answer) {
        if (alive.expired()) return;
        const bool first = race->Answered();
        if (!answer) {
            if (first && *shared) (*shared)(false);
            return;
        }
        const std::vector<std::string> storeIds = ResultIds(answer, "queryPurchases");
        // True means that the store listed at least one id. It is reported before delivery starts,
        // so it does not promise that the goods have arrived.
        if (first && *shared) (*shared)(!storeIds.empty());
        // What the store holds for the player is delivered even when the answer is late.
        DeliverStoreIds(storeIds, IPurchaseDelivery::Source::Restore);
    });
}

void IAPManager::DeliverStoreIds(const std::vector<std::string>& storeIds, IPurchaseDelivery::Source source) {
    bool ordersAdded = false;
    bool delivered = false;
    for (const std::string& storeId : storeIds) {
        IAPProduct* product = FindByStoreId(storeId);
        // Ids that match no product in the table are passed over, and the rest are still handled.
        if (product == nullptr) {
            Client::Log("[ModIAP] " + storeId + " from the store matches no product; skipped");
            continue;
        }
        if (product->Type() == IAPProductType::Consumable) {
            // A consumable is delivered and consumed once, as a paid order is; one already pending
            // is on its way.
            if (HasOrder(storeId)) continue;
            Order order;
            order.storeId = storeId;
            order.source = source;
            AddOrder(std::move(order));
            ordersAdded = true;
            continue;
        }
        IPurchaseDelivery* delivery = IPurchaseDelivery::Current();
        if (delivery == nullptr) {
            Client::LogError("[ModIAP] " + storeId + " is not delivered: nobody delivers goods yet");
            continue;
        }
        // No order is kept for subscriptions and other non-consumables. Each restore or check that
        // lists the id calls Deliver again, so a delivery has to accept repeats.
        delivery->Deliver(*product, source);
        Client::Log(std::string("[ModIAP] Delivered (") + SourceName(source) + "): " + storeId);
        delivered = true;
    }
    // New orders are written before DeliverOrders grants anything for them, the same order of
    // steps as after a payment.
    if (ordersAdded || delivered) WriteNow();
    if (ordersAdded) DeliverOrders();
}

std::vector<std::string> IAPManager::ResultIds(const std::shared_ptr<JObject>& answer, std::string_view method) const {
    std::vector<std::string> ids;
    const auto result = answer ? answer->At("Result") : nullptr;
    // An answer without a Result reads as an empty list and is not logged.
    if (!result || !result->IsValid()) return ids;
    const auto list = result->GetArray();
    if (!list) {
        Client::LogError("[ModIAP] The answer to " + std::string(method) + " holds a Result that is no list; read as empty");
        return ids;
    }
    for (int i = 0; i < list->Count(); ++i) {
        const auto entry = list->At(i);
        // Entries are judged one by one: ["a", 5, ""] yields "a" and logs the other two.
        if (entry && entry->IsString() && !entry->AsString().empty())
            ids.push_back(entry->AsString());
        else
            Client::LogError("[ModIAP] Entry " + std::to_string(i) + " of the Result of " + std::string(method) +
                             " is no store id; left out");
    }
    return ids;
}
