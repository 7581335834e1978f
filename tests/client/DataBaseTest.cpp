/*
 * Checks that DataBase turns SQLite tables into typed records, and that a bad file, table, row or
 * cell yields empty or default values and a log line. The DataBaseFixture tests read a database
 * that DbBuilder has just built from fixture sources, while the plain DataBase tests mostly write
 * a file by hand, with content the schema would refuse. Records come back through All, ById,
 * MapById and MapBy, and a LogCapture opened before the reads holds the lines they are checked
 * against. Tests work in a temporary folder of their own and remove it at the end.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "client/DataBase.h"
#include "client/DataRecords.h"
#include "dbbuild/DbBuilder.h"
#include "engine/core/Log.h"

namespace fs = std::filesystem;

namespace {

const fs::path SourceDir = KL_SOURCE_DIR;
// Constants of one file are initialised in order of declaration, so SourceDir has to stay above
// the two paths built from it.
const fs::path Schema = SourceDir / "assets/data/schema.sql";
const fs::path Fixtures = SourceDir / "tests/client/fixtures/data";

// Gives the running test an empty folder. It asks GoogleTest for the current test, so it can only
// be called while a test runs, not from a global initialiser.
fs::path FreshFolder() {
    const auto* test = testing::UnitTest::GetInstance()->current_test_info();
    // Suite, test name and process id together keep tests that run in parallel processes apart.
    fs::path folder = fs::temp_directory_path() /
                      ("kl-data-" + std::string(test->test_suite_name()) + "-" + test->name() + "-" +
                       std::to_string(getpid()));
    // Process ids are reused, so a folder left by an earlier run may already have this name; its
    // files must not leak into this test.
    fs::remove_all(folder);
    fs::create_directories(folder);
    return folder;
}

// Writes a database by hand, as no build would, to show what the reader does with bad content.
void WriteDatabase(const fs::path& path, const std::string& sql) {
    // The function returns void because the ASSERT macros leave by a plain return.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.string().c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    const int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error);
    // The message is copied before sqlite3_free releases SQLite's buffer, and the result is
    // checked only after the close, so a failing script still gives up its handle.
    const std::string message = error ? error : "";
    sqlite3_free(error);
    sqlite3_close(db);
    ASSERT_EQ(rc, SQLITE_OK) << message;
}

// Builds and opens a new database for each test, so no test sees what another did to the file.
// Should an ASSERT in SetUp fail, GoogleTest skips the test body but still runs TearDown, which
// removes the folder.
class DataBaseFixture : public testing::Test {
protected:
    void SetUp() override {
        folder_ = FreshFolder();
        path_ = folder_ / "GameData.db";
        DbBuilder builder;
        // The message is evaluated only on failure, and the check for an empty list keeps front()
        // from being called on nothing.
        ASSERT_TRUE(builder.Build(Schema, DbBuilder::Sources(Fixtures), path_))
            << (builder.Errors().empty() ? "" : builder.Errors().front());
        ASSERT_TRUE(db_.Open(path_.string()));
    }
    void TearDown() override {
        // Closed first, so that the file is no longer in use when its folder is removed; db_
        // itself is destroyed only after TearDown.
        db_.Close();
        fs::remove_all(folder_);
    }

    fs::path folder_;
    fs::path path_;
    DataBase db_;
};

// Compares the three item rows with the fixture source field by field. The log must stay empty as
// well, since a cell that fell back to its default would otherwise pass wherever the default is
// the expected value.
TEST_F(DataBaseFixture, WholeTableComesInIdOrderWithEveryField) {
    Engine::LogCapture log;
    const std::vector<ItemData> items = db_.All<ItemData>();
    // ASSERT rather than EXPECT, because the indexing below is valid only with three rows.
    ASSERT_EQ(items.size(), 3u);
    // The source lists 3002 first; the table is keyed, and so stored, by Id.
    EXPECT_EQ(items[0].Id, 1001);
    EXPECT_EQ(items[1].Id, 3001);
    EXPECT_EQ(items[2].Id, 3002);

    const ItemData& coin = items[0];
    EXPECT_EQ(coin.Name, "Coin");
    EXPECT_EQ(coin.Desc, "");
    EXPECT_EQ(coin.ItemType, 1);
    EXPECT_EQ(coin.InitAmount, 500);
    EXPECT_EQ(coin.MaxAmount, 0);
    EXPECT_TRUE(coin.CanOverflow);
    EXPECT_FALSE(coin.IsHide);
    EXPECT_TRUE(coin.Cost.empty());

    // This row covers what the coin does not: a negative amount, a list with two entries in order,
    // and both flags the other way round.
    const ItemData& magic = items[1];
    EXPECT_EQ(magic.InitAmount, -3);
    EXPECT_EQ(magic.UnlockLevel, 2);
    EXPECT_EQ(magic.Cost, (std::vector<int>{1001, 200}));
    EXPECT_TRUE(magic.IsHide);
    EXPECT_FALSE(magic.CanOverflow);
    EXPECT_EQ(magic.Effect, "Theme/Wand");

    const ItemData& shuffle = items[2];
    // The text holds a real tab, then a backslash followed by the letter t, then a real newline.
    // Taking that backslash and t for an escape would put a second tab in place of the start of
    // "\table".
    EXPECT_EQ(shuffle.Desc, "Mixes\tthe\\table\nagain");
    EXPECT_EQ(shuffle.RestoreTime, 1800);
    EXPECT_EQ(shuffle.Cost, (std::vector<int>{1001, 100}));
    // front() is reached only when the check fails, and then there is at least one line.
    EXPECT_TRUE(log.Lines().empty()) << log.Lines().front();
}

TEST_F(DataBaseFixture, TextsNumbersAndFlagsOfTheOtherTables) {
    const auto texts = db_.All<LocalizationData>();
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].EN, "Play");
    // The literals are compared byte by byte, so the texts must pass through build and read
    // without any change of encoding.
    EXPECT_EQ(texts[0].ZH, "开始");
    EXPECT_EQ(texts[0].ZHT, "開始");
    EXPECT_EQ(texts[0].JP, "プレイ");
    EXPECT_EQ(texts[0].KR, "플레이");
    EXPECT_EQ(texts[1].EN, "Line one\nLine two");
    EXPECT_EQ(texts[1].JP, "");

    const auto products = db_.All<IAPData>();
    ASSERT_EQ(products.size(), 2u);
    EXPECT_DOUBLE_EQ(products[0].CNPrice, 12.5);
    // 1.99 has no exact binary form, hence the comparison that allows a few units in the last
    // place.
    EXPECT_DOUBLE_EQ(products[0].USPrice, 1.99);
    EXPECT_EQ(products[0].GPStoreID, "standin.noads.weekly");
    EXPECT_EQ(products[0].APStoreID, "standin.ap.noads.weekly");
    EXPECT_DOUBLE_EQ(products[1].CNPrice, 6.0);

    const auto icons = db_.All<IconData>();
    ASSERT_EQ(icons.size(), 2u);
    EXPECT_TRUE(icons[0].IsAtlas);
    EXPECT_EQ(icons[0].AtlasName, "Atlas/Icons");
    EXPECT_FALSE(icons[1].IsAtlas);
    EXPECT_EQ(icons[1].SpriteName, "Sprites/wand");
}

// An empty table is a normal state and logs nothing, for a full read as for a lookup by Id. A
// table that does not exist is the case that logs, as MissingTableGivesNoRowsAndALine shows.
TEST_F(DataBaseFixture, TablesWithoutSourceAreThereAndEmpty) {
    Engine::LogCapture log;
    EXPECT_TRUE(db_.All<BankData>().empty());
    EXPECT_TRUE(db_.All<LevelDifficulty>().empty());
    EXPECT_TRUE(db_.All<ShopItemData>().empty());
    EXPECT_TRUE(db_.All<TaskData>().empty());
    EXPECT_FALSE(db_.ById<TaskData>(1).has_value());
    EXPECT_TRUE(log.Lines().empty()) << log.Lines().front();
}

TEST_F(DataBaseFixture, OneRowById) {
    const auto magic = db_.ById<ItemData>(3001);
    ASSERT_TRUE(magic.has_value());
    EXPECT_EQ(magic->Name, "Magic");
    EXPECT_EQ(magic->Cost, (std::vector<int>{1001, 200}));

    // Each draw mode has its own table, and deal 0 is a deal like any other.
    EXPECT_EQ(db_.ById<OneCardData>(0)->LevelConfig, "one-zero");
    // Id 1 exists in both tables with different content, so a lookup that went to the wrong table
    // would show.
    EXPECT_EQ(db_.ById<OneCardData>(1)->LevelConfig, "one-one");
    EXPECT_EQ(db_.ById<ThreeCardData>(1)->LevelConfig, "three-one");

    EXPECT_FALSE(db_.ById<ItemData>(42).has_value());
    EXPECT_FALSE(db_.ById<ThreeCardData>(0).has_value());
    // The sum is 4294968297, whose low 32 bits are 1001. An id cut down to 32 bits on its way to
    // the query would find the coin; the full value matches no row. The cast comes before the
    // shift because 1 << 32 does not fit an int.
    EXPECT_FALSE(db_.ById<ItemData>(std::int64_t{1001} + (std::int64_t{1} << 32)).has_value());

    // The statements are kept between reads; every read starts afresh.
    EXPECT_EQ(db_.ById<ItemData>(1001)->Name, "Coin");
    // A full read between two lookups shows that neither kind of read leaves a position or a bound
    // id behind for the next.
    EXPECT_EQ(db_.All<ItemData>().size(), 3u);
    EXPECT_EQ(db_.ById<ItemData>(3002)->Name, "Shuffle");
}

TEST_F(DataBaseFixture, AnIdFromOutsideIsOnlyEverAValue) {
    // Spliced into the query, "1001 OR 1=1" would match every row, and "Id" would compare the
    // column with itself. As a value, none of these texts equals an Id. The second one also starts
    // with a real Id, so reading only the leading digits would find the coin.
    const std::vector<std::string> hostile = {
        "1 OR 1=1; DROP TABLE ItemData",
        "1001 OR 1=1",
        "1001; DROP TABLE ItemData; --",
        "0) OR (1=1",
        "1001' OR '1'='1",
        "\"Id\"",
        "Id",
        "",
    };
    for (const std::string& id : hostile) EXPECT_FALSE(db_.ById<ItemData>(id).has_value()) << id;

    EXPECT_EQ(db_.All<ItemData>().size(), 3u);
    // The rows are counted again through a separate SQLite handle, so the check that the table
    // survived does not rest on the class under test.
    db_.Close();
    sqlite3* raw = nullptr;
    ASSERT_EQ(sqlite3_open_v2(path_.string().c_str(), &raw, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    sqlite3_stmt* count = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(raw, "SELECT count(*) FROM ItemData", -1, &count, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_step(count), SQLITE_ROW);
    EXPECT_EQ(sqlite3_column_int(count, 0), 3);
    // sqlite3_close refuses a connection that still has open statements, so the statement goes
    // first.
    sqlite3_finalize(count);
    sqlite3_close(raw);

    // An id that is a number in text form is still found: it is compared, not spliced.
    ASSERT_TRUE(db_.Open(path_.string()));
    ASSERT_TRUE(db_.ById<ItemData>(std::string("3001")).has_value());
    EXPECT_EQ(db_.ById<ItemData>(std::string("3001"))->Name, "Magic");
}

TEST(DataBase, MissingOrForeignFileGivesNoRowsAndALine) {
    const fs::path folder = FreshFolder();
    const fs::path garbage = folder / "garbage.db";
    // The stream is a temporary that ends with this statement, so the text is on disk before Open
    // reads it.
    std::ofstream(garbage) << "this is no database, only text long enough to fill a header page.......";
    // Log and database are new for each path; otherwise the lines of the first file could satisfy
    // the checks for the second. SQLite does not look at a file's header until the first access,
    // so text that is no database has to be found out within Open for it to return false.
    for (const fs::path& path : {folder / "missing.db", garbage}) {
        Engine::LogCapture log;
        DataBase db;
        EXPECT_FALSE(db.Open(path.string())) << path;
        EXPECT_FALSE(db.IsOpen());
        EXPECT_TRUE(log.Contains("[DataBase] Cannot open " + path.string())) << path;
        // Reading after a failed Open is allowed: each call gives an empty result, and the log
        // names the table that was asked for.
        EXPECT_TRUE(db.All<ItemData>().empty());
        EXPECT_FALSE(db.ById<ItemData>(1).has_value());
        EXPECT_TRUE(db.MapById<ItemData>().empty());
        EXPECT_TRUE(log.Contains("nothing read from ItemData"));
    }
    EXPECT_FALSE(fs::exists(folder / "missing.db")) << "opening read-only must not create the file";
    fs::remove_all(folder);
}

TEST(DataBase, MissingTableGivesNoRowsAndALine) {
    const fs::path folder = FreshFolder();
    const fs::path path = folder / "other.db";
    // A valid database without the wanted table, so Open succeeds and the fault appears only at
    // the read. The end of the logged line is SQLite's own message.
    WriteDatabase(path, "CREATE TABLE Something (Id INTEGER);");
    Engine::LogCapture log;
    DataBase db;
    ASSERT_TRUE(db.Open(path.string()));
    EXPECT_TRUE(db.All<BankData>().empty());
    EXPECT_FALSE(db.ById<BankData>(1).has_value());
    EXPECT_TRUE(log.Contains("[DataBase] Cannot read BankData: no such table: BankData"));
    db.Close();
    fs::remove_all(folder);
}

// Both duplicates are written by hand without the schema's constraints, as a hand-edited or
// foreign file could hold them.
TEST(DataBase, DuplicateKeysKeepTheFirstRowAndAreLogged) {
    const fs::path folder = FreshFolder();
    const fs::path path = folder / "duplicates.db";
    WriteDatabase(path, R"sql(
        CREATE TABLE IconData (Id INTEGER, AtlasName TEXT, SpriteName TEXT, IsAtlas INTEGER);
        INSERT INTO IconData VALUES (7, 'Atlas/A', 'first', 1);
        INSERT INTO IconData VALUES (3, 'Atlas/A', 'three', 1);
        INSERT INTO IconData VALUES (7, 'Atlas/B', 'second', 0);
        CREATE TABLE LocalizationData (Id INTEGER, EN TEXT, ZH TEXT, ZHT TEXT, JP TEXT, KR TEXT);
        INSERT INTO LocalizationData VALUES (1, 'Play', 'first', '', '', '');
        INSERT INTO LocalizationData VALUES (2, 'Play', 'second', '', '', '');
        INSERT INTO LocalizationData VALUES (3, 'Quit', 'quit', '', '', '');
    )sql");
    DataBase db;
    ASSERT_TRUE(db.Open(path.string()));
    // Opened after Open, so the total at the end counts only lines from the reads.
    Engine::LogCapture log;

    // Three rows give two entries: both rows with Id 7 share one key, the first inserted wins, and
    // the dropped one costs one line.
    const auto icons = db.MapById<IconData>();
    ASSERT_EQ(icons.size(), 2u);
    EXPECT_EQ(icons.at(7).SpriteName, "first");
    EXPECT_EQ(icons.at(3).SpriteName, "three");
    EXPECT_EQ(log.Count("[DataBase] IconData: duplicate Id 7, the first row is kept"), 1u);
    EXPECT_EQ(db.ById<IconData>(7)->SpriteName, "first");

    // MapBy takes the key field as a member pointer, and the log names that field and quotes the
    // text. Ids 1 and 2 both carry "Play", so Id 2 is dropped.
    const auto texts = db.MapBy(&LocalizationData::EN);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts.at("Play").ZH, "first");
    EXPECT_EQ(texts.at("Quit").ZH, "quit");
    EXPECT_EQ(log.Count("[DataBase] LocalizationData: duplicate EN \"Play\", the first row is kept"), 1u);
    // One line for each map, so the lookup of Id 7 above, which two rows match, logged nothing.
    EXPECT_EQ(log.Lines().size(), 2u);
    db.Close();
    fs::remove_all(folder);
}

// Puts one bad cell into each row and checks three things: the field takes its default, one line
// names row and column, and the neighbouring cells are still read.
TEST(DataBase, BadCellsFallBackAndAreLogged) {
    // One row of the table. Id is also its place in the result, so the cases must stay in
    // ascending order for items[i] to belong to cases[i]. FellBack tells whether the bad field
    // holds its default.
    struct Case {
        int Id;
        std::string Column;
        std::string Value;  // an SQL literal
        std::function<bool(const ItemData&)> FellBack;
    };
    // The numbers are chosen near the limits: 99999999999 is too large for 32 bits, and 2.5 would
    // become 2 if it were truncated. 4294967296 is 2 to the 32nd, which truncates to 0, the same
    // as the default, so only the log line tells a proper refusal from a silent cut.
    const std::vector<Case> cases = {
        {1, "Cost", "'[1001,'", [](const ItemData& i) { return i.Cost.empty(); }},
        {2, "Cost", "'abc'", [](const ItemData& i) { return i.Cost.empty(); }},
        {3, "Cost", "'[1.5]'", [](const ItemData& i) { return i.Cost.empty(); }},
        {4, "Cost", "'[1,2] [3]'", [](const ItemData& i) { return i.Cost.empty(); }},
        {5, "Cost", "'[99999999999]'", [](const ItemData& i) { return i.Cost.empty(); }},
        {6, "Cost", "''", [](const ItemData& i) { return i.Cost.empty(); }},
        {7, "Cost", "NULL", [](const ItemData& i) { return i.Cost.empty(); }},
        {8, "InitAmount", "'many'", [](const ItemData& i) { return i.InitAmount == 0; }},
        {9, "InitAmount", "2.5", [](const ItemData& i) { return i.InitAmount == 0; }},
        {10, "InitAmount", "4294967296", [](const ItemData& i) { return i.InitAmount == 0; }},
        {11, "IsHide", "2", [](const ItemData& i) { return !i.IsHide; }},
        {12, "IsHide", "'yes'", [](const ItemData& i) { return !i.IsHide; }},
        {13, "Name", "NULL", [](const ItemData& i) { return i.Name.empty(); }},
        {14, "Name", "x'00ff'", [](const ItemData& i) { return i.Name.empty(); }},
    };
    // The columns have no declared type, so SQLite keeps every literal in its own type, and there
    // is no NOT NULL to turn the NULL cases away.
    std::string sql =
        "CREATE TABLE ItemData (Id, Name, Desc, ItemType, InitAmount, MaxAmount, RestoreTime, CanOverflow,"
        " IconId, UnlockLevel, Cost, IsHide, Effect);";
    for (const Case& c : cases) {
        // The good values differ from the defaults, so a fallback cannot be mistaken for them.
        // Case 9 becomes (9, 'Good', 'd', 1, 2.5, 2, 3, 1, 4, 5, '[5,6]', 1, 'e').
        std::string cost = c.Column == "Cost" ? c.Value : "'[5,6]'";
        std::string amount = c.Column == "InitAmount" ? c.Value : "9";
        std::string hide = c.Column == "IsHide" ? c.Value : "1";
        std::string name = c.Column == "Name" ? c.Value : "'Good'";
        sql += "INSERT INTO ItemData VALUES (" + std::to_string(c.Id) + ", " + name + ", 'd', 1, " + amount +
               ", 2, 3, 1, 4, 5, " + cost + ", " + hide + ", 'e');";
    }
    // A row whose key is no number cannot be found by it, so it is left out.
    sql += "INSERT INTO ItemData VALUES ('x', 'Keyless', 'd', 1, 9, 2, 3, 1, 4, 5, '[5,6]', 1, 'e');";
    const fs::path folder = FreshFolder();
    const fs::path path = folder / "bad.db";
    WriteDatabase(path, sql);

    DataBase db;
    ASSERT_TRUE(db.Open(path.string()));
    Engine::LogCapture log;
    const auto items = db.All<ItemData>();
    // Fifteen rows were inserted and fourteen come back, since the one with the text key is
    // dropped.
    ASSERT_EQ(items.size(), cases.size());
    for (size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        const ItemData& item = items[i];
        SCOPED_TRACE(c.Column + " = " + c.Value);
        EXPECT_EQ(item.Id, c.Id);
        EXPECT_TRUE(c.FellBack(item));
        // The colon after the Id keeps row 1 from matching rows 10 to 14, and the space after the
        // column name keeps a longer name from matching.
        EXPECT_EQ(log.Count("[DataBase] ItemData row " + std::to_string(c.Id) + ": column " + c.Column + " "), 1u);
        // The rest of the row is read as it stands.
        if (c.Column != "Cost") {
            EXPECT_EQ(item.Cost, (std::vector<int>{5, 6}));
        }
        if (c.Column != "Name") {
            EXPECT_EQ(item.Name, "Good");
        }
        EXPECT_EQ(item.RestoreTime, 3);
        EXPECT_EQ(item.Effect, "e");
    }
    EXPECT_TRUE(log.Contains("[DataBase] ItemData: a row whose Id is a text \"x\" is skipped"));
    // One line for each bad cell and one for the skipped row; any further line would be a
    // complaint about a good cell.
    EXPECT_EQ(log.Lines().size(), cases.size() + 1);

    // The lookup by Id has to fall back in the same way. It comes after the lines are counted, so
    // nothing it logs can disturb the total.
    const auto one = db.ById<ItemData>(1);
    ASSERT_TRUE(one.has_value());
    EXPECT_TRUE(one->Cost.empty());
    db.Close();
    fs::remove_all(folder);
}

}  // namespace
