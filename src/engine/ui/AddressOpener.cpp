/*
 * Checks an address against a narrow set of allowed forms and hands it to the installed opener.
 * IsAllowed tests length and characters over the whole address, then the scheme chooses the web or
 * the mail check; both rely on those earlier tests. Open calls IsAllowed itself, so its callers
 * need not.
 */
#include "engine/ui/AddressOpener.h"

#include <cctype>

#include "engine/core/Log.h"

namespace Engine {

namespace {

// A static inside the function is built on first use, so an opener can be set even while other
// statics are being initialised.
AddressOpener::Opener& Installed() {
    static AddressOpener::Opener opener;
    return opener;
}

// Only s is lowered, so the prefix must be given in lower case.
bool StartsWithNoCase(std::string_view s, std::string_view prefix) {
    if (s.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(s[i])) != prefix[i]) return false;
    return true;
}

bool IsAlnum(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); }
bool IsHex(char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; }

// Unreserved and reserved characters of an address, and escapes; nothing a shell or a
// terminal would read specially beyond what addresses themselves use.
bool UriCharsOk(std::string_view s) {
    for (size_t i = 0; i < s.size(); ++i) {
        const char c = s[i];
        if (c == '%') {
            // Two hex digits must follow: "%2F" passes, while "a%2" fails because i + 2 equals the
            // size of 3.
            if (i + 2 >= s.size() || !IsHex(s[i + 1]) || !IsHex(s[i + 2])) return false;
            i += 2;
            continue;
        }
        if (IsAlnum(c)) continue;
        switch (c) {
            case '-': case '.': case '_': case '~': case ':': case '/': case '?': case '#': case '[': case ']':
            case '@': case '!': case '$': case '&': case '\'': case '(': case ')': case '*': case '+': case ',':
            case ';': case '=':
                continue;
            default:
                return false;
        }
    }
    return true;
}

// Digits and dots are enough for an IPv4 address to pass; a bracketed IPv6 address does not.
bool HostOk(std::string_view host) {
    if (host.empty() || host.size() > 253 || host.front() == '.' || host.front() == '-' || host.back() == '.') return false;
    for (char c : host)
        if (!IsAlnum(c) && c != '-' && c != '.') return false;
    return host.find("..") == std::string_view::npos;
}

bool WebOk(std::string_view address) {
    const size_t schemeEnd = address.find("://");
    // The caller has matched the scheme, so "://" is present. If "a.b:80/x" follows it, the
    // authority is "a.b:80", the port "80" and the host "a.b".
    const std::string_view rest = address.substr(schemeEnd + 3);
    const size_t end = rest.find_first_of("/?#");
    std::string_view authority = rest.substr(0, end);
    // Only the authority is searched: an @ later in the path or query is allowed.
    if (authority.find('@') != std::string_view::npos) return false;
    if (const size_t colon = authority.find(':'); colon != std::string_view::npos) {
        const std::string_view port = authority.substr(colon + 1);
        if (port.empty() || port.size() > 5) return false;
        for (char c : port)
            if (c < '0' || c > '9') return false;
        authority = authority.substr(0, colon);
    }
    return HostOk(authority);
}

bool MailboxOk(std::string_view box) {
    const size_t at = box.find('@');
    if (at == std::string_view::npos || at == 0 || box.find('@', at + 1) != std::string_view::npos) return false;
    const std::string_view local = box.substr(0, at);
    // The percent sign may pass here because UriCharsOk has already checked the escapes.
    for (char c : local)
        if (!IsAlnum(c) && std::string_view(".!#$&'*+-/=^_~%").find(c) == std::string_view::npos) return false;
    return HostOk(box.substr(at + 1));
}

bool MailOk(std::string_view address) {
    // Seven is the length of "mailto:", which the caller has matched.
    std::string_view rest = address.substr(7);
    const size_t q = rest.find('?');
    std::string_view to = rest.substr(0, q);
    if (to.empty()) return false;
    // Takes "a@x,b@y" one mailbox at a time. The last has no comma, so substr gives all that is
    // left; a trailing comma leaves nothing and is refused.
    while (!to.empty()) {
        const size_t comma = to.find(',');
        if (!MailboxOk(to.substr(0, comma))) return false;
        if (comma == std::string_view::npos) break;
        to = to.substr(comma + 1);
        if (to.empty()) return false;
    }
    if (q == std::string_view::npos) return true;
    const std::string_view headers = rest.substr(q + 1);
    if (!StartsWithNoCase(headers, "subject=")) return false;
    // An ampersand would begin a second header, so one inside the subject has to be written as
    // %26.
    return headers.find_first_of("&?#") == std::string_view::npos;
}

}  // namespace

bool AddressOpener::IsAllowed(std::string_view address) {
    if (address.empty() || address.size() > 2048 || !UriCharsOk(address)) return false;
    if (StartsWithNoCase(address, "http://") || StartsWithNoCase(address, "https://")) return WebOk(address);
    if (StartsWithNoCase(address, "mailto:")) return MailOk(address);
    return false;
}

bool AddressOpener::Open(std::string_view address) {
    if (!IsAllowed(address)) {
        // A refused address can be of any length, so the log gets its first 200 characters at
        // most.
        Log::Error("[Engine] Refused to open address: " + std::string(address.substr(0, 200)));
        return false;
    }
    const Opener& opener = Installed();
    if (!opener) {
        Log::Warning("[Engine] No address opener; not opened: " + std::string(address));
        return false;
    }
    return opener(std::string(address));
}

void AddressOpener::SetOpener(Opener opener) { Installed() = std::move(opener); }

}  // namespace Engine
