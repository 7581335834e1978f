/*
 * Turns a JSON scenario into the settings that StandinSdk answers from. Load reads and parses a
 * file, FromJson lays the result over the built-in text, and ReadInto fills the struct through the
 * small Read helpers. The helpers for single values share one contract: an absent key silently
 * gives back the value passed in, and a value of the wrong kind gives it back after a warning. A
 * key that no helper asks for is not reported, so a misspelt name has no effect.
 */
#include "platform/standin/StandinScenario.h"

#include <cmath>
#include <utility>

#include "engine/core/AtomicFile.h"
#include "engine/core/Log.h"
#include "json/JArray.h"
#include "json/JObject.h"
#include "json/JsonError.h"

namespace {

// Plays like a store build: the shipped products on sale, ads ready and watched, a splash ad.
constexpr std::string_view DefaultScenarioText = R"({
  "Channel": "standin",
  "Delay": 0.1,
  "Config": {},
  "GetConfig": {"IsShowBannerAd": "1", "BannerAdHeight": "165"},
  "Products": {
    "standin.magic.three": {"Price": "$0.99", "Type": 0},
    "standin.shuffle.three": {"Price": "$0.99", "Type": 0},
    "standin.noads.weekly": {"Price": "$1.99", "Type": 2},
    "standin.noads.monthly": {"Price": "$4.99", "Type": 2},
    "standin.noads.yearly": {"Price": "$29.99", "Type": 2},
    "standin.bank.small": {"Price": "$0.99", "Type": 0},
    "standin.bank.medium": {"Price": "$2.99", "Type": 0},
    "standin.bank.large": {"Price": "$4.99", "Type": 0}
  },
  "Owned": [],
  "Network": true,
  "Ads": {
    "Inter": {"Ready": true, "Outcome": "finish"},
    "Video": {"Ready": true, "Outcome": "watched"},
    "Banner": {"Outcome": "show"},
    "Duration": 2,
    "Pause": true,
    "Splash": 1.5
  },
  "SignIn": {"Outcome": "success", "UserID": "standin_player", "Email": "player@example.com", "Name": "Stand-in Player"},
  "SignOut": {"Outcome": "success"},
  "Faults": {}
})";

// The longest delay a scenario may ask for: far beyond every time-out, short of forever.
constexpr double MaxDelay = 24 * 60 * 60;

// Takes the full path of the member, so the warning points at one place in a nested file, such as
// "Ads.Duration". It only logs; the caller must leave the old value alone for "default kept" to
// hold.
void Bad(std::string_view what, std::string_view why) {
    Engine::Log::Warning("[Standin] Scenario " + std::string(what) + ": " + std::string(why) + "; default kept");
}

double ReadSeconds(const JObject& o, std::string_view key, double def, std::string_view where) {
    auto token = o.At(key);
    if (!token->IsValid()) return def;
    auto value = token->GetDouble();
    // The finite test is there for NaN, which passes both range checks because every ordered
    // comparison with it is false. Zero is accepted, and 86400 is the largest value taken.
    if (!token->IsNumber() || !value || !std::isfinite(*value) || *value < 0 || *value > MaxDelay) {
        Bad(std::string(where) + std::string(key), "not a number of seconds from 0 to a day");
        return def;
    }
    return *value;
}

bool ReadBool(const JObject& o, std::string_view key, bool def, std::string_view where) {
    auto token = o.At(key);
    if (!token->IsValid()) return def;
    if (!token->IsBool()) {
        Bad(std::string(where) + std::string(key), "not true or false");
        return def;
    }
    return token->AsBool();
}

std::string ReadText(const JObject& o, std::string_view key, std::string def, std::string_view where) {
    auto token = o.At(key);
    if (!token->IsValid()) return def;
    if (!token->IsString()) {
        Bad(std::string(where) + std::string(key), "not a text");
        return def;
    }
    return token->AsString();
}

// Matches the whole word and its case, so "Paid" is not "paid". E is whatever the table holds: an
// enum for outcomes, a plain bool for the banner.
template <class E>
E ReadChoice(const JObject& o, std::string_view key, E def, std::initializer_list<std::pair<std::string_view, E>> choices,
             std::string_view where) {
    auto token = o.At(key);
    if (!token->IsValid()) return def;
    if (token->IsString()) {
        const std::string text = token->AsString();
        for (const auto& [name, value] : choices)
            if (text == name) return value;
    }
    Bad(std::string(where) + std::string(key), "not one of the known words");
    return def;
}

// Callers that pass nullptr as def use it to skip a section: absent and malformed both come back
// null, and the settings under it stay as they were.
std::shared_ptr<JObject> ReadObject(const JObject& o, std::string_view key, std::shared_ptr<JObject> def,
                                    std::string_view where) {
    auto token = o.At(key);
    if (!token->IsValid()) return def;
    if (!token->IsObject()) {
        Bad(std::string(where) + std::string(key), "not an object");
        return def;
    }
    return token->AsObject();
}

