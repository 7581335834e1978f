/*
 * Parses JSON text in one forward pass by recursive descent, moving the cursor p_ over text that
 * is never changed. Read makes a reader for one call, ReadDocument picks the top-level collection,
 * and ReadValue, ReadObject and ReadArray call each other for whatever is nested. A token's reader
 * starts on its first character and leaves the cursor just past the last. Open collections share
 * two stacks of pending members and items, so each must cut its stack back to the size it found.
 * Errors leave as exceptions through Fail, abandoning the reader.
 */
#include "json/JsonReader.h"
#include "json/JTokenAllocator.h"

#include <bit>
#include <charconv>
#include <cstring>
#include <limits>

#include "json/JArray.h"
#include "json/JBool.h"
#include "json/JDouble.h"
#include "json/JInt.h"
#include "json/JLong.h"
#include "json/JNull.h"
#include "json/JObject.h"
#include "json/JString.h"
#include "json/JsonError.h"
#include "json/JsonText.h"

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Multiplying kOnes by a byte value repeats that byte eight times; kHighs selects the top bit of
// each byte.
constexpr uint64_t kOnes = 0x0101010101010101ull;
constexpr uint64_t kHighs = 0x8080808080808080ull;

// Taking one from a zero byte borrows and sets its high bit, and ~v drops bytes that had that bit
// already. The borrow can also flag a 0x01 just above a zero byte.
uint64_t HasZeroByte(uint64_t v) { return (v - kOnes) & ~v & kHighs; }

// Gives -1 for a character that is no hexadecimal digit, which ReadHex4 turns into an error.
int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The first character must be the lowest byte of the word, because countr_zero counts from the low
// end.
static_assert(std::endian::native == std::endian::little, "the string scan reads words little-endian");

// The high bit of each byte of word that is the quote, a backslash, below 0x20 or from 0x80 up
// (little-endian). Bits above the lowest one may be false alarms; the lowest one is exact.
uint64_t Attention(uint64_t word, uint64_t quoteWord) {
    // XOR turns a byte equal to the sought character into zero. Subtracting 0x20 borrows into the
    // high bit of a control character, and the last term adds the bytes from 0x80 up.
    return HasZeroByte(word ^ quoteWord) | HasZeroByte(word ^ (kOnes * '\\')) | ((word - kOnes * 0x20) & ~word & kHighs) |
           (word & kHighs);
}

// Packs the length with the first, last and middle bytes, so "id" gives 0x6464690002. Different
// names can share a value, which is why ReadObject still compares the names when two values match.
size_t Fingerprint(const std::string& name) {
    if (name.empty()) return 0;
    return name.size() | static_cast<size_t>(static_cast<unsigned char>(name.front())) << 16 |
           static_cast<size_t>(static_cast<unsigned char>(name.back())) << 24 |
           static_cast<size_t>(static_cast<unsigned char>(name[name.size() / 2])) << 32;
}

// Whether a number that from_chars found out of range is too large (rather than too small):
// the decimal exponent of its leading significant digit decides.
bool Overflows(const char* p, const char* end) {
    if (p < end && *p == '-') ++p;
    long long lead = 0;
    bool seen = false;
    long long position = 0;  // digits of the whole part still to come, counting down past the point
    const char* q = p;
    while (q < end && IsDigit(*q)) ++q;
    // Each digit lowers position before it is used, so the last whole digit stands at 0 and the
    // first fractional one at -1. The 2 of 250 is found at 2, the 1 of 0.001 at -3.
    position = q - p;
    for (; p < end && (IsDigit(*p) || *p == '.'); ++p) {
        if (*p == '.') continue;
        --position;
        if (*p != '0' && !seen) {
            seen = true;
            lead = position;
        }
    }
    long long exponent = 0;
    if (p < end && (*p == 'e' || *p == 'E')) {
        ++p;
        bool negative = false;
        if (p < end && (*p == '+' || *p == '-')) negative = *p++ == '-';
        // The exponent stops growing at six digits, so a very long one cannot overflow the
        // variable.
        for (; p < end && IsDigit(*p); ++p)
            if (exponent < 100000) exponent = exponent * 10 + (*p - '0');
        if (negative) exponent = -exponent;
    }
    // from_chars has already refused the value, so the sign of the sum is enough: 1e400 gives 400
    // and is too large, 0.1e-400 gives -401 and is too small.
    return seen && lead + exponent > 0;
}

}  // namespace

