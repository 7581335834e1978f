/*
 * Plays whole games through the game module on a full client, from start, deal, win, loss and
 * restart to the daily challenge, and checks the counters, events, reports and saved document that
 * result. A test builds a client from a saved JSON text, calls StartUp, which installs the fake
 * table and the block recorder, and then calls a flow method of the game. The table only stores
 * the ready callback it is handed, so the flow stops there until the test calls Deal or Ready.
 * Listeners and the write count have to be taken before the action they are meant to observe.
 */
#include "ItemTestClient.h"
#include "OpenedWindow.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "client/Client.h"
#include "client/ClientEvent.h"
#include "client/EventManager.h"
#include "client/GameUtil.h"
#include "engine/core/Log.h"
#include "engine/ui/Window.h"
#include "engine/ui/WindowManager.h"
#include "engine/ui/WindowRegistry.h"
#include "json/JArray.h"
#include "json/JObject.h"
#include "progress/DailyChallengeManager.h"
#include "progress/GameDataManager.h"
#include "progress/ITableControl.h"
#include "progress/LevelManager.h"
#include "progress/Msg_Window_GameWin.h"
#include "progress/PlayerManager.h"
#include "progress/TaskManager.h"

namespace {

// The table as the flow sees it: it notes what it was asked and is made ready by the test.
// Dealing chooses the deal as the real table does and tells the game module it dealt.
class FakeTable : public ITableControl {
public:
    void StartGame(std::function<void()> onReady, bool animate) override {
        // The flag goes into the recorded name, so a test that expects plain "StartGame" also
        // checks that no animation was asked for.
        calls.push_back(animate ? "StartGame(animate)" : "StartGame");
        // A later request replaces one that was never made ready, so a test may start several
        // games in a row without dealing.
        pending = std::move(onReady);
    }
    void NewGame(std::function<void()> onReady) override {
        calls.push_back("NewGame");
        pending = std::move(onReady);
    }
    void RestartGame(std::function<void()> onReady) override {
        calls.push_back("RestartGame");
        pending = std::move(onReady);
    }

    // A fresh table of the current deal (no saved board), then ready.
    void Deal(GameDataManager& game) {
        // The deal has to be chosen before OnDealt, which counts a play for it. A failed ASSERT
        // leaves only this helper, so the calling test carries on with the failure recorded.
        ASSERT_FALSE(game.LoadCurrentDeal().empty());
        game.OnDealt();
        Ready();
    }
    void Ready() {
        ASSERT_TRUE(pending) << "the table was asked for nothing";
        // The callback is taken out and the member cleared before the call. A request made from
        // inside the callback is therefore kept, and a second Ready without a new request fails
        // the assertion above instead of running the old callback again. The explicit nullptr is
        // needed because a moved-from std::function has no specified content.
        auto ready = std::move(pending);
        pending = nullptr;
        ready();
    }

    std::vector<std::string> calls;
    std::function<void()> pending;
};

// A whole client with every module over the shipped tables and configuration (the stand-in
// SDK with its trace in memory, the saved document in memory), a fake table and input block.
class FlowClient : public ItemTestClient {
public:
    // An empty document stands for a new player. Without windows the flow still runs, and opening
    // one shows up only as a "not registered" log line, which some tests look for.
    explicit FlowClient(std::string saved = "", bool withWindows = false)
        : ItemTestClient(std::move(saved), Tables::Shipped) {
        if (withWindows) {
            Engine::WindowRegistry registry;
            for (int id : {GameDataManager::GameWinWindowId, GameDataManager::GuideWindowId})
                registry.Register<OpenedWindow>(id, "Windows/Component_Block");
            // Being a member of the derived class, the manager is destroyed before the base part
            // that supplies world().
            windows_ = std::make_unique<Engine::WindowManager>(world(), std::move(registry));
        }
    }

    // Must succeed before the accessors below are used. If the base start-up fails, neither the
    // table nor the block recorder is installed.
    bool StartUp() {
        if (!ItemTestClient::StartUp()) return false;
        Game().SetTable(&table);
        // The lambda keeps a pointer to this client, so the object must stay where it is. The
        // limit is cut to whole seconds, which gives texts such as "show 15"; a "hide" drops it.
        Game().SetInputBlock([this](bool shown, float limit) {
            blocks.push_back(shown ? "show " + std::to_string(static_cast<int>(limit)) : "hide");
        });
        return true;
    }

