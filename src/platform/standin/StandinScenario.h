#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class JObject;

// What the stand-in SDK answers, read from a JSON scenario. A scenario names only what differs
// from the built-in default, which plays like a store build: ads ready and watched to the end,
// every product paid, sign-in granted. Members (all optional):
//
//   "Channel": "standin"                      getChannelName
//   "Delay": 0.1                              seconds before any answer
//   "Config": {...}                           the "Config" of the answer to "init"
//   "GetConfig": {"key": "text", ...}         getConfig per key (a missing key: no value)
//   "ConfigUpdate": {...}, "ConfigUpdateDelay": 2     a "Config.Update" event after "init"
//   "Products": {"store id": {"Price": "$0.99", "Type": 0, "Outcome": "paid", "Consume": true,
//                "Active": true}}         Outcome: "paid", "cancelled", "failed" or "none";
//                                         Active: a subscription that is owned counts as running
//   "Owned": ["store id", ...]                owned from the start (besides the state file)
//   "Network": true                           the network at start; StandinSdk::SetNetwork switches it
//   "Ads": {"Inter": {"Ready": true, "Placements": {"NewGame": false}, "Outcome": "finish", "Click": false},
//           "Video": {"Ready": true, "Placements": {}, "Outcome": "watched", "Click": false},
//           "Banner": {"Outcome": "show"},
//           "Duration": 2, "Pause": true, "Splash": 1.5}
//        Inter: "finish", "nostart" or "none"; Video: "watched", "closed", "nostart" or "none";
//        Ready: whether an ad is loaded; Placements: placement to ready, for the placements
//        that differ from Ready (a show at a placement that is not ready does not start);
//        Banner: "show" or "none"; Pause: the game goes to the background while a full-screen
//        ad plays; Splash: seconds after "init" until "Ad.Splash", null for no splash ad
//   "SignIn": {"Outcome": "success", "UserID": "...", "Email": "...", "Name": "..."}
//        Outcome: "success", "failed" or "none"
//   "SignOut": {"Outcome": "success"}
//   "Cloud": {"Folder": "path"}              the cloud's files (default: <data>/StandinCloud)
//   "StateFile": "path"                       owned items and paid, unconsumed purchases across runs
//                                             (default: <data>/StandinState.json)
//   "Faults": {"method or event": {"Kind": "late", "Delay": 12, "Form": "cut"}}
//        Kind: "late" (answers after Delay seconds), "none" (never), "duplicate" (each message
//        twice), "malformed" (Form: "cut" content cut in half, "nobar" no "|", "badid" an id
//        that is no number); keyed by the SDK method ("init", "purchases", "signIn", ...) or by
//        the event that comes on its own ("Config.Update", "Ad.Splash")
//
// A value of the wrong kind is logged and the default kept.
struct StandinScenario {
    enum class FaultKind { Late, NoAnswer, Duplicate, Malformed };
    enum class MalformedForm { Cut, NoBar, BadId };
    struct Fault {
        FaultKind kind = FaultKind::Late;
        double delay = 12;
        MalformedForm form = MalformedForm::Cut;
    };

    enum class PurchaseOutcome { Paid, Cancelled, Failed, NoAnswer };
    struct Product {
        std::string price;
        int32_t type = 0;
        PurchaseOutcome outcome = PurchaseOutcome::Paid;
        bool consume = true;
        bool active = true;
    };

    enum class AdOutcome { Finish, Closed, NoStart, NoAnswer };
    struct Ad {
        bool ready = true;
        std::map<std::string, bool, std::less<>> placements;
        AdOutcome outcome = AdOutcome::Finish;
        bool click = false;

        // The placement's own readiness, else the kind's.
        bool ReadyAt(std::string_view placement) const;
    };

    enum class Outcome { Success, Failed, NoAnswer };

    std::string channel = "standin";
    double delay = 0.1;
    std::shared_ptr<JObject> config;
    std::map<std::string, std::string, std::less<>> getConfig;
    std::shared_ptr<JObject> configUpdate;
    double configUpdateDelay = 2;
    std::map<std::string, Product, std::less<>> products;
    std::vector<std::string> owned;
    bool network = true;
    Ad inter;
    Ad video;
    bool bannerShows = true;
    double adDuration = 2;
    bool pauseDuringAds = true;
    std::optional<double> splashDelay = 1.5;
    Outcome signIn = Outcome::Success;
    std::string userId = "standin_player";
    std::string email = "player@example.com";
    std::string name = "Stand-in Player";
    Outcome signOut = Outcome::Success;
    std::string cloudFolder;
    std::string stateFile;
    std::map<std::string, Fault, std::less<>> faults;

    // The built-in default.
    static StandinScenario Default();
    // json over the default.
    static StandinScenario FromJson(const std::shared_ptr<JObject>& json);
    // The file over the default; an unreadable file is logged and gives the default.
    static StandinScenario Load(const std::string& path);

    const Fault* FaultOf(std::string_view key) const;

    // The default scenario's text.
    static std::string_view DefaultText();
};
