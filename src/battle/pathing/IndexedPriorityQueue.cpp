#include "battle/pathing/IndexedPriorityQueue.h"

#include <cmath>
#include <stdexcept>

namespace quillfen {

IndexedPriorityQueue::IndexedPriorityQueue(std::span<const float> keys)
    : owned_(SlotsFor(keys.size()), 0),
      slots_(owned_.data()),
      capacity_(static_cast<int>(keys.size())),
      keys_(keys) {}

IndexedPriorityQueue::IndexedPriorityQueue(std::span<const float> keys, std::span<int> room)
    : slots_(room.data()), capacity_(static_cast<int>(keys.size())), keys_(keys) {
    if (room.size() < SlotsFor(keys.size())) throw std::invalid_argument("Queue room too small");
}

int IndexedPriorityQueue::Compare(float a, float b) {
    const bool aNan = std::isnan(a);
    const bool bNan = std::isnan(b);
    if (aNan || bNan) return aNan == bNan ? 0 : (aNan ? -1 : 1);
    if (a < b) return -1;
    if (a > b) return 1;
    return 0;
}

int IndexedPriorityQueue::Peek() const {
    if (IsEmpty()) throw std::logic_error("Peek on an empty queue");
    return HeapAt(1);
}

}  // namespace quillfen
