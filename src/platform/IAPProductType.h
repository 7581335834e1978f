#pragma once

#include <cstdint>

// The kind of a store product, the Type of its row in the purchase table.
enum class IAPProductType : int32_t { Consumable = 0, NonConsumable = 1, Subscription = 2 };
