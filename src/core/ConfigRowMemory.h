// ConfigRowMemory: the allocator of a table's row block and id index. Every block comes
// from the heap as usual; one of PrefaultBytes or more has its pages faulted in when made.
#pragma once

#include <cstddef>
#include <memory>
#include <new>

namespace quillfen {

namespace ConfigRowMemory {

// A block of at least PrefaultBytes has its pages faulted in by one call as soon as it is
// made: the load writes every one of them anyway (a row per line, every index slot), and one
// call costs far less than a fault for each 4 KiB on first touch. Advice only: a kernel
// without it leaves the block as it is.
inline constexpr std::size_t PrefaultBytes = std::size_t{64} << 10;

void Prefault(void* block, std::size_t bytes) noexcept;

}  // namespace ConfigRowMemory

template <class T>
struct ConfigRowAllocator {
    using value_type = T;

    ConfigRowAllocator() = default;
    template <class U>
    ConfigRowAllocator(const ConfigRowAllocator<U>&) noexcept {}  // NOLINT(google-explicit-constructor)

    T* allocate(std::size_t n) {
        if (n > static_cast<std::size_t>(-1) / sizeof(T)) throw std::bad_array_new_length();
        const std::size_t bytes = n * sizeof(T);
        T* const block = std::allocator<T>().allocate(n);
        if (bytes >= ConfigRowMemory::PrefaultBytes) ConfigRowMemory::Prefault(block, bytes);
        return block;
    }
    void deallocate(T* p, std::size_t n) noexcept { std::allocator<T>().deallocate(p, n); }
    template <class U>
    bool operator==(const ConfigRowAllocator<U>&) const noexcept {
        return true;
    }
};

}  // namespace quillfen
