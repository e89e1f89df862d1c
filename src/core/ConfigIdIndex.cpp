/*
 * Open-addressing hash table from row ids to row pointers, with linear probing over a power-of-two
 * array. Insert grows the array through SlotsFor and Rehash before it probes, and Find walks the
 * same probe path until it meets a free slot. Both rely on that free slot existing, which the load
 * limit guarantees. Nothing is removed, so a probe run has no gaps to step over.
 */
#include "core/ConfigIdIndex.h"

#include <functional>
#include <utility>

namespace quillfen {

std::size_t ConfigIdIndex::SlotsFor(std::size_t count) {
    // At most 3/4 full keeps the probe runs short.
    std::size_t slots = 16;
    // Thirteen ids pass the 12 that 16 slots may hold, so they get 32 slots, which hold up to 24.
    while (slots / 4 * 3 < count) {
        slots *= 2;
    }
    return slots;
}

void ConfigIdIndex::Reserve(std::size_t count) {
    const std::size_t slots = SlotsFor(count);
    if (slots > slots_.size()) {
        Rehash(slots);
    }
}

void ConfigIdIndex::Rehash(std::size_t slotCount) {
    auto old = std::exchange(slots_, std::vector<Slot, ConfigRowAllocator<Slot>>(slotCount));
    const std::size_t mask = slotCount - 1;
    for (const Slot& slot : old) {
        // The ids were distinct when inserted, so moving a slot needs its stored hash but no id
        // comparison.
        if (slot.row != nullptr) {
            std::size_t i = slot.hash & mask;
            while (slots_[i].row != nullptr) {
                i = (i + 1) & mask;
            }
            slots_[i] = slot;
        }
    }
}

bool ConfigIdIndex::Insert(ConfigRow& row, std::size_t hash) {
    // Also covers the first insert, when there are no slots and the mask below would be
    // meaningless. It runs before the duplicate test, so a refused row may still grow the array.
    if (slots_.size() / 4 * 3 < size_ + 1) {
        Rehash(SlotsFor(size_ + 1));
    }
    const std::string_view id(row.id);
    const std::size_t mask = slots_.size() - 1;
    std::size_t i = hash & mask;
    while (slots_[i].row != nullptr) {
        if (slots_[i].hash == hash && slots_[i].row->id == id) {
            return false;
        }
        i = (i + 1) & mask;
    }
    slots_[i] = Slot{hash, &row};
    ++size_;
    return true;
}

ConfigRow* ConfigIdIndex::Find(std::string_view id) const {
    // With no slots, the mask would wrap to the largest value and the probe would read outside the
    // array.
    if (slots_.empty()) {
        return nullptr;
    }
    const std::size_t hash = HashOf(id);
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t i = hash & mask; slots_[i].row != nullptr; i = (i + 1) & mask) {
        if (slots_[i].hash == hash && slots_[i].row->id == id) {
            return slots_[i].row;
        }
    }
    return nullptr;
}

}  // namespace quillfen
