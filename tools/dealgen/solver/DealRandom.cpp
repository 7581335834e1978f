#include "tools/dealgen/solver/DealRandom.h"

namespace DealGen {

uint64_t DealRandom::Next() {
    uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

uint32_t DealRandom::Below(uint32_t bound) {
    if (bound == 0) return 0;
    // Rejecting the short top slice of the 64-bit range keeps every value equally likely.
    const uint64_t limit = UINT64_MAX - UINT64_MAX % bound;
    uint64_t r;
    do {
        r = Next();
    } while (r >= limit);
    return static_cast<uint32_t>(r % bound);
}

}  // namespace DealGen
