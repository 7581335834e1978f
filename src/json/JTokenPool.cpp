#include "json/JTokenPool.h"

#include <mutex>
#include <new>
#include <vector>

namespace {

constexpr size_t kGrain = 16;
constexpr size_t kClasses = 64;  // sizes up to 1 KB; larger ones go to the heap
constexpr size_t kBlock = 64 * 1024;

struct FreeNode {
    FreeNode* next;
};

struct Cache {
    FreeNode* free[kClasses];
    char* next;
    char* end;
};

thread_local Cache cache;  // trivially constructed and destroyed, so no guard on each access

// Every block stays reachable from here, so leak checkers see kept memory, not lost memory.
void KeepBlock(void* block) {
    static std::mutex* mutex = new std::mutex;
    static std::vector<void*>* blocks = new std::vector<void*>;
    std::lock_guard<std::mutex> lock(*mutex);
    blocks->push_back(block);
}

}  // namespace

void* JTokenPool::Allocate(size_t size) {
    if (size == 0 || size > kGrain * kClasses) return ::operator new(size);
    const size_t sizeClass = (size - 1) / kGrain;
    Cache& local = cache;
    if (FreeNode* node = local.free[sizeClass]) {
        local.free[sizeClass] = node->next;
        return node;
    }
    const size_t bytes = (sizeClass + 1) * kGrain;
    if (static_cast<size_t>(local.end - local.next) < bytes) {
        char* block = static_cast<char*>(::operator new(kBlock));
        KeepBlock(block);
        local.next = block;
        local.end = block + kBlock;
    }
    void* result = local.next;
    local.next += bytes;
    return result;
}

void JTokenPool::Free(void* block, size_t size) noexcept {
    if (!block) return;
    if (size == 0 || size > kGrain * kClasses) {
        ::operator delete(block);
        return;
    }
    Cache& local = cache;
    auto* node = static_cast<FreeNode*>(block);
    const size_t sizeClass = (size - 1) / kGrain;
    node->next = local.free[sizeClass];
    local.free[sizeClass] = node;
}
