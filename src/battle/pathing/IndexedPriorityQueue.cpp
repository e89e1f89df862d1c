#include "battle/pathing/IndexedPriorityQueue.h"

#include <cmath>
#include <stdexcept>

namespace quillfen {

IndexedPriorityQueue::IndexedPriorityQueue(std::span<const float> keys)
    : heap_(keys.size() + 1, 0),
      capacity_(static_cast<int>(keys.size())),
      keys_(keys),
      inverseHeap_(keys.size() + 1, 0) {}

int IndexedPriorityQueue::Compare(float a, float b) {
    const bool aNan = std::isnan(a);
    const bool bNan = std::isnan(b);
    if (aNan || bNan) return aNan == bNan ? 0 : (aNan ? -1 : 1);
    if (a < b) return -1;
    if (a > b) return 1;
    return 0;
}

bool IndexedPriorityQueue::LessOrEqual(int heapA, int heapB) const {
    return Compare(keys_[static_cast<std::size_t>(heap_[heapA])], keys_[static_cast<std::size_t>(heap_[heapB])]) <= 0;
}

bool IndexedPriorityQueue::Contains(int index) const {
    if (index < 0 || index >= capacity_) return false;
    const int pos = inverseHeap_[static_cast<std::size_t>(index)];
    return pos >= 1 && pos <= size_ && heap_[static_cast<std::size_t>(pos)] == index;
}

void IndexedPriorityQueue::Insert(int index) {
    // The full test comes before any change.
    if (size_ + 1 > capacity_) throw std::overflow_error("Queue is full!!");
    if (index < 0 || index >= capacity_) throw std::out_of_range("Queue index out of range");
    if (Contains(index)) throw std::logic_error("Queue already holds the index");
    ++size_;
    heap_[static_cast<std::size_t>(size_)] = index;
    inverseHeap_[static_cast<std::size_t>(index)] = size_;
    ReorderUpwards(size_);
}

int IndexedPriorityQueue::Pop() {
    if (IsEmpty()) throw std::logic_error("Pop on an empty queue");
    Swap(1, size_);
    ReorderDownwards(1, size_ - 1);
    return heap_[static_cast<std::size_t>(size_--)];
}

void IndexedPriorityQueue::ChangePriority(int index) {
    if (!Contains(index)) throw std::logic_error("ChangePriority of an index not in the queue");
    ReorderUpwards(inverseHeap_[static_cast<std::size_t>(index)]);
}

int IndexedPriorityQueue::Peek() const {
    if (IsEmpty()) throw std::logic_error("Peek on an empty queue");
    return heap_[1];
}

void IndexedPriorityQueue::Swap(int a, int b) {
    std::swap(heap_[static_cast<std::size_t>(a)], heap_[static_cast<std::size_t>(b)]);
    inverseHeap_[static_cast<std::size_t>(heap_[static_cast<std::size_t>(a)])] = a;
    inverseHeap_[static_cast<std::size_t>(heap_[static_cast<std::size_t>(b)])] = b;
}

void IndexedPriorityQueue::ReorderUpwards(int pos) {
    // An index whose key equals its parent's never moves above the parent.
    while (pos > 1 && !LessOrEqual(pos / 2, pos)) {
        Swap(pos / 2, pos);
        pos /= 2;
    }
}

void IndexedPriorityQueue::ReorderDownwards(int pos, int last) {
    int child = 2 * pos;
    while (child <= last) {
        // On equal keys the left child is taken.
        if (child < last && !LessOrEqual(child, child + 1)) ++child;
        // On equal keys the node stays above the child.
        if (LessOrEqual(pos, child)) return;
        Swap(pos, child);
        pos = child;
        child = 2 * pos;
    }
}

}  // namespace quillfen
