/*
 * Converts between raw text and JSON's parts: it decodes and encodes UTF-8, writes numbers and
 * quoted strings, and parses numbers and booleans from loosely written text. WriteQuoted and
 * Utf16Length walk through text with DecodeUtf8 and rely on the length it reports even for bad
 * bytes, so they always advance. The Append methods add to the caller's string, while the Write
 * methods fill a buffer the caller has sized and return the new end. The Parse methods trim first
 * and leave out untouched when they return false.
 */
#include "json/JsonText.h"

#include <bit>
#include <charconv>
#include <cstring>
#include <cmath>
#include <limits>

namespace {

// The range from tab to carriage return includes vertical tab and form feed, which the JSON reader
// does not take as blanks.
bool IsSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

const char kHex[] = "0123456789ABCDEF";

}  // namespace

// i must be below s.size(), since the first byte is read unchecked. On failure codePoint is U+FFFD
// and length covers the lead byte and the continuation bytes accepted so far, at least 1. E2 82 AC
// gives U+20AC with length 3; E2 82 41 fails with length 2, leaving 41 to be read next.
bool JsonText::DecodeUtf8(std::string_view s, size_t i, uint32_t& codePoint, size_t& length) {
    const auto b0 = static_cast<unsigned char>(s[i]);
    length = 1;
    codePoint = 0xFFFD;
    if (b0 < 0x80) {
        codePoint = b0;
        return true;
    }
    int need;
    uint32_t cp;
    unsigned char lo = 0x80, hi = 0xBF;
    // C0 and C1 could only begin overlong forms, so they fail below together with stray
    // continuation bytes.
    if (b0 >= 0xC2 && b0 <= 0xDF) {
        need = 1;
        cp = b0 & 0x1F;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        need = 2;
        cp = b0 & 0x0F;
        if (b0 == 0xE0) lo = 0xA0;  // no overlong forms
        if (b0 == 0xED) hi = 0x9F;  // no encoded surrogates
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        need = 3;
        cp = b0 & 0x07;
        if (b0 == 0xF0) lo = 0x90;
        if (b0 == 0xF4) hi = 0x8F;  // nothing beyond U+10FFFF
    } else {
        return false;
    }
    for (int k = 0; k < need; ++k) {
        if (i + length >= s.size()) return false;
        const auto b = static_cast<unsigned char>(s[i + length]);
        if (b < lo || b > hi) return false;
        // The narrowed range applies to the second byte only; later ones may be anything from 0x80
        // to 0xBF.
        lo = 0x80;
        hi = 0xBF;
        // Each byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
        cp = (cp << 6) | (b & 0x3F);
        ++length;
    }
    codePoint = cp;
    return true;
}

// precision counts significant digits, as in %g. NaN and the infinities are spelled out as words
// here, where WriteNumber puts null.
void JsonText::AppendGeneral(std::string& out, double value, int precision) {
    if (std::isnan(value)) {
        out += "NaN";
        return;
    }
    if (std::isinf(value)) {
        out += value < 0 ? "-Infinity" : "Infinity";
        return;
    }
    char buf[64];
    auto result = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, precision);
    for (char* c = buf; c != result.ptr; ++c)
        if (*c == 'e') *c = 'E';
    out.append(buf, result.ptr);
}

std::string JsonText::General(double value, int precision) {
    std::string out;
    AppendGeneral(out, value, precision);
    return out;
}

void JsonText::AppendNumber(std::string& out, double value, int precision) {
    char buf[32];
    out.append(buf, WriteNumber(buf, value, precision));
}

// Returns the end of the text and writes no terminator. JSON has no form for NaN or infinity, so
// both become null.
char* JsonText::WriteNumber(char* out, double value, int precision) {
    if (!std::isfinite(value)) {
        std::memcpy(out, "null", 4);
        return out + 4;
    }
    char* end = std::to_chars(out, out + 32, value, std::chars_format::general, precision).ptr;
    bool hasMark = false;
    for (char* c = out; c != end; ++c) {
        if (*c == 'e') *c = 'E';
        if (*c == 'E' || *c == '.') hasMark = true;
    }
    // JsonReader would take a number without a point or exponent for an integer, so 3 is written
    // as 3.0 and comes back as a JDouble.
    if (!hasMark) {
        end[0] = '.';
        end[1] = '0';
        end += 2;
    }
    return end;
}

