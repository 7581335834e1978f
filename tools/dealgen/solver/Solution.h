#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace DealGen {

// One player action of a solution, in the game's own terms.
struct SolutionStep {
    enum class Kind { Draw, Recycle, Move };
    Kind Type = Kind::Draw;
    int Card = -1;    // Move: the card id that is moved (with the cards on it)
    int Target = -1;  // Move: the card id it is dropped on, or the pile id of an empty pile

    bool operator==(const SolutionStep&) const = default;
};

// A winning line as a list of actions. Its text form is one token per action, separated by
// spaces: "D" one tap on the stock (one card in draw-one, up to three in draw-three), "D7" seven
// such taps in a row, "R" turning the waste back, and "29>38" dropping card 29 on card 38 or
// "1>-101" on the empty pile -101 (the game's pile ids).
class Solution {
public:
    std::vector<SolutionStep> Steps;

    std::string ToText() const;
    static std::optional<Solution> Parse(std::string_view text);

    int MoveCount() const;
    int DrawCount() const;
    int RecycleCount() const;

    bool operator==(const Solution&) const = default;
};

}  // namespace DealGen
