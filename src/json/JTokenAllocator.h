#pragma once

#include <cstddef>
#include <memory>
#include <new>
#include <utility>

#include "json/JTokenPool.h"

#if defined(__SANITIZE_ADDRESS__)
#define KL_JSON_PLAIN_HEAP 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define KL_JSON_PLAIN_HEAP 1
#endif
#endif

// The standard allocator interface over JTokenPool, for std::allocate_shared.
template <class T>
class JTokenAllocator {
public:
    using value_type = T;

    JTokenAllocator() = default;
    template <class U>
    JTokenAllocator(const JTokenAllocator<U>&) noexcept {}

    T* allocate(size_t n) { return static_cast<T*>(JTokenPool::Allocate(n * sizeof(T))); }
    void deallocate(T* p, size_t n) noexcept { JTokenPool::Free(p, n * sizeof(T)); }

    template <class U>
    bool operator==(const JTokenAllocator<U>&) const noexcept {
        return true;
    }
};

// How the document makes its own tokens. Under AddressSanitizer the plain heap is used, so
// that every use after free is still caught.
template <class T, class... Args>
std::shared_ptr<T> MakeToken(Args&&... args) {
#ifdef KL_JSON_PLAIN_HEAP
    return std::make_shared<T>(std::forward<Args>(args)...);
#else
    return std::allocate_shared<T>(JTokenAllocator<T>(), std::forward<Args>(args)...);
#endif
}
