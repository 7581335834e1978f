#pragma once

#include <cstdint>

namespace DealGen {

// The deal generator's own random source. The shipped tables must come out byte for byte the
// same on every machine and standard library, and from every thread at once, so it is a
// fixed algorithm (SplitMix64) with an unbiased range of its own, not the game's engine.
class DealRandom {
public:
    explicit DealRandom(uint64_t seed) : state(seed) {}

    uint64_t Next();
    // Uniform in [0, bound); 0 when bound is 0.
    uint32_t Below(uint32_t bound);

private:
    uint64_t state;
};

}  // namespace DealGen
