/*
 * Turns text such as "[1001,10]" into a vector of ints and back. Parse walks the text once with
 * one position that each step moves forward, and returns no value at the first thing that does not
 * fit. Format writes no spaces, and Parse reads its output back to the same values.
 */
#include "client/DataIntList.h"

#include <charconv>

namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

void SkipSpace(std::string_view text, size_t& at) {
    while (at < text.size() && IsSpace(text[at])) ++at;
}

}  // namespace

std::optional<std::vector<int>> DataIntList::Parse(std::string_view text) {
    std::vector<int> values;
    size_t at = 0;
    SkipSpace(text, at);
    if (at >= text.size() || text[at] != '[') return std::nullopt;
    ++at;
    SkipSpace(text, at);
    // "[]" is settled here and gives an empty vector. In "[1,]" the loop below finds no number
    // after the comma and returns none.
    if (at < text.size() && text[at] == ']') {
        ++at;
    } else {
        for (;;) {
            int value = 0;
            auto [end, ec] = std::from_chars(text.data() + at, text.data() + text.size(), value);
            // Fails where no number starts and also on one outside the range of int, such as
            // 2147483648.
            if (ec != std::errc()) return std::nullopt;
            at = static_cast<size_t>(end - text.data());
            values.push_back(value);
            // "1.5" parses as 1 and stops at the dot, which is then no separator.
            SkipSpace(text, at);
            if (at >= text.size()) return std::nullopt;
            if (text[at] == ']') {
                ++at;
                break;
            }
            if (text[at] != ',') return std::nullopt;
            ++at;
            SkipSpace(text, at);
        }
    }
    SkipSpace(text, at);
    if (at != text.size()) return std::nullopt;
    return values;
}

std::string DataIntList::Format(const std::vector<int>& values) {
    std::string text = "[";
    char buffer[16];
    for (size_t i = 0; i < values.size(); ++i) {
        if (i > 0) text += ',';
        auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, values[i]);
        text.append(buffer, end);
    }
    text += ']';
    return text;
}
