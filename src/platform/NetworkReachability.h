#pragma once

#include <functional>

// Whether the platform reports the internet as reachable, by any carrier. The platform layer
// installs what answers it (on the desktop, the stand-in SDK's network switch); without one the
// internet counts as reachable.
class NetworkReachability {
public:
    using Provider = std::function<bool()>;

    static bool IsReachable();
    // An empty provider puts back the default.
    static void SetProvider(Provider provider);
};
