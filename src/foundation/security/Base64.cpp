/*
 * Converts bytes to Base64 and back, three bytes to four characters at a time, through a 24-bit
 * number. Encode indexes kAlphabet; Decode uses kReverse, which is built from that alphabet at
 * compile time so the two cannot disagree. Decode gives nothing once it meets a character or
 * leftover bit it does not accept, while empty text is valid and gives an empty vector.
 */
#include "foundation/security/Base64.h"

#include <array>

namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// -1 marks bytes outside the alphabet. The "=" is one of them, so padding in the wrong place fails
// the lookup in Decode.
constexpr std::array<int8_t, 256> MakeReverse() {
    std::array<int8_t, 256> table{};
    for (auto& v : table) v = -1;
    for (int i = 0; i < 64; ++i) table[static_cast<uint8_t>(kAlphabet[i])] = static_cast<int8_t>(i);
    return table;
}

constexpr std::array<int8_t, 256> kReverse = MakeReverse();

}  // namespace

std::string Base64::Encode(std::span<const uint8_t> bytes) {
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3) {
        uint32_t n = (uint32_t{bytes[i]} << 16) | (uint32_t{bytes[i + 1]} << 8) | bytes[i + 2];
        out.push_back(kAlphabet[(n >> 18) & 63]);
        out.push_back(kAlphabet[(n >> 12) & 63]);
        out.push_back(kAlphabet[(n >> 6) & 63]);
        out.push_back(kAlphabet[n & 63]);
    }
    size_t rest = bytes.size() - i;
    // One byte 0x4D gives the indices 19 and 16, hence "TQ==".
    if (rest == 1) {
        uint32_t n = uint32_t{bytes[i]} << 16;
        out.push_back(kAlphabet[(n >> 18) & 63]);
        out.push_back(kAlphabet[(n >> 12) & 63]);
        out.append("==");
    } else if (rest == 2) {
        uint32_t n = (uint32_t{bytes[i]} << 16) | (uint32_t{bytes[i + 1]} << 8);
        out.push_back(kAlphabet[(n >> 18) & 63]);
        out.push_back(kAlphabet[(n >> 12) & 63]);
        out.push_back(kAlphabet[(n >> 6) & 63]);
        out.push_back('=');
    }
    return out;
}

std::optional<std::vector<uint8_t>> Base64::Decode(std::string_view text) {
    if (text.size() % 4 != 0) return std::nullopt;
    size_t padding = 0;
    if (!text.empty() && text.back() == '=') {
        padding = text.size() >= 2 && text[text.size() - 2] == '=' ? 2 : 1;
    }
    std::vector<uint8_t> out;
    out.reserve(text.size() / 4 * 3);
    for (size_t i = 0; i < text.size(); i += 4) {
        bool last = i + 4 == text.size();
        // Padded places are not looked up and count as zero bits, so n is built from four places
        // each time; 2, 3 or 4 used characters yield 1, 2 or 3 bytes.
        size_t used = last ? 4 - padding : 4;
        uint32_t n = 0;
        for (size_t k = 0; k < 4; ++k) {
            int v = 0;
            if (k < used) {
                v = kReverse[static_cast<uint8_t>(text[i + k])];
                if (v < 0) return std::nullopt;
            }
            n = (n << 6) | static_cast<uint32_t>(v);
        }
        out.push_back(static_cast<uint8_t>(n >> 16));
        if (used >= 3) out.push_back(static_cast<uint8_t>(n >> 8));
        if (used == 4) out.push_back(static_cast<uint8_t>(n));
        // Bits that no output byte carries must be zero, or two texts would give the same bytes.
        if (used == 2 && (n & 0xFFFF) != 0) return std::nullopt;
        // "TWE=" gives n = 0x4D6100 and passes; "TWF=" gives 0x4D6140, whose low byte is not zero,
        // and is refused.
        if (used == 3 && (n & 0xFF) != 0) return std::nullopt;
    }
    return out;
}
