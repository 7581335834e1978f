#pragma once

#include <charconv>
#include <concepts>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

// "{0}"-style patterns ("Score:{0}", "[{0}] SaveInfo: {1}"). "{{" and "}}" write one brace. A
// placeholder that names no argument, or is not a plain index, stays in the text as it stands:
// a broken translation must never take a window down.
class TextFormat {
public:
    static std::string Format(std::string_view pattern, const std::vector<std::string>& args);
    static std::string Format(std::string_view pattern, std::initializer_list<std::string_view> args);

    // Numbers are written without the locale; text is taken as it is.
    template <class... A>
    static std::string FormatValues(std::string_view pattern, const A&... args) {
        return Format(pattern, std::vector<std::string>{ToText(args)...});
    }

    template <class T>
    static std::string ToText(const T& value) {
        if constexpr (std::is_same_v<T, bool>) {
            return value ? "True" : "False";
        } else if constexpr (std::is_arithmetic_v<T>) {
            char buf[64];
            auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
            return ec == std::errc() ? std::string(buf, end) : std::string();
        } else {
            return std::string(std::string_view(value));
        }
    }
};