// Grows the string to an upper bound, writes through a raw pointer and cuts it to the real length.
// text must not point into out, because the resize can move the buffer.
void JsonText::AppendQuoted(std::string& out, std::string_view text) {
    const size_t start = out.size();
    out.resize(start + QuotedBound(text.size()));
    char* end = WriteQuoted(out.data() + start, text);
    out.resize(static_cast<size_t>(end - out.data()));
}

namespace {

constexpr uint64_t kOnes = 0x0101010101010101ull;
constexpr uint64_t kHighs = 0x8080808080808080ull;

uint64_t HasZeroByte(uint64_t v) { return (v - kOnes) & ~v & kHighs; }

// The high bit of each byte that must be escaped: quote, backslash, below 32, 127 and up
// (little-endian). Bits above the lowest one may be false alarms; the lowest one is exact.
uint64_t MustEscape(uint64_t w) {
    // Unlike the reader's scan this one also stops at 0x7F, so that only printable ASCII is copied
    // unchanged.
    return HasZeroByte(w ^ (kOnes * '"')) | HasZeroByte(w ^ (kOnes * '\\')) | ((w - kOnes * 0x20) & ~w & kHighs) |
           HasZeroByte(w ^ (kOnes * 0x7F)) | (w & kHighs);
}

// Only the low 16 bits of unit are written, so larger code points must be split beforehand.
char* PutEscape(char* out, uint32_t unit) {
    out[0] = '\\';
    out[1] = 'u';
    out[2] = kHex[(unit >> 12) & 15];
    out[3] = kHex[(unit >> 8) & 15];
    out[4] = kHex[(unit >> 4) & 15];
    out[5] = kHex[unit & 15];
    return out + 6;
}

}  // namespace

char* JsonText::WriteQuoted(char* out, std::string_view text) {
    *out++ = '"';
    const char* p = text.data();
    const char* const end = p + text.size();
    while (p < end) {
        while (end - p >= 8) {
            uint64_t word;
            std::memcpy(&word, p, 8);
            const uint64_t escape = MustEscape(word);
            if (escape != 0) {
                const int safe = std::countr_zero(escape) / 8;
                std::memcpy(out, p, 8);  // the buffer has room; only the safe bytes count
                out += safe;
                p += safe;
                break;
            }
            std::memcpy(out, p, 8);
            out += 8;
            p += 8;
        }
        if (p == end) break;
        const auto c = static_cast<unsigned char>(*p);
        // A tail shorter than eight bytes also comes through here, so ordinary characters still
        // have to be handled.
        if (c >= 32 && c <= 126 && c != '"' && c != '\\') {
            *out++ = static_cast<char>(c);
            ++p;
            continue;
        }
        size_t length = 1;
        switch (c) {
            case '"': *out++ = '\\'; *out++ = '"'; break;
            case '\\': *out++ = '\\'; *out++ = '\\'; break;
            case '\b': *out++ = '\\'; *out++ = 'b'; break;
            case '\t': *out++ = '\\'; *out++ = 't'; break;
            case '\n': *out++ = '\\'; *out++ = 'n'; break;
            case '\f': *out++ = '\\'; *out++ = 'f'; break;
            case '\r': *out++ = '\\'; *out++ = 'r'; break;
            default: {
                uint32_t cp;
                // The result needs no check: a broken sequence yields U+FFFD and the length to
                // skip, while control characters and 0x7F decode as themselves.
                DecodeUtf8(std::string_view(p, static_cast<size_t>(end - p)), 0, cp, length);
                if (cp >= 0x10000) {
                    const uint32_t v = cp - 0x10000;
                    out = PutEscape(out, 0xD800 + (v >> 10));
                    out = PutEscape(out, 0xDC00 + (v & 0x3FF));
                } else {
                    out = PutEscape(out, cp);
                }
            }
        }
        p += length;
    }
    *out++ = '"';
    return out;
}

