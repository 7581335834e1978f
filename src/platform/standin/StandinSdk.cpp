/*
 * Plays the SDK for the game from a scenario: a method records its call in the trace, works out
 * the outcome and, where an answer is due, queues it as timed steps. Answer applies the scenario's
 * faults and fills the queue; Advance moves the clock and hands the due steps to Release, which
 * posts them to the inbox. So an answer waits for Advance even with a delay of zero, while changes
 * to owned items and cloud files happen inside the call itself.
 */
#include "platform/standin/StandinSdk.h"

#include <utility>

#include "engine/core/Log.h"
#include "json/JArray.h"
#include "json/JObject.h"
#include "platform/SdkInbox.h"

namespace {

// A path from the scenario wins and is used as it stands, not placed under folder. With neither
// path nor folder the result is empty.
std::filesystem::path OrDefault(const std::string& path, const std::filesystem::path& folder, std::string_view name) {
    if (!path.empty()) return path;
    if (folder.empty()) return {};
    return folder / std::string(name);
}

std::shared_ptr<JToken> Text(std::string_view text) { return JToken::Create(text); }
std::shared_ptr<JToken> Number(int32_t n) { return JToken::Create(n); }
std::shared_ptr<JToken> Redacted() { return JToken::Create(StandinTrace::Redacted); }

// A JSON argument as the trace shows it: the object, or null when it is none.
std::shared_ptr<JToken> Json(std::string_view text) {
    auto json = JObject::OptParse(text, nullptr);
    return json ? std::static_pointer_cast<JToken>(json) : JToken::Create(nullptr);
}

std::string Status(bool ok) {
    auto json = JObject::New();
    json->Set("Status", ok);
    return json->ToString();
}

std::string StoreIdOf(std::string_view productText) {
    return JObject::OptParse(productText)->OptString("storeID", "");
}

}  // namespace

// The other members are built from scenario_, not from the parameter, which has been moved from by
// then. This needs scenario_ to be declared ahead of them in the class, as members are built in
// declaration order.
StandinSdk::StandinSdk(SdkInbox& inbox, StandinScenario scenario, Options options)
    : inbox_(inbox),
      scenario_(std::move(scenario)),
      trace_(options.traceFile),
      owned_(OrDefault(scenario_.stateFile, options.dataFolder, "StandinState.json")),
      cloud_(OrDefault(scenario_.cloudFolder, options.dataFolder, "StandinCloud")),
      network_(scenario_.network) {
    for (const auto& id : scenario_.owned) {
        const auto* product = ProductOf(id);
        // An id that Products does not list is added as type 1, not as 2, the type
        // CheckSubscription collects.
        owned_.Add(id, product != nullptr ? product->type : 1);
    }
}

// Advance writes the trace at most once a second, so the last entries may still be waiting here.
StandinSdk::~StandinSdk() { trace_.Flush(); }

// Stamps the entry with now_, the time Advance last set, so calls made between two advances share
// one time. A result has to be worked out before this call to appear in the trace.
void StandinSdk::Call(std::string_view method, std::initializer_list<std::shared_ptr<JToken>> args,
                      std::shared_ptr<JToken> result) {
    auto list = JArray::New();
    for (const auto& a : args) list->Add(a);
    trace_.Call(now_, method, list, std::move(result));
}

// Callers read null differently: a purchase fails, a consume is refused, and a subscription counts
// as running.
const StandinScenario::Product* StandinSdk::ProductOf(std::string_view storeId) const {
    auto it = scenario_.products.find(storeId);
    return it == scenario_.products.end() ? nullptr : &it->second;
}

// offset counts from the moment the answer is due, not from the call. A skipped slot may leave
// steps empty; Answer still notes a fault then.
void StandinSdk::AddCallback(Steps& steps, int32_t id, double offset, std::string content) {
    // -1: the game gave no callback for this slot and waits for nothing.
    if (id < 0) return;
    Step& step = steps.emplace_back();
    step.kind = Step::Kind::Callback;
    step.offset = offset;
    step.head = std::to_string(id);
    step.content = std::move(content);
}

void StandinSdk::AddEvent(Steps& steps, std::string name, double offset, std::string content) {
    Step& step = steps.emplace_back();
    step.kind = Step::Kind::Event;
    step.offset = offset;
    step.head = std::move(name);
    step.content = std::move(content);
}

