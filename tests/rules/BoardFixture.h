#pragma once

#include <string>
#include <string_view>

#include "rules/BoardState.h"
#include "rules/ICardTree.h"

// A readable table for tests, one line per pile, each listed bottom to top:
//
//     stock: 5H 6S        the last one is drawn next (always face down)
//     waste: 7C 8D        the last one is the waste top (always face up)
//     f1: AH 2H           foundations f1 to f4
//     t3: #KS #QD 9C      columns t1 to t7; "#" marks a face-down card
//
// A card is its rank (A, 2 to 9, T, J, Q, K) and suit: H 0 and D 1 (red), C 2 and S 3
// (black), so "9C" is id 2 * 13 + 9 = 35. Missing lines are empty piles; "//" starts a comment.
namespace BoardFixture {

// The model piles of a fixture (throws std::invalid_argument on a malformed one).
BoardState::PileArray Parse(std::string_view text);

// The table as the views show it, and as the model holds it, in the same notation with every
// pile listed; the two agree exactly when model and views are in step.
std::string Describe(const ICardTree& tree);
std::string Describe(const BoardState& board);

// "9C" -> 35, "T" -> ten; throws std::invalid_argument on anything else.
int CardId(std::string_view name);
std::string CardName(int id);
// "stock", "waste", "f1".."f4", "t1".."t7" -> pile id.
int PileId(std::string_view name);

}  // namespace BoardFixture
