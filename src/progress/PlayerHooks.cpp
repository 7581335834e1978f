/*
 * Holds the one shared set of hooks, built with logging defaults on first use.
 */
#include "progress/PlayerHooks.h"

#include "client/Client.h"

PlayerHooks PlayerHooks::Defaults() {
    PlayerHooks h;
    h.ShowAward = [](const RewardItems& items, const std::string& title) {
        std::string list;
        // Id 3 with amount 2 adds " 3x2"; null entries are skipped.
        for (const auto& item : items)
            if (item) list += " " + std::to_string(static_cast<int>(item->GetId())) + "x" + std::to_string(item->Amount());
        Client::Log("[ModPlayer] Award " + title + ":" + list);
    };
    return h;
}

// Returned by reference, so assigning a hook replaces it for later callers.
PlayerHooks& PlayerHooks::Current() {
    static PlayerHooks h = Defaults();
    return h;
}
