// ConfigRowMemory: the allocator of a table's row block. A small block comes from the
// heap as usual; a large one (at least LargeBytes, a table of tens of thousands of rows)
// is aligned to 2 MiB and marked for the kernel's huge pages, so that its first touch, which
// every load of such a table pays afresh, faults in one page for each 2 MiB instead of one
// for each 4 KiB. Without huge pages the mark does nothing and the block works as before.
// A huge page is zeroed whole on its first touch, so a block that would leave much of its
// last huge page unused stays in small pages (a table of 10,000 roles, 4.3 MB, would pay
// for 6 MB).
#pragma once

#include <cstddef>
#include <memory>
#include <new>

namespace quillfen {

namespace ConfigRowMemory {

inline constexpr std::size_t LargeBytes = std::size_t{4} << 20;
inline constexpr std::size_t HugePage = std::size_t{2} << 20;

// Whether a block of that size goes to huge pages: at least LargeBytes, and rounded up to
// whole huge pages it wastes at most an eighth of its size.
constexpr bool IsLarge(std::size_t bytes) {
    const std::size_t rounded = (bytes + HugePage - 1) / HugePage * HugePage;
    return bytes >= LargeBytes && rounded - bytes <= bytes / 8;
}

// A block of at least PrefaultBytes has its pages faulted in by one call as soon as it is
// made: the load writes every one of them anyway (a row per line, every index slot), and one
// call costs far less than a fault for each 4 KiB on first touch. Advice only, as above.
inline constexpr std::size_t PrefaultBytes = std::size_t{64} << 10;

void* AllocateLarge(std::size_t bytes);
void FreeLarge(void* block) noexcept;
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
        if (ConfigRowMemory::IsLarge(bytes)) return static_cast<T*>(ConfigRowMemory::AllocateLarge(bytes));
        T* const block = std::allocator<T>().allocate(n);
        if (bytes >= ConfigRowMemory::PrefaultBytes) ConfigRowMemory::Prefault(block, bytes);
        return block;
    }
    void deallocate(T* p, std::size_t n) noexcept {
        if (ConfigRowMemory::IsLarge(n * sizeof(T))) {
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
