#pragma once

#include <algorithm>
#include <cstdint>

// Saved counts come from files a player can edit: a count at the end of the 32-bit range stays
// there instead of wrapping round to the other end.
namespace SavedCounter {

inline int Clamp(int64_t value) { return static_cast<int>(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX)); }

inline int Add(int value, int64_t delta) { return Clamp(int64_t{value} + delta); }

}  // namespace SavedCounter