    GameDataManager& Game() { return *client().Game; }
    LevelManager& Level() { return *client().Level; }
    DailyChallengeManager& Daily() { return *client().DailyChallenge; }
    // Valid only for a client built with withWindows; otherwise windows_ is empty.
    Engine::WindowManager& Windows() { return *windows_; }

    // The module's object as the archive is next handed it after `before` writes, at once or
    // after the write throttle.
    JObjectPtr SavedGameAfter(int before) {
        // Steps the clock at most 240 times and not at all if a write already happened. Take
        // `before` ahead of the action, since the action itself may write. On a timeout the
        // expectation fails, but the object last saved is still returned.
        for (int i = 0; i < 240 && writes == before; ++i) clock().Step();
        EXPECT_GT(writes, before) << "nothing was written";
        return SavedModule("ModGame");
    }

    // Every dispatch of the event, with its arguments.
    std::vector<EventArgs>& Heard(ClientEvent id) {
        // References to std::map elements stay valid when other ids are added, so both the
        // callback and the test can hold this one. A second call for the same id returns the same
        // list without subscribing again, which would record each event twice. Events sent before
        // the first call are not in the list.
        auto& heard = heard_[static_cast<int>(id)];
        if (!listening_[static_cast<int>(id)]) {
            listening_[static_cast<int>(id)] = true;
            subscriptions_.push_back(client().Event->Subscribe(
                id, [&heard](ClientEvent, const EventArgs& args) { heard.push_back(args); }));
        }
        return heard;
    }

