#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The text rules shared by the reader, the writer and the typed accessors. Nothing here
// consults the locale: "." is the decimal point everywhere.
class JsonText {
public:
    // "3", "0.3", "1E-05", "1E+20": the general format with precision significant digits
    // (15 for doubles, 7 for floats), scientific below an exponent of -4 or from precision up.
    // NaN and the infinities give "NaN", "Infinity" and "-Infinity".
    static void AppendGeneral(std::string& out, double value, int precision);
    static std::string General(double value, int precision);
    // The JSON form of a number: the general format, with ".0" when it would read as an integer.
    static void AppendNumber(std::string& out, double value, int precision);
    // The same into a buffer with room for 32 characters; returns the end.
    static char* WriteNumber(char* out, double value, int precision);

    // The quoted, escaped JSON form of UTF-8 text; invalid UTF-8 is written as \uFFFD.
    static void AppendQuoted(std::string& out, std::string_view text);
    // The same into a buffer with room for QuotedBound(text.size()) characters; returns the end.
    static char* WriteQuoted(char* out, std::string_view text);
    static size_t QuotedBound(size_t length) { return 6 * length + 2; }
    static void AppendUtf8(std::string& out, uint32_t codePoint);
    // Decodes the UTF-8 sequence at text[i]. On invalid input gives false, U+FFFD and the
    // length of the maximal ill-formed prefix, so each bad stretch is one replacement.
    static bool DecodeUtf8(std::string_view text, size_t i, uint32_t& codePoint, size_t& length);
    // Length in UTF-16 code units (an invalid byte counts as one unit).
    static int Utf16Length(std::string_view text);

    // Decimal integers with an optional sign and surrounding white space.
    static bool ParseInt32(std::string_view text, int32_t& out);
    static bool ParseInt64(std::string_view text, int64_t& out);
    // A decimal number with optional sign, "," group separators in the whole part, fraction
    // and exponent, and surrounding white space. Out-of-range values do not parse.
    static bool ParseDouble(std::string_view text, double& out);
    // "true" or "false" in any letter case, surrounding white space allowed.
    static bool ParseBool(std::string_view text, bool& out);

    static std::string_view Trim(std::string_view text);
};
