/*
 * Checks a small read-only table store that is filled from a JSON document. Each top-level member
 * is a table with a list of column names and a list of rows, looked up by name and read by
 * position or through a forward-moving reader. Lookups that miss give null tokens, empty pointers
 * or -1, while loading a malformed document raises and leaves the store empty.
 */
#include <gtest/gtest.h>

#include "json/JLiteDB.h"
#include "json/Json.h"

namespace {

// The row in "Short" has fewer values than the table has columns, which loading accepts.
const char* kItems = R"({
    "Items": {"Columes": ["Id", "Name"], "Values": [[1, "Coin"], [2, "Magic"]]},
    "Short": {"Columes": ["A", "B", "C"], "Values": [[1]]}
})";

TEST(JLiteDB, ReaderWalksRowsAndReadsColumnsByName) {
    JLiteDB db;
    db.Load(kItems);
    ASSERT_TRUE(db.Inited());
    auto items = db["Items"];
    ASSERT_TRUE(items);
    EXPECT_EQ(items->RowsCount(), 2);
    auto reader = items->GetReader();
    // A new reader stands before the first row, so Read must be called once before columns give
    // values.
    EXPECT_TRUE(reader["Name"]->IsNull());  // not on a row yet
    EXPECT_EQ(reader.ToString(), "");
    EXPECT_TRUE(reader.Read());
    EXPECT_EQ(reader.ToString(), R"([1,"Coin"])");
    EXPECT_TRUE(reader.Read());
    EXPECT_EQ(reader["Name"]->AsString(), "Magic");
    EXPECT_EQ(reader.Get("Id")->AsInt(), 2);
    EXPECT_TRUE(reader["Price"]->IsNull());
    EXPECT_FALSE(reader.Read());
    EXPECT_FALSE(reader.Read());
    // Four calls to Read over two rows leave the index at 3, and columns read as null again.
    EXPECT_EQ(reader.Index(), 3);
    EXPECT_TRUE(reader["Name"]->IsNull());
}

TEST(JLiteDB, LookupsNeverRaise) {
    JLiteDB db;
    EXPECT_EQ(db["Items"], nullptr);
    db.Load(kItems);
    auto items = db["Items"];
    EXPECT_EQ(db["Nope"], nullptr);
    EXPECT_EQ(items->GetColumeOrdinal("Name"), 1);
    EXPECT_EQ(items->GetColumeOrdinal("Price"), -1);
    // Rows are 0 and 1 here, so 2 and -1 both miss, as does column 2 in the next lines but one.
    EXPECT_TRUE(items->GetValue(2, 0)->IsNull());
    EXPECT_TRUE(items->GetValue(-1, 0)->IsNull());
    EXPECT_TRUE(items->GetValue(0, 2)->IsNull());
    EXPECT_EQ(items->GetRow(2), nullptr);
    EXPECT_EQ(items->GetRow(0)->At(1)->AsString(), "Coin");
    auto shortRow = db["Short"];
    EXPECT_EQ(shortRow->GetValue(0, 0)->AsInt(), 1);
    // Column C exists, but this row stops after its first value.
    EXPECT_TRUE(shortRow->GetValue(0, 2)->IsNull());
}

TEST(JLiteDB, ResetForgetsTables) {
    JLiteDB db;
    db.Load(kItems);
    // The reader is taken before the reset, so it must share ownership of the table rather than
    // point into the store.
    auto reader = db["Items"]->GetReader();
    db.Reset();
    EXPECT_FALSE(db.Inited());
    EXPECT_EQ(db["Items"], nullptr);
    EXPECT_TRUE(reader.Read());  // a reader keeps its table alive
}

TEST(JLiteDB, RowsAreSharedWithTheDocument) {
    auto document = JObject::Parse(kItems);
    JLiteDB db;
    db.Load(document);
    // The store keeps the document's own row arrays, so a later edit to the document shows through
    // in the tables.
    document->Get("Items.Values.0")->Set(1, "Gem");
    EXPECT_EQ(db["Items"]->GetValue(0, 1)->AsString(), "Gem");
}

TEST(JLiteDB, BadDocumentsLeaveTheStoreEmpty) {
    // The seventh text puts a valid table before a bad one, so a load that stored tables as it
    // went would leave Items behind.
    const char* bad[] = {
        R"({"T": {"Values": []}})",
        R"({"T": {"Columes": ["A"]}})",
        R"({"T": {"Columes": "A", "Values": []}})",
        R"({"T": {"Columes": [1], "Values": []}})",
        R"({"T": {"Columes": ["A"], "Values": [1]}})",
        R"({"T": {"Columes": ["A", "A"], "Values": []}})",
        R"({"Items": {"Columes": ["A"], "Values": []}, "T": 3})",
        "[1]",
        "{",
    };
    for (const char* text : bad) {
        JLiteDB db;
        // Loads good tables first, to show that a failed load also drops what was there before.
        db.Load(kItems);
        EXPECT_THROW(db.Load(text), JsonError) << text;
        EXPECT_FALSE(db.Inited()) << text;
        EXPECT_EQ(db["Items"], nullptr) << text;
    }
    JLiteDB db;
    EXPECT_THROW(db.Load(R"({"T": {"Values": []}})"), JInvalidTypeException);
    EXPECT_THROW(db.Load(R"({"T": {"Columes": ["A", "A"], "Values": []}})"), JArgumentException);
}

}  // namespace
