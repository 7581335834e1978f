#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "json/JArray.h"
#include "json/JObject.h"
#include "progress/PileRecordJson.h"
#include "rules/PileRecord.h"

// Saved documents with a board of the test's choosing.
namespace Boards {

inline PileRecord Pile(int id, std::vector<std::pair<int, bool>> cards) {
    PileRecord r;
    r.id = id;
    for (auto [c, open] : cards) r.cards.push_back({c, 0, 0, open});
    return r;
}

// The game module's object with that board (the first deal's cards) and these extra members.
inline std::string Save(const std::vector<PileRecord>& piles, JObjectPtr game = nullptr) {
    if (!game) game = JObject::New();
    auto match = JArray::New();
    for (const PileRecord& p : piles) match->Add(JTokenPtr(PileRecordJson::ToJson(p)));
    game->Set("DataInMatch", match);
    auto all = JObject::New();
    all->Set("ModGame", game);
    return all->ToString();
}

// The longest column there can be: six cards face down and a whole suit run from the king,
// in the last column; three cards in the waste, the rest in the stock.
inline std::vector<PileRecord> LongestColumn() {
    const std::vector<int> run{52, 12, 37, 23, 48, 8, 33, 19, 44, 4, 29, 15, 40};
    std::vector<std::pair<int, bool>> column;
    for (int id : {1, 2, 3, 5, 6, 7}) column.push_back({id, false});
    for (int id : run) column.push_back({id, true});
    std::vector<std::pair<int, bool>> waste{{9, true}, {10, true}, {11, true}};
    std::vector<std::pair<int, bool>> stock;
    for (int id = 1; id <= 52; ++id) {
        bool used = id == 9 || id == 10 || id == 11;
        for (auto [c, o] : column) used = used || c == id;
        if (!used) stock.push_back({id, false});
    }
    return {Pile(-111, column), Pile(-300, waste), Pile(-100, stock)};
}

// A column of thirteen face-up cards, king to ace, in the first column; three in the waste.
inline std::vector<PileRecord> ThirteenUp() {
    const std::vector<int> run{52, 12, 37, 23, 48, 8, 33, 19, 44, 4, 29, 15, 40};
    std::vector<std::pair<int, bool>> column;
    for (int id : run) column.push_back({id, true});
    std::vector<std::pair<int, bool>> waste{{9, true}, {10, true}, {11, true}};
    std::vector<std::pair<int, bool>> others[6];
    std::vector<std::pair<int, bool>> stock;
    size_t col = 0;
    for (int id = 1; id <= 52; ++id) {
        bool used = id == 9 || id == 10 || id == 11;
        for (int c : run) used = used || c == id;
        if (used) continue;
        // Columns 2 to 7 take 1 to 6 cards, the last one of each face up; the stock the rest.
        if (col < 6) {
            others[col].push_back({id, false});
            if (others[col].size() == col + 1) ++col;
        } else {
            stock.push_back({id, false});
        }
    }
    std::vector<PileRecord> piles{Pile(-105, column)};
    for (int c = 0; c < 6; ++c) {
        if (!others[c].empty()) others[c].back().second = true;
        piles.push_back(Pile(-106 - c, others[c]));
    }
    piles.push_back(Pile(-300, waste));
    piles.push_back(Pile(-100, stock));
    return piles;
}

// The five of hearts face up alone in the first column, every other card in the stock with the
// king of spades on top: nothing to do but draw.
inline std::vector<PileRecord> OnlyADraw() {
    std::vector<std::pair<int, bool>> stock;
    for (int id = 1; id <= 52; ++id)
        if (id != 5) stock.push_back({id, false});
    return {Pile(-105, {{5, true}}), Pile(-100, stock)};
}

// The same five of hearts, the rest in the waste with the seven of hearts on top, the stock
// empty: nothing to do but turn the waste back.
inline std::vector<PileRecord> OnlyARecycle() {
    std::vector<std::pair<int, bool>> waste;
    for (int id = 1; id <= 52; ++id)
        if (id != 5 && id != 7) waste.push_back({id, true});
    waste.push_back({7, true});
    return {Pile(-105, {{5, true}}), Pile(-300, waste)};
}

// Hearts up to the three and every other suit home; the other hearts on the tableau, each
// face-up one over a face-down one or alone (the king and the queen), stock and waste empty:
// a red card never takes a red one, so there is no move at all.
inline std::vector<PileRecord> NoMoveAtAll() {
    std::vector<std::pair<int, bool>> hearts{{1, true}, {2, true}, {3, true}};
    std::vector<std::pair<int, bool>> suits[3];
    for (int s = 0; s < 3; ++s)
        for (int r = 1; r <= 13; ++r) suits[s].push_back({13 * (s + 1) + r, true});
    return {Pile(-101, hearts),
            Pile(-102, suits[0]),
            Pile(-103, suits[1]),
            Pile(-104, suits[2]),
            Pile(-105, {{4, false}, {5, true}}),
            Pile(-106, {{6, false}, {7, true}}),
            Pile(-107, {{8, false}, {9, true}}),
            Pile(-108, {{10, false}, {11, true}}),
            Pile(-109, {{13, true}}),
            Pile(-110, {{12, true}})};
}

// One of each kind of move: the ace of hearts over the face-down ten of hearts, the ace of
// diamonds alone, the queen of clubs over the face-down five of hearts, the king of diamonds
// and the queen of hearts alone; the ten and the jack of clubs in the waste, the rest in the
// stock.
inline std::vector<PileRecord> OneOfEachMove() {
    const std::vector<int> used{1, 10, 14, 5, 38, 26, 12, 36, 37};
    std::vector<std::pair<int, bool>> stock;
    for (int id = 1; id <= 52; ++id)
        if (std::find(used.begin(), used.end(), id) == used.end()) stock.push_back({id, false});
    return {Pile(-105, {{10, false}, {1, true}}),
            Pile(-106, {{14, true}}),
            Pile(-107, {{5, false}, {38, true}}),
            Pile(-108, {{26, true}}),
            Pile(-109, {{12, true}}),
            Pile(-300, {{36, true}, {37, true}}),
            Pile(-100, stock)};
}

}  // namespace Boards
