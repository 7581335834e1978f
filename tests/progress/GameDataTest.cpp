/*
 * Feeds saved documents and player actions to a game module and a level module, and checks what
 * they keep, repair, drop, log and write back. The helpers build a sound board as plain data and
 * turn it into JSON text, so that a test can spoil one detail and leave the rest valid. Loading
 * runs through InitInfo, and results are read from the members or from ToJson. Both modules hang
 * on one Client, since prompt thresholds and the choice of a deal depend on the level module as
 * well. Many tests walk a table of cases, some on the fixture's shared game and others on a fresh
 * one where the defaults matter.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "client/Client.h"
#include "client/DataBase.h"
#include "client/OneCardData.h"
#include "client/ThreeCardData.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "json/JArray.h"
#include "json/JObject.h"
#include "foundation/util/Random.h"
#include "progress/GameDataManager.h"
#include "progress/LevelManager.h"
#include "rules/BoardState.h"
#include "rules/DeckParse.h"

namespace {

// An editable picture of one saved pile. Nothing checks it, so tests can describe boards that
// break the rules.
struct Pile {
    int id;
    std::vector<std::pair<int, bool>> cards;  // card id, face up; bottom first
};

// The piles as dealing leaves them: column c holds entries of the deal string in order, the
// stock the last 24 with the first to draw on top.
std::vector<Pile> DealtPiles(std::string_view deal) {
    // Dereferenced without a check, so the deal passed in must parse.
    const std::vector<Card> cards = *DeckParse::Parse(deal);
    std::vector<Pile> piles;
    size_t next = 0;
    for (int column = 0; column < 7; ++column) {
        Pile pile{BoardState::TableauIds[static_cast<size_t>(column)], {}};
        // Column 0 takes one card and column 6 takes seven, 28 in all, so next ends at 28 and 24
        // cards of a 52-card deal are left for the stock.
        for (int row = 0; row <= column; ++row, ++next) pile.cards.emplace_back(cards[next].Id, cards[next].IsOpened);
        piles.push_back(pile);
    }
    for (int id : BoardState::FoundationIds) piles.push_back({id, {}});
    Pile stock{BoardState::StockId, {}};
    // Runs backwards because piles are listed bottom first. The condition compares before it
    // decrements: the body sees 51 down to 28, and entry 28, the first to draw, is added last and
    // lies on top.
    for (size_t i = cards.size(); i-- > next;) stock.cards.emplace_back(cards[i].Id, false);
    piles.push_back(stock);
    piles.push_back({BoardState::WasteId, {}});
    return piles;
}

std::string StepText(int id, int bestPlaceId, int parentID, bool isOpen) {
    return "{\"id\":" + std::to_string(id) + ",\"bestPlaceId\":" + std::to_string(bestPlaceId) + ",\"parentID\":" +
           std::to_string(parentID) + ",\"isOpen\":" + (isOpen ? "true" : "false") + "}";
}

// Keeps the order of the piles and cards as given. Cards on the board carry 0 for bestPlaceId and
// parentID; those two matter in the step log, which uses the same record.
std::string PilesText(const std::vector<Pile>& piles) {
    std::string text = "[";
    for (size_t p = 0; p < piles.size(); ++p) {
        text += (p ? ",{\"id\":" : "{\"id\":") + std::to_string(piles[p].id) + ",\"cards\":[";
        for (size_t c = 0; c < piles[p].cards.size(); ++c)
            text += (c ? "," : "") + StepText(piles[p].cards[c].first, 0, 0, piles[p].cards[c].second);
        text += "]}";
    }
    return text + "]";
}

std::shared_ptr<JObject> Document(const std::string& modGame) { return JObject::Parse("{\"ModGame\":" + modGame + "}"); }

// Gives the first pile with the id, or null. The callers use the result at once, so the id must be
// on the board. The pointer refers into the vector and holds until the vector grows.
Pile* FindPile(std::vector<Pile>& piles, int id) {
    auto it = std::find_if(piles.begin(), piles.end(), [id](const Pile& p) { return p.id == id; });
    return it == piles.end() ? nullptr : &*it;
}

// Takes the card out of the stock and lays it face up on the pile.
void MoveFromStock(std::vector<Pile>& piles, int card, int pileId) {
    // The card has to be in the stock. If it lay in a column, nothing would be erased here and the
    // next line would put it on the board a second time.
    std::erase_if(FindPile(piles, BoardState::StockId)->cards, [card](const auto& c) { return c.first == card; });
    FindPile(piles, pileId)->cards.emplace_back(card, true);
}

// A game module and a level module reached through a client, as in the game.
class GameDataTest : public testing::Test {
protected:
    void SetUp() override {
        client_ = world_.CreateNode("Client").Add<Client>();
        // Adding the component has to set Client::Inst, through which the modules are reached;
        // without it the tests below would not run against these modules.
        ASSERT_EQ(Client::Inst, client_);
        client_->Game = &game_;
        client_->Level = &level_;
        refreshes_ = game_.CountersChanged.Connect([this] { ++refreshCount_; });
        prompts_ = game_.PropPromptDue.Connect([this] { ++promptCount_; });
    }

    // May be called again on the same game: a later load replaces what the earlier one left, and
    // tables of cases rely on that.
    void Load(const std::string& modGame) { game_.InitInfo(Document(modGame), [] {}); }
    void LoadLevel(const std::string& modLevel) {
        level_.InitInfo(JObject::Parse("{\"ModLevel\":" + modLevel + "}"), [] {});
        level_.InitEnd();
    }

    // The order of these members matters at the end of a test. Members go in reverse order, so the
    // subscriptions and the world with its client are destroyed while the modules they refer to
    // still exist.
    LevelManager level_;
    GameDataManager game_;
    Engine::World world_;
    Client* client_ = nullptr;
    Engine::Subscription refreshes_;
    Engine::Subscription prompts_;
    int refreshCount_ = 0;
    int promptCount_ = 0;
};

TEST_F(GameDataTest, NewPlayerSavesTheDefaultsInMemberOrder) {
    const auto json = game_.ToJson();
    // ClickCard and DataInMatch are not in the list: an empty step log and an empty board are left
    // out of the document altogether.
    EXPECT_EQ(json->Keys(), (std::vector<std::string>{
                                "IsEffectSet", "IsLeftHandSet", "IsAutoMoveSet", "IsShowScoreSet", "IsShowTimeMovesSet",
                                "IsMagicWandSet", "IsAutoTapMoveSet", "IsAutoHintSet", "IsOneCardSet", "IsNeeShowGuide",
                                "LetterSize", "Mode", "Data", "CurrentDataIndex", "CurrentOneCardSet", "Move", "Timer",
                                "Score", "CountDeckTurn", "Stats", "WinCount", "WinStreak", "FailStreak", "UseHintTimes"}));
    EXPECT_EQ(json->OptString("Data"), std::string(GameDataManager::FirstDeal) + "|");
    // Here and below the fallback is a value other than the expected one, so an absent member
    // cannot pass for a default.
    EXPECT_EQ(json->OptInt("CurrentDataIndex", 0), -1);
    EXPECT_FALSE(json->OptBool("IsLeftHandSet", true));
    EXPECT_TRUE(json->OptBool("IsEffectSet", false));
    EXPECT_EQ(json->OptInt("Mode", -1), 0);
    EXPECT_FLOAT_EQ(json->OptFloat("LetterSize", 0), 1.0f);
}

TEST_F(GameDataTest, BuiltInFirstDealIsAWholeDeck) {
    const auto cards = DeckParse::Parse(GameDataManager::FirstDeal);
    ASSERT_TRUE(cards);
    EXPECT_EQ(cards->front().Id, 29);
    EXPECT_EQ(cards->back().Id, 44);
}

TEST_F(GameDataTest, SavedGameComesBackMemberForMember) {
    const std::string deal = std::string(GameDataManager::FirstDeal);
    // Written exactly as ToJson writes it, because the test compares text: members in saving
    // order, a whole best time as 93.0, and all 52 cards on the board with the column tops open,
    // so that loading finds nothing to repair.
    const std::string saved =
        "{\"IsEffectSet\":false,\"IsLeftHandSet\":true,\"IsAutoMoveSet\":false,\"IsShowScoreSet\":false,"
        "\"IsShowTimeMovesSet\":false,\"IsMagicWandSet\":false,\"IsAutoTapMoveSet\":false,\"IsAutoHintSet\":false,"
        "\"IsOneCardSet\":false,\"IsNeeShowGuide\":false,\"LetterSize\":1.1,\"Mode\":1,\"Data\":\"" + deal +
        "|\",\"CurrentDataIndex\":42,\"CurrentOneCardSet\":false,\"ClickCard\":{\"id\":0,\"cards\":[" +
        StepText(-99, -99, 3, false) + "," + StepText(0, 0, 0, false) + "," + StepText(40, -101, 34, false) +
        "]},\"DataInMatch\":" + PilesText(DealtPiles(deal)) +
        ",\"Move\":3,\"Timer\":93.5,\"Score\":15,\"CountDeckTurn\":1,"
        "\"Stats\":{\"PlayCount\":[1,2,0,0,0,0],\"WinCount\":[1,0,0,0,0,0],\"WinStreak\":[1,0,0,0,0,0],"
        "\"BestMove\":[80,0,0,0,0,0],\"BestTime\":[93.0,0.0,0.0,0.0,0.0,0.0],\"BestScore\":[640,0,0,0,0,0],"
        "\"TodayBestScore\":[0,0,0,0,0,0],\"TotalScore\":[640,0,0,0,0,0]},"
        "\"WinCount\":4,\"WinStreak\":2,\"FailStreak\":0,\"UseHintTimes\":6}";
    Engine::LogCapture log;
    Load(saved);
    EXPECT_EQ(game_.ToJson()->ToString(), saved);
    EXPECT_TRUE(game_.IsLeftHandSet);
    EXPECT_EQ(game_.Mode, ScoringMode::Vegas);
    EXPECT_EQ(game_.CurrentDataIndex, 42);
    EXPECT_EQ(game_.ClickCard.cards.size(), 3u);
    // A step with -99 in both ids is a draw, here of 3 cards as parentID says; a step of zeros is
    // the stock being turned over again.
    EXPECT_TRUE(game_.ClickCard.cards[0].IsDraw());
    EXPECT_TRUE(game_.ClickCard.cards[1].IsRecycle());
    EXPECT_EQ(game_.DataInMatch.size(), 13u);
    EXPECT_FLOAT_EQ(game_.Timer, 93.5f);
    EXPECT_EQ(log.Count("[ModGame]"), 1u);  // the step line only
}

TEST_F(GameDataTest, CountersFollowTheirRules) {
    game_.Score = 4;
    game_.AddScore(-10);
    // 4 - 10 would be -6; the score stops at 0.
    EXPECT_EQ(game_.Score, 0);
    game_.AddScore(25);
    EXPECT_EQ(game_.Score, 25);
    game_.AddTime(0.5f);
    game_.AddTime(0.25f);
    EXPECT_FLOAT_EQ(game_.Timer, 0.75f);
    // Two score changes and two time changes, each of which announces itself once, even where the
    // score was cut off at 0.
    EXPECT_EQ(refreshCount_, 4);

    // The stuck meter never drops below 0.
    game_.OnMove(-35);
    // The weight of -35 would take the meter below 0. The call still counts as a move, which is
    // why Move is 2 after the next one.
    EXPECT_EQ(game_.IdleMoves(), 0);
    game_.OnMove(15);
    EXPECT_EQ(game_.IdleMoves(), 15);
    EXPECT_EQ(game_.Move, 2);
    EXPECT_EQ(refreshCount_, 6);
}

// A saved counter at the end of the int range, then the action that counts on it: the count
// stays at the end and goes out as it stands, instead of wrapping round to the other end.
TEST_F(GameDataTest, EveryCounterStopsAtTheEndOfItsRange) {
    constexpr int Max = INT32_MAX;
    constexpr int Min = INT32_MIN;
    const std::string max = std::to_string(Max);
    // The statistics hold six slots per member. With all of them full, slot 0, which the cases
    // read back, starts at the end of its range.
    const std::string maxSlots = "[" + max + "," + max + "," + max + "," + max + "," + max + "," + max + "]";
    // One counter: the document that puts it at its limit, the action that pushes it further, and
    // the way to read it. Reading through ToJson checks the value that would be saved.
    struct Case {
        const char* name;
        std::string saved;
        std::function<void(GameDataManager&)> act;
        std::function<int(GameDataManager&)> read;
        int expected;
    };
    // Each action would carry its counter one step or more past the limit. In the TotalScore case
    // both the score and the sum are at the maximum, so adding them would overflow. CountDeckTurn
    // is tried at both ends, since taking a turn back counts down.
    const Case cases[] = {
        {"Move", "{\"Move\":" + max + "}", [](GameDataManager& g) { g.OnMove(10); },
         [](GameDataManager& g) { return g.ToJson()->OptInt("Move", 0); }, Max},
        {"UseHintTimes", "{\"UseHintTimes\":" + max + "}", [](GameDataManager& g) { g.OnHintUsed(); },
         [](GameDataManager& g) { return g.ToJson()->OptInt("UseHintTimes", 0); }, Max},
        {"CountDeckTurn up", "{\"CountDeckTurn\":" + max + "}", [](GameDataManager& g) { g.OnStockTurned(false); },
         [](GameDataManager& g) { return g.ToJson()->OptInt("CountDeckTurn", 0); }, Max},
        {"CountDeckTurn taken back", "{\"CountDeckTurn\":" + std::to_string(Min) + "}",
         [](GameDataManager& g) { g.OnStockTurned(true); },
         [](GameDataManager& g) { return g.ToJson()->OptInt("CountDeckTurn", 0); }, Min},
        {"Score", "{\"Score\":" + max + "}", [](GameDataManager& g) { g.AddScore(25); },
         [](GameDataManager& g) { return g.ToJson()->OptInt("Score", 0); }, Max},
        {"WinCount", "{\"WinCount\":" + max + "}", [](GameDataManager& g) { g.OnGameWin(); },
         [](GameDataManager& g) { return g.ToJson()->OptInt("WinCount", 0); }, Max},
        {"WinStreak", "{\"WinStreak\":" + max + "}", [](GameDataManager& g) { g.OnGameWin(); },
         [](GameDataManager& g) { return g.ToJson()->OptInt("WinStreak", 0); }, Max},
        {"FailStreak", "{\"Move\":500,\"FailStreak\":" + max + "}",
         [](GameDataManager& g) { g.StartNewGame(false, {}, -1, false); },
         [](GameDataManager& g) { return g.ToJson()->OptInt("FailStreak", 0); }, Max},
        {"Stats PlayCount", "{\"Data\":\"|\",\"Stats\":{\"PlayCount\":" + maxSlots + "}}",
         [](GameDataManager& g) {
             // The document was loaded with no deal, so the deal is set by hand before OnDealt
             // counts the game as played.
             g.CurrentData = {std::string(GameDataManager::FirstDeal), ""};
             g.OnDealt();
         },
         [](GameDataManager& g) { return g.ToJson()->OptObject("Stats")->OptArray("PlayCount")->At(0)->OptInt(0); },
         Max},
        {"Stats WinCount", "{\"Stats\":{\"WinCount\":" + maxSlots + "}}", [](GameDataManager& g) { g.OnGameWin(); },
         [](GameDataManager& g) { return g.ToJson()->OptObject("Stats")->OptArray("WinCount")->At(0)->OptInt(0); },
         Max},
        {"Stats WinStreak", "{\"Stats\":{\"WinStreak\":" + maxSlots + "}}", [](GameDataManager& g) { g.OnGameWin(); },
         [](GameDataManager& g) { return g.ToJson()->OptObject("Stats")->OptArray("WinStreak")->At(0)->OptInt(0); },
         Max},
        {"Stats TotalScore", "{\"Score\":" + max + ",\"Stats\":{\"TotalScore\":" + maxSlots + "}}",
         [](GameDataManager& g) { g.OnGameWin(); },
         [](GameDataManager& g) { return g.ToJson()->OptObject("Stats")->OptArray("TotalScore")->At(0)->OptInt(0); },
         Max},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Load(c.saved);
        c.act(game_);
        EXPECT_EQ(c.read(game_), c.expected);
    }
}

TEST_F(GameDataTest, TheLevelPackageCountsStopAtTheEndOfTheirRange) {
    const std::string max = std::to_string(INT32_MAX);
    struct Case {
        const char* name;
        std::string package;
        int currentIndex;
        int winCount;
    };
    // In the first case the index moves from 0 to 1 while the wins stay at the maximum. In the
    // second the index already equals LevelCount, so the game ends the package: both counts start
    // again at 0, and the win just reported is not carried over.
    const Case cases[] = {
        // A package that long never ends: the games still count, up to the end of the range.
        {"wins", "{\"LevelCount\":" + max + ",\"CurrentIndex\":0,\"WinCount\":" + max + "}", 1, INT32_MAX},
        {"games", "{\"LevelCount\":" + max + ",\"CurrentIndex\":" + max + ",\"WinCount\":0}", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LoadLevel("{\"LevelGrade\":2,\"PackageInfo\":" + c.package + "}");
        level_.Package().OnGameEnd(true);
        const JObjectPtr saved = level_.ToJson()->OptObject("PackageInfo");
        EXPECT_EQ(saved->OptInt("CurrentIndex", -1), c.currentIndex);
        EXPECT_EQ(saved->OptInt("WinCount", -1), c.winCount);
    }
}

// A step log longer than the undo history can use only makes every move slower: played or
// loaded, it keeps its newest steps, with one line.
TEST_F(GameDataTest, TheStepLogKeepsItsNewestStepsUpToItsBound) {
    Engine::LogCapture log;
    // Adds 2003 steps to a log that holds 2000. The oldest go one at a time as new ones arrive,
    // yet the log below is to carry a single line about it.
    for (size_t i = 0; i < GameDataManager::MaxSteps + 3; ++i) game_.AddStep(-99, -99, 1 + static_cast<int>(i % 3), false);
    EXPECT_EQ(game_.ClickCard.cards.size(), GameDataManager::MaxSteps);
    EXPECT_EQ(game_.ClickCard.cards.front().parentID, 1 + 3 % 3);
    EXPECT_EQ(log.Count("[ModGame] The step log holds 2000 steps; the oldest are dropped"), 1u);

    std::string steps;
    const int saved = 200000;
    // The last step alone has parentID 3 and the others have 1, so the check of back() shows that
    // the newest end was kept. Of 200000 steps 2000 stay and 198000 go.
    for (int i = 0; i < saved; ++i) steps += (i ? "," : "") + StepText(-99, -99, i < saved - 1 ? 1 : 3, false);
    Load("{\"ClickCard\":{\"id\":0,\"cards\":[" + steps + "]}}");
    ASSERT_EQ(game_.ClickCard.cards.size(), GameDataManager::MaxSteps);
    EXPECT_EQ(game_.ClickCard.cards.back().parentID, 3);
    EXPECT_TRUE(log.Contains("[ModGame] The saved step log holds 200000 steps; the oldest 198000 are dropped"));
}

TEST_F(GameDataTest, PropPromptComesTwicePerGameAtTheGradesThreshold) {
    struct Case {
        const char* grade;
        std::vector<int> promptsAtMove;  // moves of weight 10
    };
    // The meter has to pass the threshold, not just reach it, and starts again from 0 after a
    // prompt. For grade 2, six moves give 60 and the seventh gives 70, above 60; nine more give
    // 90, above 80, at move 16. For Hard it is 90 at move 9, then 110 eleven moves later at move
    // 20.
    const Case cases[] = {
        {"0", {7, 16}},   // above 60, then above 80
        {"2", {7, 16}},
        {"3", {9, 20}},   // Hard: above 80, then above 100
        {"4", {9, 20}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("grade ") + c.grade);
        LoadLevel(std::string("{\"LevelGrade\":") + c.grade + "}");
        // The grade is loaded first, then the match is reset, so that the moves of this case are
        // counted from an empty meter.
        game_.ResetMatch(false);
        promptCount_ = 0;
        std::vector<int> at;
        // Far more moves than the second prompt needs, to show that no third one follows within
        // the game.
        for (int move = 1; move <= 200; ++move) {
            const int before = promptCount_;
            game_.OnMove(10);
            if (promptCount_ != before) at.push_back(move);
        }
        EXPECT_EQ(at, c.promptsAtMove);
        EXPECT_EQ(game_.PropPromptCount(), 2);
        // Both counters start again with the next game.
        game_.ResetMatch(true);
        EXPECT_EQ(game_.PropPromptCount(), 0);
        EXPECT_EQ(game_.IdleMoves(), 0);
    }
}

TEST_F(GameDataTest, StockRecyclesByScoringMode) {
    struct Case {
        ScoringMode mode;
        int recycles;
        bool allowed;
    };
    // The number is how often the stock has been turned already. Vegas allows a turn after 0 or 1
    // and refuses after 2, which makes three passes through the stock; CumulativeVegasSet refuses
    // the first turn.
    const Case cases[] = {
        {ScoringMode::Vegas, 0, true},
        {ScoringMode::Vegas, 1, true},
        {ScoringMode::Vegas, 2, false},
        {ScoringMode::CumulativeVegasSet, 0, false},
        {ScoringMode::Standard, 1, true},
        {ScoringMode::Standard, 2, false},  // Standard never asks
    };
    for (const Case& c : cases) {
        game_.Mode = c.mode;
        game_.CountDeckTurn = c.recycles;
        EXPECT_EQ(game_.CanRecycleStock(), c.allowed) << static_cast<int>(c.mode) << " " << c.recycles;
    }
}

TEST_F(GameDataTest, SavedDealTextGivesTheCurrentDeal) {
    struct Case {
        const char* name;
        std::string saved;
        std::vector<std::string> deal;
    };
    const std::string first(GameDataManager::FirstDeal);
    // Builds a second whole deck by moving one card to the front: the text is cut where the card
    // stood, skipping the ten characters of its entry with the separator. Parsing and writing it
    // once more gives the text in the form the module itself uses.
    const std::string other = DeckParse::ToDealString(*DeckParse::Parse("13:13:0:0*" + first.substr(0, first.find("*13:13:0:0")) +
                                                                        first.substr(first.find("*13:13:0:0") + 10)));
    // CurrentData has two entries in all of these cases: a missing second part becomes empty and a
    // third is dropped. A missing or empty Data leaves the default deal, whereas "|" says that
    // there is no deal and must not bring the default back.
    const Case cases[] = {
        {"no Data keeps the first deal", "{}", {first, ""}},
        {"an empty Data keeps it too", "{\"Data\":\"\"}", {first, ""}},
        {"\"|\" is no deal yet", "{\"Data\":\"|\"}", {"", ""}},
        {"another deal", "{\"Data\":\"" + other + "|\"}", {other, ""}},
        {"no separator", "{\"Data\":\"" + other + "\"}", {other, ""}},
        {"three parts", "{\"Data\":\"" + other + "|x|y\"}", {other, "x"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh game per case, because the first two cases depend on the built-in deal that a
        // new game starts with.
        GameDataManager game;
        game.InitInfo(Document(c.saved), [] {});
        EXPECT_EQ(game.CurrentData, c.deal);
        EXPECT_TRUE(game.ToJson()->Contains("Data"));
    }
}

TEST_F(GameDataTest, WinCountFallsBackToTheWinsOfTheStatistics) {
    struct Case {
        const char* saved;
        int winCount;
    };
    // A count of 0 or none is replaced by the sum of the six slots, 1 + 2 + 0 + 4 + 0 + 0 = 7; the
    // 50 in a seventh slot would make it 57. A count above 0 stands, even where it disagrees with
    // the sum.
    const Case cases[] = {
        {"{\"WinCount\":0,\"Stats\":{\"WinCount\":[1,2,0,4,0,0]}}", 7},
        {"{\"Stats\":{\"WinCount\":[1,2,0,4,0,0,50]}}", 7},  // a seventh slot is no slot
        {"{\"WinCount\":5,\"Stats\":{\"WinCount\":[1,2,0,4,0,0]}}", 5},
        {"{\"WinCount\":0}", 0},
    };
    // The last case also shows that loading clears the statistics: with the slots of the case
    // before it the answer would be 7 again.
    for (const Case& c : cases) {
        Load(c.saved);
        EXPECT_EQ(game_.WinCount, c.winCount) << c.saved;
    }
}

TEST_F(GameDataTest, TotalPlayCountSumsTheSixSlots) {
    EXPECT_EQ(game_.GetTotalPlayCount(), 1);  // before loading
    struct Case {
        const char* stats;
        int plays;
    };
    // 1 + 2 + 3 + 4 + 5 + 6 = 21, without the 70 and 80 beyond the sixth slot. A short array
    // counts its missing slots as 0, and Stats that is no object counts as empty.
    const Case cases[] = {
        {"{\"PlayCount\":[1,2,3,4,5,6,70,80]}", 21},
        {"{\"PlayCount\":[3]}", 3},
        {"{}", 0},
        {"7", 0},
    };
    for (const Case& c : cases) {
        Load(std::string("{\"Stats\":") + c.stats + "}");
        EXPECT_EQ(game_.GetTotalPlayCount(), c.plays) << c.stats;
    }
    // The statistics go back out in their six slots with every member, a best time read whole.
    Load("{\"Stats\":{\"PlayCount\":[1,2,3,4,5,6,70,80],\"BestTime\":[93.7,0,0,0,0,0]}}");
    EXPECT_EQ(game_.ToJson()->OptObject("Stats")->ToString(),
              "{\"PlayCount\":[1,2,3,4,5,6],\"WinCount\":[0,0,0,0,0,0],\"WinStreak\":[0,0,0,0,0,0],"
              "\"BestMove\":[0,0,0,0,0,0],\"BestTime\":[93.0,0.0,0.0,0.0,0.0,0.0],\"BestScore\":[0,0,0,0,0,0],"
              "\"TodayBestScore\":[0,0,0,0,0,0],\"TotalScore\":[0,0,0,0,0,0]}");
}

TEST_F(GameDataTest, RepairPutsLostCardsInTheStockAndOpensColumnTops) {
    const std::string deal(GameDataManager::FirstDeal);
    std::vector<Pile> piles = DealtPiles(deal);
    // Two stock cards lost; a column top saved face down.
    Pile* stock = FindPile(piles, BoardState::StockId);
    // The ids are copied out before the erasing below, which moves the later cards to other
    // positions.
    const int lostA = stock->cards[3].first;
    const int lostB = stock->cards[10].first;
    std::erase_if(stock->cards, [&](const auto& c) { return c.first == lostA || c.first == lostB; });
    FindPile(piles, -107)->cards.back().second = false;

    Engine::LogCapture log;
    Load("{\"Data\":\"" + deal + "|\",\"DataInMatch\":" + PilesText(piles) + "}");
    ASSERT_TRUE(game_.HasBoardSnapshot());
    const PileRecord& saved = **std::find_if(game_.DataInMatch.begin(), game_.DataInMatch.end(),
                                             [](const auto& p) { return p->id == BoardState::StockId; });
    ASSERT_EQ(saved.cards.size(), 24u);
    // Appended in deal order, face down, at the end of the stock record.
    const std::vector<Card> cards = *DeckParse::Parse(deal);
    const auto dealPos = [&](int id) {
        return std::find_if(cards.begin(), cards.end(), [id](const Card& c) { return c.Id == id; }) - cards.begin();
    };
    // The stock lists the deal backwards, so position 3 is deal entry 51 - 3 = 48 and position 10
    // is entry 41. The card found further up the pile thus comes first in the deal and is put back
    // first.
    const int firstLost = dealPos(lostA) < dealPos(lostB) ? lostA : lostB;
    // 22 cards were left, so the two returned ones take positions 22 and 23.
    EXPECT_EQ(saved.cards[22], (StepRecord{firstLost, 0, 0, false}));
    EXPECT_EQ(saved.cards[23].id, firstLost == lostA ? lostB : lostA);
    EXPECT_FALSE(saved.cards[23].isOpen);
    const PileRecord& column = **std::find_if(game_.DataInMatch.begin(), game_.DataInMatch.end(),
                                              [](const auto& p) { return p->id == -107; });
    EXPECT_TRUE(column.cards.back().isOpen);
    EXPECT_FALSE(log.Contains("cannot be rebuilt"));
}

TEST_F(GameDataTest, RepairLeavesASnapshotWithoutStockOrDealAlone) {
    struct Case {
        const char* name;
        std::vector<std::string> deal;
        bool withStock;
    };
    // Repair needs a deal to know which cards are missing and a stock record to put them in. Each
    // case takes one of the two away.
    const Case cases[] = {
        {"no stock record", {std::string(GameDataManager::FirstDeal), ""}, false},
        {"no deal", {"", ""}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameDataManager game;
        // The game is filled directly instead of loaded, since loading runs its own checks on the
        // board before the test could compare anything.
        game.CurrentData = c.deal;
        std::vector<Pile> piles = DealtPiles(GameDataManager::FirstDeal);
        for (const Pile& pile : piles) {
            if (pile.id == BoardState::StockId && !c.withStock) continue;
            auto record = std::make_shared<PileRecord>(PileRecord{pile.id, {}});
            // The stock record goes in without its cards, so 24 cards are missing in both cases
            // and an unchanged document means that repair really held back.
            if (pile.id != BoardState::StockId)
                for (auto [id, open] : pile.cards) record->cards.push_back({id, 0, 0, open});
            game.AddPileRecord(record);
        }
        const std::string before = game.ToJson()->ToString();
        game.RepairBoardSnapshot();
        EXPECT_EQ(game.ToJson()->ToString(), before);
    }
}

TEST_F(GameDataTest, CorruptMatchIsDroppedWhereItIsLoaded) {
    const std::string deal(GameDataManager::FirstDeal);
    // The hook gets the sound piles, step list and deal text and spoils what it wants. The three
    // flags then say which parts outlive loading, and logged is a piece of the expected line, or
    // null where nothing may be reported.
    struct Case {
        const char* name;
        std::function<void(std::vector<Pile>&, std::string& steps, std::string& data)> spoil;
        bool snapshotKept;
        bool stepsKept;
        bool dealKept;
        const char* logged;
    };
    // The damage spreads in one direction. A board that cannot be rebuilt or breaks the rules
    // takes the step log along but leaves the deal. A bad step log goes alone and the board stays.
    // A bad deal takes the board and the steps. A missing card or a closed column top is mended,
    // and all three parts stay.
    const Case cases[] = {
        {"sound", [](auto&, auto&, auto&) {}, true, true, true, nullptr},
        {"a pile twice",
         [](std::vector<Pile>& p, auto&, auto&) { p.push_back({-105, {}}); }, false, false, true,
         "[ModGame] The saved board cannot be rebuilt; the deal is dealt again"},
        {"a card twice",
         [](std::vector<Pile>& p, auto&, auto&) { FindPile(p, BoardState::WasteId)->cards.emplace_back(29, true); },
         false, false, true, "cannot be rebuilt"},
        {"a card moved into a pile that does not exist",
         [](std::vector<Pile>& p, auto&, auto&) {
             Pile* stock = FindPile(p, BoardState::StockId);
             p.push_back({-112, {stock->cards.back()}});
             stock->cards.pop_back();
         },
         false, false, true, "cannot be rebuilt"},
        {"a card that is no card",
         [](std::vector<Pile>& p, auto&, auto&) { FindPile(p, BoardState::WasteId)->cards.emplace_back(53, true); },
         false, false, true, "cannot be rebuilt"},
        {"a pile that is no object",
         [](auto&, auto&, auto&) {}, false, false, true, "cannot be rebuilt"},  // spoiled below
        {"a board but no deal",
         [](auto&, auto&, std::string& data) { data = "|"; }, false, false, false, "cannot be rebuilt"},
        {"a step onto an unknown view",
         [](auto&, std::string& steps, auto&) { steps += "," + StepText(40, -150, 34, false); }, true, false, true,
         "[ModGame] The saved step log names an unknown id; the game goes on without its undo"},
        {"a step of no card",
         [](auto&, std::string& steps, auto&) { steps += "," + StepText(60, -101, 34, false); }, true, false, true,
         "unknown id"},
        {"a draw of seven cards",
         [](auto&, std::string& steps, auto&) { steps += "," + StepText(-99, -99, 7, false); }, true, false, true,
         "unknown id"},
        {"a step from a waste card",
         [](auto&, std::string& steps, auto&) { steps += "," + StepText(40, -106, -300, true); }, true, true, true,
         nullptr},
        {"a deal that is no deal",
         [](auto&, auto&, std::string& data) { data = "29:3:2:1*13:13:0:0|"; }, false, false, false,
         "[ModGame] The saved deal cannot be dealt; a fresh deal is chosen"},
        {"a king on an empty foundation",
         [](std::vector<Pile>& p, auto&, auto&) { MoveFromStock(p, 52, -101); }, false, false, true,
         "[ModGame] The saved board breaks the rules (pile -101: card 52 starts a foundation but is no ace); "
         "the deal is dealt again"},
        {"a foundation with a gap",
         [](std::vector<Pile>& p, auto&, auto&) {
             // Cards 1 and 4 are the ace and the four of one suit, with the two and three left
             // out. Both come from the stock, so the board still has each card once and the gap is
             // the thing that loading finds.
             MoveFromStock(p, 1, -102);
             MoveFromStock(p, 4, -102);
         },
         false, false, true, "pile -102: card 4 does not follow card 1 on a foundation"},
        {"a face-up card under a face-down one",
         [](std::vector<Pile>& p, auto&, auto&) { FindPile(p, -107)->cards[0].second = true; }, false, false, true,
         "pile -107: card 10 lies face down on face-up card 33"},
        {"a board a card short",
         [](std::vector<Pile>& p, auto&, auto&) { FindPile(p, BoardState::StockId)->cards.pop_back(); }, true, true,
         true, "[ModGame] The saved board lacked 1 cards of the deal; they go to the stock"},
        {"a column top face down",
         [](std::vector<Pile>& p, auto&, auto&) { FindPile(p, -111)->cards.back().second = false; }, true, true, true,
         "[ModGame] The saved board had 1 column tops face down; they are turned up"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<Pile> piles = DealtPiles(deal);
        // Two valid steps to start from, a draw and a move. The hooks add theirs behind them with
        // a leading comma.
        std::string steps = StepText(-99, -99, 1, false) + "," + StepText(40, -101, 34, false);
        std::string data = deal + "|";
        c.spoil(piles, steps, data);
        std::string match = PilesText(piles);
        // A number among the piles cannot be expressed as a Pile, so it is put into the finished
        // text, right after the opening bracket.
        if (std::string(c.name) == "a pile that is no object") match.insert(1, "7,");
        // A new capture for each case, so that the count of lines does not include those of
        // earlier cases.
        Engine::LogCapture log;
        Load("{\"Data\":\"" + data + "\",\"ClickCard\":{\"id\":0,\"cards\":[" + steps + "]},\"DataInMatch\":" + match +
             ",\"Move\":12,\"Timer\":40,\"Score\":30,\"CountDeckTurn\":1,\"UseHintTimes\":2,\"WinStreak\":3}");
        EXPECT_EQ(game_.HasBoardSnapshot(), c.snapshotKept);
        EXPECT_EQ(!game_.ClickCard.cards.empty(), c.stepsKept);
        // Read before LoadCurrentDeal below, which chooses a new deal where this one was dropped.
        EXPECT_EQ(game_.CurrentDeal() == deal, c.dealKept);
        if (c.logged)
            EXPECT_TRUE(log.Contains(c.logged));
        else
            EXPECT_EQ(log.Count("[ModGame]"), 1u);  // the step line only
        // A board that is dealt again starts its counters again; the streaks stay.
        EXPECT_EQ(game_.Move, c.snapshotKept ? 12 : 0);
        EXPECT_EQ(game_.Score, c.snapshotKept ? 30 : 0);
        EXPECT_EQ(game_.CountDeckTurn, c.snapshotKept ? 1 : 0);
        EXPECT_EQ(game_.WinStreak, 3);
        // Whatever was dropped, the table gets a deck it can deal.
        EXPECT_EQ(game_.LoadCurrentDeal().size(), 52u);
    }
}

TEST_F(GameDataTest, LetterSizeIsKeptAsSavedAndDrawnWithinRange) {
    struct Case {
        const char* saved;
        float used;
        bool logged;
    };
    // Sizes from 0.8 to 1.2 are used as they are, others are moved to the nearer end with a log
    // line. 1e39 is more than a float can hold and still ends at 1.2. Text instead of a number
    // counts as no saved size: the default 1 stays and nothing is logged.
    const Case cases[] = {
        {"1", 1.0f, false},   {"0.8", 0.8f, false}, {"1.2", 1.2f, false}, {"1.05", 1.05f, false},
        {"0.5", 0.8f, true},  {"3", 1.2f, true},    {"-1", 0.8f, true},   {"1e39", 1.2f, true},
        {"\"big\"", 1.0f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.saved);
        GameDataManager game;
        Engine::LogCapture log;
        game.InitInfo(Document(std::string("{\"LetterSize\":") + c.saved + "}"), [] {});
        EXPECT_FLOAT_EQ(game.LetterSizeInUse(), c.used);
        EXPECT_EQ(log.Contains("[ModGame] Letter size"), c.logged);
    }
    GameDataManager game;
    Engine::LogCapture log;
    game.InitInfo(Document("{\"LetterSize\":3}"), [] {});
    EXPECT_TRUE(log.Contains("[ModGame] Letter size 3 is out of range; cards use 1.2"));
    // The saved value stays as the player left it.
    EXPECT_EQ(game.ToJson()->At("LetterSize")->OptFloat(0), 3.0f);
}

TEST_F(GameDataTest, SavedScoringModeOutsideTheModesIsIgnored) {
    struct Case {
        const char* saved;
        ScoringMode mode;
    };
    // The saved number is the value of the mode, 0 to 2. Each case uses a new game, whose Standard
    // mode stays in place when the number is 3 or -1.
    const Case cases[] = {{"0", ScoringMode::Standard}, {"1", ScoringMode::Vegas}, {"2", ScoringMode::CumulativeVegasSet},
                          {"3", ScoringMode::Standard}, {"-1", ScoringMode::Standard}};
    for (const Case& c : cases) {
        GameDataManager game;
        game.InitInfo(Document(std::string("{\"Mode\":") + c.saved + "}"), [] {});
        EXPECT_EQ(game.Mode, c.mode) << c.saved;
    }
}

TEST_F(GameDataTest, StepLogAndSnapshotFollowTheTable) {
    // Taking back a step from an empty log must do nothing, and the log must still work for the
    // steps that follow.
    game_.RemoveLastStep();  // nothing to remove
    game_.AddStep(40, -101, 34, false);
    game_.AddStep(-99, -99, 1, false);
    game_.AddStep(0, 0, 0, false);
    game_.RemoveLastStep();
    EXPECT_EQ(game_.ToJson()->At("ClickCard")->ToString(),
              "{\"id\":0,\"cards\":[" + StepText(40, -101, 34, false) + "," + StepText(-99, -99, 1, false) + "]}");
    game_.ClearStepLog();
    EXPECT_FALSE(game_.ToJson()->Contains("ClickCard"));

    // The table refills its own records for each snapshot: they are held, not copied.
    auto column = std::make_shared<PileRecord>(PileRecord{-105, {{29, 0, 0, true}}});
    auto stock = std::make_shared<PileRecord>(PileRecord{-100, {}});
    // AddPileRecord adds to the records already there, so a new snapshot begins with a clear.
    game_.ClearBoardSnapshot();
    game_.AddPileRecord(column);
    game_.AddPileRecord(stock);
    EXPECT_TRUE(game_.HasBoardSnapshot());
    // Changed after the record was handed over. The card appears in the saved text below because
    // the game and the table share the record.
    column->cards.push_back({13, 0, 0, true});
    EXPECT_EQ(game_.ToJson()->At("DataInMatch")->ToString(),
              "[{\"id\":-105,\"cards\":[" + StepText(29, 0, 0, true) + "," + StepText(13, 0, 0, true) +
                  "]},{\"id\":-100,\"cards\":[]}]");
    game_.ClearBoardSnapshot();
    EXPECT_FALSE(game_.HasBoardSnapshot());
    EXPECT_FALSE(game_.ToJson()->Contains("DataInMatch"));
}

TEST_F(GameDataTest, ResetMatchClearsTheMatchAndKeepsTheRest) {
    // Both kinds of reset run on the same saved game; the two differ in the deal text and in
    // nothing else checked here.
    for (bool clearDeal : {false, true}) {
        SCOPED_TRACE(clearDeal ? "deal cleared" : "deal kept");
        const std::string deal(GameDataManager::FirstDeal);
        // The members of the match and the ones that outlive it all start away from their
        // defaults, so both clearing and keeping can be seen.
        Load("{\"IsLeftHandSet\":true,\"Data\":\"" + deal + "|\",\"CurrentDataIndex\":8,\"CurrentOneCardSet\":false,"
             "\"ClickCard\":{\"id\":0,\"cards\":[" + StepText(40, -101, 34, false) + "]},\"DataInMatch\":" +
             PilesText(DealtPiles(deal)) + ",\"Move\":70,\"Timer\":40,\"Score\":30,\"CountDeckTurn\":1,"
             "\"WinCount\":9,\"WinStreak\":3,\"FailStreak\":1,\"UseHintTimes\":2,\"Stats\":{\"PlayCount\":[5]}}");
        // Seven moves of weight 10 bring the meter to 70, above the first threshold of 60, so that
        // the reset has a prompt count to clear.
        for (int i = 0; i < 7; ++i) game_.OnMove(10);
        ASSERT_EQ(game_.PropPromptCount(), 1);
        game_.ResetMatch(clearDeal);
        const auto json = game_.ToJson();
        EXPECT_EQ(json->OptString("Data"), clearDeal ? "|" : deal + "|");
        EXPECT_FALSE(json->Contains("ClickCard"));
        EXPECT_FALSE(json->Contains("DataInMatch"));
        for (const char* key : {"Move", "Score", "CountDeckTurn", "UseHintTimes"}) EXPECT_EQ(json->OptInt(key, -1), 0) << key;
        EXPECT_EQ(json->OptFloat("Timer", -1), 0.0f);
        EXPECT_EQ(game_.IdleMoves(), 0);
        EXPECT_EQ(game_.PropPromptCount(), 0);
        // The index keeps pointing at the old deal even when the deal text is cleared; it changes
        // when the next deal is chosen.
        EXPECT_EQ(json->OptInt("CurrentDataIndex", 0), 8);
        EXPECT_FALSE(json->OptBool("CurrentOneCardSet", true));
        EXPECT_TRUE(json->OptBool("IsLeftHandSet", false));
        EXPECT_EQ(json->OptInt("WinCount", 0), 9);
        EXPECT_EQ(json->OptInt("WinStreak", 0), 3);
        EXPECT_EQ(json->OptInt("FailStreak", 0), 1);
        EXPECT_EQ(game_.GetTotalPlayCount(), 5);
    }
}

TEST_F(GameDataTest, LoadingAgainReplacesTheMatch) {
    const std::string deal(GameDataManager::FirstDeal);
    const std::string saved = "{\"ClickCard\":{\"id\":0,\"cards\":[" + StepText(40, -101, 34, false) +
                              "]},\"DataInMatch\":" + PilesText(DealtPiles(deal)) + "}";
    Load(saved);
    Load(saved);
    // Loading that added to the old match would give 26 piles and two steps here.
    EXPECT_EQ(game_.DataInMatch.size(), 13u);
    EXPECT_EQ(game_.ClickCard.cards.size(), 1u);
    // An archive replaced by one without a match leaves none.
    Load("{}");
    EXPECT_FALSE(game_.HasBoardSnapshot());
    EXPECT_TRUE(game_.ClickCard.cards.empty());
}

TEST_F(GameDataTest, TableGetsADealItCanDeal) {
    // Without the level module's tables every deal is the built-in one.
    game_.CurrentData = {"", ""};
    // LoadCurrentDeal does more than return cards: it stores the deal it chose, as the next two
    // checks show, with -1 as the index of a deal that is in no table.
    EXPECT_EQ(DeckParse::ToDealString(game_.LoadCurrentDeal()), GameDataManager::FirstDeal);
    EXPECT_EQ(game_.CurrentDeal(), GameDataManager::FirstDeal);
    EXPECT_EQ(game_.CurrentDataIndex, -1);

    // A deal handed in that does not parse takes the played match with it.
    game_.CurrentData = {"1:1:0:1", ""};
    game_.AddStep(-99, -99, 1, false);
    game_.AddPileRecord(std::make_shared<PileRecord>(PileRecord{-100, {}}));
    game_.Move = 5;
    Engine::LogCapture log;
    EXPECT_EQ(game_.LoadCurrentDeal().size(), 52u);
    EXPECT_TRUE(log.Contains("[ModGame] The current deal cannot be dealt; a fresh deal is chosen"));
    EXPECT_FALSE(game_.HasBoardSnapshot());
    EXPECT_TRUE(game_.ClickCard.cards.empty());
    EXPECT_EQ(game_.Move, 0);
}

// The shipped tables: a new player's first chosen deal is a preset deal of difficulty 1.
TEST_F(GameDataTest, TableChoosesAPresetDealFromTheShippedTables) {
    DataBase db;
    ASSERT_TRUE(db.Open((std::filesystem::path(KL_BINARY_DIR) / "assets" / DataBase::AssetPath).string()));
    level_.SetDataBase(&db);
    // Fills the difficulties from the database, so the database has to be set first. Without them
    // every deal would be the built-in one and the loop below would check nothing of the tables.
    level_.InitData([] {});
    ASSERT_EQ(level_.Difficulties().size(), 500u);
    for (bool drawOne : {true, false}) {
        SCOPED_TRACE(drawOne ? "draw one" : "draw three");
        for (uint64_t seed = 1; seed <= 5; ++seed) {
            // A fixed seed makes the random choice the same on each run, and five of them try
            // several picks per drawing mode.
            Random::Seed(seed);
            // Puts the level module back to a new player, so that the recent deals of the previous
            // round have no say in this choice.
            LoadLevel("{}");
            game_.IsOneCardSet = drawOne;
            // With a deal in place it would be returned as it is; clearing it makes the module
            // choose.
            game_.CurrentData = {"", ""};
            const std::vector<Card> cards = game_.LoadCurrentDeal();
            ASSERT_EQ(cards.size(), 52u);
            const int index = game_.CurrentDataIndex;
            ASSERT_GE(index, 0);
            EXPECT_EQ(level_.Difficulty(index, drawOne), 1);
            // Draw one and draw three have separate tables, so the same index means a different
            // deal in each. The row has to come from the table of the mode being played.
            const std::string row = drawOne ? db.ById<OneCardData>(index)->LevelConfig : db.ById<ThreeCardData>(index)->LevelConfig;
            EXPECT_EQ(game_.CurrentData, (std::vector<std::string>{row, ""}));
            EXPECT_EQ(level_.RecentLevelIds().back(), index);
        }
    }
}

}  // namespace