// Queues code to run in place of a message. It has no text to damage, so a malformed fault reaches
// it as the flag. A negative delay means the scenario's own; 0 really is no wait.
void StandinSdk::Later(std::string_view faultKey, double delay, std::function<void(bool malformed)> action) {
    Step step;
    step.kind = Step::Kind::Action;
    step.action = std::move(action);
    Answer(faultKey, Steps{std::move(step)}, delay < 0 ? scenario_.delay : delay);
}

// Applies the fault listed under faultKey to the whole batch, then queues it. The fault is noted
// in the trace now, not when its effect shows.
void StandinSdk::Answer(std::string_view faultKey, Steps steps, double delay) {
    const StandinScenario::Fault* fault = scenario_.FaultOf(faultKey);
    if (fault != nullptr) {
        auto details = JObject::New();
        details->Set("of", faultKey);
        using K = StandinScenario::FaultKind;
        switch (fault->kind) {
            // Drops the whole batch, pause and resume included. What the caller changed before
            // stays: a paid purchase remains in owned_ though the game gets no answer.
            case K::NoAnswer:
                details->Set("kind", "none");
                trace_.Note(now_, "fault", details);
                return;
            case K::Late:
                details->Set("kind", "late");
                // Replaces the usual delay, while offsets inside the batch stay: an ad of 2
                // seconds with a fault delay of 12 starts 12 seconds after the call and ends after
                // 14.
                delay = fault->delay;
                break;
            case K::Duplicate: {
                details->Set("kind", "duplicate");
                Steps doubled;
                for (const auto& s : steps) {
                    doubled.push_back(s);
                    // Only messages are doubled, the copy right behind the original. Pause and
                    // resume stay single and so remain a pair, and an action runs once.
                    if (s.kind == Step::Kind::Event || s.kind == Step::Kind::Callback) doubled.push_back(s);
                }
                steps = std::move(doubled);
                break;
            }
            case K::Malformed:
                details->Set("kind", "malformed");
                for (auto& s : steps) {
                    if (s.kind == Step::Kind::Action) s.malformed = true;
                    if (s.kind != Step::Kind::Event && s.kind != Step::Kind::Callback) continue;
                    switch (fault->form) {
                        case StandinScenario::MalformedForm::Cut:
                            // Half of the bytes remain, so "{}" becomes "{". Empty content has no
                            // half to cut and is sent as "{", so that it is damaged too.
                            s.content = s.content.size() < 2 ? "{" : s.content.substr(0, s.content.size() / 2);
                            break;
                        case StandinScenario::MalformedForm::NoBar: s.noBar = true; break;
                        // Callback 7 goes out as "x7"; for an event the prefix spoils the name, so
                        // "Ad.End" becomes "xAd.End".
                        case StandinScenario::MalformedForm::BadId: s.head = "x" + s.head; break;
                    }
                }
                break;
        }
        trace_.Note(now_, "fault", details);
    }
    // The key is the due time, then a running number. At 10 with delay 0.1, a step with offset 2
    // is due at 12.1. The number keeps steps of equal time in the order they were added, which
    // ShowFullScreenAd relies on.
    for (auto& s : steps) queue_.emplace(std::make_pair(now_ + delay + s.offset, nextSequence_++), std::move(s));
}

void StandinSdk::AnswerCallback(std::string_view faultKey, int32_t id, std::string content) {
    Steps steps;
    AddCallback(steps, id, 0, std::move(content));
    Answer(faultKey, std::move(steps));
}

void StandinSdk::Release(const Step& step) {
    switch (step.kind) {
        case Step::Kind::Pause:
        case Step::Kind::Resume: {
            const bool paused = step.kind == Step::Kind::Pause;
            trace_.Note(now_, paused ? "pause" : "resume");
            if (lifecycle_) lifecycle_(paused);
            return;
        }
        case Step::Kind::Action:
            if (step.action) step.action(step.malformed);
            return;
        case Step::Kind::Event:
        case Step::Kind::Callback: break;
    }
    const bool event = step.kind == Step::Kind::Event;
    // Callback 7 with content "{}" becomes "7|{}", and with empty content "7|". Only a noBar step
    // goes out as the bare head, its content dropped.
    std::string text = step.noBar ? step.head : step.head + "|" + step.content;
    trace_.Message(now_, event, step.head, step.noBar ? std::string_view() : std::string_view(step.content));
    if (event)
        inbox_.PostEvent(std::move(text));
    else
        inbox_.PostCallback(std::move(text));
}

