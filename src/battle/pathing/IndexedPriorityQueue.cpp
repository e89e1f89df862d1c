/*
 * Sets up the queue's storage and spells out its key order. Both constructors end in Bind, which
 * lays the heap and then the position table over one block, owned or lent. The sifts compare ranks
 * that agree with Compare.
 */
#include "battle/pathing/IndexedPriorityQueue.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace quillfen {

IndexedPriorityQueue::IndexedPriorityQueue(std::span<const float> keys)
    : owned_(new std::byte[RoomFor(keys.size())]), capacity_(static_cast<int>(keys.size())), keys_(keys) {
    Bind(owned_.get());
}

IndexedPriorityQueue::IndexedPriorityQueue(std::span<const float> keys, std::span<std::byte> room)
    : capacity_(static_cast<int>(keys.size())), keys_(keys) {
    if (room.size() < RoomFor(keys.size())) throw std::invalid_argument("Queue room too small");
    if (reinterpret_cast<std::uintptr_t>(room.data()) % alignof(Entry) != 0) {
        throw std::invalid_argument("Queue room not aligned");
    }
    Bind(room.data());
}

void IndexedPriorityQueue::Bind(std::byte* room) {
    heap_ = reinterpret_cast<Entry*>(room);
    // With 3 keys the positions start at byte 40, after five 8-byte entries; entry 0 stays unused
    // because the root is at 1.
    inverse_ = reinterpret_cast<int*>(room + At(capacity_ + 2) * sizeof(Entry));
    // A position read before it is written (Contains of an index never queued) reads 0: not queued.
    std::fill_n(inverse_, At(capacity_), 0);
}

int IndexedPriorityQueue::Compare(float a, float b) {
    const bool aNan = std::isnan(a);
    const bool bNan = std::isnan(b);
    // Both tests below are false for NaN, so without this line it would equal every number.
    if (aNan || bNan) return aNan == bNan ? 0 : (aNan ? -1 : 1);
    if (a < b) return -1;
    if (a > b) return 1;
    return 0;
}

int IndexedPriorityQueue::Peek() const {
    if (IsEmpty()) throw std::logic_error("Peek on an empty queue");
    return IndexIn(heap_[1]);
}

}  // namespace quillfen
