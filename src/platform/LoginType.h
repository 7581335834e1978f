#pragma once

#include <cstdint>

// The kind of account the player signed in with; stored as its number.
enum class LoginType : int32_t {
    None = 0,
    Facebook = 1,
    Apple = 2,
    Google = 3,
};