void StandinSdk::Advance(double unscaledNow) {
    // The clock never runs backwards: an earlier time is ignored, and steps already due are still
    // released.
    if (unscaledNow > now_) now_ = unscaledNow;
    while (!queue_.empty() && queue_.begin()->first.first <= now_) {
        // Moved out and erased before Release, because an action or the lifecycle listener may
        // queue new steps and change which one is first. A new step that is already due goes out
        // in this same loop. After a long gap the overdue steps come in due order, all traced at
        // now_.
        Step step = std::move(queue_.begin()->second);
        queue_.erase(queue_.begin());
        Release(step);
    }
    // After a flush at 10.0, entries made at 10.4 wait for the first Advance at 11.0 or later.
    if (trace_.Dirty() && now_ - lastFlush_ >= 1.0) {
        trace_.Flush();
        lastFlush_ = now_;
    }
}

// Affects calls made from now on; messages already queued are still released. Setting the same
// state again adds no trace note.
void StandinSdk::SetNetwork(bool on) {
    if (on == network_) return;
    network_ = on;
    Engine::Log::Info(on ? "[Standin] Network on" : "[Standin] Network off");
    auto details = JObject::New();
    details->Set("on", on);
    trace_.Note(now_, "network", details);
    if (on && !pricesAskedOffline_.empty()) {
        AnswerPrices({pricesAskedOffline_.begin(), pricesAskedOffline_.end()});
        pricesAskedOffline_.clear();
    }
}

// Adds a note to the trace each time it is asked while offline, so callers ask once, after Call
// has written its entry. Methods that need the state before that read network_ directly.
bool StandinSdk::Offline(std::string_view method) {
    if (network_) return false;
    auto details = JObject::New();
    details->Set("of", method);
    trace_.Note(now_, "offline", details);
    return true;
}

void StandinSdk::SetCallback(const ZUVBridgeProxy&) { Call("setCallback", {}); }

// Queues up to three batches, each under its own fault key, so a fault on "init" does not move the
// others: with "init" 12 seconds late, "Ad.Splash" can come before the init answer.
void StandinSdk::Init(int32_t id) {
    Call("init", {Number(id)});
    auto answer = JObject::New();
    answer->Set("Config", scenario_.config ? scenario_.config->Copy() : JObject::New());
    AnswerCallback("init", id, answer->ToString());
    if (scenario_.configUpdate) {
        Steps update;
        AddEvent(update, "Config.Update", scenario_.configUpdateDelay, scenario_.configUpdate->ToString());
        Answer("Config.Update", std::move(update));
    }
    if (scenario_.splashDelay) {
        Steps splash;
        AddEvent(splash, "Ad.Splash", *scenario_.splashDelay, "{}");
        Answer("Ad.Splash", std::move(splash));
    }
}

void StandinSdk::ReportEvent(std::string_view eventName, std::string_view parameters) {
    Call("reportEvent", {Text(eventName), Json(parameters)});
}

void StandinSdk::UpdatePrice(std::string_view products) {
    Call("updatePrice", {Json(products)});
    const auto asked = JObject::OptParse(products)->Keys();
    if (Offline("updatePrice")) {
        // The store's prices come once it can be reached, so the game's store gets ready then.
        pricesAskedOffline_.insert(asked.begin(), asked.end());
        return;
    }
    AnswerPrices({asked.begin(), asked.end()});
}

// An id the scenario does not list is left out, and the event is sent even when no price remains.
// The fault key is the method's name, not the event's.
void StandinSdk::AnswerPrices(const std::vector<std::string>& storeIds) {
    auto prices = JObject::New();
    for (const std::string& id : storeIds)
        if (const auto* product = ProductOf(id)) prices->Set(id, product->price);
    Steps steps;
    AddEvent(steps, "IAP.Update", 0, prices->ToString());
    Answer("updatePrice", std::move(steps));
}

void StandinSdk::UpdateAdsConfig(std::string_view config) { Call("updateAdsConfig", {Json(config)}); }

