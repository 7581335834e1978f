/*
 * Checks the first deal against the parsed deck text, card by card. The first 28 entries fill the
 * columns, and the remaining 24 form the stock.
 */
#include <gtest/gtest.h>

#include "TableFixture.h"
#include "rules/DeckParse.h"
#include "table/view/CardItemsDeck.h"

namespace {

TEST(Deal, FirstDealLaysEachColumnDownThenOneUpAndLeavesTheStockInDealOrder) {
    TableFixture f;
    ASSERT_TRUE(f.Start());
    const auto cards = *DeckParse::Parse(std::string(GameDataManager::FirstDeal));
    size_t next = 0;
    for (int i = 0; i < 7; ++i) {
        const std::vector<int> column = f.Pile(BoardState::TableauIds[static_cast<size_t>(i)]);
        ASSERT_EQ(column.size(), static_cast<size_t>(i + 1)) << "column " << i;
        for (int j = 0; j <= i; ++j) {
            // Entries are used up column by column, not row by row: column 0 takes entry 0, column
            // 1 takes 1 and 2.
            EXPECT_EQ(column[static_cast<size_t>(j)], cards[next++].Id);
            EXPECT_EQ(f.View(column[static_cast<size_t>(j)])->IsOppened(), j == i) << "column " << i << " row " << j;
        }
    }
    const std::vector<int> stock = f.Pile(CardLink::StockId);
    ASSERT_EQ(stock.size(), 24u);
    EXPECT_EQ(stock.back(), cards[28].Id) << "the 29th entry lies on top";
    // The stock runs backwards: stock[23] is entry 28 and stock[0] is entry 51.
    for (size_t k = 0; k < 24; ++k) EXPECT_EQ(stock[23 - k], cards[28 + k].Id);
    EXPECT_TRUE(f.Pile(CardLink::WasteId).empty());
    EXPECT_TRUE(f.table().ModelMatchesViews());
}

}  // namespace
