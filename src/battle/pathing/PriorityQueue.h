// A binary min-heap that stores its elements and orders them by their own
// three-way comparison, with the same tie rules as IndexedPriorityQueue. Kept for
// callers that queue whole values; the searches use the indexed queue.
#pragma once

#include <compare>
#include <stdexcept>
#include <utility>
#include <vector>

namespace quillfen {

// The heap fills positions 1 to size_ and leaves slot 0 unused, so the parent of pos is pos / 2
// and its children are 2 * pos and 2 * pos + 1. Insert places an item after the last one and lifts
// it, while Pop takes the root and sinks its replacement. The slots are all made up front, so the
// capacity never grows and T must be default-constructible.
template <class T, class Compare = std::compare_three_way>
class PriorityQueue {
public:
    explicit PriorityQueue(int capacity, Compare compare = {})
        : heap_(static_cast<std::size_t>(capacity < 0 ? 0 : capacity) + 1), capacity_(capacity < 0 ? 0 : capacity), compare_(compare) {}

    void Insert(T item) {
        if (size_ + 1 > capacity_) throw std::overflow_error("Queue is full!!");
        ++size_;
        heap_[At(size_)] = std::move(item);
        ReorderUpwards(size_);
    }

    T Pop() {
        if (IsEmpty()) throw std::logic_error("Pop on an empty queue");
        // With 2, 5, 4 in slots 1 to 3, the swap gives 4, 5, 2; the 4 stays above the 5, and the 2
        // is moved out of slot 3.
        std::swap(heap_[1], heap_[At(size_)]);
        ReorderDownwards(1, size_ - 1);
        return std::move(heap_[At(size_--)]);
    }

    const T& Peek() const {
        if (IsEmpty()) throw std::logic_error("Peek on an empty queue");
        return heap_[1];
    }

    bool IsEmpty() const { return size_ < 1; }
    int Size() const { return size_; }
    int Capacity() const { return capacity_; }

private:
    static std::size_t At(int pos) { return static_cast<std::size_t>(pos); }
    bool LessOrEqual(int a, int b) const { return compare_(heap_[At(a)], heap_[At(b)]) <= 0; }

    void ReorderUpwards(int pos) {
        while (pos > 1 && !LessOrEqual(pos / 2, pos)) {
            std::swap(heap_[At(pos / 2)], heap_[At(pos)]);
            pos /= 2;
        }
    }

    void ReorderDownwards(int pos, int last) {
        int child = 2 * pos;
        while (child <= last) {
            // Of two equal children the left one is taken, and child < last keeps the read inside
            // the heap.
            if (child < last && !LessOrEqual(child, child + 1)) ++child;
            if (LessOrEqual(pos, child)) return;
            std::swap(heap_[At(pos)], heap_[At(child)]);
            pos = child;
            child = 2 * pos;
        }
    }

    std::vector<T> heap_;
    int size_ = 0;
    int capacity_ = 0;
    Compare compare_;
};

}  // namespace quillfen