void StandinSdk::Purchases(std::string_view product, int32_t id) {
    const auto asked = JObject::OptParse(product);
    const std::string storeId = asked->OptString("storeID", "");
    const auto* entry = ProductOf(storeId);
    using P = StandinScenario::PurchaseOutcome;
    // With no entry the outcome is Failed, so the Paid case below can count on entry being set.
    const P outcome = entry != nullptr ? entry->outcome : P::Failed;
    // Indexed by the value of PurchaseOutcome, so the words must stay in the order of that enum.
    static constexpr const char* Names[] = {"paid", "cancelled", "failed", "none"};
    // A store takes no second payment for an order that still waits to be consumed.
    const bool pending = owned_.IsUnconsumed(storeId);
    const char* result = !network_ ? "offline" : pending ? "unconsumed" : Names[static_cast<int>(outcome)];
    Call("purchases", {Json(product), Number(id)}, Text(result));
    if (Offline("purchases") || pending) {
        AnswerCallback("purchases", id, "");
        return;
    }
    switch (outcome) {
        case P::Paid: {
            // Kept before the answer is on its way: a kill from here on finds it unconsumed.
            owned_.AddPaid(storeId, asked->OptInt("type", entry->type));
            auto order = JObject::New();
            order->Set("storeID", storeId);
            // Echoed as a store does, so a name holding "|" travels through the bridge.
            order->Set("name", asked->OptString("name", ""));
            order->Set("orderId", "standin-" + std::to_string(++orderCount_));
            AnswerCallback("purchases", id, order->ToString());
            return;
        }
        case P::Cancelled:
        // Empty content means that no purchase was made; offline and unconsumed orders get the
        // same answer, so only the trace tells them apart.
        case P::Failed: AnswerCallback("purchases", id, ""); return;
        case P::NoAnswer: return;
    }
}

void StandinSdk::Consumable(std::string_view product, int32_t id) {
    const std::string storeId = StoreIdOf(product);
    const auto* entry = ProductOf(storeId);
    bool done = false;
    // Worked out before Call so that the trace shows the result. When Consume returns false, an
    // item that is owned still counts as done. An unlisted product, or one with "Consume" false,
    // is refused without touching owned_.
    if (network_ && entry != nullptr && entry->consume) done = owned_.Consume(storeId) || owned_.Owns(storeId);
    Call("consumable", {Json(product), Number(id)}, JToken::Create(done));
    if (Offline("consumable")) {
        AnswerCallback("consumable", id, "");
        return;
    }
    auto answer = JObject::New();
    answer->Set("storeID", storeId);
    AnswerCallback("consumable", id, done ? answer->ToString() : "");
}

// Offline gives empty content, while online the answer is an object with a "Result" member, so the
// game can tell the two apart.
void StandinSdk::QueryPurchases(std::string_view query, int32_t id) {
    Call("queryPurchases", {Json(query), Number(id)});
    if (Offline("queryPurchases")) {
        AnswerCallback("queryPurchases", id, "");
        return;
    }
    const int32_t type = JObject::OptParse(query)->OptInt("type", -1);
    auto answer = JObject::New();
    answer->Set("Result", JToken::Create(owned_.HeldOfType(type)));
    AnswerCallback("queryPurchases", id, answer->ToString());
}

void StandinSdk::CheckSubscription(std::string_view product, int32_t id) {
    Call("checkSubscription", {Json(product), Number(id)});
    if (Offline("checkSubscription")) {
        AnswerCallback("checkSubscription", id, "");
        return;
    }
    const std::string storeId = StoreIdOf(product);
    auto running = [this](const std::string& ownedId) {
        const auto* entry = ProductOf(ownedId);
        return entry == nullptr || entry->active;
    };
    std::vector<std::string> active;
    for (const auto& ownedId : owned_.OfType(2))
        if (running(ownedId)) active.push_back(ownedId);
    auto answer = JObject::New();
    // "IsAvailable" speaks of the asked product alone, "Result" of the owned products of type 2
    // that are running. With a weekly and a yearly one owned and the yearly set to "Active":
    // false, asking for the yearly gives false and a list with the weekly only.
    answer->Set("IsAvailable", owned_.Owns(storeId) && running(storeId));
    answer->Set("Result", JToken::Create(active));
    AnswerCallback("checkSubscription", id, answer->ToString());
}