// cp is encoded as given, surrogate halves included, which is why ReadString replaces lone halves
// before calling.
void JsonText::AppendUtf8(std::string& out, uint32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// A code point beyond U+FFFF counts as two units and a broken sequence as one, matching the number
// of escapes WriteQuoted would use for them.
int JsonText::Utf16Length(std::string_view text) {
    int units = 0;
    size_t i = 0;
    while (i < text.size()) {
        size_t length = 1;
        uint32_t cp;
        DecodeUtf8(text, i, cp, length);
        units += cp >= 0x10000 ? 2 : 1;
        i += length;
    }
    return units;
}

// The result is a view into the same memory, empty when the text is all blanks.
std::string_view JsonText::Trim(std::string_view text) {
    while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
    return text;
}

namespace {

template <class T>
bool ParseInteger(std::string_view text, T& out) {
    text = JsonText::Trim(text);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // Catches an empty rest and a second sign, as in a lone minus or +-5.
    if (text.empty() || text.front() < '0' || text.front() > '9') return false;
    // Parse the magnitude unsigned so that the most negative value fits.
    using U = std::make_unsigned_t<T>;
    U magnitude = 0;
    auto result = std::from_chars(text.data(), text.data() + text.size(), magnitude);
    if (result.ec != std::errc() || result.ptr != text.data() + text.size()) return false;
    // The negative side reaches one further: for int32_t, 2147483648 passes with a minus and fails
    // without.
    const U limit = negative ? U(std::numeric_limits<T>::max()) + 1 : U(std::numeric_limits<T>::max());
    if (magnitude > limit) return false;
    // Negating in unsigned arithmetic avoids signed overflow for the most negative value.
    out = negative ? static_cast<T>(U(0) - magnitude) : static_cast<T>(magnitude);
    return true;
}

}  // namespace

bool JsonText::ParseInt32(std::string_view text, int32_t& out) { return ParseInteger(text, out); }

bool JsonText::ParseInt64(std::string_view text, int64_t& out) { return ParseInteger(text, out); }

bool JsonText::ParseDouble(std::string_view text, double& out) {
    text = Trim(text);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // Rebuild the number without group separators, checking its shape on the way, because
    // from_chars alone would also take "inf", "nan" and hexadecimal forms.
    std::string digits;
    digits.reserve(text.size());
    size_t i = 0;
    int mantissaDigits = 0;
    // Commas may stand anywhere in the whole part and are dropped, so 1,234.5 becomes 1234.5.
    // After the point a comma makes the parse fail.
    while (i < text.size() && ((text[i] >= '0' && text[i] <= '9') || text[i] == ',')) {
        if (text[i] != ',') {
            digits += text[i];
            ++mantissaDigits;
        }
        ++i;
    }
    if (i < text.size() && text[i] == '.') {
        digits += '.';
        ++i;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
            digits += text[i++];
            ++mantissaDigits;
        }
    }
    // Digits on both sides of the point are counted, so .5 and 5. pass but a lone point or comma
    // does not.
    if (mantissaDigits == 0) return false;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        digits += 'e';
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) digits += text[i++];
        const size_t start = i;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9') digits += text[i++];
        if (i == start) return false;
    }
    if (i != text.size()) return false;
    double value = 0;
    auto result = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // A value too large for a double, such as 1e999, fails here.
    if (result.ec != std::errc() || result.ptr != digits.data() + digits.size()) return false;
    out = negative ? -value : value;
    return true;
}

bool JsonText::ParseBool(std::string_view text, bool& out) {
    text = Trim(text);
    // Only a is folded to small letters, and only for ASCII, so b must be given in small letters.
    auto equalsNoCase = [](std::string_view a, std::string_view b) {
        if (a.size() != b.size()) return false;
        for (size_t i = 0; i < a.size(); ++i) {
            char c = a[i];
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
            if (c != b[i]) return false;
        }
        return true;
    };
    if (equalsNoCase(text, "true")) {
        out = true;
        return true;
    }
    if (equalsNoCase(text, "false")) {
        out = false;
        return true;
    }
    return false;
}
