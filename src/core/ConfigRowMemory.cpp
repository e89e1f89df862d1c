#include "core/ConfigRowMemory.h"

#include <sys/mman.h>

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

void FreeLarge(void* block) noexcept {
    std::free(block);
}

}  // namespace quillfen::ConfigRowMemory
