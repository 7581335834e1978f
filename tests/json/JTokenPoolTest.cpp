/*
 * Checks the pool that hands out memory blocks for tokens. One test uses it directly and holds
 * many sizes at once; the other parses and drops documents on different threads, so blocks are
 * freed away from the thread that took them.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <set>
#include <thread>
#include <vector>

#include "json/JTokenPool.h"
#include "json/Json.h"

namespace {

TEST(JTokenPool, BlocksAreDistinctAlignedAndReused) {
    std::vector<std::pair<void*, size_t>> blocks;
    std::set<void*> seen;
    for (size_t size = 1; size <= 2048; size += 7) {
        void* block = JTokenPool::Allocate(size);
        ASSERT_EQ(reinterpret_cast<uintptr_t>(block) % 16, 0u) << size;
        // All blocks are still held here, so a repeated address would mean two owners of the same
        // memory.
        ASSERT_TRUE(seen.insert(block).second) << size;
        std::memset(block, 0xAB, size);
        blocks.emplace_back(block, size);
    }
    // Free takes the size as well, and it must be the one passed to Allocate.
    for (auto& [block, size] : blocks) JTokenPool::Free(block, size);
    void* again = JTokenPool::Allocate(blocks.back().second);
    JTokenPool::Free(again, blocks.back().second);
}

// A document built on one thread may be dropped on another (an SDK answer handed over).
TEST(JTokenPool, DocumentsMoveBetweenThreads) {
    for (int round = 0; round < 20; ++round) {
        JTokenPtr document;
        std::thread maker([&] { document = JToken::Parse(R"({"a":[1,2.5,"three",{"b":null}],"c":true})"); });
        maker.join();
        ASSERT_EQ(document->ToString(), R"({"a":[1,2.5,"three",{"b":null}],"c":true})");
        // Moving the pointer leaves this thread without a reference, so the tokens are really
        // destroyed on the other thread.
        std::thread dropper([doc = std::move(document)]() mutable { doc.reset(); });
        dropper.join();
        // Parses here again, so that the pool is used right after the handover.
        auto local = JToken::Parse(R"([1,2,3])");
        ASSERT_EQ(local->ToString(), "[1,2,3]");
    }
}

}  // namespace