// Changes ad in place, so a section with only "Outcome" keeps the readiness, placements and click
// set before.
void ReadAd(const JObject& ads, std::string_view key, StandinScenario::Ad& ad, bool video) {
    auto o = ReadObject(ads, key, nullptr, "Ads.");
    if (!o) return;
    const std::string where = "Ads." + std::string(key) + ".";
    ad.ready = ReadBool(*o, "Ready", ad.ready, where);
    if (auto placements = ReadObject(*o, "Placements", nullptr, where)) {
        // Entries are added or replace the one of the same name; earlier placements are not
        // cleared. A bad entry is logged and the rest still count.
        for (auto it = placements->begin(); it != placements->end(); ++it) {
            if ((*it)->IsBool())
                ad.placements[it.Key()] = (*it)->AsBool();
            else
                Bad(where + "Placements." + it.Key(), "not true or false");
        }
    }
    ad.click = ReadBool(*o, "Click", ad.click, where);
    using A = StandinScenario::AdOutcome;
    // The two kinds take different words for one enum: "watched" and "finish" both give Finish,
    // and "closed" is known for video only, so an interstitial that asks for it gets the warning
    // and keeps its outcome.
    if (video)
        ad.outcome = ReadChoice(*o, "Outcome", ad.outcome,
                                {{"watched", A::Finish}, {"closed", A::Closed}, {"nostart", A::NoStart}, {"none", A::NoAnswer}},
                                where);
    else
        ad.outcome = ReadChoice(*o, "Outcome", ad.outcome,
                                {{"finish", A::Finish}, {"nostart", A::NoStart}, {"none", A::NoAnswer}}, where);
}

StandinScenario::Outcome ReadOutcome(const JObject& root, std::string_view key, StandinScenario::Outcome def) {
    auto o = ReadObject(root, key, nullptr, "");
    if (!o) return def;
    using O = StandinScenario::Outcome;
    return ReadChoice(*o, "Outcome", def, {{"success", O::Success}, {"failed", O::Failed}, {"none", O::NoAnswer}},
                      std::string(key) + ".");
}

// Runs once for the built-in text and again for the caller's JSON, with the current values passed
// as defaults, which makes the second run an overlay. Collections combine differently: GetConfig
// and Owned replace the earlier contents, while Products and Faults add to them by key.
void ReadInto(StandinScenario& s, const JObject& root) {
    s.channel = ReadText(root, "Channel", s.channel, "");
    s.delay = ReadSeconds(root, "Delay", s.delay, "");
    s.config = ReadObject(root, "Config", s.config, "");
    if (auto values = ReadObject(root, "GetConfig", nullptr, "")) {
        // Cleared as soon as the section proves to be an object, so even an empty GetConfig drops
        // the built-in keys.
        s.getConfig.clear();
        for (auto it = values->begin(); it != values->end(); ++it) {
            const auto& token = *it;
            if (token->IsString() || token->IsNumber() || token->IsBool())
                s.getConfig[it.Key()] = token->IsString() ? token->AsString() : token->ToString();
            else if (token->IsValid())
                Bad("GetConfig." + it.Key(), "not a text, number or switch");
        }
    }
    s.configUpdate = ReadObject(root, "ConfigUpdate", s.configUpdate, "");
    s.configUpdateDelay = ReadSeconds(root, "ConfigUpdateDelay", s.configUpdateDelay, "");

    if (auto products = ReadObject(root, "Products", nullptr, "")) {
        for (auto it = products->begin(); it != products->end(); ++it) {
            const std::string where = "Products." + it.Key() + ".";
            auto o = (*it)->GetObject();
            if (!o) {
                Bad(where, "not an object");
                continue;
            }
            // Creates a new id with the defaults of Product, or finds the existing one. So
            // {"standin.bank.small": {"Outcome": "failed"}} keeps the price $0.99 and type 0 from
            // the built-in text and changes the outcome alone.
            auto& p = s.products[it.Key()];
            p.price = ReadText(*o, "Price", p.price, where);
            auto type = o->At("Type");
            if (type->IsValid()) {
                auto n = type->GetInt();
                if (type->IsNumber() && n && *n >= 0 && *n <= 2)
                    p.type = *n;
                else
                    Bad(where + "Type", "not 0, 1 or 2");
            }
            using P = StandinScenario::PurchaseOutcome;
            p.outcome = ReadChoice(*o, "Outcome", p.outcome,
                                   {{"paid", P::Paid}, {"cancelled", P::Cancelled}, {"failed", P::Failed}, {"none", P::NoAnswer}},
                                   where);
            p.consume = ReadBool(*o, "Consume", p.consume, where);
            p.active = ReadBool(*o, "Active", p.active, where);
        }
    }
    auto owned = root.At("Owned");
    if (owned->IsValid()) {
        // A list replaces the ids read before, so [] leaves the scenario with nothing owned; a
        // value that is no list leaves them as they were.
        if (auto list = owned->GetArray()) {
            s.owned.clear();
            for (const auto& id : list->Children()) {
                if (id->IsString())
                    s.owned.push_back(id->AsString());
                else
                    Bad("Owned", "an entry that is no store id");
            }
        } else {
            Bad("Owned", "not a list");
        }
    }

    s.network = ReadBool(root, "Network", s.network, "");

    if (auto ads = ReadObject(root, "Ads", nullptr, "")) {
        ReadAd(*ads, "Inter", s.inter, false);
        ReadAd(*ads, "Video", s.video, true);
        if (auto banner = ReadObject(*ads, "Banner", nullptr, "Ads.")) {
            s.bannerShows =
                ReadChoice(*banner, "Outcome", s.bannerShows, {{"show", true}, {"none", false}}, "Ads.Banner.");
        }
        s.adDuration = ReadSeconds(*ads, "Duration", s.adDuration, "Ads.");
        s.pauseDuringAds = ReadBool(*ads, "Pause", s.pauseDuringAds, "Ads.");
        auto splash = ads->At("Splash");
        // Null and false both empty the optional, which Init tests before it queues the splash
        // event. True or a text goes on to ReadSeconds, which warns and gives back the current
        // delay.
        if (splash->IsNull() || (splash->IsBool() && !splash->AsBool()))
            s.splashDelay.reset();
        else if (splash->IsValid())
            s.splashDelay = ReadSeconds(*ads, "Splash", s.splashDelay.value_or(1.5), "Ads.");
    }

    s.signIn = ReadOutcome(root, "SignIn", s.signIn);
    if (auto signIn = ReadObject(root, "SignIn", nullptr, "")) {
        s.userId = ReadText(*signIn, "UserID", s.userId, "SignIn.");
        s.email = ReadText(*signIn, "Email", s.email, "SignIn.");
        s.name = ReadText(*signIn, "Name", s.name, "SignIn.");
    }
    s.signOut = ReadOutcome(root, "SignOut", s.signOut);
    if (auto cloud = ReadObject(root, "Cloud", nullptr, "")) s.cloudFolder = ReadText(*cloud, "Folder", s.cloudFolder, "Cloud.");
    s.stateFile = ReadText(root, "StateFile", s.stateFile, "");

    if (auto faults = ReadObject(root, "Faults", nullptr, "")) {
        for (auto it = faults->begin(); it != faults->end(); ++it) {
            const std::string where = "Faults." + it.Key() + ".";
            auto o = (*it)->GetObject();
            if (!o) {
                Bad(where, "not an object");
                continue;
            }
            using K = StandinScenario::FaultKind;
            using F = StandinScenario::MalformedForm;
            // Starts from the defaults of Fault, not from an earlier entry under this key, so
            // {"init": {}} already means an answer 12 seconds late. The key is not checked here
            // against the SDK's method names.
            StandinScenario::Fault fault;
            fault.kind = ReadChoice(*o, "Kind", fault.kind,
                                    {{"late", K::Late}, {"none", K::NoAnswer}, {"duplicate", K::Duplicate}, {"malformed", K::Malformed}},
                                    where);
            fault.delay = ReadSeconds(*o, "Delay", fault.delay, where);
            fault.form = ReadChoice(*o, "Form", fault.form, {{"cut", F::Cut}, {"nobar", F::NoBar}, {"badid", F::BadId}}, where);
            s.faults[it.Key()] = fault;
        }
    }
}

}  // namespace

