#include "core/ConfigTableMemory.h"

#include <algorithm>
#include <cstdint>

namespace quillfen {

thread_local constinit ConfigTableMemory* ConfigTableMemory::current_ = nullptr;

void* ConfigTableMemory::Bytes(std::size_t size, std::size_t alignment) {
    const auto skip = [&]() {
        return static_cast<std::size_t>(-reinterpret_cast<std::uintptr_t>(next_) & (alignment - 1));
    };
    if (next_ == nullptr || skip() + size > left_) {
        // Chunks double from 4 KiB up to 1 MiB, so that a small table takes little
        // and a large one few chunks; a larger request gets a chunk of its own size.
        chunkSize_ = chunks_.empty() ? std::size_t{4096} : std::min<std::size_t>(chunkSize_ * 2, std::size_t{1} << 20);
        const std::size_t bytes = std::max(chunkSize_, size + alignment);
        chunks_.push_back(std::make_unique_for_overwrite<std::byte[]>(bytes));
        next_ = chunks_.back().get();
        left_ = bytes;
    }
    const std::size_t pad = skip();
    std::byte* const at = next_ + pad;
    next_ = at + size;
    left_ -= pad + size;
    return at;
}

}  // namespace quillfen
