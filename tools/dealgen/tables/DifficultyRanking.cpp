#include "tools/dealgen/tables/DifficultyRanking.h"

#include <algorithm>
#include <cstdint>
#include <numeric>

namespace DealGen {

namespace {

// Per value, its mean rank among the table's values as a share from 0 to 1000; equal values
// share the middle of their ranks.
std::vector<int64_t> RankShares(const std::vector<int64_t>& values) {
    const size_t n = values.size();
    std::vector<int64_t> sorted = values;
    std::sort(sorted.begin(), sorted.end());
    std::vector<int64_t> shares(n, 0);
    if (n < 2) return shares;
    for (size_t i = 0; i < n; ++i) {
        const auto range = std::equal_range(sorted.begin(), sorted.end(), values[i]);
        const int64_t first = range.first - sorted.begin(), last = range.second - sorted.begin() - 1;
        shares[i] = (first + last) * 500 / static_cast<int64_t>(n - 1);
    }
    return shares;
}

// Per value, where it lies between the table's smallest and largest, from 0 to 1000.
std::vector<int64_t> SpanShares(const std::vector<int64_t>& values) {
    std::vector<int64_t> shares(values.size(), 0);
    if (values.empty()) return shares;
    const auto [low, high] = std::minmax_element(values.begin(), values.end());
    if (*high == *low) return shares;
    for (size_t i = 0; i < values.size(); ++i) shares[i] = (values[i] - *low) * 1000 / (*high - *low);
    return shares;
}

}  // namespace

std::vector<int> DifficultyRanking::Rate(const std::vector<DealRecord>& records) {
    const size_t n = records.size();
    std::vector<int64_t> losses(n), shortfall(n), actions(n), recycles(n);
    for (size_t i = 0; i < n; ++i) {
        const DealRecord& r = records[i];
        const int64_t playouts = std::max(r.Playouts, 1);
        // Scaled to a million so that tables graded with different playout counts still compare.
        losses[i] = (playouts - r.PlayoutWins) * 1000000 / playouts;
        shortfall[i] = (52 * playouts - r.PlayoutCards) * 1000000 / (52 * playouts);
        actions[i] = r.Actions();
        recycles[i] = r.Recycles();
    }
    const auto lossShare = SpanShares(losses), shortShare = SpanShares(shortfall);
    const auto actionShare = RankShares(actions), recycleShare = RankShares(recycles);

    std::vector<int64_t> hardness(n);
    for (size_t i = 0; i < n; ++i)
        hardness[i] = 4 * lossShare[i] + 3 * shortShare[i] + 2 * actionShare[i] + recycleShare[i];

    std::vector<size_t> order(n);
    std::iota(order.begin(), order.end(), size_t{0});
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return hardness[a] < hardness[b]; });

    std::vector<int> ratings(n, 1);
    for (size_t rank = 0; rank < n; ++rank) ratings[order[rank]] = 1 + static_cast<int>(rank * Levels / n);
    return ratings;
}

}  // namespace DealGen
