/*
 * Starts a whole client from a saved archive and checks what the game and level modules make of
 * it. A test puts the saved document into the journal's main copy, starts up, and reads the
 * modules through Client::Inst. One test follows a repairable board through loading, a reset, the
 * next archive write and the choice of a new deal. The other loads a board that cannot be rebuilt
 * and expects the same deal from its start.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "client/ClientHarness.h"
#include "client/DataBase.h"
#include "engine/core/Log.h"
#include "json/JObject.h"
#include "progress/GameDataManager.h"
#include "progress/LevelManager.h"

namespace {

std::string Step(int id, int bestPlaceId, int parentID, bool isOpen) {
    return "{\"id\":" + std::to_string(id) + ",\"bestPlaceId\":" + std::to_string(bestPlaceId) + ",\"parentID\":" +
           std::to_string(parentID) + ",\"isOpen\":" + (isOpen ? "true" : "false") + "}";
}

// Column -105 holds both cards of the board; every other card is lost and comes back in the
// stock, so the board is whole again after loading.
std::string Board(bool cardTwice) {
    // With cardTwice the column names card 29 twice and card 13 not at all, which putting lost
    // cards into the stock cannot mend.
    return "[{\"id\":-105,\"cards\":[" + Step(29, 0, 0, false) + "," + Step(cardTwice ? 29 : 13, 0, 0, false) +
           "]},{\"id\":-100,\"cards\":[]}]";
}

class GameDataStartUpTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(db_.Open((std::filesystem::path(KL_BINARY_DIR) / "assets" / DataBase::AssetPath).string()));
        harness_.addModules = [this](Client& c) { c.Level->SetDataBase(&db_); };
    }

    bool StartWith(const std::string& modGame) {
        // The main copy must be in place before StartUp reads it. ModLevel is the same for both
        // tests, and the first compares it word for word after a write.
        Journal().mainCopy = "{\"ModGame\":" + modGame +
                             ",\"ModLevel\":{\"PackageInfo\":{\"LevelCount\":5,\"CurrentIndex\":2,\"WinCount\":1},"
                             "\"LevelGrade\":2,\"LevelGradeExp\":35,\"RecentLevelIds\":[12,40]}}";
        return harness_.StartUp();
    }
    // The document as the archive is next handed it (at once or after the write throttle).
    std::shared_ptr<JObject> WriteAfter(const std::function<void()>& change) {
        // Counted before the change, because the write may already happen inside change();
        // counting afterwards would wait for a second one.
        const size_t before = Journal().writes.size();
        change();
        EXPECT_TRUE(harness_.StepUntil([&] { return Journal().writes.size() > before; }));
        return JObject::OptParse(Journal().writes.back().text);
    }

    // Declared before the harness, so it is destroyed after it: the level module holds a pointer
    // to this database.
    DataBase db_;
    ClientHarness harness_;
};

TEST_F(GameDataStartUpTest, MatchComesFromTheArchiveAndAResetGoesBackToIt) {
    const std::string deal(GameDataManager::FirstDeal);
    ASSERT_TRUE(StartWith("{\"IsLeftHandSet\":true,\"Data\":\"" + deal + "|\",\"CurrentDataIndex\":-1,\"ClickCard\":"
                          "{\"id\":0,\"cards\":[" + Step(-99, -99, 1, false) + "]},\"DataInMatch\":" + Board(false) +
                          ",\"Move\":51,\"WinStreak\":2}"));
    GameDataManager& game = *Client::Inst->Game;
    LevelManager& level = *Client::Inst->Level;
    EXPECT_TRUE(game.IsLeftHandSet);
    EXPECT_EQ(game.Move, 51);
    ASSERT_TRUE(game.HasBoardSnapshot());
    // Index 1 is the stock, the second record of Board. It was saved empty and gets 52 - 2 = 50
    // cards.
    EXPECT_EQ(game.DataInMatch[1]->cards.size(), 50u);  // the lost cards, in the stock
    EXPECT_EQ(game.ClickCard.cards.size(), 1u);
    EXPECT_EQ(level.Grade(), LevelGrade::Normal);
    EXPECT_EQ(level.Difficulties().size(), 500u);
    EXPECT_EQ(level.Package().CurrentIndex, 2);

    const auto written = WriteAfter([&] { game.ResetMatch(true); });
    const JObjectPtr saved = written->OptObject("ModGame");
    EXPECT_EQ(saved->OptString("Data"), "|");
    EXPECT_FALSE(saved->Contains("ClickCard"));
    EXPECT_FALSE(saved->Contains("DataInMatch"));
    // The fallback -1 differs from the expected 0, so a missing key fails here too.
    EXPECT_EQ(saved->OptInt("Move", -1), 0);
    EXPECT_EQ(saved->OptInt("WinStreak", -1), 2);
    EXPECT_TRUE(saved->OptBool("IsLeftHandSet", false));
    EXPECT_EQ(written->OptObject("ModLevel")->ToString(),
              "{\"PackageInfo\":{\"LevelCount\":5,\"CurrentIndex\":2,\"WinCount\":1},\"LevelGrade\":2,"
              "\"LevelGradeExp\":35,\"RecentLevelIds\":[12,40]}");

    // The next table opening picks a preset deal of the package and enters it as recent.
    EXPECT_EQ(game.LoadCurrentDeal().size(), 52u);
    // A preset deal has an index from 0 up; the saved -1 stood for the built-in deal.
    EXPECT_GE(game.CurrentDataIndex, 0);
    EXPECT_EQ(level.RecentLevelIds().back(), game.CurrentDataIndex);
}

TEST_F(GameDataStartUpTest, BoardWithACardTwiceIsDealtAgain) {
    Engine::LogCapture log;
    const std::string deal(GameDataManager::FirstDeal);
    ASSERT_TRUE(StartWith("{\"Data\":\"" + deal + "|\",\"DataInMatch\":" + Board(true) + ",\"Move\":51}"));
    GameDataManager& game = *Client::Inst->Game;
    EXPECT_FALSE(game.HasBoardSnapshot());
    EXPECT_EQ(game.Move, 0);
    EXPECT_EQ(game.CurrentDeal(), deal);
    EXPECT_TRUE(log.Contains("[ModGame] The saved board cannot be rebuilt; the deal is dealt again"));
}

}  // namespace
