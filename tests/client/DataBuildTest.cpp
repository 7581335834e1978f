/*
 * Checks that DbBuilder turns a schema and tab-separated sources into a database the game can
 * read, or else fails with errors that name file and line. Most tests write small sources into a
 * temporary folder, run Build on them and look at Errors() and at what is left on disk. Where a
 * build should succeed, the result is opened with DataBase, so writer and reader are tested
 * against each other. The last test does this with the game's real sources.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "client/DataBase.h"
#include "client/DataRecords.h"
#include "dbbuild/DbBuilder.h"
#include "engine/core/Log.h"

namespace fs = std::filesystem;

namespace {

const fs::path SourceDir = KL_SOURCE_DIR;
const fs::path Schema = SourceDir / "assets/data/schema.sql";

// Empties and recreates one folder per test and process. Tests that loop over cases call it again
// for every case and get the same path, cleared, so a source file of one case is not picked up by
// the next.
fs::path FreshFolder() {
    const auto* test = testing::UnitTest::GetInstance()->current_test_info();
    fs::path folder = fs::temp_directory_path() /
                      ("kl-dbbuild-" + std::string(test->test_suite_name()) + "-" + test->name() + "-" +
                       std::to_string(getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    return folder;
}

// Binary mode keeps the bytes as given, which matters for the source with Windows line ends. The
// file is closed when the function returns, so a build may follow at once.
void WriteText(const fs::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
}

// A file that cannot be opened gives an empty string, not an error, so callers have to check what
// they got.
std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Joins the errors so that a test can search for one without knowing its position, and print them
// all on failure.
std::string AllErrors(const DbBuilder& builder) {
    std::string all;
    for (const auto& e : builder.Errors()) all += e + "\n";
    return all;
}

// All thirteen columns in table order. The item cases need the full header, because a wrong one is
// reported before any cell is looked at.
const std::string ItemHeader =
    "Id\tName\tDesc\tItemType\tInitAmount\tMaxAmount\tRestoreTime\tCanOverflow\tIconId\tUnlockLevel\tCost\tIsHide\tEffect\n";
const std::string GoodItem = "1001\tCoin\tMoney\t1\t0\t0\t0\t1\t1001\t0\t[]\t0\t\n";

// Every case is one bad source; the build must stop, name the file, line and fault, and leave the
// database that was there before.
TEST(DbBuilder, MalformedSourcesFailLoudlyAndKeepTheOldFile) {
    // File decides which table the text is meant for. Error starts with that same file name,
    // because the loop below replaces it with the full path.
    struct Case {
        std::string File;
        std::string Text;
        std::string Error;
    };
    const std::vector<Case> cases = {
        {"ItemData.tsv", "Id\tName\n1\tx\n", "ItemData.tsv:1: column \"Desc\" is missing"},
        {"ItemData.tsv", "Id\tName\tDescr\n", "ItemData.tsv:1: column 3 is \"Descr\", the table's is \"Desc\""},
        {"BankData.tsv", "Id\tLimit\tIAPId\tExtra\n", "BankData.tsv:1: column \"Extra\" is not in table BankData"},
        {"BankData.tsv", "", "BankData.tsv: the first line, the column names, is missing"},
        {"BankData.tsv", "Id\tLimit\tIAPId\n1\t100\n", "BankData.tsv:2: 2 cells, table BankData has 3 columns"},
        {"BankData.tsv", "Id\tLimit\tIAPId\n1\t100\t1\t\n", "BankData.tsv:2: 4 cells, table BankData has 3 columns"},
        {"BankData.tsv", "Id\tLimit\tIAPId\n1\t100\t1\n2\tlots\t1\n",
         "BankData.tsv:3: column Limit: \"lots\" is not a 32-bit integer"},
        {"BankData.tsv", "Id\tLimit\tIAPId\n1\t 100\t1\n", "BankData.tsv:2: column Limit: \" 100\" is not a 32-bit integer"},
        {"BankData.tsv", "Id\tLimit\tIAPId\n1\t3000000000\t1\n",
         "BankData.tsv:2: column Limit: \"3000000000\" is not a 32-bit integer"},
        {"BankData.tsv", "Id\tLimit\tIAPId\n1.5\t1\t1\n", "BankData.tsv:2: column Id: \"1.5\" is not a 32-bit integer"},
        {"BankData.tsv", "Id\tLimit\tIAPId\n1\t1\t1\n1\t2\t2\n", "BankData.tsv:3: UNIQUE constraint failed: BankData.Id"},
        {"IAPData.tsv", "Id\tName\tDesc\tType\tCNPrice\tUSPrice\tGPStoreID\tAPStoreID\n1\tn\td\t1\t1,99\t1\ta\tb\n",
         "IAPData.tsv:2: column CNPrice: \"1,99\" is not a number"},
        {"IAPData.tsv", "Id\tName\tDesc\tType\tCNPrice\tUSPrice\tGPStoreID\tAPStoreID\n1\tn\td\t1\tinf\t1\ta\tb\n",
         "IAPData.tsv:2: column CNPrice: \"inf\" is not a number"},
        {"IconData.tsv", "Id\tAtlasName\tSpriteName\tIsAtlas\n1\ta\tb\t2\n", "IconData.tsv:2: column IsAtlas: \"2\" is not 0 or 1"},
        {"ItemData.tsv", ItemHeader + GoodItem + "3001\tMagic\t\t2\t3\t5\t0\t0\t1\t0\t[1001,\t0\t\n",
         "ItemData.tsv:3: column Cost: \"[1001,\" is not a JSON list of 32-bit integers"},
        {"ItemData.tsv", ItemHeader + "3001\tMagic\t\t2\t3\t5\t0\t0\t1\t0\t[\"a\"]\t0\t\n",
         "ItemData.tsv:2: column Cost: \"[\"a\"]\" is not a JSON list of 32-bit integers"},
        {"ItemData.tsv", ItemHeader + "3001\tMa\\gic\t\t2\t3\t5\t0\t0\t1\t0\t[]\t0\t\n",
         "ItemData.tsv:2: column Name: unknown escape \\g"},
        {"ItemData.tsv", ItemHeader + "3001\tMagic\\\t\t2\t3\t5\t0\t0\t1\t0\t[]\t0\t\n",
         "ItemData.tsv:2: column Name: a lone \\ ends the cell"},
        {"LocalizationData.tsv", "Id\tEN\tZH\tZHT\tJP\tKR\n1\tPlay\t\t\t\t\n2\tPlay\t\t\t\t\n",
         "LocalizationData.tsv:3: UNIQUE constraint failed: LocalizationData.EN"},
        {"ItemsData.tsv", "Id\n", "ItemsData.tsv: there is no table ItemsData"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.File + ": " + c.Text);
        const fs::path folder = FreshFolder();
        // The output has a folder to itself, so that the count of files below is not mixed up with
        // the sources.
        const fs::path output = folder / "out" / "GameData.db";
        fs::create_directories(output.parent_path());
        // The old content is plain text, so any write to the file, even by opening it as a
        // database and changing it, would show in the comparison.
        WriteText(output, "the old database");
        WriteText(folder / c.File, c.Text);

        DbBuilder builder;
        EXPECT_FALSE(builder.Build(Schema, DbBuilder::Sources(folder), output));
        const std::string errors = AllErrors(builder);
        // Cutting the file name off Error leaves, for example, ":2: 2 cells, table BankData has 3
        // columns", which is looked for right behind the full path of the source.
        EXPECT_NE(errors.find((folder / c.File).string() + (c.Error.substr(c.File.size()))), std::string::npos)
            << errors;
        EXPECT_EQ(ReadText(output), "the old database");
        // A default-constructed directory_iterator marks the end, so the distance is the number of
        // entries: the old database and nothing else.
        EXPECT_EQ(std::distance(fs::directory_iterator(output.parent_path()), fs::directory_iterator()), 1)
            << "no temporary file is left behind";
        fs::remove_all(folder);
    }
}

TEST(DbBuilder, EveryBadRowOfAFileIsNamed) {
    const fs::path folder = FreshFolder();
    WriteText(folder / "BankData.tsv", "Id\tLimit\tIAPId\nx\t1\t1\n2\t2\t2\n3\ty\t3\n4\t4\n");
    DbBuilder builder;
    EXPECT_FALSE(builder.Build(Schema, DbBuilder::Sources(folder), folder / "GameData.db"));
    ASSERT_EQ(builder.Errors().size(), 3u) << AllErrors(builder);
    EXPECT_NE(builder.Errors()[0].find("BankData.tsv:2:"), std::string::npos);
    EXPECT_NE(builder.Errors()[1].find("BankData.tsv:4:"), std::string::npos);
    EXPECT_NE(builder.Errors()[2].find("BankData.tsv:5:"), std::string::npos);
    EXPECT_FALSE(fs::exists(folder / "GameData.db"));
    fs::remove_all(folder);
}

TEST(DbBuilder, WindowsLineEndsAndABlankLastLineAreRead) {
    const fs::path folder = FreshFolder();
    // The file starts with a UTF-8 byte order mark. Left in place it would become part of the
    // first column name, and a carriage return left at a line's end would turn the Stage cell into
    // "1\r". The doubled backslash puts the two characters \t into the file, which the builder has
    // to decode into a tab.
    WriteText(folder / "TaskData.tsv",
              "\xEF\xBB\xBFId\tName\tDesc\tChecker\tGoal\tParam\tStage\r\n"
              "2\tWin {0} games\tWin\\tthem\tWin\t3\t\t1\r\n"
              "\r\n");
    DbBuilder builder;
    ASSERT_TRUE(builder.Build(Schema, DbBuilder::Sources(folder), folder / "GameData.db")) << AllErrors(builder);
    // The blank line is neither a row nor an error about too few cells.
    EXPECT_EQ(builder.Rows(), 1);
    DataBase db;
    ASSERT_TRUE(db.Open((folder / "GameData.db").string()));
    const auto task = db.ById<TaskData>(2);
    ASSERT_TRUE(task.has_value());
    EXPECT_EQ(task->Name, "Win {0} games");
    EXPECT_EQ(task->Desc, "Win\tthem");
    EXPECT_EQ(task->Checker, "Win");
    EXPECT_EQ(task->Goal, 3);
    EXPECT_EQ(task->Param, "");
    EXPECT_EQ(task->Stage, 1);
    db.Close();
    fs::remove_all(folder);
}

// The game reads a table by its record's fields, so a schema that drifts from them must not build.
TEST(DbBuilder, SchemaThatDiffersFromTheRecordsFails) {
    // Replaces From by To in a copy of the real schema. From must match the schema's text exactly,
    // spaces included.
    struct Case {
        std::string From;
        std::string To;
        std::string Error;
    };
    // Only the first match is replaced, so From carries enough context to hit the right table: the
    // closing "\n);" after IAPId, for example, pins the column to the end of its table. Dropping
    // KR also takes the comma before it, so the SQL stays valid and the builder's own check is
    // what fails.
    const std::vector<Case> cases = {
        {"\"IAPId\" INTEGER NOT NULL\n);", "\"IAP\" INTEGER NOT NULL\n);",
         "table BankData: column 3 is \"IAP\", the record's field is \"IAPId\""},
        {"\"CNPrice\"   REAL", "\"CNPrice\"   TEXT", "table IAPData: column \"CNPrice\" is TEXT, the record's field needs REAL"},
        {"\"Stage\"   INTEGER NOT NULL\n", "\"Stage\"   INTEGER NOT NULL,\n    \"Extra\" TEXT\n",
         "table TaskData: column \"Extra\" is not a field of the record"},
        {",\n    \"KR\"  TEXT    NOT NULL", "", "table LocalizationData: column \"KR\" is missing"},
        {"CREATE TABLE \"OneCardData\"", "CREATE TABLE \"OneCard\"", "no table OneCardData"},
        {"CREATE TABLE \"OneCardData\"", "CREATE TABLE \"Spare\" (\"Id\" INTEGER);\nCREATE TABLE \"OneCardData\"",
         "table Spare belongs to no record type"},
        {"CREATE TABLE \"OneCardData\"", "CREATE TABEL \"OneCardData\"", "syntax error"},
    };
    const std::string schema = ReadText(Schema);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Error);
        const fs::path folder = FreshFolder();
        std::string changed = schema;
        const size_t at = changed.find(c.From);
        // If schema.sql is reformatted, the case stops here instead of building an unchanged
        // schema.
        ASSERT_NE(at, std::string::npos);
        changed.replace(at, c.From.size(), c.To);
        WriteText(folder / "schema.sql", changed);
        DbBuilder builder;
        // The empty source list shows that the schema is checked even when there are no rows to
        // load.
        EXPECT_FALSE(builder.Build(folder / "schema.sql", {}, folder / "GameData.db"));
        EXPECT_NE(AllErrors(builder).find((folder / "schema.sql").string() + ": "), std::string::npos);
        EXPECT_NE(AllErrors(builder).find(c.Error), std::string::npos) << AllErrors(builder);
        EXPECT_FALSE(fs::exists(folder / "GameData.db"));
        fs::remove_all(folder);
    }
}

// The game's own sources build, and every table the game reads is there.
TEST(DbBuilder, ShippedSourcesBuildEveryTable) {
    // Builds from the sources in assets/data, so a faulty edit to the game's data fails here with
    // the builder's errors.
    const fs::path folder = FreshFolder();
    const fs::path output = folder / "GameData.db";
    DbBuilder builder;
    ASSERT_TRUE(builder.Build(Schema, DbBuilder::Sources(SourceDir / "assets/data"), output)) << AllErrors(builder);

    DataBase db;
    ASSERT_TRUE(db.Open(output.string()));
    Engine::LogCapture log;
    // Calls the lambda once for each record type; the type_identity argument carries only the
    // type. The results are dropped because the log is the check: a missing table or a bad cell
    // would leave a line, while an absent Id 0 leaves none.
    ForEachDataRecord([&]<class Record>(std::type_identity<Record>) {
        db.All<Record>();
        db.ById<Record>(0);
    });
    EXPECT_TRUE(log.Lines().empty()) << log.Lines().front();
    db.Close();

    sqlite3* raw = nullptr;
    ASSERT_EQ(sqlite3_open_v2(output.string().c_str(), &raw, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    int tables = 0;
    // Asks SQLite's own list of tables through a second handle, apart from the reader. Here the
    // ASSERT macros leave only the lambda, and the loop goes on with the next type.
    ForEachDataRecord([&]<class Record>(std::type_identity<Record>) {
        sqlite3_stmt* find = nullptr;
        ASSERT_EQ(sqlite3_prepare_v2(raw, "SELECT count(*) FROM sqlite_schema WHERE type = 'table' AND name = ?1",
                                     -1, &find, nullptr),
                  SQLITE_OK);
        // The name is bound with its length, so it needs no terminating zero. SQLITE_STATIC makes
        // SQLite keep the pointer instead of copying, so the name must stay valid until the
        // statement is finalized.
        sqlite3_bind_text(find, 1, Record::TableName.data(), static_cast<int>(Record::TableName.size()),
                          SQLITE_STATIC);
        ASSERT_EQ(sqlite3_step(find), SQLITE_ROW);
        EXPECT_EQ(sqlite3_column_int(find, 0), 1) << Record::TableName;
        tables += sqlite3_column_int(find, 0);
        sqlite3_finalize(find);
    });
    // Each record type found adds 1, so this number has to change whenever a record type is added
    // or removed.
    EXPECT_EQ(tables, 10);
    sqlite3_close(raw);
    fs::remove_all(folder);
}

}  // namespace