    FakeTable table;
    std::vector<std::string> blocks;

private:
    std::unique_ptr<Engine::WindowManager> windows_;
    std::map<int, std::vector<EventArgs>> heard_;
    std::map<int, bool> listening_;
    // Declared last, so the subscriptions are destroyed before the lists their callbacks write
    // into.
    std::vector<Engine::Subscription> subscriptions_;
};

std::string Saved(const std::string& modGame) { return "{\"ModGame\":" + modGame + "}"; }

const std::string FirstDeal(GameDataManager::FirstDeal);

// A game in progress on the built-in deal: no guide due, the counters as given.
std::string Playing(int move, int winStreak = 3, int failStreak = 1, const std::string& extra = "") {
    // `extra` is pasted in after the statistics and so must begin with a comma. The bar after the
    // deal leaves the second entry of the current data empty. In the statistics, slot 0 is
    // Standard draw one and slot 1 Standard draw three, so the saved plays are 9 and 4, 13
    // together.
    return Saved("{\"IsNeeShowGuide\":false,\"Data\":\"" + FirstDeal + "|\",\"Move\":" + std::to_string(move) +
                 ",\"Timer\":200,\"Score\":40,\"WinCount\":6,\"WinStreak\":" + std::to_string(winStreak) +
                 ",\"FailStreak\":" + std::to_string(failStreak) +
                 ",\"Stats\":{\"PlayCount\":[9,4,0,0,0,0],\"WinCount\":[5,1,0,0,0,0],\"WinStreak\":[5,1,0,0,0,0]}" +
                 extra + "}");
}

TEST(GameFlowTest, TheTimeBonusIsTenThousandOverTheSecondsInSinglePrecision) {
    struct Case {
        float seconds;
        int bonus;
    };
    // The 3.2f row shows why the precision matters: the stored value is slightly above 3.2, so a
    // double division gives about 3124.99995 and would be cut to 3124, while the float result
    // rounds to 3125. For 20001 the quotient is just under 0.5 and becomes 0. For 1e-30f the
    // quotient is about 1e34, still finite in a float, so it is clamped to INT_MAX instead of
    // being dropped like the infinite result for 0.
    const Case cases[] = {
        {125, 80},
        {1000, 10},
        {3.2f, 3125},
        {20001, 0},
        {0, 0},  // no finite bonus
        {-0.0f, 0},
        {std::numeric_limits<float>::quiet_NaN(), 0},
        {std::numeric_limits<float>::infinity(), 0},
        {1e-30f, INT_MAX},  // finite, beyond the range of a score
        {-1e-30f, INT_MIN},
    };
    for (const Case& c : cases) EXPECT_EQ(GameDataManager::WinTimeBonus(c.seconds), c.bonus) << c.seconds;
}

TEST(GameFlowTest, TheFirstDealPlayedToAWinIsCountedAndClearedFromTheSave) {
    FlowClient flow;
    ASSERT_TRUE(flow.StartUp());
    GameDataManager& game = flow.Game();
    auto& wins = flow.Heard(ClientEvent::GameWin);
    int hideTop = 0;
    int hideUI = 0;
    int showUI = 0;
    auto s1 = game.HideTopRequested.Connect([&] { ++hideTop; });
    auto s2 = game.HideUIRequested.Connect([&] { ++hideUI; });
    auto s3 = game.ShowUIRequested.Connect([&] { ++showUI; });
    // Read before the win, because a normal win moves the package on by one.
    const int packageIndex = flow.Level().Package().CurrentIndex;

    game.ContinueGame();
    EXPECT_EQ(flow.table.calls, std::vector<std::string>{"StartGame"});
    EXPECT_TRUE(flow.Daily().isTodayShow);  // the guide is due for a new player
    flow.table.Deal(game);
    EXPECT_EQ(game.CurrentDeal(), FirstDeal);
    EXPECT_EQ(flow.blocks, (std::vector<std::string>{"show 15", "hide"}));
    EXPECT_EQ(showUI, 1);

    for (int i = 0; i < 104; ++i) game.OnMove(10);
    game.AddTime(125);
    // The best score expected below is these 560 points plus the bonus 10000 / 125 = 80, which
    // makes 640. The argument of OnMove therefore adds nothing to the score.
    game.AddScore(560);
    // This number comes back as the argument of the GameWin event.
    game.UseHintTimes = 2;
    Engine::LogCapture log;
    const int writes = flow.writes;
    game.OnGameWin();

    // The missing window is only logged; counting, reporting and saving still take place.
    EXPECT_TRUE(log.Contains("[ModGame] Window GameWin (2002) is not registered"));
    ASSERT_EQ(wins.size(), 1u);
    EXPECT_EQ(wins[0], (EventArgs{int32_t{2}}));
    EXPECT_EQ(hideTop, 1);
    EXPECT_EQ(hideUI, 1);
    EXPECT_EQ(flow.Level().Package().CurrentIndex, packageIndex + 1);

    const GameStatistics& stats = *game.Stats;
    EXPECT_EQ(stats.GetPlayCount(ScoringMode::Standard, true, false), 1);
    EXPECT_EQ(stats.GetWinCount(ScoringMode::Standard, true, false), 1);
    EXPECT_EQ(stats.GetWinStreak(ScoringMode::Standard, true), 1);
    EXPECT_EQ(stats.GetBestMove(ScoringMode::Standard, true), 104);
    EXPECT_FLOAT_EQ(stats.GetBestTime(ScoringMode::Standard, true), 125);
    EXPECT_EQ(stats.GetBestScore(ScoringMode::Standard, true), 640);  // the bonus of 125 s is 80
    EXPECT_EQ(stats.GetTotalScore(ScoringMode::Standard, true, true), 640);
    EXPECT_EQ(stats.GetPlayCount(ScoringMode::Standard, true, true), 1);

    const auto success = flow.Reports("Level_Success");
    ASSERT_EQ(success.size(), 1u);
    // Comparing the whole text fixes the names and the order of the keys. A card_set of 1 means
    // draw one; draw three is reported as 3. The built-in deal has the index -1.
    EXPECT_EQ(success[0]->ToString(), "{\"level_model\":\"Main\",\"card_set\":1,\"u_level\":-1,\"u_time\":125}");

    const JObjectPtr saved = flow.SavedGameAfter(writes);
    // With neither board nor deal left in the document, the next start cannot resume a game that
    // was already won. The lone bar in "Data" is two empty entries.
    EXPECT_FALSE(saved->Contains("ClickCard"));
    EXPECT_FALSE(saved->Contains("DataInMatch"));
    EXPECT_EQ(saved->OptString("Data"), "|");
    EXPECT_EQ(saved->OptInt("Move", -1), 0);
    EXPECT_EQ(saved->OptFloat("Timer", -1), 0.0f);
    EXPECT_EQ(saved->OptInt("Score", -1), 0);
    EXPECT_EQ(saved->OptInt("WinCount", -1), 1);
    EXPECT_EQ(saved->OptInt("WinStreak", -1), 1);
    EXPECT_EQ(saved->OptInt("FailStreak", -1), 0);
    const JObjectPtr savedStats = saved->OptObject("Stats");
    EXPECT_EQ(savedStats->OptArray("PlayCount")->ToString(), "[1,0,0,0,0,0]");
    EXPECT_EQ(savedStats->OptArray("WinCount")->ToString(), "[1,0,0,0,0,0]");
    EXPECT_EQ(savedStats->OptArray("BestMove")->ToString(), "[104,0,0,0,0,0]");
    EXPECT_EQ(savedStats->OptArray("BestTime")->ToString(), "[125.0,0.0,0.0,0.0,0.0,0.0]");
    EXPECT_EQ(savedStats->OptArray("BestScore")->ToString(), "[640,0,0,0,0,0]");
}

TEST(GameFlowTest, AWinGrowsTheStreaksOfTheSlotAndTheGame) {
    // Both draw flags are set to draw three, so the game in progress and the setting agree.
    FlowClient flow(Playing(90, 3, 2, ",\"IsOneCardSet\":false,\"CurrentOneCardSet\":false,\"Mode\":1"));
    ASSERT_TRUE(flow.StartUp());
    GameDataManager& game = flow.Game();
    // A bonus of 10000 / 1000 = 10 on top of the 35 points gives the best score of 45 in slot 3.
    game.Timer = 1000;
    game.Score = 35;
    game.OnGameWin();
    EXPECT_EQ(game.WinCount, 7);
    EXPECT_EQ(game.WinStreak, 4);
    EXPECT_EQ(game.FailStreak, 0);
    const GameStatistics& stats = *game.Stats;
    // Vegas, draw three: slot 3 alone.
    EXPECT_EQ(stats.WinCount, (GameStatistics::Slots<int>{5, 1, 0, 1, 0, 0}));
    EXPECT_EQ(stats.WinStreak, (GameStatistics::Slots<int>{5, 1, 0, 1, 0, 0}));
    EXPECT_EQ(stats.BestScore, (GameStatistics::Slots<int>{0, 0, 0, 45, 0, 0}));
    const auto success = flow.Reports("Level_Success");
    ASSERT_EQ(success.size(), 1u);
    EXPECT_EQ(success[0]->OptInt("card_set", 0), 3);
    EXPECT_EQ(success[0]->OptInt("u_time", 0), 1000);
}

TEST(GameFlowTest, TheFirstWinOpensTheTasksAndLaterWinsDoNotStartThemAgain) {
    FlowClient flow(Saved("{\"IsNeeShowGuide\":false,\"Data\":\"" + FirstDeal +
                          "|\",\"Move\":10,\"Timer\":100,\"Score\":5}"));
    ASSERT_TRUE(flow.StartUp());
    GameDataManager& game = flow.Game();
    // The document has no WinCount, which reads as zero, so the first pass of the loop is the
    // player's first win.
    ASSERT_EQ(game.WinCount, 0);
    ASSERT_FALSE(Client::Inst->Task->IsUnlocked());
    Engine::LogCapture log;
    for (int win = 1; win <= 3; ++win) {
        // Set again in each pass because a win resets the timer.
        game.Timer = 100;
        game.OnGameWin();
        EXPECT_TRUE(Client::Inst->Task->IsUnlocked()) << "after win " << win;
    }
    // One log line for three wins proves that the later ones did not unlock the tasks again.
    EXPECT_EQ(log.Count("[ModTask] Tasks unlocked"), 1u);
}

TEST(GameFlowTest, TheWinWindowStartsTheNextGameWithoutALossOrANewGameEvent) {
    FlowClient flow(Playing(90), true);
    ASSERT_TRUE(flow.StartUp());
    GameDataManager& game = flow.Game();
    auto& newGames = flow.Heard(ClientEvent::NewGame);
    game.Timer = 62.5f;
    game.OnGameWin();

    auto* window = flow.Windows().Get<OpenedWindow>(GameDataManager::GameWinWindowId);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->IsOpen());
    const auto msg = Engine::MsgAs<Msg_Window_GameWin>(window->lastMsg);
    ASSERT_NE(msg, nullptr);
    EXPECT_EQ(msg->BtnInfo, GameUtil::Localize("NEW GAME"));
    ASSERT_TRUE(msg->OnNext);

