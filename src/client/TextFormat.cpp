/*
 * Fills numbered placeholders in a single left-to-right pass. Inserted arguments are not scanned
 * again, so braces inside them come out unchanged.
 */
#include "client/TextFormat.h"

namespace {

template <class Args>
std::string FormatWith(std::string_view pattern, const Args& args) {
    std::string out;
    out.reserve(pattern.size());
    size_t i = 0;
    while (i < pattern.size()) {
        const char c = pattern[i];
        // Doubled braces are tested before placeholders, so "{{0}}" gives "{0}" and not the
        // argument.
        if (c == '{' && i + 1 < pattern.size() && pattern[i + 1] == '{') {
            out += '{';
            i += 2;
            continue;
        }
        if (c == '}' && i + 1 < pattern.size() && pattern[i + 1] == '}') {
            out += '}';
            i += 2;
            continue;
        }
        if (c == '{') {
            const size_t close = pattern.find('}', i + 1);
            if (close != std::string_view::npos && close > i + 1) {
                const std::string_view inner = pattern.substr(i + 1, close - i - 1);
                size_t index = 0;
                auto [end, ec] = std::from_chars(inner.data(), inner.data() + inner.size(), index);
                // The whole inside must be a number within range: "{0:N2}" fails because parsing
                // stops at the colon.
                if (ec == std::errc() && end == inner.data() + inner.size() && index < args.size()) {
                    out += *(args.begin() + index);
                    i = close + 1;
                    continue;
                }
            }
        }
        // Only this one character is copied, so a valid placeholder further on still works:
        // "{a{0}" with "x" gives "{ax".
        out += c;
        ++i;
    }
    return out;
}

}  // namespace

std::string TextFormat::Format(std::string_view pattern, const std::vector<std::string>& args) {
    return FormatWith(pattern, args);
}

std::string TextFormat::Format(std::string_view pattern, std::initializer_list<std::string_view> args) {
    return FormatWith(pattern, args);
}
