// ConfigRowMemory: the allocator of a table's row block. A small block comes from the
// heap as usual; a large one (at least LargeBytes, a table of tens of thousands of rows)
// is aligned to 2 MiB and marked for the kernel's huge pages, so that its first touch, which
// every load of such a table pays afresh, faults in one page for each 2 MiB instead of one
// for each 4 KiB. Without huge pages the mark does nothing and the block works as before.
#pragma once

#include <cstddef>
#include <memory>
#include <new>

namespace quillfen {

namespace ConfigRowMemory {

inline constexpr std::size_t LargeBytes = std::size_t{4} << 20;
inline constexpr std::size_t HugePage = std::size_t{2} << 20;

void* AllocateLarge(std::size_t bytes);
void FreeLarge(void* block) noexcept;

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
        if (bytes >= ConfigRowMemory::LargeBytes) return static_cast<T*>(ConfigRowMemory::AllocateLarge(bytes));
        return std::allocator<T>().allocate(n);
    }
    void deallocate(T* p, std::size_t n) noexcept {
        if (n * sizeof(T) >= ConfigRowMemory::LargeBytes) {
            ConfigRowMemory::FreeLarge(p);
        } else {
            std::allocator<T>().deallocate(p, n);
        }
    }
    template <class U>
    bool operator==(const ConfigRowAllocator<U>&) const noexcept {
        return true;
    }
};

}  // namespace quillfen
