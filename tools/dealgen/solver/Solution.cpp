/*
 * Converts a solution between its list of steps and its text, and counts the steps by kind. ToText
 * folds neighbouring draws into one token and Parse unfolds them again, so text written by ToText
 * reads back as an equal Solution. Parse checks only the form of the tokens, not whether the moves
 * can be played.
 */
#include "tools/dealgen/solver/Solution.h"

#include <charconv>

namespace DealGen {

namespace {

void AppendInt(std::string& text, int value) {
    char buffer[16];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    text.append(buffer, end);
}

bool ParseInt(std::string_view text, int& value) {
    if (text.empty()) return false;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && end == text.data() + text.size();
}

int CountOf(const std::vector<SolutionStep>& steps, SolutionStep::Kind kind) {
    int n = 0;
    for (const SolutionStep& s : steps) n += s.Type == kind;
    return n;
}

}  // namespace

std::string Solution::ToText() const {
    std::string text;
    for (size_t i = 0; i < Steps.size();) {
        if (!text.empty()) text += ' ';
        const SolutionStep& step = Steps[i];
        if (step.Type == SolutionStep::Kind::Draw) {
            // Counts the whole stretch of draws and jumps past it: three draws become "D3", while
            // a single one stays a plain "D".
            size_t run = 1;
            while (i + run < Steps.size() && Steps[i + run].Type == SolutionStep::Kind::Draw) ++run;
            text += 'D';
            if (run > 1) AppendInt(text, static_cast<int>(run));
            i += run;
            continue;
        }
        if (step.Type == SolutionStep::Kind::Recycle) {
            text += 'R';
        } else {
            AppendInt(text, step.Card);
            text += '>';
            AppendInt(text, step.Target);
        }
        ++i;
    }
    return text;
}

std::optional<Solution> Solution::Parse(std::string_view text) {
    Solution solution;
    size_t pos = 0;
    while (pos < text.size()) {
        size_t end = text.find(' ', pos);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view token = text.substr(pos, end - pos);
        pos = end + 1;
        // A leading or doubled space gives an empty token and fails the parse. An empty text has
        // no tokens and gives an empty solution.
        if (token.empty()) return std::nullopt;
        if (token[0] == 'D') {
            int run = 1;
            // "D1" and "D0" are refused, since a single draw is written "D"; this keeps one
            // spelling for each run length.
            if (token.size() > 1 && (!ParseInt(token.substr(1), run) || run < 2)) return std::nullopt;
            for (int k = 0; k < run; ++k) solution.Steps.push_back({SolutionStep::Kind::Draw});
        } else if (token == "R") {
            solution.Steps.push_back({SolutionStep::Kind::Recycle});
        } else {
            const size_t arrow = token.find('>');
            SolutionStep step{SolutionStep::Kind::Move};
            // Both sides must be whole integers, and a minus sign is accepted because pile ids are
            // negative, as in "1>-101".
            if (arrow == std::string_view::npos || !ParseInt(token.substr(0, arrow), step.Card) ||
                !ParseInt(token.substr(arrow + 1), step.Target))
                return std::nullopt;
            solution.Steps.push_back(step);
        }
    }
    return solution;
}

int Solution::MoveCount() const { return CountOf(Steps, SolutionStep::Kind::Move); }
// Counts taps, not tokens or cards: "D7" adds 7.
int Solution::DrawCount() const { return CountOf(Steps, SolutionStep::Kind::Draw); }
int Solution::RecycleCount() const { return CountOf(Steps, SolutionStep::Kind::Recycle); }

}  // namespace DealGen
