#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

// Conversions between the four number kinds. Floating values truncate toward zero; not-a-number
// gives 0 and magnitudes beyond the target saturate, where a bare cast would be undefined.
namespace JNumberCast {

template <class I>
I Truncate(double value) {
    if (std::isnan(value)) return 0;
    constexpr double upper = static_cast<double>(std::numeric_limits<I>::max()) + 1.0;  // a power of two
    constexpr double lower = static_cast<double>(std::numeric_limits<I>::min());
    if (value >= upper) return std::numeric_limits<I>::max();
    if (value <= lower) return std::numeric_limits<I>::min();
    return static_cast<I>(value);
}

inline float ToFloat(double value) {
    if (std::isfinite(value) && std::fabs(value) > static_cast<double>(std::numeric_limits<float>::max())) {
        // Beyond the largest float, round to nearest gives the largest float or infinity.
        const double halfUlp = std::ldexp(1.0, 103);  // half the spacing of floats at the top
        const float limit = std::numeric_limits<float>::max();
        if (std::fabs(value) < static_cast<double>(limit) + halfUlp) return value < 0 ? -limit : limit;
        return value < 0 ? -std::numeric_limits<float>::infinity() : std::numeric_limits<float>::infinity();
    }
    return static_cast<float>(value);
}

// The low 32 bits, two's complement.
inline int32_t Wrap32(int64_t value) { return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(value))); }

}  // namespace JNumberCast
