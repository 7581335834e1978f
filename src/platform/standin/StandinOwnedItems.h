#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

// The store ids the player owns in the stand-in's store (remove-ads and subscriptions), kept in
// a state file so that a restore or a subscription check finds them in the next run:
//   {"Owned": {"standin.noads.weekly": 2, ...}}   store id to product type
// Each change rewrites the file through the atomic write.
class StandinOwnedItems {
public:
    // An empty path keeps the items in memory only. A file that does not read is logged and the
    // store starts empty.
    explicit StandinOwnedItems(std::filesystem::path file = {});

    bool Owns(std::string_view storeId) const;
    // Only product types 1 and 2 are kept for good; a consumable is never owned.
    void Add(const std::string& storeId, int32_t type);
    // In store id order.
    std::vector<std::string> OfType(int32_t type) const;
    int32_t TypeOf(std::string_view storeId) const;

private:
    void Save() const;

    std::filesystem::path file_;
    std::map<std::string, int32_t, std::less<>> owned_;
};