// Only pointers are kept, so the text must outlive the reader.
JsonReader::JsonReader(std::string_view text) : begin_(text.data()), p_(text.data()), end_(text.data() + text.size()) {}

JTokenPtr JsonReader::Read(std::string_view text) {
    JsonReader reader(text);
    return reader.ReadDocument();
}

// Lines are counted here by rescanning from the start, so normal reading carries no line
// bookkeeping. Both numbers start at 1, and the column counts bytes: a two-byte character earlier
// on the line moves it by two.
void JsonReader::Fail(std::string_view what, const char* at) const {
    int line = 1;
    const char* lineStart = begin_;
    for (const char* q = begin_; q < at; ++q) {
        if (*q == '\n') {
            ++line;
            lineStart = q + 1;
        }
    }
    std::string message(what);
    message += " at line ";
    message += std::to_string(line);
    message += ", column ";
    message += std::to_string(at - lineStart + 1);
    throw JsonError(message);
}

// The end of the text is tested first because there is no byte to show there. Bytes outside
// printable ASCII appear in hexadecimal, which keeps the message readable.
void JsonReader::FailUnexpected(const char* at) const {
    if (at >= end_) Fail("Unexpected end of text", end_);
    const auto c = static_cast<unsigned char>(*at);
    if (c >= 32 && c <= 126) Fail(std::string("Unexpected character '") + static_cast<char>(c) + "'", at);
    static const char hex[] = "0123456789ABCDEF";
    Fail(std::string("Unexpected byte 0x") + hex[c >> 4] + hex[c & 15], at);
}

JTokenPtr JsonReader::ReadDocument() {
    // The UTF-8 byte order mark is skipped only at the very start of the text.
    if (end_ - p_ >= 3 && std::memcmp(p_, "\xEF\xBB\xBF", 3) == 0) p_ += 3;
    SkipSpace();
    // Text of nothing but blanks and comments also arrives here and gives null rather than an
    // error.
    if (p_ == end_) return nullptr;
    JTokenPtr result;
    const char c = *p_;
    if (c == '{') {
        result = ReadObject(1);
    } else if (c == '[') {
        result = ReadArray(1);
    } else if (c == '"' || c == '\'' || c == '-' || IsDigit(c) || c == 't' || c == 'f' || c == 'n') {
        // Characters that could begin a scalar get this clearer message; a stray one such as } is
        // reported as unexpected.
        Fail("Top-level value must be an object or an array", p_);
    } else {
        FailUnexpected(p_);
    }
    // The tree is complete by now, yet a malformed token after it still raises and the tree is
    // dropped.
    CheckNextToken();
    return result;
}

// The inline SkipSpace calls this for a slash, the end, or a byte up to a space. Control
// characters other than tab, line feed and carriage return are left in place, and the caller then
// rejects them.
void JsonReader::SkipSpaceAndComments() {
    while (p_ < end_) {
        const char c = *p_;
        if (c == ' ' || c == '\n' || c == '\r' || c == '\t') {
            ++p_;
        } else if (c == '/') {
            if (p_ + 1 < end_ && p_[1] == '/') {
                p_ += 2;
                while (p_ < end_ && *p_ != '\n') ++p_;
            } else if (p_ + 1 < end_ && p_[1] == '*') {
                const char* start = p_;
                p_ += 2;
                while (true) {
                    // The error points at the opening mark, not at the end of the text where the
                    // search stopped.
                    if (end_ - p_ < 2) Fail("Unterminated comment", start);
                    if (p_[0] == '*' && p_[1] == '/') break;
                    ++p_;
                }
                p_ += 2;
            } else {
                FailUnexpected(p_);
            }
        } else {
            return;
        }
    }
}

