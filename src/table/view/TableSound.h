#pragma once

#include <functional>
#include <string>
#include <string_view>

// The table's sounds, named by AudioPath. The audio module of the interface layer installs its
// player (with the player's volumes); until one is installed a clip is loaded from the world's
// assets and played once on the current audio output, so the table sounds the same in every build.
class TableSound {
public:
    using Player = std::function<void(std::string_view clip)>;

    static void Play(std::string_view clip);
    // An empty player puts the built-in one back.
    static void SetPlayer(Player player);
};
