#include "core/ConfigRowMemory.h"

#include <sys/mman.h>

#include <cstdint>
#include <cstdlib>
#include <new>

namespace quillfen::ConfigRowMemory {

void* AllocateLarge(std::size_t bytes) {
    const std::size_t rounded = (bytes + HugePage - 1) / HugePage * HugePage;
    void* block = std::aligned_alloc(HugePage, rounded);
    if (block == nullptr) throw std::bad_alloc();
    // Advice only: a kernel without huge pages refuses it and the block stays as it is.
    (void)madvise(block, rounded, MADV_HUGEPAGE);
    return block;
}

void Prefault(void* block, std::size_t bytes) noexcept {
#ifdef MADV_POPULATE_WRITE
    // Only the whole pages inside the block: the partial ones at its ends may be the heap's.
    constexpr std::uintptr_t page = 4096;
    const auto start = (reinterpret_cast<std::uintptr_t>(block) + page - 1) & ~(page - 1);
    const auto end = (reinterpret_cast<std::uintptr_t>(block) + bytes) & ~(page - 1);
    if (end > start) (void)madvise(reinterpret_cast<void*>(start), end - start, MADV_POPULATE_WRITE);
#else
    (void)block;
    (void)bytes;
#endif
}

void FreeLarge(void* block) noexcept {
    std::free(block);
}

}  // namespace quillfen::ConfigRowMemory
