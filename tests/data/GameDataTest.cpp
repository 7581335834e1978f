/*
 * Opens the built asset database once for the whole suite and then checks its rows in separate
 * tests. SetUpTestSuite fills static maps and lists that the tests share and only read; tables not
 * kept there are fetched through db_ by the test that needs them. The checks follow the
 * references: items and shop entries to icons, icons and theme effects to files and atlas indexes,
 * shop and bank rows to products, shown names to localization rows. An ASSERT comes before code
 * that would otherwise read an element that is not there, while an EXPECT lets the loop go on and
 * report further rows.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "client/DataBase.h"
#include "client/DataRecords.h"
#include "engine/core/Log.h"
#include "json/JToken.h"

namespace fs = std::filesystem;

// Checks the shipped database as the build made it: every row the game reads, and every
// reference between rows and into the generated art, so that a typo in a source fails here and
// not as a blank picture or a dead shop button in play.
namespace {

const fs::path AssetDir = fs::path(KL_BINARY_DIR) / "assets";

// Item kinds and shop-entry kinds as the rows store them.
constexpr int Currency = 1000;
constexpr int Prop = 3000;
constexpr int AdItem = 5000;
// Items of these three kinds are treated as themes; 7000 is also tested by itself below, for its
// Effect folder.
constexpr int ThemeKinds[] = {6000, 7000, 8000};
constexpr int ShopNormal = 1000;
constexpr int ShopAd = 4000;
constexpr int ShopFree = 5000;
constexpr int Consumable = 0;
constexpr int Subscription = 2;

// Reads in binary so that no line ending is translated. A file that cannot be opened gives an
// empty string, not an error, so a caller sees a missing file only through what it does with the
// text.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The data is static because gtest builds a new fixture object for each test, and reading the
// tables again each time would gain nothing. A test that changed one of these containers would
// change it for the tests after it.
class GameData : public testing::Test {
protected:
    static void SetUpTestSuite() {
        // Must be alive before the database opens and until the last table is read, since
        // LoadLines takes its lines only at the end.
        Engine::LogCapture log;
        db_ = std::make_unique<DataBase>();
        // A failed ASSERT returns from this function at once, so the maps stay empty and no table
        // is read from a database that did not open.
        ASSERT_TRUE(db_->Open((AssetDir / DataBase::AssetPath).string()));
        Items = db_->MapById<ItemData>();
        Icons = db_->MapById<IconData>();
        Products = db_->MapById<IAPData>();
        Shop = db_->MapById<ShopItemData>();
        Banks = db_->All<BankData>();
        Tasks = db_->All<TaskData>();
        Texts = db_->All<LocalizationData>();
        // A cell of the wrong kind is read as empty with a logged line; in shipped rows that is a fault.
        LoadLines = log.Lines();
    }
    // Closes the database after the last test of the suite; the copied rows stay until the program
    // ends.
    static void TearDownTestSuite() { db_.reset(); }

    static std::unique_ptr<DataBase> db_;
    static std::map<int, ItemData> Items;
    static std::map<int, IconData> Icons;
    static std::map<int, IAPData> Products;
    static std::map<int, ShopItemData> Shop;
    static std::vector<BankData> Banks;
    static std::vector<TaskData> Tasks;
    static std::vector<LocalizationData> Texts;
    // Lines logged while the tables above were loaded; the first test requires that there are
    // none.
    static std::vector<std::string> LoadLines;
};

std::unique_ptr<DataBase> GameData::db_;
std::map<int, ItemData> GameData::Items;
std::map<int, IconData> GameData::Icons;
std::map<int, IAPData> GameData::Products;
std::map<int, ShopItemData> GameData::Shop;
std::vector<BankData> GameData::Banks;
std::vector<TaskData> GameData::Tasks;
std::vector<LocalizationData> GameData::Texts;
std::vector<std::string> GameData::LoadLines;

TEST_F(GameData, EveryTableReadsCleanlyWithUniqueIds) {
    // front() on an empty vector would be undefined, but gtest evaluates the streamed message only
    // when the check fails, and then there is at least one line.
    EXPECT_TRUE(LoadLines.empty()) << LoadLines.front();
    // The type_identity argument carries no data; it only lets the lambda deduce Record, so the
    // same body runs for each record type the helper visits, including tables the fixture does not
    // keep.
    ForEachDataRecord([&]<class Record>(std::type_identity<Record>) {
        // A new capture for each record type, so that a logged line is reported under the table
        // that caused it.
        Engine::LogCapture log;
        const std::vector<Record> rows = db_->All<Record>();
        EXPECT_FALSE(rows.empty()) << Record::TableName << " has no rows";
        // All keeps rows with a repeated id apart, whereas a map by id can hold just one of them;
        // that is why duplicates are looked for here and not in the fixture's maps.
        std::set<int> ids;
        for (const Record& row : rows)
            EXPECT_TRUE(ids.insert(row.Id).second) << Record::TableName << ": id " << row.Id << " twice";
        EXPECT_TRUE(log.Lines().empty()) << Record::TableName << ": " << log.Lines().front();
    });

    std::set<std::string> english;
    for (const LocalizationData& text : Texts) {
        EXPECT_FALSE(text.EN.empty()) << "text " << text.Id << " has no English";
        // The English text serves as the lookup key, so two rows with the same text would leave it
        // unclear which translation is meant.
        EXPECT_TRUE(english.insert(text.EN).second) << "\"" << text.EN << "\" twice";
    }
}

TEST_F(GameData, ItemsTheCodeNamesExistWithTheirKinds) {
    const std::map<int, int> named = {{1001, Currency}, {3001, Prop}, {3002, Prop}, {5001, AdItem}};
    for (const auto& [id, kind] : named) {
        // Without this stop, at() in the next line would throw for a missing id and hide which
        // item it was.
        ASSERT_TRUE(Items.count(id)) << "item " << id;
        EXPECT_EQ(Items.at(id).ItemType, kind) << "item " << id;
    }
}

TEST_F(GameData, EveryItemAndShopEntryHasAnIcon) {
    for (const auto& [id, item] : Items) EXPECT_TRUE(Icons.count(item.IconId)) << "item " << id << " icon " << item.IconId;
    for (const auto& [id, entry] : Shop)
        EXPECT_TRUE(Icons.count(entry.IconId)) << "shop entry " << id << " icon " << entry.IconId;
}

// The pictures come from the art generator; a name that it did not draw shows as nothing.
TEST_F(GameData, IconsAndThemeEffectsNameArtTheBuildDrew) {
    // One entry per atlas already asked for, holding its "sprites" object. A null entry means that
    // the index could not be used.
    std::map<std::string, JTokenPtr> atlases;
    auto hasSprite = [&](const std::string& atlas, const std::string& sprite) {
        // try_emplace puts in a null token on the first request and reports it as fresh, so each
        // index is read at most once. If reading fails the null stays, and later sprites of the
        // same atlas fail without another read.
        auto [entry, fresh] = atlases.try_emplace(atlas);
        if (fresh) {
            const JTokenPtr index = JToken::OptParse(ReadFile(AssetDir / "Atlas" / (atlas + ".json")));
            if (index && index->IsObject()) entry->second = index->At("sprites");
        }
        const JTokenPtr& sprites = entry->second;
        return sprites && sprites->IsObject() && sprites->At(sprite)->IsObject();
    };

    for (const auto& [id, icon] : Icons) {
        if (icon.IsAtlas) {
            EXPECT_TRUE(hasSprite(icon.AtlasName, icon.SpriteName))
                << "icon " << id << ": no sprite " << icon.SpriteName << " in atlas " << icon.AtlasName;
        } else {
            EXPECT_TRUE(fs::is_regular_file(AssetDir / "Image" / icon.AtlasName / (icon.SpriteName + ".png")))
                << "icon " << id << ": no image Image/" << icon.AtlasName << "/" << icon.SpriteName;
        }
    }

    // A theme's Effect is the resource path of its asset; "Atlas/<atlas>#<sprite>" names a sprite.
    for (const auto& [id, item] : Items) {
        // Effect is checked as an asset path for theme kinds only; items of other kinds are
        // skipped.
        if (std::find(std::begin(ThemeKinds), std::end(ThemeKinds), item.ItemType) == std::end(ThemeKinds)) continue;
        // For "Atlas/Cards#back" the hash is at 11: the part before it is "Atlas/Cards", substr(6)
        // leaves "Cards" as the atlas, and the part after it is the sprite "back".
        const size_t hash = item.Effect.find('#');
        if (hash != std::string::npos) {
            const std::string atlas = item.Effect.substr(0, hash);
            // rfind with position 0 can match only at the start, so it works as a prefix test. It
            // has to stop the test, because substr(6) below throws when the text is shorter than
            // six characters.
            ASSERT_EQ(atlas.rfind("Atlas/", 0), 0u) << "item " << id << ": " << item.Effect;
            EXPECT_TRUE(hasSprite(atlas.substr(6), item.Effect.substr(hash + 1)))
                << "item " << id << ": " << item.Effect;
        } else {
            // The path is stored without an extension, so either a .json or a .png of that name
            // will do.
            EXPECT_TRUE(fs::is_regular_file(AssetDir / (item.Effect + ".json")) ||
                        fs::is_regular_file(AssetDir / (item.Effect + ".png")))
                << "item " << id << ": no asset \"" << item.Effect << "\"";
        }
    }
    for (const auto& [id, item] : Items) {
        if (item.ItemType == 7000) {
            // Stricter than the check above: an Effect of the form "Atlas/...#..." passes there
            // but not here, so a card front cannot be an atlas sprite.
            EXPECT_EQ(item.Effect.rfind("CardFace/", 0), 0u) << "card front " << id;
        }
    }
}

TEST_F(GameData, ThemesOfEachKindStartHeldWithTheLowestOpen) {
    for (const int kind : ThemeKinds) {
        std::vector<ItemData> themes;
        for (const auto& [id, item] : Items)
            if (item.ItemType == kind) themes.push_back(item);  // ascending by id, as the bag lists them
        // Also makes front() below valid, as it needs at least one theme.
        ASSERT_GE(themes.size(), 3u) << "kind " << kind;
        // The lowest id is the fallback selection and must hold at the bag's load, which counts one game.
        EXPECT_LE(themes.front().UnlockLevel, 1) << "theme " << themes.front().Id;
        std::set<int> levels;
        for (size_t i = 0; i < themes.size(); ++i) {
            // Themes are held from the start and opened by level: each begins with an amount of
            // one, and UnlockLevel alone tells them apart here.
            EXPECT_EQ(themes[i].InitAmount, 1) << "theme " << themes[i].Id;
            EXPECT_NE(themes[i].MaxAmount, 0) << "theme " << themes[i].Id << " has no cap";
            // The first theme is left out because it must be open at level 1; with all later ones
            // above 1, exactly one theme of each kind is open at the beginning.
            if (i > 0) {
                EXPECT_GT(themes[i].UnlockLevel, 1) << "theme " << themes[i].Id;
            }
            levels.insert(themes[i].UnlockLevel);
        }
        // A set drops repeats, so levels 1, 5, 5 give a size of 2 against 3 themes and the check
        // fails.
        EXPECT_EQ(levels.size(), themes.size()) << "kind " << kind << " unlocks two themes at once";
    }
}

TEST_F(GameData, GoodsAreEvenPairsOfExistingItems) {
    for (const auto& [id, entry] : Shop) {
        // Goods is a flat list of item id and amount in turn: {3001, 5, 1001, 100} means five of
        // item 3001 and a hundred of item 1001. An odd length would leave an id without its
        // amount.
        ASSERT_EQ(entry.Goods.size() % 2, 0u) << "shop entry " << id;
        EXPECT_FALSE(entry.Goods.empty()) << "shop entry " << id;
        // Written as i + 1 < size because size() - 1 would wrap round to a huge number for an
        // empty list, and the EXPECT above does not stop the loop from being reached.
        for (size_t i = 0; i + 1 < entry.Goods.size(); i += 2) {
            EXPECT_TRUE(Items.count(entry.Goods[i])) << "shop entry " << id << " good " << entry.Goods[i];
            EXPECT_GT(entry.Goods[i + 1], 0) << "shop entry " << id << " good " << entry.Goods[i];
        }
    }
}

TEST_F(GameData, PurchasesNamedByShopAndBankExist) {
    for (const auto& [id, entry] : Shop) {
        // Any type other than ad or free counts as paid and needs a product. An ad or free entry
        // may leave IAPId at 0, but a product it does name must exist.
        const bool paid = entry.Type != ShopAd && entry.Type != ShopFree;
        if (paid || entry.IAPId != 0) {
            EXPECT_TRUE(Products.count(entry.IAPId)) << "shop entry " << id << " product " << entry.IAPId;
        }
    }
    for (const BankData& bank : Banks) {
        EXPECT_TRUE(Products.count(bank.IAPId)) << "bank level " << bank.Id << " product " << bank.IAPId;
        EXPECT_GT(bank.Limit, 0) << "bank level " << bank.Id;
    }
    // A paid store id is matched back to the first entry of its product, so one id per product.
    std::set<std::string> storeIds;
    for (const auto& [id, product] : Products) {
        EXPECT_FALSE(product.GPStoreID.empty()) << "product " << id;
        EXPECT_TRUE(storeIds.insert(product.GPStoreID).second) << "store id " << product.GPStoreID << " twice";
        EXPECT_GT(product.USPrice, 0) << "product " << id;
        // Accepts 0, 1 and 2, the whole range from Consumable to Subscription.
        EXPECT_TRUE(product.Type >= Consumable && product.Type <= Subscription) << "product " << id;
    }
}

// The prop button's refill window looks up one money entry and one video entry per prop.
TEST_F(GameData, EveryPropIsSoldForMoneyAndForAVideo) {
    for (const auto& [propId, prop] : Items) {
        if (prop.ItemType != Prop) continue;
        for (const int type : {ShopNormal, ShopAd}) {
            // An entry counts only if it is usable from the start: the prop is its first good, it
            // unlocks at level 1 or lower, and its limit is not 0. The search goes by ascending
            // shop id and takes the first match, so only that entry's product is checked below.
            const auto entry = std::find_if(Shop.begin(), Shop.end(), [&](const auto& pair) {
                const ShopItemData& e = pair.second;
                return e.Type == type && e.Goods.size() >= 2 && e.Goods[0] == propId && e.UnlockLevel <= 1 &&
                       e.LimitCount != 0;
            });
            // Stops here because the lines below dereference the iterator.
            ASSERT_NE(entry, Shop.end()) << "prop " << propId << " has no open shop entry of type " << type;
            // Only the money entry is tied to a product; it must be consumable so that the prop
            // can be bought again.
            if (type == ShopNormal) {
                ASSERT_TRUE(Products.count(entry->second.IAPId));
                EXPECT_EQ(Products.at(entry->second.IAPId).Type, Consumable) << "shop entry " << entry->first;
            }
        }
    }
}

TEST_F(GameData, EntriesThousandOneToThreeAreTheNoAdsSubscriptions) {
    std::set<int> products;
    for (const int id : {1001, 1002, 1003}) {
        ASSERT_TRUE(Shop.count(id)) << "shop entry " << id;
        const ShopItemData& entry = Shop.at(id);
        // Two numbers are one pair, so the subscription gives item 5001 and nothing else.
        ASSERT_EQ(entry.Goods.size(), 2u) << "shop entry " << id;
        EXPECT_EQ(entry.Goods[0], 5001) << "shop entry " << id;
        EXPECT_NE(entry.Type, ShopAd);
        EXPECT_NE(entry.Type, ShopFree);
        ASSERT_TRUE(Products.count(entry.IAPId)) << "shop entry " << id;
        EXPECT_EQ(Products.at(entry.IAPId).Type, Subscription) << "shop entry " << id;
        products.insert(entry.IAPId);
    }
    // Three different products, so no two of the entries sell the same term.
    EXPECT_EQ(products.size(), 3u);
    // With a weekly price of 5, entry 1002 must cost less than 20 and entry 1003 less than 240.
    // The at() calls cannot miss, since the loop above has already stopped the test if a row was
    // absent.
    const double weekly = Products.at(Shop.at(1001).IAPId).USPrice;
    // The offer shows the longer terms against four and forty-eight weeks; they must come out cheaper.
    EXPECT_LT(Products.at(Shop.at(1002).IAPId).USPrice, weekly * 4);
    EXPECT_LT(Products.at(Shop.at(1003).IAPId).USPrice, weekly * 48);
}

TEST_F(GameData, TasksCoverEveryStageWithKnownCheckers) {
    // Names are compared exactly, so a checker written in another case or with a trailing space
    // fails.
    const std::set<std::string> checkers = {"Win", "WinDaily", "WinNoHint", "WinStreak"};
    std::set<int> stages;
    for (const TaskData& task : Tasks) {
        EXPECT_TRUE(checkers.count(task.Checker)) << "task " << task.Id << ": checker \"" << task.Checker << "\"";
        EXPECT_GT(task.Goal, 0) << "task " << task.Id;
        // The name must keep a {0} placeholder, the same mark that the "Score:{0}" text uses.
        EXPECT_NE(task.Name.find("{0}"), std::string::npos) << "task " << task.Id;
        EXPECT_TRUE(task.Stage >= 1 && task.Stage <= 3) << "task " << task.Id << " stage " << task.Stage;
        stages.insert(task.Stage);
    }
    // The range check alone would pass if one stage had no task; comparing the sets catches that.
    EXPECT_EQ(stages, (std::set<int>{1, 2, 3}));
}

TEST_F(GameData, TextsTheRowsShowAreTranslatable) {
    std::set<std::string> english;
    for (const LocalizationData& text : Texts) english.insert(text.EN);
    for (const auto& [id, item] : Items) {
        // An empty name or description fails as well, since no localization row may have an empty
        // English text.
        EXPECT_TRUE(english.count(item.Name)) << "item " << id << " name \"" << item.Name << "\"";
        EXPECT_TRUE(english.count(item.Desc)) << "item " << id << " desc \"" << item.Desc << "\"";
    }
    for (const TaskData& task : Tasks) EXPECT_TRUE(english.count(task.Name)) << "task " << task.Id;
    // Texts the code asks for by their English key; a spot check that the keys are spelt as shown.
    for (const char* key : {"Loading", "NO WIFI!\nPlease check your internet connection.", "DAILY GIFT", "DAILY TASK",
                            "DAILY CHALLENGE", "Score:{0}", "{0}/Day", "January", "December"})
        EXPECT_TRUE(english.count(key)) << "\"" << key << "\"";
}

// In a plain function a failed ASSERT returns only from that function, so a wrong size in one deal
// table does not keep the other from being checked.
template <class Deal>
void ExpectFiveHundredDeals(DataBase& db) {
    const std::vector<Deal> deals = db.All<Deal>();
    ASSERT_EQ(deals.size(), 500u) << Deal::TableName;
    for (int i = 0; i < 500; ++i) {
        // Position and id must agree from 0 to 499, which rules out gaps and repeats and also
        // requires the rows to come in id order.
        EXPECT_EQ(deals[i].Id, i) << Deal::TableName;
        EXPECT_FALSE(deals[i].LevelConfig.empty()) << Deal::TableName << " " << i;
    }
}

TEST_F(GameData, DealTablesHoldFiveHundredDealsFromZero) {
    ExpectFiveHundredDeals<OneCardData>(*db_);
    ExpectFiveHundredDeals<ThreeCardData>(*db_);
}

TEST_F(GameData, DifficultyRowsCoverOneToTenInBothModes) {
    const std::vector<LevelDifficulty> rows = db_->All<LevelDifficulty>();
    ASSERT_GE(rows.size(), 500u);
    std::set<int> one, three;
    for (const LevelDifficulty& row : rows) {
        // The set comparison below would also notice a value outside the range, but only this
        // check names the row.
        EXPECT_TRUE(row.OneDifficulty >= 1 && row.OneDifficulty <= 10) << "row " << row.Id;
        EXPECT_TRUE(row.ThreeDifficulty >= 1 && row.ThreeDifficulty <= 10) << "row " << row.Id;
        one.insert(row.OneDifficulty);
        three.insert(row.ThreeDifficulty);
    }
    const std::set<int> all = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    // Each mode must use all ten difficulties at least once; a value missing from one column fails
    // even if the other has it.
    EXPECT_EQ(one, all);
    EXPECT_EQ(three, all);
}

}  // namespace
