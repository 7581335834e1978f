/*
 * Checks how the level module grades a player and picks deals of a fitting difficulty. Games are
 * played in packages: the first has ten games and places the player in a grade, later ones have
 * five and move the grade through experience. The package sets a target difficulty for each game,
 * searches the rating table at random for a deal that is not recent, and the module then reads
 * that deal from its table. The fixture joins a level and a game module through a client, and most
 * tests build a database, call Start with a saved object, then play games or ask for deals. A
 * fixed random seed makes the searches repeatable.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "client/Client.h"
#include "client/DataBase.h"
#include "dbbuild/DbBuilder.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "json/JObject.h"
#include "foundation/util/Random.h"
#include "progress/GameDataManager.h"
#include "progress/LevelManager.h"

namespace fs = std::filesystem;

namespace {

const fs::path SourceDir = KL_SOURCE_DIR;
const fs::path Schema = SourceDir / "assets/data/schema.sql";
const fs::path Fixtures = SourceDir / "tests/progress/fixtures/levels";

// One deal's difficulty in each setting: One for draw one, Three for draw three.
struct Rating {
    int One;
    int Three;
};
using RatingOf = std::function<Rating(int index)>;

// Deal n rates n % 10 + 1 for draw one and 10 - n % 10 for draw three: every difficulty has
// 50 deals in each table.
Rating Tenths(int index) { return {index % 10 + 1, 10 - index % 10}; }

// A level module and a game module reached through a client, as in the game, over a database
// of the fixture deals and a difficulty table made for the test.
class LevelTest : public testing::Test {
protected:
    // The suite, the test name and the process id make the folder unique, so tests can run in
    // parallel. The modules find each other through the client, hence the check that Client::Inst
    // is the one just made.
    void SetUp() override {
        const auto* test = testing::UnitTest::GetInstance()->current_test_info();
        folder_ = fs::temp_directory_path() / ("kl-level-" + std::string(test->test_suite_name()) + "-" +
                                               test->name() + "-" + std::to_string(getpid()));
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        client_ = world_.CreateNode("Client").Add<Client>();
        ASSERT_EQ(Client::Inst, client_);
        client_->Level = &level_;
        client_->Game = &game_;
        Random::Seed(7);
    }
    void TearDown() override {
        // The database file lies in the folder, so it is closed before the folder is removed.
        db_.Close();
        fs::remove_all(folder_);
    }

    // Writes a difficulty table of the given length and builds it into a database with the fixture
    // deals. The number of rows may be less than the number of deals, which the short-table test
    // uses. A test that calls this more than once has to close db_ first, because the same file is
    // built again.
    void BuildDataBase(int rows, const RatingOf& rate = Tenths) {
        const fs::path difficulties = folder_ / "LevelDifficulty.tsv";
        {
            // The inner block closes the stream, so the whole table is on disk before the builder
            // reads it.
            std::ofstream out(difficulties);
            out << "Id\tOneDifficulty\tThreeDifficulty\n";
            for (int i = 0; i < rows; ++i) out << i << '\t' << rate(i).One << '\t' << rate(i).Three << '\n';
        }
        DbBuilder builder;
        const fs::path path = folder_ / "GameData.db";
        ASSERT_TRUE(builder.Build(Schema, {Fixtures / "OneCardData.tsv", Fixtures / "ThreeCardData.tsv", difficulties},
                                  path))
            << (builder.Errors().empty() ? "" : builder.Errors().front());
        ASSERT_TRUE(db_.Open(path.string()));
        level_.SetDataBase(&db_);
    }

    // The start-up steps of the level module over a saved "ModLevel" object.
    void Start(const std::string& saved = "{}") {
        // InitEnd has to come last, since it decides from the loaded state whether a new package
        // is due. Tests that want ratings call BuildDataBase before this. Calling Start again
        // replaces the state of the same module, which the case loops rely on.
        level_.InitData([] {});
        level_.InitInfo(JObject::Parse("{\"ModLevel\":" + saved + "}"), [] {});
        level_.InitEnd();
    }

    // One game of the package, with the streaks as the game module holds them before it.
    void EndGame(bool won, int winStreak = 0, int failStreak = 0) {
        // The streaks are set first because the package looks at them to decide whether the game
        // counts.
        game_.WinStreak = winStreak;
        game_.FailStreak = failStreak;
        level_.Package().OnGameEnd(won);
    }

    // Gives the row's text without its id, the form in which the module returns a deal, or an
    // empty string if there is none. The tab in the key keeps id 1 from matching id 10.
    static std::string FixtureRow(const std::string& table, int id) {
        std::ifstream in(Fixtures / (table + ".tsv"));
        std::string line;
        const std::string key = std::to_string(id) + "\t";
        while (std::getline(in, line))
            if (line.rfind(key, 0) == 0) return line.substr(key.size());
        return {};
    }

    fs::path folder_;
    DataBase db_;
    LevelManager level_;
    GameDataManager game_;
    // Declared after the modules, so it is destroyed before them and the client never outlives
    // what it points to.
    Engine::World world_;
    Client* client_ = nullptr;
};

TEST_F(LevelTest, NewPlayerIsGradedByTheWinsOfTenCountedGames) {
    struct Case {
        int wins;
        LevelGrade grade;
    };
    // These values sit on the borders: 5 wins is still Easy, 6 to 8 are Normal, 9 is Hard, and
    // only all ten give VeryHard.
    const Case cases[] = {
        {0, LevelGrade::Easy},   {5, LevelGrade::Easy},   {6, LevelGrade::Normal},
        {8, LevelGrade::Normal}, {9, LevelGrade::Hard},   {10, LevelGrade::VeryHard},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("wins " + std::to_string(c.wins));
        // Each case needs a player without history, so it gets its own module, and the client must
        // point to it because the package reaches its module that way.
        LevelManager level;
        client_->Level = &level;
        level.InitInfo(JObject::New(), [] {});
        level.InitEnd();
        ASSERT_EQ(level.Package().LevelCount, 10);
        for (int game = 0; game < 10; ++game) {
            // The grade stays None through all ten games; only the end of the tenth sets it, with
            // 10 experience and a new package of five games.
            EXPECT_EQ(level.Grade(), LevelGrade::None);
            level.Package().OnGameEnd(game < c.wins);
        }
        EXPECT_EQ(level.Grade(), c.grade);
        EXPECT_EQ(level.GradeExp(), 10);
        EXPECT_EQ(level.Package().LevelCount, 5);
        EXPECT_EQ(level.Package().CurrentIndex, 0);
        EXPECT_EQ(level.Package().WinCount, 0);
    }
    // The last local module is already gone, so the client is pointed back at the fixture's own.
    client_->Level = &level_;
}

TEST_F(LevelTest, FinishedPackageMovesTheGradeThroughItsExperience) {
    struct Case {
        LevelGrade grade;
        int exp;
        int wins;
        LevelGrade grade2;
        int exp2;
    };
    // Passing the limit moves the player up and drops the surplus: Normal 35 + 70 = 105 becomes
    // Hard with 10. Falling below 0 moves the player down to a point near the top of the lower
    // grade: Easy 40, Normal 60 or Hard 90. Easy has no lower grade, so it stops at 0, and
    // VeryHard has none above, so it only collects.
    const Case cases[] = {
        {LevelGrade::Normal, 35, 5, LevelGrade::Hard, 10},       // +70 reaches 105
        {LevelGrade::Easy, 10, 0, LevelGrade::Easy, 0},          // -50 stops at 0
        {LevelGrade::VeryHard, 140, 3, LevelGrade::VeryHard, 150},
        {LevelGrade::Easy, 45, 5, LevelGrade::Normal, 10},
        {LevelGrade::Easy, 50, 3, LevelGrade::Easy, 50},          // at the limit, not above
        {LevelGrade::Normal, 10, 0, LevelGrade::Easy, 40},
        {LevelGrade::Normal, 70, 3, LevelGrade::Normal, 70},
        {LevelGrade::Normal, 31, 4, LevelGrade::Hard, 10},
        {LevelGrade::Hard, 10, 0, LevelGrade::Normal, 60},
        {LevelGrade::Hard, 0, 2, LevelGrade::Hard, 0},
        {LevelGrade::Hard, 95, 4, LevelGrade::VeryHard, 10},
        {LevelGrade::VeryHard, 10, 0, LevelGrade::Hard, 90},
        {LevelGrade::VeryHard, 10, 7, LevelGrade::VeryHard, 110},  // 5 or more wins use the last column
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("grade " + std::to_string(static_cast<int>(c.grade)) + " exp " + std::to_string(c.exp) +
                     " wins " + std::to_string(c.wins));
        // The saved package stands at its fifth and last game, so a single EndGame finishes it.
        // Its saved wins are one short if that game is won: 5 wins are saved as 4 plus a win,
        // while 0 wins are saved as 0 plus a loss.
        const bool lastWon = c.wins > 0;
        Start("{\"PackageInfo\":{\"LevelCount\":5,\"CurrentIndex\":4,\"WinCount\":" +
              std::to_string(c.wins - (lastWon ? 1 : 0)) + "},\"LevelGrade\":" +
              std::to_string(static_cast<int>(c.grade)) + ",\"LevelGradeExp\":" + std::to_string(c.exp) + "}");
        EndGame(lastWon);
        EXPECT_EQ(level_.Grade(), c.grade2);
        EXPECT_EQ(level_.GradeExp(), c.exp2);
        EXPECT_EQ(level_.Package().CurrentIndex, 0);
        EXPECT_EQ(level_.Package().LevelCount, 5);
    }
}

// Without a grade neither the floor nor the limit applies: 10 - 50 gives -40, and 500 more gives
// 460. Only a finished placement package brings a grade.
TEST_F(LevelTest, UngradedPlayerOnlyAccumulatesExperience) {
    Start("{\"LevelGradeExp\":10}");
    level_.AddGradeExp(-50);
    EXPECT_EQ(level_.Grade(), LevelGrade::None);
    EXPECT_EQ(level_.GradeExp(), -40);
    level_.AddGradeExp(500);
    EXPECT_EQ(level_.Grade(), LevelGrade::None);
    EXPECT_EQ(level_.GradeExp(), 460);
}

// A streak of five or more overrides the package's own target: 9 after wins, 1 after losses, and
// the winning streak goes first if both are set. Such a game is outside the package's plan, so it
// does not count towards it. Streaks of 4 change nothing.
TEST_F(LevelTest, LongStreaksSetTheTargetAndStopCounting) {
    BuildDataBase(LevelManager::DealCount);
    struct Case {
        int winStreak;
        int failStreak;
        int target;
        bool counted;
    };
    // An ungraded player at game 3 of the first package, whose own target is 7.
    const Case cases[] = {
        {5, 0, 9, false}, {12, 0, 9, false}, {0, 5, 1, false},
        {5, 5, 9, false}, {4, 0, 7, true},   {0, 4, 7, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("streaks " + std::to_string(c.winStreak) + "/" + std::to_string(c.failStreak));
        Start("{\"PackageInfo\":{\"LevelCount\":10,\"CurrentIndex\":2,\"WinCount\":1}}");
        game_.WinStreak = c.winStreak;
        game_.FailStreak = c.failStreak;
        EXPECT_EQ(level_.Package().TargetDifficulty(), c.target);
        // The default ratings have 50 deals for each difficulty in both settings, so the search
        // can meet the target exactly.
        for (bool drawOne : {true, false}) {
            const int index = level_.Package().NextLevel(drawOne);
            EXPECT_EQ(level_.Difficulty(index, drawOne), c.target);
        }
        EndGame(true, c.winStreak, c.failStreak);
        // The package starts at index 2 with 1 win. A counted win makes that 3 and 2; an uncounted
        // one leaves both as they were.
        EXPECT_EQ(level_.Package().CurrentIndex, c.counted ? 3 : 2);
        EXPECT_EQ(level_.Package().WinCount, c.counted ? 2 : 1);
    }
}

TEST_F(LevelTest, PackageTargetsFollowTheGameOfThePackage) {
    // Ungraded: the placement table, game by game.
    for (int index = 0; index < 10; ++index) {
        Start("{\"PackageInfo\":{\"LevelCount\":10,\"CurrentIndex\":" + std::to_string(index) + "}}");
        EXPECT_EQ(level_.Package().TargetDifficulty(), LevelPackage::PlacementTargets[index]) << index;
    }
    // Graded: anywhere in the game's range, both ends included; the fifth range from game 5 on.
    struct Case {
        LevelGrade grade;
        int currentIndex;
        int min;
        int max;
    };
    const Case cases[] = {
        {LevelGrade::Normal, 3, 4, 6},   {LevelGrade::Easy, 0, 1, 3},  {LevelGrade::Hard, 1, 7, 8},
        {LevelGrade::VeryHard, 2, 5, 8}, {LevelGrade::Hard, 4, 7, 10}, {LevelGrade::Normal, 7, 7, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("grade " + std::to_string(static_cast<int>(c.grade)) + " game " + std::to_string(c.currentIndex + 1));
        Start("{\"PackageInfo\":{\"LevelCount\":5,\"CurrentIndex\":" + std::to_string(c.currentIndex) +
              "},\"LevelGrade\":" + std::to_string(static_cast<int>(c.grade)) + ",\"LevelGradeExp\":10}");
        // The target is random within a range, so it is drawn often enough to see each value. The
        // widest range here, 7 to 10, has four values, and 400 draws practically cannot miss one.
        // Comparing the number of distinct values as well shows that there is no gap between the
        // ends.
        std::set<int> seen;
        for (int i = 0; i < 400; ++i) seen.insert(level_.Package().TargetDifficulty());
        EXPECT_EQ(*seen.begin(), c.min);
        EXPECT_EQ(*seen.rbegin(), c.max);
        EXPECT_EQ(static_cast<int>(seen.size()), c.max - c.min + 1);
    }
}

// Indexes 10 and 15 lie past the table and take its last target, 5; index -3 lies before it and
// takes the first, 1. The log counts games from 1, so index 10 is reported as game 11.
TEST_F(LevelTest, PlacementGameOutsideTheTableTakesTheNearestTarget) {
    struct Case {
        int currentIndex;
        int target;
    };
    // Only a saved package gets here: LevelCount 20 lets CurrentIndex pass the ten targets.
    const Case cases[] = {{10, 5}, {15, 5}, {-3, 1}};
    for (const Case& c : cases) {
        Engine::LogCapture log;
        Start("{\"PackageInfo\":{\"LevelCount\":20,\"CurrentIndex\":" + std::to_string(c.currentIndex) + "}}");
        EXPECT_EQ(level_.Package().TargetDifficulty(), c.target) << c.currentIndex;
        EXPECT_TRUE(log.Contains("[ModLevel] Placement game " + std::to_string(c.currentIndex + 1) + " has no target"));
    }
}

// No game is ended here, so the package stays at its first game and the target stays 1. Fifty
// deals have that rating and at most twenty are recent, so at least thirty remain to choose from.
// The 45 rounds fill the list and then push old entries out more than once.
TEST_F(LevelTest, RecentListKeepsTheLastTwentyAndIsNeverChosenAgain) {
    BuildDataBase(LevelManager::DealCount);
    Start();
    std::vector<int> chosen;
    for (int game = 0; game < 45; ++game) {
        // A copy, because NextLevel adds its choice to the list.
        const std::vector<int> before = level_.RecentLevelIds();
        const int index = level_.Package().NextLevel(true);
        EXPECT_EQ(level_.Difficulty(index, true), 1);  // game 1 of the first package
        EXPECT_EQ(std::count(before.begin(), before.end(), index), 0) << "game " << game;
        chosen.push_back(index);
        const std::vector<int>& recent = level_.RecentLevelIds();
        ASSERT_EQ(recent.size(), std::min<size_t>(chosen.size(), LevelManager::RecentCount));
        // Oldest first: the last choices in the order they were made.
        EXPECT_TRUE(std::equal(recent.begin(), recent.end(), chosen.end() - static_cast<long>(recent.size())));
    }
}

TEST_F(LevelTest, SavedRecentListIsTrimmedToTheNewestTwentyNumbers) {
    std::string ids;
    for (int i = 0; i < 30; ++i) ids += (i ? "," : "") + std::to_string(100 + i);
    Engine::LogCapture log;
    // The ids are 100 to 129, so the newest twenty are 110 to 129. The two entries that are no
    // numbers must go before the list is cut: cutting first would keep 112 to 129 plus both of
    // them, leaving only 18.
    Start("{\"RecentLevelIds\":[" + ids + ",\"x\",{}]}");
    const std::vector<int>& recent = level_.RecentLevelIds();
    ASSERT_EQ(recent.size(), 20u);
    EXPECT_EQ(recent.front(), 110);
    EXPECT_EQ(recent.back(), 129);
    EXPECT_TRUE(log.Contains("[ModLevel] Recent deals that are no numbers are dropped"));
}

// Works out the expected deal by making the same random draws as the search, then seeds again and
// lets the search run. This ties the test to the exact order and number of draws: a different loop
// in NextLevel that picks equally good deals would still fail it.
TEST_F(LevelTest, SearchTestsFiveHundredAndOneCandidatesThenTakesOneMore) {
    struct Case {
        const char* name;
        RatingOf rate;
        std::vector<int> recent;
    };
    const Case cases[] = {
        {"no deal has the target", [](int) { return Rating{2, 2}; }, {}},
        {"the only deal with it is recent", [](int i) { return Rating{i == 77 ? 1 : 2, 2}; }, {77}},
        {"one deal has it", [](int i) { return Rating{i == 77 ? 1 : 2, 2}; }, {}},
        {"every other deal has it", [](int i) { return Rating{i % 2 ? 1 : 2, 2}; }, {1, 3, 5}},
    };
    for (const Case& c : cases) {
        // Several seeds let the case with one fitting deal end both ways: 501 draws out of 500
        // deals find a given one only about 63 times in 100.
        for (uint64_t seed : {11u, 12u, 13u}) {
            SCOPED_TRACE(std::string(c.name) + ", seed " + std::to_string(seed));
            // The file is built anew for each round, so the connection of the round before has to
            // be closed.
            db_.Close();
            BuildDataBase(LevelManager::DealCount, c.rate);
            std::string recent;
            for (int id : c.recent) recent += (recent.empty() ? "" : ",") + std::to_string(id);
            Start("{\"RecentLevelIds\":[" + recent + "]}");

            // The same draws again: the first of 501 that fits, else the 502nd untested.
            Random::Seed(seed);
            int expected = -1;
            for (int i = 0; i < LevelPackage::SearchTries && expected < 0; ++i) {
                const int draw = Random::Range(0, LevelManager::DealCount);
                // A draw fits if it has the target of 1 and is not in the recent list; the first
                // that fits ends the search.
                if (c.rate(draw).One == 1 && std::count(c.recent.begin(), c.recent.end(), draw) == 0) expected = draw;
            }
            const bool fellBack = expected < 0;
            // After 501 misses one more deal is drawn and taken as it is, even if its rating is
            // wrong or it is recent.
            if (fellBack) expected = Random::Range(0, LevelManager::DealCount);

            Random::Seed(seed);
            Engine::LogCapture log;
            const int index = level_.Package().NextLevel(true);
            EXPECT_EQ(index, expected);
            EXPECT_EQ(log.Contains("[ModLevel] No new deal of difficulty 1 found; deal " + std::to_string(index)),
                      fellBack);
            EXPECT_EQ(level_.RecentLevelIds().back(), index);
            // The stream went on exactly where the search stopped.
            const int after = Random::Range(0, 1 << 30);
            // After a fallback the stream must stand 502 draws past the seed. Replaying these and
            // drawing once more has to give the same number as after the real search; one draw too
            // many or too few would shift it.
            Random::Seed(seed);
            for (int i = 0; i < (fellBack ? LevelPackage::SearchTries + 1 : 0); ++i) Random::Range(0, LevelManager::DealCount);
            if (fellBack) {
                EXPECT_EQ(Random::Range(0, 1 << 30), after);
            }
        }
    }
}

TEST_F(LevelTest, ShortDifficultyTableNeverReadsPastItsEnd) {
    struct Case {
        int rows;
    };
    // These lengths cover an empty table, a single row, half of the 500 deals, and one row short
    // of all. A draw can hit a deal beyond the last row, and such a deal must count as unrated and
    // not be looked up.
    for (const Case c : {Case{0}, Case{1}, Case{250}, Case{499}}) {
        SCOPED_TRACE("rows " + std::to_string(c.rows));
        db_.Close();
        // All rows carry rating 1, the target of the first game, so a deal with a row is refused
        // only for being recent.
        BuildDataBase(c.rows, [](int) { return Rating{1, 1}; });
        Engine::LogCapture log;
        Start();
        EXPECT_TRUE(log.Contains("[ModLevel] The difficulty table has " + std::to_string(c.rows) + " rows for 500 deals"));
        // No game is ended, so the target stays 1 while the choices alternate between the two
        // settings. With 0 rows nothing can fit and the untested last draw is returned, which
        // still has to be a deal number from 0 to 499.
        for (int game = 0; game < 30; ++game) {
            const int index = level_.Package().NextLevel(game % 2 == 0);
            EXPECT_GE(index, 0);
            EXPECT_LT(index, LevelManager::DealCount);
            // With half the deals rated, the search finds one with a row every time.
            if (c.rows == 250) {
                EXPECT_LT(index, 250);
            }
        }
    }
}

TEST_F(LevelTest, SavedGradeOutsideTheGradesLoadsUngraded) {
    struct Case {
        const char* saved;
        LevelGrade grade;
        bool logged;
    };
    // Valid saved grades are 0 to 4. Numbers outside that range load as None and are logged, while
    // text that is no number reads as None without a message.
    const Case cases[] = {
        {"-1", LevelGrade::None, true},   {"5", LevelGrade::None, true},      {"99", LevelGrade::None, true},
        {"4", LevelGrade::VeryHard, false}, {"\"x\"", LevelGrade::None, false}, {"2", LevelGrade::Normal, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.saved);
        Engine::LogCapture log;
        Start(std::string("{\"LevelGrade\":") + c.saved + ",\"LevelGradeExp\":20}");
        EXPECT_EQ(level_.Grade(), c.grade);
        EXPECT_EQ(log.Contains("is no grade; the player is ungraded"), c.logged);
        // Every grade the module holds has a row in the tables: finishing a package is safe.
        level_.Package().LevelCount = 1;
        level_.Package().CurrentIndex = 0;
        EndGame(true);
        EXPECT_NE(level_.Grade(), LevelGrade::None);
    }
}

// Deals are looked up by id in OneCardData or ThreeCardData, depending on the draw setting. The
// last check makes sure that the two tables differ for deal 0, so reading the wrong one could not
// go unnoticed.
TEST_F(LevelTest, DealRowsAreReadByIdForEachDrawSetting) {
    BuildDataBase(LevelManager::DealCount);
    Start();
    EXPECT_EQ(level_.GetLevelConfig(1, true), FixtureRow("OneCardData", 1));
    EXPECT_EQ(level_.GetLevelConfig(1, false), FixtureRow("ThreeCardData", 1));
    EXPECT_EQ(level_.GetLevelConfig(0, true), FixtureRow("OneCardData", 0));
    EXPECT_NE(level_.GetLevelConfig(0, true), level_.GetLevelConfig(0, false));
}

TEST_F(LevelTest, MissingOrBrokenDealRowGivesTheFirstDeal) {
    struct Case {
        int index;
        bool drawOne;
        const char* logged;
    };
    // The first three ids have no row in their table. Deal 600 has one, but it cannot be dealt, so
    // it takes the same way out with a message of its own.
    const Case cases[] = {
        {10, true, "[ModLevel] No deal 10 in OneCardData"},
        {2, false, "[ModLevel] No deal 2 in ThreeCardData"},
        {-5, true, "[ModLevel] No deal -5 in OneCardData"},
        {600, true, "[ModLevel] Deal 600 of OneCardData cannot be dealt"},
    };
    BuildDataBase(LevelManager::DealCount);
    Start();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.logged);
        Engine::LogCapture log;
        EXPECT_EQ(level_.GetLevelConfig(c.index, c.drawOne), GameDataManager::FirstDeal);
        EXPECT_TRUE(log.Contains(c.logged));
        EXPECT_TRUE(log.Contains("[ModLevel] The first deal stands in for deal " + std::to_string(c.index)));
        // FindLevelConfig reports the miss as an empty result; it is GetLevelConfig that puts the
        // first deal in its place.
        EXPECT_FALSE(level_.FindLevelConfig(c.index, c.drawOne));
    }
}

// SetDataBase is not called here, so the module starts without any tables. The game still gets a
// deal it can play, and the index of -1 says that it is not a numbered one.
TEST_F(LevelTest, WithoutDataTablesEveryDealIsTheFirstDeal) {
    Engine::LogCapture log;
    Start();
    EXPECT_TRUE(log.Contains("[ModLevel] No data tables"));
    EXPECT_EQ(level_.GetLevelConfig(0, true), GameDataManager::FirstDeal);
    const GameDataManager::DealChoice choice = game_.GetDeal(true, -1);
    EXPECT_EQ(choice.Deal, (std::vector<std::string>{std::string(GameDataManager::FirstDeal), ""}));
    EXPECT_EQ(choice.Index, -1);
}

TEST_F(LevelTest, GetDealTakesTheGivenIndexOrTheNextLevel) {
    // Only the ten deals of the fixture table rate 1 for draw one.
    BuildDataBase(LevelManager::DealCount, [](int i) { return Rating{i < 10 ? 1 : 5, 5}; });
    Start();
    // A given index skips the search, so the deal does not enter the recent list.
    GameDataManager::DealChoice given = game_.GetDeal(false, 0);
    EXPECT_EQ(given.Deal, (std::vector<std::string>{FixtureRow("ThreeCardData", 0), ""}));
    EXPECT_EQ(given.Index, 0);
    EXPECT_TRUE(level_.RecentLevelIds().empty());

    // Game 1 of the first package asks for difficulty 1.
    GameDataManager::DealChoice next = game_.GetDeal(true, -1);
    // Only ids 0 to 9 are rated 1, and these are also the ids that have a row, so the deal found
    // can really be read. The 1 in 50 chance per draw makes 501 misses very unlikely, and the
    // fixed seed keeps the outcome the same on each run.
    ASSERT_GE(next.Index, 0);
    ASSERT_LT(next.Index, 10);
    EXPECT_EQ(next.Deal, (std::vector<std::string>{FixtureRow("OneCardData", next.Index), ""}));
    EXPECT_EQ(level_.RecentLevelIds(), std::vector<int>{next.Index});

    Engine::LogCapture log;
    GameDataManager::DealChoice missing = game_.GetDeal(true, 10);
    EXPECT_EQ(missing.Deal[0], GameDataManager::FirstDeal);
    // The first deal was dealt instead, so the choice must not claim the index that was asked for.
    EXPECT_EQ(missing.Index, -1);
    EXPECT_TRUE(log.Contains("[ModGame] Deal 10 cannot be had; the first deal is dealt"));
}

// Loading and saving must give back the same text, so a change in the order or the names of the
// members shows up here.
TEST_F(LevelTest, SavedObjectKeepsItsMembersInOrder) {
    const std::string saved =
        "{\"PackageInfo\":{\"LevelCount\":5,\"CurrentIndex\":3,\"WinCount\":2},\"LevelGrade\":2,"
        "\"LevelGradeExp\":35,\"RecentLevelIds\":[4,17,3]}";
    Start(saved);
    EXPECT_EQ(level_.ToJson()->ToString(), saved);

    // A new player: the first package gets its ten games after loading.
    LevelManager fresh;
    fresh.InitInfo(JObject::New(), [] {});
    // Loading alone leaves the package empty. InitEnd then hands out the ten games, after it is
    // known that nothing was saved.
    EXPECT_EQ(fresh.Package().LevelCount, 0);
    fresh.InitEnd();
    EXPECT_EQ(fresh.ToJson()->ToString(),
              "{\"PackageInfo\":{\"LevelCount\":10,\"CurrentIndex\":0,\"WinCount\":0},\"LevelGrade\":0,"
              "\"LevelGradeExp\":0,\"RecentLevelIds\":[]}");
}

// The ten-game package is for ungraded players only. Someone with a grade but no saved package
// keeps a length of 0, and ending a game must then neither finish a package nor move the grade or
// its experience.
TEST_F(LevelTest, GradedPlayerWithoutPackageIsNotGivenThePlacementPackage) {
    Start("{\"LevelGrade\":3,\"LevelGradeExp\":20}");
    EXPECT_EQ(level_.Package().LevelCount, 0);
    // Finishing a package of no games changes nothing.
    EndGame(true);
    EXPECT_EQ(level_.Grade(), LevelGrade::Hard);
    EXPECT_EQ(level_.GradeExp(), 20);
}

}  // namespace
