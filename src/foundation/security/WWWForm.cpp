/*
 * Collects name and value pairs unescaped, keeping duplicates, and escapes them only when
 * EncodedBody joins them into one string.
 */
#include "foundation/security/WWWForm.h"

namespace {

// Base64 cipher texts carry "+", "/" and "=", which a form body must escape.
void AppendEncoded(std::string& out, std::string_view text) {
    static constexpr char hex[] = "0123456789ABCDEF";
    // Unsigned, so that bytes from 0x80 up give a valid index into hex: 0xC3 becomes "%C3".
    for (unsigned char c : text) {
        bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                     c == '-' || c == '_' || c == '.' || c == '*';
        if (plain) {
            out += static_cast<char>(c);
        } else if (c == ' ') {
            out += '+';
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
}

}  // namespace

void WWWForm::AddField(std::string_view name, std::string_view value) {
    fields_.emplace_back(std::string(name), std::string(value));
}

std::string WWWForm::EncodedBody() const {
    std::string out;
    for (const auto& [name, value] : fields_) {
        // Each field writes at least its "=", so out is empty only before the first one.
        if (!out.empty()) out += '&';
        AppendEncoded(out, name);
        out += '=';
        AppendEncoded(out, value);
    }
    return out;
}
