/*
 * Keeps one engine, created on first use with a seed from the system's random device; Seed
 * restarts its sequence and both draws advance it.
 */
#include "foundation/util/Random.h"

Random::EngineType& Random::Engine() {
    static EngineType engine{std::random_device{}()};
    return engine;
}

void Random::Seed(uint64_t seed) { Engine().seed(seed); }

int Random::Range(int minInclusive, int maxExclusive) {
    // A range of one value or none returns without drawing, so it leaves the seeded sequence where
    // it was.
    if (maxExclusive <= minInclusive + 1) return minInclusive;
    std::uniform_int_distribution<int> dist(minInclusive, maxExclusive - 1);
    return dist(Engine());
}

double Random::Value() {
    std::uniform_real_distribution<double> dist(0.0, 1.0);
    return dist(Engine());
}