// Punctuation is accepted without being matched, so {} ] passes while {} x raises. Scalars are
// read in full to check their form, then thrown away.
void JsonReader::CheckNextToken() {
    SkipSpace();
    if (p_ == end_) return;
    std::string scratch;
    switch (*p_) {
        case '{':
        case '}':
        case '[':
        case ']':
        case ',':
        case ':': return;
        case '"':
        case '\'': ReadString(scratch); return;
        case 't': ReadLiteral("true"); return;
        case 'f': ReadLiteral("false"); return;
        case 'n': ReadLiteral("null"); return;
        default:
            if (*p_ == '-' || IsDigit(*p_)) {
                ReadNumber();
                return;
            }
            FailUnexpected(p_);
    }
}

// Skips blanks itself, so a caller may stand right after a colon, comma or bracket. depth is that
// of the enclosing collection, and only a nested collection adds one.
JTokenPtr JsonReader::ReadValue(int depth) {
    SkipSpace();
    if (p_ == end_) Fail("Unexpected end of text", p_);
    switch (*p_) {
        case '{': return ReadObject(depth + 1);
        case '[': return ReadArray(depth + 1);
        case '"':
        case '\'': {
            // The token is made first so that its own string is filled in place, without a copy of
            // the text.
            auto text = MakeToken<JString>();
            ReadString(text->value_);
            return text;
        }
        case 't': ReadLiteral("true"); return MakeToken<JBool>(true);
        case 'f': ReadLiteral("false"); return MakeToken<JBool>(false);
        case 'n': ReadLiteral("null"); return MakeToken<JNull>();
        default:
            if (*p_ == '-' || IsDigit(*p_)) return ReadNumber();
            FailUnexpected(p_);
    }
}

JTokenPtr JsonReader::ReadObject(int depth) {
    // Testing before any further recursion bounds the call stack: the top level has depth 1, so
    // 512 open collections are read and the next one raises.
    if (depth > MaxDepth) Fail("Nesting deeper than 512 levels", p_);
    ++p_;
    auto object = MakeToken<JObject>();
    SkipSpace();
    if (p_ < end_ && *p_ == '}') {
        ++p_;
        return object;
    }
    // Slots below base belong to enclosing objects still being read; the search and the clean-up
    // below must not touch them.
    const size_t base = pendingMembers_.size();
    bool direct = false;  // past the small size members go straight into the object's index
    while (true) {
        SkipSpace();
        // Also reached after a comma, so {"a":1,} raises at the brace.
        if (p_ == end_ || (*p_ != '"' && *p_ != '\'')) FailUnexpected(p_);
        if (direct) {
            std::string name;
            ReadString(name);
            ReadColon();
            JTokenPtr value = ReadValue(depth);
            object->Store(std::move(name), std::move(value));
        } else {
            // The name is read straight into its pending slot; the value may push more
            // pending members, so the slot is found again by index afterwards.
            const size_t index = pendingMembers_.size();
            pendingMembers_.emplace_back();
            ReadString(pendingMembers_[index].name);
            ReadColon();
            JTokenPtr value = ReadValue(depth);
            JObject::Slot& slot = pendingMembers_[index];
            // The name has to be set before value is moved away in either branch below.
            value->SetName(slot.name);
            // A repeated name keeps the slot of its first occurrence and the last value. The
            // slot's hash field holds a cheap fingerprint until the object is indexed.
            slot.hash = Fingerprint(slot.name);
            bool repeated = false;
            // At most kIndexFrom earlier slots can be here, which keeps a linear search cheap.
            // With {"a":1,"b":2,"a":3} the third member finds the first slot and puts 3 there,
            // leaving a then b.
            for (size_t i = base; i < index; ++i) {
                if (pendingMembers_[i].hash == slot.hash && pendingMembers_[i].name == slot.name) {
                    pendingMembers_[i].value = std::move(value);
                    repeated = true;
                    break;
                }
            }
            if (repeated) {
                // slot refers to the element removed here, so it must not be used from this point
                // on.
                pendingMembers_.pop_back();
            } else {
                slot.value = std::move(value);
                // One member more than kIndexFrom causes the switch: the gathered members move
                // into the object in order, the stack is cut back, and later members bypass it.
                if (pendingMembers_.size() - base > static_cast<size_t>(JObject::kIndexFrom)) {
                    object->slots_.reserve(2 * static_cast<size_t>(JObject::kIndexFrom));
                    for (size_t i = base; i < pendingMembers_.size(); ++i)
                        object->AppendNew(std::move(pendingMembers_[i].name), std::move(pendingMembers_[i].value));
                    pendingMembers_.resize(base);
                    direct = true;
                }
            }
        }
        SkipSpace();
        if (p_ == end_) FailUnexpected(p_);
        if (*p_ == ',') {
            ++p_;
        } else if (*p_ == '}') {
            ++p_;
            break;
        } else {
            FailUnexpected(p_);
        }
    }
    if (!direct) {
        object->slots_.assign(std::make_move_iterator(pendingMembers_.begin() + static_cast<std::ptrdiff_t>(base)),
                              std::make_move_iterator(pendingMembers_.end()));
        // The slots were assigned directly, not through AppendNew, so the count is set by hand.
        object->count_ = static_cast<int>(pendingMembers_.size() - base);
        // Removes the emptied slots, so the enclosing object finds its own slot last again.
        pendingMembers_.resize(base);
    }
    return object;
}

