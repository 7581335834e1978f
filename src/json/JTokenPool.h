#pragma once

#include <cstddef>

// Recycles the small blocks that tokens and their member lists live in. A document of a few thousand tokens is read
// at every start and rebuilt at every save; the general heap makes that several times slower.
// Each thread keeps its own free lists (a block freed on another thread simply joins that
// thread's lists), and memory is kept for reuse rather than handed back.
class JTokenPool {
public:
    static void* Allocate(size_t size);
    static void Free(void* block, size_t size) noexcept;
};