    // 80 is above the limit of 50 moves, so a start that treated the won game as abandoned would
    // raise FailStreak and end the win streak, which the win has just taken from 3 to 4.
    game.Move = 80;  // what a loss would weigh, were it one
    msg->OnNext();
    EXPECT_EQ(flow.table.calls, std::vector<std::string>{"NewGame"});
    EXPECT_TRUE(newGames.empty());
    EXPECT_EQ(game.FailStreak, 0);
    EXPECT_EQ(game.WinStreak, 4);
    flow.table.Deal(game);
    EXPECT_FALSE(game.CurrentDeal().empty());
    // The 9 saved plays plus the new deal; the play is counted at the deal, not when the button is
    // pressed.
    EXPECT_EQ(game.Stats->GetPlayCount(ScoringMode::Standard, true, false), 10);
}

TEST(GameFlowTest, ADailyChallengeWinLeavesTheStreaksAlone) {
    FlowClient flow(Playing(90, 3, 2));
    ASSERT_TRUE(flow.StartUp());
    GameDataManager& game = flow.Game();
    auto& wins = flow.Heard(ClientEvent::GameWin);
    auto& dailyWins = flow.Heard(ClientEvent::DailyChallengeWin);
    const int packageIndex = flow.Level().Package().CurrentIndex;
    // Setting this flag is enough to send the win down the daily path; the deal itself is still
    // the ordinary saved one.
    flow.Daily().isPlaying = true;
    game.UseHintTimes = 1;
    Engine::LogCapture log;
    game.OnGameWin();

    // The win is still counted, both in total (6 to 7) and in its slot (5 to 6). Only the streaks,
    // the fail count and the place in the package stay as they were.
    EXPECT_EQ(game.WinCount, 7);
    EXPECT_EQ(game.WinStreak, 3);
    EXPECT_EQ(game.FailStreak, 2);
    EXPECT_EQ(game.Stats->GetWinCount(ScoringMode::Standard, true, false), 6);
    EXPECT_EQ(flow.Level().Package().CurrentIndex, packageIndex);
    EXPECT_TRUE(wins.empty());
    ASSERT_EQ(dailyWins.size(), 1u);
    EXPECT_EQ(dailyWins[0], (EventArgs{int32_t{1}}));
    EXPECT_FALSE(flow.Daily().isPlaying);
    // The challenge opens the win window with its own button and follow-up, not the game module.
    EXPECT_TRUE(log.Contains("[ModDailyChallenge] Window GameWin (2002)"));
    EXPECT_FALSE(log.Contains("[ModGame] Window GameWin (2002)"));
    const auto success = flow.Reports("Level_Success");
    ASSERT_EQ(success.size(), 1u);
    // The win also clears isPlaying, so the model has to be read before that happens, or the
    // report would say "Main".
    EXPECT_EQ(success[0]->OptString("level_model"), "Daily");
}

