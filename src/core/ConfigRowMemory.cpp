#include "core/ConfigRowMemory.h"

#include <sys/mman.h>

#include <cstdint>

namespace quillfen::ConfigRowMemory {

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

}  // namespace quillfen::ConfigRowMemory