void JsonReader::ReadColon() {
    SkipSpace();
    if (p_ == end_ || *p_ != ':') FailUnexpected(p_);
    ++p_;
}

JTokenPtr JsonReader::ReadArray(int depth) {
    if (depth > MaxDepth) Fail("Nesting deeper than 512 levels", p_);
    ++p_;
    auto array = MakeToken<JArray>();
    SkipSpace();
    if (p_ < end_ && *p_ == ']') {
        ++p_;
        return array;
    }
    // Inner items are pushed above the outer ones and removed before the inner array returns. In
    // [1,[2,3],4] the outer array therefore finds 1, the inner array and 4 side by side.
    const size_t base = pendingItems_.size();
    while (true) {
        // A missing element, as in [1,,2] or [1,], raises inside ReadValue.
        pendingItems_.push_back(ReadValue(depth));
        SkipSpace();
        if (p_ == end_) FailUnexpected(p_);
        if (*p_ == ',') {
            ++p_;
        } else if (*p_ == ']') {
            ++p_;
            break;
        } else {
            FailUnexpected(p_);
        }
    }
    array->items_.assign(std::make_move_iterator(pendingItems_.begin() + static_cast<std::ptrdiff_t>(base)),
                         std::make_move_iterator(pendingItems_.end()));
    pendingItems_.resize(base);
    return array;
}

// Expects the cursor just past the u, so p_ - 2 is the backslash that the error points at. The
// cursor moves only once all four digits have proved valid.
uint32_t JsonReader::ReadHex4() {
    if (end_ - p_ < 4) Fail("Invalid escape sequence", p_ - 2);
    uint32_t value = 0;
    for (int i = 0; i < 4; ++i) {
        const int digit = HexValue(p_[i]);
        if (digit < 0) Fail("Invalid escape sequence", p_ - 2);
        value = (value << 4) | static_cast<uint32_t>(digit);
    }
    p_ += 4;
    return value;
}

