/*
 * Plays the praise, feedback, refill and ad removal windows in the whole game, by committed
 * scripts, by inline ones and by direct calls of the windows' button methods. A test first sets
 * the scenario if it needs one, then lets Prepare write a save with the wins and wands that bring
 * the window up, and then runs its script. While the script plays, `observe` copies what an open
 * window shows, because the windows belong to the running game. After the run the checks read
 * those copies, the saved modules and the trace of SDK calls, analytics reports among them.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "E2eRun.h"
#include "Scripts.h"
#include "client/Client.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/ui/Text.h"
#include "engine/ui/WindowManager.h"
#include "json/JArray.h"
#include "json/JObject.h"
#include "platform/AdManager.h"
#include "progress/BagManager.h"
#include "progress/ItemId.h"
#include "ui/windows/Window_Feedback.h"
#include "ui/windows/Window_Praise.h"
#include "ui/windows/Window_Refill.h"
#include "ui/windows/Window_RemoveAd.h"

namespace {

// Every interstitial rule opened up, so that the first new game shows one and its end offers
// the removal; prices for the three plans and the paid refill.
const std::string Store = R"("Products": {"standin.noads.weekly": {"Price": "$2.99", "Type": 2},
    "standin.noads.monthly": {"Price": "$7.99", "Type": 2}, "standin.noads.yearly": {"Price": "$39.99", "Type": 2},
    "standin.magic.three": {"Price": "$0.99"}})";
// Like the products above, this is a list of members without braces of its own; a test sets it
// inside the "Config" object of its scenario.
const std::string OpenAds = R"("FirstInterEnable": false, "is_safe_level": 0, "is_safe_time": 0, "is_time": 0,
    "is_level": 0, "is_show_remove": 1)";

// A player past the first-play guide with `wins` won games and `magic` magic wands.
void Prepare(E2eRun& run, int wins, int magic) {
    // The first run is there to make the game write a complete save, which is then edited;
    // building one by hand would have to follow every module's format.
    ASSERT_EQ(run.Run({Scripts::Settle, Scripts::Quit}), 0);
    const JObjectPtr document = E2eRun::Document(run.Folder() / "data");
    ASSERT_NE(document, nullptr);
    const JObjectPtr game = document->OptObject("ModGame");
    game->Set("IsNeeShowGuide", JToken::Create(false));
    game->Set("WinCount", JToken::Create(wins));
    const JObjectPtr stats = game->OptObject("Stats");
    for (const char* key : {"PlayCount", "WinCount"}) {
        auto slots = JArray::New();
        slots->Add(JToken::Create(wins));
        // Both counters get a list with the single value `wins`, so the statistics agree with the
        // win count above: as many games played as won.
        stats->Set(key, slots);
    }
    document->OptObject("ModBag")->OptObject(std::to_string(static_cast<int>(ItemId::Magic)))->Set("Amount", JToken::Create(magic));
    // The whole document goes back, so the modules not touched here keep what the first run saved,
    // and the next Run starts from it.
    run.WriteSave(document->ToString());
}

// The analytics reports of one event, as the SDK was handed them.
std::vector<JObjectPtr> Reports(const E2eRun& run, const std::string& name) {
    // The reports keep the order of the calls. Each entry is the second argument, the event's own
    // data, and calls of another shape or name are passed over.
    std::vector<JObjectPtr> out;
    for (const JObjectPtr& line : run.Calls("reportEvent")) {
        const JArrayPtr args = line->OptArray("args");
        if (args && args->Count() == 2 && args->At(0)->OptString() == name) out.push_back(args->At(1)->OptObject());
    }
    return out;
}

// The new game of the game menu, opened from the head-up display.
const std::string NewGame = R"({"action":"press","window":1001,"path":"Content/Bottom/Table/Play/Button"}
{"action":"press","window":2001,"path":"Content/BtnNewGame"})";

// The committed lines are filled in with this run's own folder for pictures.
std::vector<std::string> Script(const E2eRun& run, const std::string& name) {
    return Scripts::ScriptLines(name, Scripts::ShotFolder(run));
}

// A committed script on a portrait screen, its pictures kept.
int Shoot(E2eRun& run, const std::string& name) { return run.Run(Script(run, name), std::nullopt, std::pair{1080, 1920}); }

// -1 means that the saved item has no amount, which no test takes for an empty stack.
int MagicSaved(const E2eRun& run) {
    return run.Saved("ModBag")->OptObject(std::to_string(static_cast<int>(ItemId::Magic)))->OptInt("Amount", -1);
}

// A shown text anywhere on the screen.
bool Showing(const Engine::Node& node, const std::string& text) {
    // An inactive node hides everything below it, so the search ends here for the whole branch,
    // and a text that exists but is not on the screen is not found.
    if (!node.ActiveInHierarchy()) return false;
    if (const auto* t = node.Get<Engine::Text>(); t && t->GetText() == text) return true;
    for (const Engine::Node* child : node.Children())
        if (Showing(*child, text)) return true;
    return false;
}

// Searches from every root of the current world, so a toast is found wherever it hangs. Without a
// window manager nothing is showing.
bool Showing(const std::string& text) {
    Engine::WindowManager* windows = Engine::WindowManager::Current();
    if (!windows) return false;
    for (const Engine::Node* root : windows->GetWorld().Roots())
        if (Showing(*root, text)) return true;
    return false;
}

// The five wins given by Prepare are what makes the new game bring up the prompt; the second run
// starts from the save in which HasPraise is set.
TEST(PlayerWindows, FiveStarsAskTheStoreForItsReviewAndThePromptIsNotOfferedAgain) {
    E2eRun run;
    Prepare(run, 5, 3);
    ASSERT_EQ(Shoot(run, "player-windows-praise-five.jsonl"), 0);
    EXPECT_EQ(run.Calls("review").size(), 1u);
    const std::vector<JObjectPtr> rates = Reports(run, "Feedback_Rate");
    ASSERT_EQ(rates.size(), 1u);
    EXPECT_EQ(rates[0]->OptString("result", ""), "good");
    EXPECT_TRUE(run.Saved("ModPlayer")->OptBool("HasPraise", false));

    // The same way into a new game as before, on the same folder. The two seconds give the prompt
    // time to appear, so that finding it closed means it was not offered. NewGame is one element
    // of the list but holds two script lines.
    ASSERT_EQ(run.Run({Scripts::Settle, NewGame, R"({"action":"wait","seconds":2})",
                       R"({"action":"expect","window":1006,"open":false})", Scripts::Quit}),
              0);
}

TEST(PlayerWindows, FewerStarsOpenTheFeedbackFormWhichSendsTheTickedReasonsInTheirOrder) {
    E2eRun run;
    Prepare(run, 5, 3);
    bool toast = false;
    // A toast is gone again soon, so one sighting at any observed line is kept for good.
    run.observe = [&](const ScriptRunner::Result&, GameManager*) { toast = toast || Showing("Please choose at least 1 option"); };
    ASSERT_EQ(Shoot(run, "player-windows-praise-fewer.jsonl"), 0);
    EXPECT_TRUE(toast) << "a submit with nothing ticked shows the toast";
    EXPECT_TRUE(run.Calls("review").empty());
    const std::vector<JObjectPtr> rates = Reports(run, "Feedback_Rate");
    ASSERT_EQ(rates.size(), 1u) << "the empty submit sent nothing";
    EXPECT_EQ(rates[0]->OptString("result", ""), "not5-star");
    // Every ticked reason is followed by a slash, the last one too, so two reasons give two
    // slashes.
    EXPECT_EQ(rates[0]->OptString("feedback", ""), "NotAttractive/TooDiffcultOrEasy/");
    EXPECT_TRUE(run.Saved("ModPlayer")->OptBool("HasPraise", false));
}

TEST(PlayerWindows, LaterClosesThePromptAndReportsLater) {
    E2eRun run;
    Prepare(run, 5, 3);
    ASSERT_EQ(Shoot(run, "player-windows-praise-later.jsonl"), 0);
    const std::vector<JObjectPtr> rates = Reports(run, "Feedback_Rate");
    ASSERT_EQ(rates.size(), 1u);
    EXPECT_EQ(rates[0]->OptString("result", ""), "later");
    // The default is the opposite of what is expected, so a missing member fails as well as a
    // wrong one.
    EXPECT_FALSE(run.Saved("ModPlayer")->OptBool("HasPraise", true));
    EXPECT_TRUE(run.Calls("review").empty());
}

TEST(PlayerWindows, TheOfferedRemovalIsBoughtYearlyAndTheAdsGoAtOnce) {
    E2eRun run;
    // The two braces at the end close "Config" and the scenario itself.
    run.scenario = "{" + Store + R"(, "Channel": "GooglePlay", "Config": {)" + OpenAds + "}}";
    Prepare(run, 1, 3);
    // Holds copies of the texts and flags and no nodes, since the window is closed by the time
    // they are checked.
    struct Seen {
        std::string yearly, monthlyOrigin, yearlyOrigin, tip;
        bool legal = false;
        int selected = 0;
    };
    std::optional<Seen> seen;
    bool adFreeAtClose = false;
    run.observe = [&](const ScriptRunner::Result& r, GameManager*) {
        Engine::WindowManager* windows = Engine::WindowManager::Current();
        auto* w = windows ? windows->Get<Window_RemoveAd>(1008) : nullptr;
        // Only the first sight of the open window is taken, so `selected` is the plan chosen
        // before the script has pressed anything that is observed later.
        if (w && w->IsOpen() && !seen) {
            auto text = [&](const char* path) { return w->Root().Find(path)->Get<Engine::Text>()->GetText(); };
            seen = Seen{text("Content/Info/Selects/3/Price"), text("Content/Info/Selects/2/Origin"),
                        text("Content/Info/Selects/3/Origin"), text("Content/Tip"),
                        w->Root().Find("Content/Legal")->ActiveInHierarchy(), w->selectedId};
        }
        // Looks at the ad state at an expect line after the window was seen open and has closed.
        // It has to be ad-free while the game still runs; a state that came only with the next
        // start would not count.
        if (r.kind == "expect" && w && !w->IsOpen() && seen && Client::Inst && Client::Inst->Ad)
            adFreeAtClose = adFreeAtClose || Client::Inst->Ad->IsAdFree();
    };
    ASSERT_EQ(Shoot(run, "player-windows-remove-ad.jsonl"), 0);
    ASSERT_TRUE(seen);
    EXPECT_EQ(seen->yearly, "$39.99");
    // The crossed-out prices are worked out from the weekly one: 4 x 2.99 = 11.96 for the month
    // and 48 x 2.99 = 143.52 for the year.
    EXPECT_EQ(seen->monthlyOrigin, "$11.96");
    EXPECT_EQ(seen->yearlyOrigin, "$143.52");
    EXPECT_TRUE(seen->legal) << "the Google channel shows the terms";
    EXPECT_NE(seen->tip.find("Google Play"), std::string::npos);
    // 1003 is the yearly plan, and the same number is its key in the saved shop below.
    EXPECT_EQ(seen->selected, 1003);
    EXPECT_TRUE(adFreeAtClose);

    const std::vector<JObjectPtr> bought = run.Calls("purchases");
    ASSERT_EQ(bought.size(), 1u);
    EXPECT_NE(bought[0]->ToString().find("standin.noads.yearly"), std::string::npos) << bought[0]->ToString();
    // After the payment the banner goes and never comes back in this run.
    const std::vector<JObjectPtr> trace = run.Trace();
    // Starts past the end of the trace, so without a purchase no call counts as coming after it,
    // `hidden` stays 0 and the test fails.
    size_t paidAt = trace.size(), hidden = 0, shown = 0;
    for (size_t i = 0; i < trace.size(); ++i) {
        // A trace entry without an object gives an empty name, which matches none of the calls.
        const std::string call = trace[i] ? trace[i]->OptString("call", "") : "";
        if (call == "purchases") paidAt = i;
        if (i > paidAt && call == "hideBannerAds") ++hidden;
        if (i > paidAt && call == "showBannerAds") ++shown;
    }
    EXPECT_GE(hidden, 1u);
    EXPECT_EQ(shown, 0u);
    const std::vector<JObjectPtr> closes = Reports(run, "IAP_Page_Close");
    ASSERT_EQ(closes.size(), 1u);
    EXPECT_EQ(closes[0]->OptString("page_name", ""), "remove_ad");
    EXPECT_TRUE(closes[0]->OptBool("if_pay", false));
    // GetCount tells what the shop handed over: one delivery of the bought plan and, in the next
    // check, none of entry 1001.
    EXPECT_EQ(run.Saved("ModShop")->OptObject("1003")->OptInt("GetCount", 0), 1) << "delivered once";
    EXPECT_EQ(run.Saved("ModShop")->OptObject("1001")->OptInt("GetCount", 0), 0);
}

TEST(PlayerWindows, OnAnotherChannelTheTermsAndTheirLinksAreHidden) {
    E2eRun run;
    run.scenario = "{" + Store + R"(, "Channel": "AppGallery", "Config": {)" + OpenAds + "}}";
    Prepare(run, 1, 3);
    // First the tip, then the legal block; empty until the window has been seen open, so a window
    // that never came cannot pass for one with hidden terms.
    std::optional<std::pair<bool, bool>> shown;
    run.observe = [&](const ScriptRunner::Result&, GameManager*) {
        Engine::WindowManager* windows = Engine::WindowManager::Current();
        auto* w = windows ? windows->Get<Window_RemoveAd>(1008) : nullptr;
        // ActiveSelf asks for the node's own switch, so a parent that happens to be inactive
        // cannot make the terms look hidden.
        if (w && w->IsOpen() && !shown)
            shown = {w->Root().Find("Content/Tip")->ActiveSelf(), w->Root().Find("Content/Legal")->ActiveSelf()};
    };
    // The removal is offered only when the interstitial of the new game has ended, so the window
    // gets up to ten seconds to open.
    ASSERT_EQ(run.Run({Scripts::Settle, NewGame, R"({"action":"expect","window":1008,"open":true,"within":10})",
                       R"({"action":"press","window":1008,"path":"Content/Title/BtnClose"})",
                       R"({"action":"expect","window":1008,"open":false})", Scripts::Quit}),
              0);
    ASSERT_TRUE(shown);
    EXPECT_FALSE(shown->first);
    EXPECT_FALSE(shown->second);
    const std::vector<JObjectPtr> closes = Reports(run, "IAP_Page_Close");
    ASSERT_EQ(closes.size(), 1u);
    // Closed without a purchase, and the default of true makes a report without the member fail.
    EXPECT_FALSE(closes[0]->OptBool("if_pay", true));
    EXPECT_TRUE(run.Calls("purchases").empty());
}

TEST(PlayerWindows, AnEmptyPropIsRefilledByAVideoWithinTheDailyAllowance) {
    E2eRun run;
    run.scenario = R"({"Config": {"free_prop_count": 2}})";
    Prepare(run, 1, 0);
    std::optional<std::string> freeLeft;
    std::string amount, title;
    run.observe = [&](const ScriptRunner::Result&, GameManager*) {
        Engine::WindowManager* windows = Engine::WindowManager::Current();
        Engine::Window* w = windows ? windows->Get(1011) : nullptr;
        // Taken at the first sight of the window, before the video uses up one of the free
        // refills.
        if (w && w->IsOpen() && !freeLeft) {
            freeLeft = w->Root().Find("Content/Bottom/BtnFree/Count/Amount")->Get<Engine::Text>()->GetText();
            amount = w->Root().Find("Content/Item/Icon/Amount")->Get<Engine::Text>()->GetText();
            title = w->Root().Find("Content/Title/Text")->Get<Engine::Text>()->GetText();
        }
    };
    ASSERT_EQ(Shoot(run, "player-windows-refill.jsonl"), 0);
    // An optional that was never filled does not equal "2", so this also proves that the window
    // opened. With an allowance of 2 and none used, 2 are left; the video then brings
    // FreePropGetCount to 1.
    EXPECT_EQ(freeLeft, "2");
    EXPECT_EQ(amount, "+3") << "what the paid entry gives";
    EXPECT_EQ(title, "Magic Wand");
    // The stack went from 0 to 1: a video gives a single wand, where the paid entry gives three.
    EXPECT_EQ(MagicSaved(run), 1);
    EXPECT_EQ(run.Saved("ModPlayer")->OptInt("FreePropGetCount", 0), 1);
    EXPECT_EQ(run.Calls("showVideoAds").size(), 1u);
    const std::vector<JObjectPtr> closes = Reports(run, "IAP_Page_Close");
    ASSERT_EQ(closes.size(), 1u);
    EXPECT_EQ(closes[0]->OptString("page_name", ""), "refill_prop");
    EXPECT_FALSE(closes[0]->OptBool("if_pay", true)) << "a video is no payment";
}

TEST(PlayerWindows, AnEmptyPropIsRefilledByAPurchaseOfThree) {
    E2eRun run;
    run.scenario = "{" + Store + "}";
    Prepare(run, 1, 0);
    ASSERT_EQ(Shoot(run, "player-windows-refill-paid.jsonl"), 0);
    // From 0 to 3 in one purchase, the "+3" that the window announces.
    EXPECT_EQ(MagicSaved(run), 3);
    EXPECT_EQ(run.Calls("purchases").size(), 1u);
    EXPECT_TRUE(run.Calls("showVideoAds").empty());
    const std::vector<JObjectPtr> closes = Reports(run, "IAP_Page_Close");
    ASSERT_EQ(closes.size(), 1u);
    EXPECT_TRUE(closes[0]->OptBool("if_pay", false));
    // The count must be there and be 0, since a paid refill takes nothing from the daily free
    // ones; a missing member would read -1.
    EXPECT_EQ(run.Saved("ModPlayer")->OptInt("FreePropGetCount", -1), 0);
}

// Calls `presses` on the window of that id the first time it is seen open, as fast as no finger
// can; `pressed` tells whether it came.
template <class W>
void PressOnceOpen(E2eRun& run, int id, bool& pressed, std::function<void(W&)> presses) {
    // Takes the place of any observer the run had. `pressed` is held by reference, so it must
    // outlive the run, while `presses` is moved into the observer. The presses are calls on the
    // window itself and do not pass through the pointer, so nothing on the screen can hold them
    // back.
    run.observe = [id, &pressed, presses = std::move(presses)](const ScriptRunner::Result&, GameManager*) {
        if (pressed) return;
        Engine::WindowManager* windows = Engine::WindowManager::Current();
        auto* w = windows ? windows->Get<W>(id) : nullptr;
        // A window on its way out may still report itself open, and presses then would test the
        // wrong moment.
        if (!w || !w->IsOpen() || w->IsClosing()) return;
        pressed = true;
        presses(*w);
    };
}

// Searches the log for the line of an expect that passed, so the text here has to match that log
// line word for word.
bool EverOpen(const E2eRun& run, int id) {
    return run.Logged("expect: ok (window " + std::to_string(id) + " open)");
}

// All five calls come within one observer call, with no frame in between, so the window's own
// state has to turn away the late ones.
TEST(PlayerWindows, ThePromptTakesOneAnswerEvenWhenMorePressesComeDuringItsSlideOut) {
    E2eRun run;
    Prepare(run, 5, 3);
    bool pressed = false;
    // Picking three stars is not yet an answer; the first BtnLater is. The five stars, the submit
    // and the second BtnLater come too late: no review, no second report, no feedback window, and
    // HasPraise stays false.
    PressOnceOpen<Window_Praise>(run, 1006, pressed, [](Window_Praise& w) {
        w.BtnStar(3);
        w.BtnLater();
        w.BtnStar(5);
        w.BtnSubmit();
        w.BtnLater();
    });
    ASSERT_EQ(run.Run({Scripts::Settle, NewGame, R"({"action":"expect","window":1006,"open":true})",
                       R"({"action":"expect","window":1006,"open":false})", R"({"action":"wait","seconds":2})",
                       R"({"action":"expect","window":1007,"open":false})", Scripts::Quit}),
              0);
    ASSERT_TRUE(pressed);
    EXPECT_EQ(Reports(run, "Feedback_Rate").size(), 1u);
    EXPECT_TRUE(run.Calls("review").empty());
    EXPECT_FALSE(run.Saved("ModPlayer")->OptBool("HasPraise", true)) << "the submit came after the answer";
}

TEST(PlayerWindows, TheFeedbackFormReportsOnceWhateverIsPressedWhileItCloses) {
    E2eRun run;
    Prepare(run, 5, 3);
    bool pressed = false;
    // The first submit sends option 1 alone. Option 3 is ticked while the form closes, so it must
    // not show up in the report, and neither the second submit nor the close may send another.
    PressOnceOpen<Window_Feedback>(run, 1007, pressed, [](Window_Feedback& w) {
        w.BtnOption(1);
        w.BtnSubmit();
        w.BtnOption(3);
        w.BtnSubmit();
        w.BtnClose();
    });
    // The script submits the prompt to get to the form; the observer does the rest as soon as the
    // form is open, and the one-second wait lets it close.
    ASSERT_EQ(run.Run({Scripts::Settle, NewGame, R"({"action":"expect","window":1006,"open":true})",
                       R"({"action":"press","window":1006,"path":"Content/BtnSubmit"})",
                       R"({"action":"expect","window":1007,"open":true})", R"({"action":"wait","seconds":1})",
                       R"({"action":"expect","window":1007,"open":false})", Scripts::Quit}),
              0);
    ASSERT_TRUE(pressed);
    const std::vector<JObjectPtr> rates = Reports(run, "Feedback_Rate");
    ASSERT_EQ(rates.size(), 1u);
    // One reason and one slash: the option ticked after the first submit is not in it.
    EXPECT_EQ(rates[0]->OptString("feedback", ""), "AppFreeze/");
}

TEST(PlayerWindows, AVideoThatEndsAfterTheRefillWindowClosedCountsOnceAndLeavesTheWindowAlone) {
    E2eRun run;
    run.scenario = R"({"Config": {"free_prop_count": 2}})";
    Prepare(run, 1, 0);
    bool pressed = false;
    // The first BtnFree starts the video and the first BtnClose closes the window while it plays.
    // The repeats must start no second video and send no second close report.
    PressOnceOpen<Window_Refill>(run, 1011, pressed, [](Window_Refill& w) {
        w.BtnFree();
        w.BtnFree();
        w.BtnClose();
        w.BtnClose();
        w.BtnFree();
    });
    // The six seconds let the video end with the window already gone, so its reward arrives when
    // there is no open window to update.
    ASSERT_EQ(run.Run({Scripts::Settle, R"({"action":"press","window":1001,"path":"Content/Bottom/Props/Right/BtnMagic"})",
                       R"({"action":"expect","window":1011,"open":true})", R"({"action":"wait","seconds":6})",
                       R"({"action":"expect","window":1011,"open":false})", R"({"action":"expect","window":1010,"open":false})",
                       Scripts::Quit}),
              0);
    ASSERT_TRUE(pressed);
    EXPECT_EQ(run.Calls("showVideoAds").size(), 1u);
    EXPECT_EQ(MagicSaved(run), 1) << "the video's prop is granted";
    EXPECT_EQ(run.Saved("ModPlayer")->OptInt("FreePropGetCount", 0), 1) << "and counted once";
    const std::vector<JObjectPtr> closes = Reports(run, "IAP_Page_Close");
    ASSERT_EQ(closes.size(), 1u);
    // The report went out when the window closed, and a video is no payment in any case.
    EXPECT_FALSE(closes[0]->OptBool("if_pay", true));
    EXPECT_FALSE(EverOpen(run, 1010));
}

TEST(PlayerWindows, APurchaseAnsweredAfterTheRemovalWindowClosedRemovesAdsWithoutClosingItAgain) {
    E2eRun run;
    run.scenario = "{" + Store + R"(, "Config": {)" + OpenAds + "}}";
    Prepare(run, 1, 3);
    bool pressed = false;
    // The order is a purchase begun, the window closed before the store has answered, then both
    // again. Only the first of each may count.
    PressOnceOpen<Window_RemoveAd>(run, 1008, pressed, [](Window_RemoveAd& w) {
        w.BtnBuy();
        w.BtnClose();
        w.BtnBuy();
        w.BtnClose();
    });
    // The wait leaves the store time to answer after the close; the window must still be closed
    // then, and a second close report would show in the count below.
    ASSERT_EQ(run.Run({Scripts::Settle, NewGame, R"({"action":"expect","window":1008,"open":true,"within":10})",
                       R"({"action":"wait","seconds":6})", R"({"action":"expect","window":1008,"open":false})", Scripts::Quit}),
              0);
    ASSERT_TRUE(pressed);
    EXPECT_EQ(run.Calls("purchases").size(), 1u);
    const std::vector<JObjectPtr> closes = Reports(run, "IAP_Page_Close");
    ASSERT_EQ(closes.size(), 1u);
    EXPECT_FALSE(closes[0]->OptBool("if_pay", true)) << "the player closed it before the store answered";
    // The purchase belongs to the shop and the ad module, so its effect is saved although the
    // window that began it is closed.
    EXPECT_TRUE(run.Saved("ModAd")->OptBool("IsRemoveAd", false)) << "ads are removed all the same";
}

// The landscape pictures (the portrait ones come from the runs above); under docs/ with
// KL_E2E_SHOTS=docs.
TEST(PlayerWindows, EachWindowPlaysTheSameOnALandscapeScreen) {
    // One script to replay, with the scenario and the save it needs, the same as in its portrait
    // test.
    struct Shot {
        const char* script;
        std::string scenario;
        int wins, magic;
    };
    const Shot shots[] = {
        {"player-windows-praise-five.jsonl", "", 5, 3},
        {"player-windows-praise-fewer.jsonl", "", 5, 3},
        {"player-windows-remove-ad.jsonl", "{" + Store + R"(, "Channel": "GooglePlay", "Config": {)" + OpenAds + "}}", 1, 3},
        {"player-windows-refill.jsonl", R"({"Config": {"free_prop_count": 2}})", 1, 0},
    };
    // Each script gets a run and a folder of its own, so no rating or purchase carries over to the
    // next. A failed script is reported by name and the others still play.
    for (const Shot& shot : shots) {
        E2eRun run;
        run.scenario = shot.scenario;
        Prepare(run, shot.wins, shot.magic);
        // The picture names get a suffix before the extension, "a.png" becoming "a-landscape.png",
        // so that the landscape pictures do not overwrite the portrait ones of the same script.
        std::vector<std::string> lines = Script(run, shot.script);
        for (std::string& line : lines)
            if (const size_t at = line.find(".png"); at != std::string::npos) line.insert(at, "-landscape");
        // Width and height are those of Shoot changed round; the expect lines in the script are
        // the check that the windows play the same.
        EXPECT_EQ(run.Run(lines, std::nullopt, std::pair{1920, 1080}), 0) << shot.script;
    }
}

}  // namespace
