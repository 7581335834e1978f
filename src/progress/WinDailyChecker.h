#pragma once

#include <vector>

#include "progress/WinChecker.h"

// A won daily challenge, while online: a win counted as WinChecker counts it, on the daily
// challenge's event only.
class WinDailyChecker : public WinChecker {
public:
    std::vector<ClientEvent> ListenedEvents() const override;
};