void StandinSdk::ShowBannerAds(std::string_view placement, int32_t startId, int32_t finishId, int32_t clickId) {
    Call("showBannerAds", {Text(placement), Number(startId), Number(finishId), Number(clickId)});
    // A banner that does not show stays silent, unlike a full-screen ad, which reports a failed
    // start. finishId and clickId appear in the trace only.
    if (!scenario_.bannerShows || Offline("showBannerAds")) return;
    Steps steps;
    AddCallback(steps, startId, 0, "{}");
    AddEvent(steps, "Ad.Banner", 0, "{}");
    Answer("showBannerAds", std::move(steps));
}

void StandinSdk::ShowFullScreenAd(std::string_view method, const StandinScenario::Ad& ad, std::string_view placement,
                                  bool video, int32_t startId, int32_t finishId, int32_t clickId) {
    using A = StandinScenario::AdOutcome;
    // Empty content at startId says that the ad did not start; no finish callback follows. Offline
    // is tested first, so its note is written whatever the ad's settings.
    if (Offline(method) || !ad.ReadyAt(placement) || ad.outcome == A::NoStart) {
        AnswerCallback(method, startId, "");
        return;
    }
    if (ad.outcome == A::NoAnswer) {
        auto details = JObject::New();
        details->Set("of", method);
        trace_.Note(now_, "no answer", details);
        return;
    }
    const double end = scenario_.adDuration;
    // With delay 0.1 and duration 2, a call at 10 starts the ad at 10.1, clicks at 11.1 and ends
    // it at 12.1. Steps of equal time keep the order of adding: the start messages go before the
    // pause, and the resume before the end messages, so the game is resumed before it is told of
    // the end.
    Steps steps;
    AddEvent(steps, "Ad.Start", 0, "{}");
    AddCallback(steps, startId, 0, "{}");
    if (scenario_.pauseDuringAds) steps.emplace_back().kind = Step::Kind::Pause;
    if (ad.click) AddCallback(steps, clickId, end / 2, "{}");
    if (scenario_.pauseDuringAds) {
        Step& resume = steps.emplace_back();
        resume.kind = Step::Kind::Resume;
        resume.offset = end;
    }
    AddEvent(steps, "Ad.End", end, "{}");
    // A closed video also runs for the full duration and differs from a watched one only by
    // "Status" being false here.
    AddCallback(steps, finishId, end, video ? Status(ad.outcome == A::Finish) : "{}");
    Answer(method, std::move(steps));
}

void StandinSdk::ShowInterAds(std::string_view placement, int32_t startId, int32_t finishId, int32_t clickId) {
    Call("showInterAds", {Text(placement), Number(startId), Number(finishId), Number(clickId)});
    ShowFullScreenAd("showInterAds", scenario_.inter, placement, false, startId, finishId, clickId);
}

void StandinSdk::ShowVideoAds(std::string_view placement, int32_t startId, int32_t finishId, int32_t clickId) {
    Call("showVideoAds", {Text(placement), Number(startId), Number(finishId), Number(clickId)});
    ShowFullScreenAd("showVideoAds", scenario_.video, placement, true, startId, finishId, clickId);
}

// Hiding is only recorded; a banner answer already in the queue still comes.
void StandinSdk::HideBannerAds() { Call("hideBannerAds", {}); }
void StandinSdk::HideNativeAds() { Call("hideNativeAds", {}); }
void StandinSdk::HideFloatAds() { Call("hideFloatAds", {}); }
void StandinSdk::HideBoxAds() { Call("hideBoxAds", {}); }

// Answers at once, outside the queue, so delay and faults do not touch it. The outcome is not
// looked at either: an ad set to "nostart" can be reported ready and then fail to start.
bool StandinSdk::IsInterAdsReady(std::string_view placement) {
    const bool ready = network_ && scenario_.inter.ReadyAt(placement);
    Call("isInterAdsReady", {Text(placement)}, JToken::Create(ready));
    return ready;
}

bool StandinSdk::IsVideoAdsReady(std::string_view placement) {
    const bool ready = network_ && scenario_.video.ReadyAt(placement);
    Call("isVideoAdsReady", {Text(placement)}, JToken::Create(ready));
    return ready;
}