TEST(GameFlowTest, LeavingAGameCountsItAsLostOnlyAboveTheMoveLimit) {
    struct Case {
        const char* name;
        int move;
        bool useGivenDeal;
        bool afterWin;
        bool lost;
    };
    // The limit is exclusive: 50 moves cost nothing, 51 are a loss. A given deal and a start after
    // a win are exempt however many moves were made, which the 400 shows.
    const Case cases[] = {
        {"50 moves from the menu", 50, false, false, false},
        {"51 moves from the menu", 51, false, false, true},
        {"the daily challenge", 400, true, false, false},
        {"after a win", 400, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Only the flag of the current game is set to draw three. Starting a new game overwrites
        // that flag with the draw setting, so the loss has to be booked first to end the streak of
        // the right slot.
        FlowClient flow(Playing(c.move, 3, 1, ",\"CurrentOneCardSet\":false"));
        ASSERT_TRUE(flow.StartUp());
        GameDataManager& game = flow.Game();
        const int packageIndex = flow.Level().Package().CurrentIndex;
        const std::vector<std::string> dailyDeal{FirstDeal, ""};
        const int writes = flow.writes;
        game.StartNewGame(c.useGivenDeal, c.useGivenDeal ? dailyDeal : std::vector<std::string>{}, 7, c.afterWin);
        // A loss takes FailStreak from 1 to 2 and WinStreak from 3 to 0, and moves the package on
        // by one, as a win does.
        EXPECT_EQ(game.FailStreak, c.lost ? 2 : 1);
        EXPECT_EQ(game.WinStreak, c.lost ? 0 : 3);
        EXPECT_EQ(flow.Level().Package().CurrentIndex, packageIndex + (c.lost ? 1 : 0));
        // The abandoned game was a draw-three game: that slot's streak ends, the draw-one one stays.
        EXPECT_EQ(game.Stats->GetWinStreak(ScoringMode::Standard, false), c.lost ? 0 : 1);
        EXPECT_EQ(game.Stats->GetWinStreak(ScoringMode::Standard, true), 5);
        EXPECT_EQ(flow.SavedGameAfter(writes)->OptInt("FailStreak", -1), c.lost ? 2 : 1);
    }
}

TEST(GameFlowTest, ANewGameFromTheMenuAnnouncesItselfAndDealsAfresh) {
    FlowClient flow(Playing(12));
    ASSERT_TRUE(flow.StartUp());
    GameDataManager& game = flow.Game();
    auto& newGames = flow.Heard(ClientEvent::NewGame);
    int refreshes = 0;
    auto sub = game.CountersChanged.Connect([&] { ++refreshes; });
    // The running game keeps its own draw flag; the changed setting takes effect only with
    // StartNewGame, as the check of CurrentOneCardSet shows.
    game.IsOneCardSet = false;  // the settings window's new draw choice
    const int started = flow.client().Player->gamesSinceLaunch;

    game.StartNewGame(false, {}, -1, false);
    ASSERT_EQ(newGames.size(), 1u);
    EXPECT_EQ(newGames[0], (EventArgs{false, false}));
    // The old deal is emptied at once, and the new one is chosen only when the table asks for it
    // in Deal.
    EXPECT_EQ(game.CurrentData, (std::vector<std::string>{"", ""}));
    EXPECT_EQ(game.Move, 0);
    EXPECT_FALSE(game.CurrentOneCardSet);
    EXPECT_EQ(flow.client().Player->gamesSinceLaunch, started + 1);
    EXPECT_EQ(flow.table.calls, std::vector<std::string>{"NewGame"});
    EXPECT_EQ(flow.blocks, std::vector<std::string>{"show 15"});
    // A lower bound, because how often the counters are refreshed during a start is not part of
    // the rule.
    EXPECT_GE(refreshes, 1);
    EXPECT_EQ(flow.Calls("showInterAds"), 0u);  // no interstitial is ready

    flow.table.Deal(game);
    EXPECT_EQ(flow.blocks, (std::vector<std::string>{"show 15", "hide"}));
    const auto starts = flow.Reports("Level_Start");
    ASSERT_EQ(starts.size(), 1u);
    // The index is read after the deal, since it is settled only when the deal is chosen. The
    // card_set of 3 comes from the new draw choice.
    EXPECT_EQ(starts[0]->ToString(), "{\"level_model\":\"Main\",\"start_type\":\"New\",\"card_set\":3,\"u_level\":" +
                                         std::to_string(game.CurrentDataIndex) + "}");
    // The 4 saved draw-three plays plus this one.
    EXPECT_EQ(game.Stats->GetPlayCount(ScoringMode::Standard, false, false), 5);

    // With no deal on the table there is nothing to announce.
    game.StartNewGame(false, {}, -1, false);
    // This start still had the dealt game on the table, so it is announced. The next one begins
    // with both entries emptied and leaves the count at 2.
    EXPECT_EQ(newGames.size(), 2u);
    game.CurrentData = {"", ""};
    game.StartNewGame(false, {}, -1, false);
    EXPECT_EQ(newGames.size(), 2u);
}

TEST(GameFlowTest, TheDailyChallengeDealsItsOwnDeal) {
    FlowClient flow(Playing(300));
    ASSERT_TRUE(flow.StartUp());
    GameDataManager& game = flow.Game();
    auto& newGames = flow.Heard(ClientEvent::NewGame);
    const std::string deal = flow.Level().GetLevelConfig(17, true);
    // Set before the start because the Level_Start report takes its model from this state.
    flow.Daily().isPlaying = true;
    game.StartNewGame(true, {deal, ""}, 17, false);
    ASSERT_EQ(newGames.size(), 1u);
    EXPECT_EQ(newGames[0], (EventArgs{true, false}));
    EXPECT_EQ(game.CurrentData, (std::vector<std::string>{deal, ""}));
    EXPECT_EQ(game.CurrentDataIndex, 17);
    flow.table.Deal(game);
    // The table loads the deal it was given instead of choosing one from the package.
    EXPECT_EQ(game.CurrentDeal(), deal);
    const auto starts = flow.Reports("Level_Start");
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(starts[0]->OptString("level_model"), "Daily");
    EXPECT_EQ(starts[0]->OptInt("u_level", 0), 17);
}

TEST(GameFlowTest, ARestartDealsTheSameDealWithoutALoss) {
    // 300 moves would be a loss if the restart were handled like a new game from the menu.
    FlowClient flow(Playing(300, 3, 1, ",\"CurrentDataIndex\":4"));
    ASSERT_TRUE(flow.StartUp());
    GameDataManager& game = flow.Game();
    auto& newGames = flow.Heard(ClientEvent::NewGame);
    const int packageIndex = flow.Level().Package().CurrentIndex;
    game.RestartGame();
    EXPECT_EQ(flow.table.calls, std::vector<std::string>{"RestartGame"});
    EXPECT_EQ(game.CurrentDeal(), FirstDeal);
    EXPECT_EQ(game.Move, 0);
    EXPECT_EQ(game.Score, 0);
    EXPECT_EQ(game.WinStreak, 3);
    EXPECT_EQ(game.FailStreak, 1);
    EXPECT_EQ(flow.Level().Package().CurrentIndex, packageIndex);
    EXPECT_TRUE(newGames.empty());
    // Ready is enough here: the deal never left the current data, so nothing has to be chosen.
    flow.table.Ready();
    EXPECT_EQ(flow.blocks, (std::vector<std::string>{"show 15", "hide"}));
    const auto replays = flow.Reports("Level_Replay");
    ASSERT_EQ(replays.size(), 1u);
    EXPECT_EQ(replays[0]->ToString(), "{\"level_model\":\"Main\",\"card_set\":1,\"u_level\":4}");
    // Both draw slots together, 9 + 4 = 13, so the restart has added no play.
    EXPECT_EQ(game.Stats->GetPlayCount(ScoringMode::Standard, true, true), 13);
}

TEST(GameFlowTest, ContinuingReportsWhetherASavedBoardCameBack) {
    // A game with a saved board and one without any move.
    const std::string board =
        ",\"DataInMatch\":[{\"id\":-105,\"cards\":[{\"id\":29,\"bestPlaceId\":0,\"parentID\":0,\"isOpen\":true}]},"
        "{\"id\":-100,\"cards\":[]}]";
    // Only a saved board makes a start a "Continue". A document with a deal but no board is dealt
    // from the beginning and reported as "New", even though ContinueGame is called both times.
    for (bool withBoard : {true, false}) {
        SCOPED_TRACE(withBoard ? "saved board" : "no move yet");
        FlowClient flow(Playing(withBoard ? 3 : 0, 3, 1, withBoard ? board : ""), true);
        ASSERT_TRUE(flow.StartUp());
        GameDataManager& game = flow.Game();
        ASSERT_EQ(game.HasBoardSnapshot(), withBoard);
        game.ContinueGame();
        EXPECT_EQ(flow.table.calls, std::vector<std::string>{"StartGame"});
        EXPECT_EQ(flow.client().Player->gamesSinceLaunch, 1);
        // With a board the table has nothing to deal, so it becomes ready without OnDealt. Using
        // Deal here would stand for a fresh deal.
        if (withBoard) flow.table.Ready(); else flow.table.Deal(game);
        const auto starts = flow.Reports("Level_Start");
        ASSERT_EQ(starts.size(), 1u);
        EXPECT_EQ(starts[0]->OptString("start_type"), withBoard ? "Continue" : "New");
        // The guide was seen before: no window, and the day's calendar is not marked.
        EXPECT_FALSE(flow.Windows().IsOpen(GameDataManager::GuideWindowId));
        EXPECT_FALSE(flow.Daily().isTodayShow);
    }
}

TEST(GameFlowTest, TheGuideOpensAtANewPlayersFirstTable) {
    FlowClient flow("", true);
    ASSERT_TRUE(flow.StartUp());
    flow.Game().ContinueGame();
    // The table was never made ready, so the guide opens during ContinueGame itself and does not
    // wait for the deal.
    EXPECT_TRUE(flow.Windows().IsOpen(GameDataManager::GuideWindowId));
    EXPECT_TRUE(flow.Daily().isTodayShow);
}

TEST(GameFlowTest, ADealCountsOnePlayHoweverOftenItIsOpenedWithoutAMove) {
    std::string saved;
    {
        // The inner scope ends this client before the next one is built from its saved text.
        FlowClient flow;
        ASSERT_TRUE(flow.StartUp());
        GameDataManager& game = flow.Game();
        game.ContinueGame();
        flow.table.Deal(game);
        EXPECT_EQ(game.GetTotalPlayCount(), 1);
        // The shuffle or the table opening again on the same deal counts nothing more.
        game.OnDealt();
        EXPECT_EQ(game.GetTotalPlayCount(), 1);
        // Saves directly, so the text can be fetched without stepping the clock. Saved() here is
        // the client's member, not the free helper that wraps a module.
        flow.client().SaveAllInfo();
        saved = flow.Saved();
    }
    // Two rounds, because the note that this deal was already counted must survive being loaded
    // and also being saved again afterwards.
    for (int run = 0; run < 2; ++run) {
        // Reopened without a move: no saved board, so the table deals the same deal again.
        FlowClient flow(saved);
        ASSERT_TRUE(flow.StartUp());
        GameDataManager& game = flow.Game();
        ASSERT_FALSE(game.HasBoardSnapshot());
        game.ContinueGame();
        flow.table.Deal(game);
        EXPECT_EQ(game.CurrentDeal(), FirstDeal);
        EXPECT_EQ(game.GetTotalPlayCount(), 1);
        flow.client().SaveAllInfo();
        saved = flow.Saved();
    }
    FlowClient flow(saved);
    ASSERT_TRUE(flow.StartUp());
    GameDataManager& game = flow.Game();
    game.StartNewGame(false, {}, -1, false);
    flow.table.Deal(game);
    EXPECT_EQ(game.GetTotalPlayCount(), 2);
    // Even the same deal string counts again once it is dealt as a new game.
    game.StartNewGame(true, {game.CurrentDeal(), ""}, game.CurrentDataIndex, false);
    // The deal string is copied into the argument before the start empties the current data. The
    // count going from 2 to 3 shows that starting a new game makes a deal countable again, and
    // that deals are not told apart by their text.
    flow.table.Deal(game);
    EXPECT_EQ(game.GetTotalPlayCount(), 3);
}

TEST(GameFlowTest, WithoutATableTheFlowSaysSoAndTheBlockIsLeftToItsLimit) {
    FlowClient flow(Playing(10));
    ASSERT_TRUE(flow.StartUp());
    GameDataManager& game = flow.Game();
    // Done after StartUp, which installs the fake table.
    game.SetTable(nullptr);
    Engine::LogCapture log;
    game.RestartGame();
    EXPECT_TRUE(log.Contains("[ModGame] No table to deal the game again on"));
    // The block goes up before the missing table is noticed, and with no ready callback there is
    // no "hide". The 15 handed over with "show" is what bounds it.
    EXPECT_EQ(flow.blocks, std::vector<std::string>{"show 15"});
}

}  // namespace
