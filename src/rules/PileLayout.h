#pragma once

#include <array>

// The pile ids a view needs to build the table.
struct PileLayout {
    int NoneId = -1;
    int StockId = -100;
    std::array<int, 4> FoundationIds{};
    std::array<int, 7> TableauIds{};
};
