/*
 * Turns numbers, strings and booleans into text and back. The Append functions add to the end of
 * the caller's string; the Parse functions trim, accept only text that fits from end to end, and
 * leave out untouched when they return false. DecodeUtf8 is the shared step under AppendQuoted and
 * Utf16Length: it reports a length of at least 1 even for bad bytes, so their loops move forward.
 */
#include "foundation/json/JsonText.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace {

bool IsSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

const char kHex[] = "0123456789ABCDEF";

// unit must fit in 16 bits, as only its four low hex digits are written; larger code points come
// as two units.
void AppendEscape(std::string& out, uint32_t unit) {
    char buf[6] = {'\\', 'u', kHex[(unit >> 12) & 15], kHex[(unit >> 8) & 15], kHex[(unit >> 4) & 15], kHex[unit & 15]};
    out.append(buf, 6);
}

}  // namespace

// Decodes the character starting at s[i], which must exist. For E2 82 AC the lead gives 2, then
// 0x82, then 0x20AC, with length 3. On bad input codePoint stays U+FFFD and length covers the lead
// and the continuation bytes accepted so far: E2 82 41 gives 2, so that 41 is read next as a
// character of its own.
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
    // Bounds for the second byte only: some lead bytes narrow them, and the loop widens them again
    // for the bytes after it.
    unsigned char lo = 0x80, hi = 0xBF;
    // C0 and C1 are left out, since they could only start overlong forms.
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
        lo = 0x80;
        hi = 0xBF;
        cp = (cp << 6) | (b & 0x3F);
        ++length;
    }
    codePoint = cp;
    return true;
}

// Unlike AppendNumber, this writes NaN and the infinities by name and leaves a whole number
// without a mark: 5 stays 5 here and becomes 5.0 there.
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
    if (!std::isfinite(value)) {
        out += "null";
        return;
    }
    char buf[64];
    auto result = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, precision);
    bool hasMark = false;
    for (char* c = buf; c != result.ptr; ++c) {
        if (*c == 'e') *c = 'E';
        if (*c == 'E' || *c == '.') hasMark = true;
    }
    out.append(buf, result.ptr);
    if (!hasMark) out += ".0";
}

void JsonText::AppendQuoted(std::string& out, std::string_view text) {
    out += '"';
    size_t run = 0;  // start of the pending stretch of characters that need no escape
    const size_t n = text.size();
    size_t i = 0;
    while (i < n) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c >= 32 && c <= 126 && c != '"' && c != '\\') {
            ++i;
            continue;
        }
        out.append(text.data() + run, i - run);
        size_t length = 1;
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\b': out += "\\b"; break;
            case '\t': out += "\\t"; break;
            case '\n': out += "\\n"; break;
            case '\f': out += "\\f"; break;
            case '\r': out += "\\r"; break;
            default: {
                uint32_t cp;
                DecodeUtf8(text, i, cp, length);
                if (cp >= 0x10000) {
                    // Surrogate pair: U+1F600 leaves v = 0xF600, whose upper bits 0x3D give D83D
                    // and lower ten bits 0x200 give DE00.
                    const uint32_t v = cp - 0x10000;
                    AppendEscape(out, 0xD800 + (v >> 10));
                    AppendEscape(out, 0xDC00 + (v & 0x3FF));
                } else {
                    AppendEscape(out, cp);
                }
            }
        }
        i += length;
        run = i;
    }
    out.append(text.data() + run, n - run);
    out += '"';
}

// The inverse of DecodeUtf8 for one code point: 0x20AC falls in the three-byte range and gives E2
// 82 AC. The value is not checked, so a caller must join surrogate halves first.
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

// A character beyond U+FFFF counts 2, as it takes a surrogate pair; each bad stretch that
// DecodeUtf8 reports counts 1.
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
    // One sign is already gone, so a second one, as in +-5, fails here, and so does an empty text.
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
    // Negated in the unsigned type, where it cannot overflow: magnitude 2147483648 becomes
    // -2147483648.
    out = negative ? static_cast<T>(U(0) - magnitude) : static_cast<T>(magnitude);
    return true;
}

}  // namespace

bool JsonText::ParseInt32(std::string_view text, int32_t& out) { return ParseInteger(text, out); }

bool JsonText::ParseInt64(std::string_view text, int64_t& out) { return ParseInteger(text, out); }

// Takes group separators, so 1,234.5 gives 1234.5; a comma may stand anywhere before the point.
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
    // Digits on both sides of the point count, so .5 and 5. pass while a lone point or an empty
    // text fails.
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
    // The shape is already checked, so this mainly refuses values outside the range of double,
    // such as 1e999.
    if (result.ec != std::errc() || result.ptr != digits.data() + digits.size()) return false;
    out = negative ? -value : value;
    return true;
}

bool JsonText::ParseBool(std::string_view text, bool& out) {
    text = Trim(text);
    // Only a is folded to lower case, so b must be given in lower case.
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
