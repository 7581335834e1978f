#pragma once

#include <utility>
#include <vector>

#include "foundation/util/Random.h"

// The random reorderings and picks of the rules, all drawn from the game's one random engine so
// that a seeded test replays the same taps and deals.
class CardShuffle {
public:
    template <class T>
    static std::vector<T>& Shuffle(std::vector<T>& list) {
        for (int i = static_cast<int>(list.size()) - 1; i > 0; --i) {
            int j = Random::Range(0, i + 1);
            if (j != i) std::swap(list[i], list[j]);
        }
        return list;
    }

    // The caller makes sure the list is not empty.
    template <class T>
    static const T& RandomItem(const std::vector<T>& list) {
        return list[Random::Range(0, static_cast<int>(list.size()))];
    }
};
