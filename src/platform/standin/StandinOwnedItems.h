#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

// What the player holds in the stand-in's store, kept in a state file so that a restore or a
// subscription check finds it in the next run:
//   {"Owned": {"standin.noads.weekly": 2, ...},     store id to product type, owned for good
//    "Unconsumed": {"standin.bank.small": 0, ...}}  paid, not yet consumed
// A purchase stays unconsumed until the game consumes it, so one paid just before a kill is
// still there to be delivered in the next run. Each change rewrites the file through the
// atomic write before the caller answers the game.
class StandinOwnedItems {
public:
    // An empty path keeps the items in memory only. A file that does not read is logged and the
    // store starts empty.
    explicit StandinOwnedItems(std::filesystem::path file = {});

    bool Owns(std::string_view storeId) const;
    // Only product types 1 and 2 are kept for good; a consumable is never owned.
    void Add(const std::string& storeId, int32_t type);
    // A payment: owned (types 1 and 2) and unconsumed until Consume.
    void AddPaid(const std::string& storeId, int32_t type);
    bool IsUnconsumed(std::string_view storeId) const;
    // False when nothing of that id waits to be consumed.
    bool Consume(std::string_view storeId);
    // In store id order.
    std::vector<std::string> OfType(int32_t type) const;
    // Owned or waiting to be consumed, in store id order: what a query of the type reports.
    std::vector<std::string> HeldOfType(int32_t type) const;
    int32_t TypeOf(std::string_view storeId) const;

private:
    void Save() const;

    std::filesystem::path file_;
    std::map<std::string, int32_t, std::less<>> owned_;
    std::map<std::string, int32_t, std::less<>> unconsumed_;
};
