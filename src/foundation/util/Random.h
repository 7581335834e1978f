#pragma once

#include <cstdint>
#include <random>

// The one random engine of the game. Every random pick (shuffles, tap-target ties, theme
// choice, deal search) draws from it, so a test that seeds it replays the same game.
class Random {
public:
    using EngineType = std::mt19937_64;

    static EngineType& Engine();
    static void Seed(uint64_t seed);

    // Uniform integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
    static int Range(int minInclusive, int maxExclusive);
    // Uniform float in [0, 1).
    static double Value();
};
