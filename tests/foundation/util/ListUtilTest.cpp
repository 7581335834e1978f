/*
 * Runs the ListUtil templates on small vectors and checks both the results and what happens to the
 * arguments. Tests that judge random results call Random::Seed first, so their counts repeat from
 * run to run instead of failing by chance. The statistical tests then compare many draws with
 * bounds wide enough for an even spread.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <numeric>
#include <stdexcept>
#include <string>
#include <vector>

#include "foundation/util/ListUtil.h"
#include "foundation/util/Random.h"

namespace {

TEST(ListUtil, ShuffleOfEmptyAndSingleListsLeavesThemAlone) {
    std::vector<int> empty;
    // Comparing addresses shows that the call returns the list it was given, not a copy.
    EXPECT_EQ(&ListUtil::Shuffle(empty), &empty);
    EXPECT_TRUE(empty.empty());
    std::vector<std::string> one{"ace"};
    ListUtil::Shuffle(one);
    EXPECT_EQ(one, std::vector<std::string>{"ace"});
}

TEST(ListUtil, ShuffleOfADeckKeepsEveryCardOnce) {
    std::vector<int> deck(52);
    std::iota(deck.begin(), deck.end(), 1);
    Random::Seed(11);
    int unmoved = 0;
    for (int round = 0; round < 200; ++round) {
        std::vector<int> shuffled = deck;
        ListUtil::Shuffle(shuffled);
        unmoved += shuffled == deck;
        // Sorting must give back 1 to 52, so a lost or doubled card shows up as a difference.
        std::sort(shuffled.begin(), shuffled.end());
        ASSERT_EQ(shuffled, deck);
    }
    EXPECT_EQ(unmoved, 0);
}

TEST(ListUtil, ShuffleReplaysUnderTheSameSeed) {
    std::vector<int> a(52), b(52);
    std::iota(a.begin(), a.end(), 1);
    b = a;
    Random::Seed(2024);
    ListUtil::Shuffle(a);
    // Seeding again rewinds the generator; without it b would be shuffled with the numbers that
    // follow a's.
    Random::Seed(2024);
    ListUtil::Shuffle(b);
    EXPECT_EQ(a, b);
}

// Every order of four elements must be about equally likely; a random-comparator sort is far
// from that.
TEST(ListUtil, ShuffleIsUniformOverAllOrders) {
    Random::Seed(5);
    std::map<std::vector<int>, int> seen;
    const int trials = 48000;
    for (int t = 0; t < trials; ++t) {
        std::vector<int> list{0, 1, 2, 3};
        ListUtil::Shuffle(list);
        ++seen[list];
    }
    // Four elements have 4! = 24 orders. One that never came up would have no entry and be missing
    // from the sum below, so the count is checked first.
    ASSERT_EQ(seen.size(), 24u);
    // 48000 / 24 = 2000 per order; a count of 2100 would add 100 * 100 / 2000 = 5 to the sum.
    const double expected = trials / 24.0;
    double chiSquare = 0;
    for (const auto& [order, count] : seen) chiSquare += (count - expected) * (count - expected) / expected;
    // 23 degrees of freedom: 49.7 is the 0.1% critical value.
    EXPECT_LT(chiSquare, 49.7);
}

TEST(ListUtil, RandomItemCoversEveryIndexAndRejectsEmptyLists) {
    Random::Seed(3);
    const std::vector<char> list{'a', 'b', 'c'};
    std::map<char, int> counts;
    for (int i = 0; i < 3000; ++i) ++counts[ListUtil::RandomItem(list)];
    ASSERT_EQ(counts.size(), 3u);
    // An even pick gives about 1000 of each, so 800 is far outside chance.
    for (const auto& [item, count] : counts) EXPECT_GT(count, 800) << item;
    EXPECT_THROW(ListUtil::RandomItem(std::vector<int>{}), std::out_of_range);
}

TEST(ListUtil, AddAllToAppendsInOrderIntoAnotherList) {
    std::vector<int> source{3, 4};
    std::vector<int> target{1, 2};
    EXPECT_EQ(&ListUtil::AddAllTo(source, target), &target);
    EXPECT_EQ(target, (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(source, (std::vector<int>{3, 4}));
    // A list may not be appended to itself, and the refusal must leave its four elements as they
    // were.
    EXPECT_THROW(ListUtil::AddAllTo(target, target), std::invalid_argument);
    EXPECT_EQ(target.size(), 4u);
}

TEST(ListUtil, RandomOrderIsMinusOneOrOne) {
    Random::Seed(9);
    int minus = 0, plus = 0;
    for (int i = 0; i < 1000; ++i) {
        // The arguments are equal, so a comparison by value would give 0, which is not allowed
        // here.
        const int order = ListUtil::RandomOrder(1, 1);
        ASSERT_TRUE(order == -1 || order == 1);
        (order < 0 ? minus : plus)++;
    }
    EXPECT_GT(minus, 400);
    EXPECT_GT(plus, 400);
}

}  // namespace
