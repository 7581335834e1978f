#pragma once

#include <cstdint>

// Why a rewarded video gave no reward: no ad was loaded, or the player closed it early.
enum class AdFailReason : int32_t {
    NotReady = 0,
    NotFinish = 1,
};
