#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace Engine {

// Opens web pages and mail links in the system's applications, through the opener the
// back-end installs (never a shell). Only these pass, everything else is logged and refused:
//   http:// and https:// addresses with a host name (or IPv4 address) and an optional port, no
//   user part before the host, and only the characters an address may hold unescaped;
//   mailto: links to one or more plain mail addresses, with no header part, except a single
//   "subject" header (the feedback mail names the game and its version there).
class AddressOpener {
public:
    using Opener = std::function<bool(const std::string& address)>;

    static bool IsAllowed(std::string_view address);
    // True when the address passed and the back-end took it.
    static bool Open(std::string_view address);
    // The back-end's opener; empty leaves addresses unopened (logged).
    static void SetOpener(Opener opener);
};

}  // namespace Engine
