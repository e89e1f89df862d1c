// ConfigIdIndex: the id index of one keyed table, id -> row in one hash
// lookup. The keys are the rows' own ids, which never change once a row is
// parsed; the index copies none. Owned by ConfigTable; ConfigTables fills it
// while loading and answers Get/Has through it.
//
// One array of slots, sized once from the table's line count, probed
// linearly: a load makes one allocation instead of one node per row, and a
// lookup reads neighbouring slots instead of following a chain of nodes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

#include "core/ConfigRow.h"
#include "core/ConfigRowMemory.h"

namespace quillfen {

class ConfigIdIndex {
public:
    // Room for `count` ids without growing.
    void Reserve(std::size_t count);
    // Adds the row under its id; false, adding nothing, when that id is already there.
    bool Insert(ConfigRow& row) { return Insert(row, HashOf(row.id)); }
    // The same, with the id's hash already taken (HashOf).
    bool Insert(ConfigRow& row, std::size_t hash);
    // Asks the processor to fetch the slot where an id of that hash starts probing, so
    // that a later Insert of it does not wait on memory (a large table's index is
    // larger than the caches).
    void Prefetch(std::size_t hash) const {
        if (!slots_.empty()) __builtin_prefetch(&slots_[hash & (slots_.size() - 1)], 1);
    }
    // The row of that id, or null.
    ConfigRow* Find(std::string_view id) const;
    std::size_t Size() const { return size_; }

    // Inline and light: ids are short, and a load hashes every row's. Eight bytes at a
    // time, each word mixed in by a multiply, and a final mix that brings the high bits
    // down into the low ones the slot is taken from.
    static std::size_t HashOf(std::string_view id) {
        constexpr std::uint64_t kMultiplier = 0xbf58476d1ce4e5b9ULL;
        std::uint64_t hash = 0x9e3779b97f4a7c15ULL ^ id.size();
        const char* p = id.data();
        std::size_t left = id.size();
        for (; left >= 8; left -= 8, p += 8) {
            std::uint64_t word = 0;
            std::memcpy(&word, p, sizeof word);
            hash = (hash ^ word) * kMultiplier;
            hash ^= hash >> 29;
        }
        if (left != 0) {
            std::uint64_t word = 0;
            for (std::size_t i = 0; i < left; ++i) {
                word |= std::uint64_t{static_cast<unsigned char>(p[i])} << (8 * i);
            }
            hash = (hash ^ word) * kMultiplier;
            hash ^= hash >> 29;
        }
        hash *= 0x94d049bb133111ebULL;
        hash ^= hash >> 32;
        return static_cast<std::size_t>(hash);
    }

private:
    struct Slot {
        std::size_t hash = 0;
        ConfigRow* row = nullptr;  // null: free
    };

    static std::size_t SlotsFor(std::size_t count);
    void Rehash(std::size_t slotCount);

    // A power of two in size, at most 3/4 full; from the rows' allocator.
    std::vector<Slot, ConfigRowAllocator<Slot>> slots_;
    std::size_t size_ = 0;
};

}  // namespace quillfen