// A missing key gives no value, traced as null, while a key with empty text does give one. The
// network state plays no part.
std::optional<std::string> StandinSdk::GetConfig(std::string_view key) {
    auto it = scenario_.getConfig.find(key);
    std::optional<std::string> value;
    if (it != scenario_.getConfig.end()) value = it->second;
    Call("getConfig", {Text(key)}, value ? Text(*value) : JToken::Create(nullptr));
    return value;
}

void StandinSdk::Vibrator(int32_t durationMs, int32_t amplitude) {
    Call("vibrator", {Number(durationMs), Number(amplitude)});
}

void StandinSdk::LocalNotification(std::string_view title, std::string_view content, int64_t fireUnixMillis,
                                   bool repeat) {
    Call("localNotification", {Text(title), Text(content), JToken::Create(fireUnixMillis), JToken::Create(repeat)});
}

void StandinSdk::CleanNotification() { Call("cleanNotification", {}); }
void StandinSdk::OpenWifiSetting() { Call("openWifiSetting", {}); }

std::string StandinSdk::GetChannelName() {
    Call("getChannelName", {}, Text(scenario_.channel));
    return scenario_.channel;
}

void StandinSdk::Review() { Call("review", {}); }
void StandinSdk::InitLeaderboard() { Call("initLeaderboard", {}); }
void StandinSdk::Exit() { Call("exit", {}); }

void StandinSdk::SignIn(std::string_view accountKind, int32_t id) {
    Call("signIn", {Text(accountKind), Number(id)});
    using O = StandinScenario::Outcome;
    // Being offline outranks the scenario: even with outcome "none" the game then gets an answer,
    // with "Status" false.
    const O outcome = Offline("signIn") ? O::Failed : scenario_.signIn;
    if (outcome == O::NoAnswer) return;
    auto answer = JObject::New();
    answer->Set("Status", outcome == O::Success);
    if (outcome == O::Success) {
        answer->Set("UserID", scenario_.userId);
        answer->Set("Email", scenario_.email);
        answer->Set("Name", scenario_.name);
    }
    AnswerCallback("signIn", id, answer->ToString());
}

void StandinSdk::SignOut(int32_t id) {
    Call("signOut", {Number(id)});
    using O = StandinScenario::Outcome;
    const O outcome = Offline("signOut") ? O::Failed : scenario_.signOut;
    if (outcome == O::NoAnswer) return;
    AnswerCallback("signOut", id, Status(outcome == O::Success));
}

void StandinSdk::GetCloudFileUrl(std::string_view fileKey, int32_t id) {
    Call("getCloudFileUrl", {Redacted(), Number(id)});
    if (Offline("getCloudFileUrl")) {
        AnswerCallback("getCloudFileUrl", id, "");
        return;
    }
    auto answer = JObject::New();
    answer->Set("Url", cloud_.Url(fileKey));
    AnswerCallback("getCloudFileUrl", id, answer->ToString());
}

void StandinSdk::GetCloudFileMetadata(std::string_view fileKey, int32_t id) {
    Call("getCloudFileMetadata", {Redacted(), Number(id)});
    // Missing metadata and a missing network look alike to the game: both give empty content.
    auto meta = Offline("getCloudFileMetadata") ? nullptr : cloud_.Metadata(fileKey);
    AnswerCallback("getCloudFileMetadata", id, meta ? meta->ToString() : "");
}

void StandinSdk::UploadCloudFile(std::string_view fileKey, std::string_view filePath, std::string_view metadata,
                                 int32_t id) {
    Call("uploadCloudFile", {Redacted(), Redacted(), Json(metadata), Number(id)});
    // The upload is done now and only its answer waits, so a late or dropped answer does not undo
    // it. Offline leaves cloud_ untouched.
    const bool ok = !Offline("uploadCloudFile") && cloud_.Upload(fileKey, std::filesystem::path(std::string(filePath)), metadata);
    AnswerCallback("uploadCloudFile", id, Status(ok));
}

void StandinSdk::DeleteCloudFile(std::string_view fileKey, int32_t id) {
    Call("deleteCloudFile", {Redacted(), Number(id)});
    // As with an upload, the deletion happens during the call, ahead of its answer.
    const bool ok = !Offline("deleteCloudFile") && cloud_.Delete(fileKey);
    AnswerCallback("deleteCloudFile", id, Status(ok));
}
