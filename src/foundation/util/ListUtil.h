#pragma once

#include <cstddef>
#include <stdexcept>
#include <utility>
#include <vector>

#include "foundation/util/Random.h"

// List operations that the deck shuffle and the random picks rest on. Every draw comes from the
// game's one engine, Random::Engine(), so a seeded test replays the same shuffle.
class ListUtil {
public:
    // Appends every element of source to target, in order; returns target. The two must be
    // different lists.
    template <class T>
    static std::vector<T>& AddAllTo(const std::vector<T>& source, std::vector<T>& target) {
        if (&source == &target) throw std::invalid_argument("ListUtil.AddAllTo: source and target are the same list");
        target.insert(target.end(), source.begin(), source.end());
        return target;
    }

    // The element at a uniformly random index; an empty list raises std::out_of_range.
    template <class T>
    static const T& RandomItem(const std::vector<T>& list) {
        if (list.empty()) throw std::out_of_range("ListUtil.RandomItem: the list is empty");
        return list[static_cast<size_t>(Random::Range(0, static_cast<int>(list.size())))];
    }
    template <class T>
    static T& RandomItem(std::vector<T>& list) {
        return const_cast<T&>(RandomItem(static_cast<const std::vector<T>&>(list)));
    }

    // Reorders the list in place into a uniformly random permutation of its own elements
    // (Fisher-Yates) and returns the same list. A sort with a random comparison, as the shuffle
    // once was, is undefined behaviour and does not give every order the same chance.
    template <class T>
    static std::vector<T>& Shuffle(std::vector<T>& list) {
        for (size_t i = list.size(); i > 1; --i) {
            const size_t j = static_cast<size_t>(Random::Range(0, static_cast<int>(i)));
            using std::swap;
            swap(list[i - 1], list[j]);
        }
        return list;
    }

    // A coin-flip ordering: ignores both elements and gives -1 or 1. Not a strict weak
    // ordering, so never hand it to a sort; Shuffle no longer uses it.
    template <class T>
    static int RandomOrder(const T&, const T&) {
        return Random::Range(0, 100) < 50 ? -1 : 1;
    }
};