// Appends to out without clearing it, so callers pass an empty string. Plain bytes are only
// stepped over; the whole run is copied when an escape, a bad byte or the end of the string stops
// it.
void JsonReader::ReadString(std::string& out) {
    const char quote = *p_;
    // Only the kind of quote that opened the string closes it; the other kind is ordinary text.
    const uint64_t quoteWord = kOnes * static_cast<unsigned char>(quote);
    const char* start = p_;
    ++p_;
    while (true) {
        const char* run = p_;
        while (p_ < end_) {
            // Eight bytes at a time while none of them is a quote, a backslash, a control
            // character or part of a multi-byte character.
            while (end_ - p_ >= 8) {
                uint64_t word;
                std::memcpy(&word, p_, 8);
                const uint64_t attention = Attention(word, quoteWord);
                if (attention != 0) {
                    // The lowest flag marks the first special byte: bit 23 gives 23 / 8 = 2, so
                    // two plain bytes are passed. The code below then handles the third, and
                    // scanning by words resumes after it.
                    p_ += std::countr_zero(attention) / 8;
                    break;
                }
                p_ += 8;
            }
            if (p_ == end_) break;
            const auto c = static_cast<unsigned char>(*p_);
            if (c == static_cast<unsigned char>(quote) || c == '\\' || c < 0x20) break;
            if (c < 0x80) {
                ++p_;
                continue;
            }
            // Text is held as valid UTF-8, as if the file had been decoded before reading:
            // otherwise two names differing only in bad bytes would print as one.
            uint32_t codePoint;
            size_t length;
            if (JsonText::DecodeUtf8(std::string_view(p_, static_cast<size_t>(end_ - p_)), 0, codePoint, length)) {
                p_ += length;
                continue;
            }
            // The run so far goes out before the replacement to keep the order. length covers the
            // whole broken part, so E2 82 followed by A gives one U+FFFD and then the A.
            out.append(run, static_cast<size_t>(p_ - run));
            out += "\xEF\xBF\xBD";
            p_ += length;
            run = p_;
        }
        out.append(run, static_cast<size_t>(p_ - run));
        if (p_ == end_) Fail("Unterminated string", start);
        const char c = *p_;
        if (c == quote) {
            ++p_;
            return;
        }
        // The scan stops only at the quote, a backslash or a control character, so this is a raw
        // control character. A line break inside a string has to be written as an escape.
        if (c != '\\') Fail("Control character in string", p_);
        ++p_;
        if (p_ == end_) Fail("Unterminated string", start);
        const char escape = *p_++;
        switch (escape) {
            case '"':
            case '\\':
            case '/':
            case '\'': out += escape; break;
            case 'b': out += '\b'; break;
            case 'f': out += '\f'; break;
            case 'n': out += '\n'; break;
            case 'r': out += '\r'; break;
            case 't': out += '\t'; break;
            case 'u': {
                uint32_t unit = ReadHex4();
                if (unit >= 0xD800 && unit <= 0xDBFF) {
                    // A high surrogate counts only with a low one right after it; text cannot
                    // hold half a character, so a lone half becomes U+FFFD.
                    if (end_ - p_ >= 6 && p_[0] == '\\' && p_[1] == 'u') {
                        const char* back = p_;
                        p_ += 2;
                        const uint32_t low = ReadHex4();
                        if (low >= 0xDC00 && low <= 0xDFFF) {
                            // Each half carries ten bits above 0x10000: D83D and DE00 give 0x10000
                            // + 0xF400 + 0x200 = 0x1F600. The break leaves the switch, so the
                            // append below is not reached.
                            JsonText::AppendUtf8(out, 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00));
                            break;
                        }
                        p_ = back;
                    }
                    unit = 0xFFFD;
                } else if (unit >= 0xDC00 && unit <= 0xDFFF) {
                    unit = 0xFFFD;
                }
                JsonText::AppendUtf8(out, unit);
                break;
            }
            default: Fail("Invalid escape sequence", p_ - 2);
        }
    }
}

// The error points at the first character that differs. Inside a collection, the x of truex is
// refused by the caller's check for a comma or closing bracket.
void JsonReader::ReadLiteral(std::string_view word) {
    for (char expected : word) {
        if (p_ == end_ || *p_ != expected) FailUnexpected(p_);
        ++p_;
    }
}