std::string_view StandinScenario::DefaultText() { return DefaultScenarioText; }

StandinScenario StandinScenario::Default() { return FromJson(nullptr); }

StandinScenario StandinScenario::FromJson(const std::shared_ptr<JObject>& json) {
    StandinScenario s;
    // Config needs an object before the first read, because ReadObject gives this value back when
    // the key is absent or wrong.
    s.config = JObject::New();
    ReadInto(s, *JObject::OptParse(DefaultScenarioText));
    if (json) ReadInto(s, *json);
    return s;
}

// A syntax error costs the whole file and ends in Default, while a single bad value in a file that
// parses costs only that value.
StandinScenario StandinScenario::Load(const std::string& path) {
    auto text = Engine::AtomicFile::ReadAllText(path);
    if (!text) {
        Engine::Log::Error("[Standin] Scenario " + path + " is missing; the default scenario is used");
        return Default();
    }
    std::shared_ptr<JObject> json;
    // The reason used when the parser returns null without throwing; a thrown JsonError replaces
    // it. Both ways leave json null, which the test below relies on.
    std::string why = "it is no JSON object";
    try {
        json = JObject::Parse(*text);
    } catch (const JsonError& e) {
        // The reader names the line and the column, which is what a hand-written file needs.
        why = e.what();
    }
    if (!json) {
        Engine::Log::Error("[Standin] Scenario " + path + " cannot be read (" + why + "); the default scenario is used");
        return Default();
    }
    return FromJson(json);
}

// With Ready true and Placements {"NewGame": false}, "NewGame" gives false and an unlisted
// placement gives true.
bool StandinScenario::Ad::ReadyAt(std::string_view placement) const {
    auto it = placements.find(placement);
    return it == placements.end() ? ready : it->second;
}

// The pointer leads into the faults map, so it is valid only while that entry and this scenario
// live. Null means that no fault applies.
const StandinScenario::Fault* StandinScenario::FaultOf(std::string_view key) const {
    auto it = faults.find(key);
    return it == faults.end() ? nullptr : &it->second;
}
