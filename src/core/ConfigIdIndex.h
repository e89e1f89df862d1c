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

    static std::size_t HashOf(std::string_view id);

private:
    struct Slot {
        std::size_t hash = 0;
        ConfigRow* row = nullptr;  // null: free
    };

    static std::size_t SlotsFor(std::size_t count);
    void Rehash(std::size_t slotCount);

    // A power of two in size, at most 3/4 full; a large table's from huge pages, as its rows are.
    std::vector<Slot, ConfigRowAllocator<Slot>> slots_;
    std::size_t size_ = 0;
};

}  // namespace quillfen