// The form is checked during the scan because from_chars alone would accept 01 and 1. as numbers,
// which JSON does not allow.
JTokenPtr JsonReader::ReadNumber() {
    const char* start = p_;
    const bool negative = *p_ == '-';
    if (negative) ++p_;
    if (p_ == end_ || !IsDigit(*p_)) Fail("Invalid number", start);
    // The digits of the whole and fractional parts, while they fit, for the exact fast paths.
    uint64_t mantissa = 0;
    int digits = 0;
    int fractionDigits = 0;
    // A leading zero is not counted in digits, so a plain 0 keeps mantissa and digits at 0 and
    // becomes a JInt.
    if (*p_ == '0') {
        ++p_;
        if (p_ < end_ && IsDigit(*p_)) Fail("Invalid number", start);
    } else {
        while (p_ < end_ && IsDigit(*p_)) {
            // Nineteen digits cannot overflow 64 unsigned bits. Later digits are counted but not
            // added, and that count keeps the incomplete mantissa off the fast paths.
            if (digits < 19) mantissa = mantissa * 10 + static_cast<uint64_t>(*p_ - '0');
            ++digits;
            ++p_;
        }
    }
    const char* digitsEnd = p_;
    bool isDouble = false;
    if (p_ < end_ && *p_ == '.') {
        isDouble = true;
        ++p_;
        if (p_ == end_ || !IsDigit(*p_)) Fail("Invalid number", start);
        while (p_ < end_ && IsDigit(*p_)) {
            if (digits < 19) {
                mantissa = mantissa * 10 + static_cast<uint64_t>(*p_ - '0');
                ++fractionDigits;
                // Zeros before the first significant digit do not count: 0.005 ends with mantissa
                // 5, digits 1 and fractionDigits 3.
                if (mantissa != 0) ++digits;
            } else {
                digits = 19;
            }
            ++p_;
        }
    }
    bool hasExponent = false;
    if (p_ < end_ && (*p_ == 'e' || *p_ == 'E')) {
        isDouble = true;
        hasExponent = true;
        ++p_;
        if (p_ < end_ && (*p_ == '+' || *p_ == '-')) ++p_;
        if (p_ == end_ || !IsDigit(*p_)) Fail("Invalid number", start);
        while (p_ < end_ && IsDigit(*p_)) ++p_;
    }
    if (!isDouble) {
        if (digits <= 18) {
            // Eighteen digits always fit in int64_t, with either sign. The 32-bit test then makes
            // -2147483648 a JInt and 2147483648 a JLong.
            const int64_t value = negative ? -static_cast<int64_t>(mantissa) : static_cast<int64_t>(mantissa);
            if (value >= std::numeric_limits<int32_t>::min() && value <= std::numeric_limits<int32_t>::max())
                return MakeToken<JInt>(static_cast<int32_t>(value));
            return MakeToken<JLong>(value);
        }
        int64_t value = 0;
        // Nineteen digits may still fit: 9223372036854775807 becomes a JLong, while
        // 9223372036854775808 goes on to be a JDouble.
        auto result = std::from_chars(start, digitsEnd, value);
        if (result.ec == std::errc() && result.ptr == digitsEnd) return MakeToken<JLong>(value);
        // Beyond 64 bits: kept as the nearest double rather than losing the whole document.
    }
    // A plain decimal of at most 15 digits is m / 10^k with both exact doubles, so one division
    // gives the correctly rounded value (the classic fast path); everything else goes to
    // from_chars.
    if (!hasExponent && digits <= 15 && fractionDigits <= 22) {
        static constexpr double kPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                             1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
        // 12.5 arrives as mantissa 125 with fractionDigits 1 and gives 125 / 10. Negating after
        // the division keeps the sign of -0.0.
        double value = static_cast<double>(mantissa) / kPowers[fractionDigits];
        return MakeToken<JDouble>(negative ? -value : value);
    }
    double value = 0;
    auto result = std::from_chars(start, p_, value);
    if (result.ec == std::errc::result_out_of_range) {
        // from_chars reports too large and too small alike and leaves value unchanged. Too large
        // raises, while -1e-400 becomes a negative zero.
        if (Overflows(start, p_)) Fail("Number out of range", start);
        value = negative ? -0.0 : 0.0;
    } else if (result.ec != std::errc() || result.ptr != p_) {
        Fail("Invalid number", start);
    }
    return MakeToken<JDouble>(value);
}
