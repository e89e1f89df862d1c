// The frontier of every shortest-path search: a binary min-heap of node indices
// whose priorities live in the search's own cost array, read in place. The search
// writes a node's cost and then inserts it, or lowers it and calls ChangePriority.
//
// The order among equal costs is part of the game: on the board, whose edges cost 1
// and 1.4142135, ties are common and decide which path and which enemy a role gets.
// Equal keys never swap, so indices inserted with one key come out first-inserted,
// then last-inserted backwards (0, 2, 1; or 0, 4, 3, 2, 1). Not-a-number sorts
// below every number.
//
// Owned by one search, which keeps the key array alive and unmoved for the queue's life.
#pragma once

#include <cmath>
#include <span>
#include <stdexcept>
#include <vector>

namespace quillfen {

class IndexedPriorityQueue {
public:
    // The capacity is the key array's length; the queue keeps a view of the array.
    explicit IndexedPriorityQueue(std::span<const float> keys);

    // Adds an index with its current key. Throws "Queue is full!!" when full.
    void Insert(int index) {
        // The full test comes before any change.
        if (size_ + 1 > capacity_) throw std::overflow_error("Queue is full!!");
        if (index < 0 || index >= capacity_) throw std::out_of_range("Queue index out of range");
        if (Contains(index)) throw std::logic_error("Queue already holds the index");
        ++size_;
        ReorderUpwards(size_, index);
    }
    // Removes and returns the index with the lowest key.
    int Pop() {
        if (IsEmpty()) throw std::logic_error("Pop on an empty queue");
        const int top = heap_[At(1)];
        const int last = heap_[At(size_)];
        // The popped index is left just past the heap, as a swap with the last would leave it.
        heap_[At(size_)] = top;
        inverseHeap_[At(top)] = size_;
        --size_;
        if (size_ >= 1) ReorderDownwards(1, size_, last);
        return top;
    }
    // Restores the order after the caller lowered keys[index]; a raised key is not handled.
    void ChangePriority(int index) {
        if (!Contains(index)) throw std::logic_error("ChangePriority of an index not in the queue");
        ReorderUpwards(inverseHeap_[At(index)], index);
    }
    bool IsEmpty() const { return size_ < 1; }
    int Peek() const;
    int Size() const { return size_; }
    int Capacity() const { return capacity_; }
    bool Contains(int index) const {
        if (index < 0 || index >= capacity_) return false;
        const int pos = inverseHeap_[At(index)];
        return pos >= 1 && pos <= size_ && heap_[At(pos)] == index;
    }

    // -1, 0 or +1; NaN equals NaN and is below every number.
    static int Compare(float a, float b);

private:
    static std::size_t At(int i) { return static_cast<std::size_t>(i); }
    // Compare(a, b) <= 0 without the three-way detour: NaN is at or below everything.
    static bool KeyLessOrEqual(float a, float b) { return a <= b || std::isnan(a); }
    float KeyOf(int index) const { return keys_[At(index)]; }
    void Place(int pos, int index) {
        heap_[At(pos)] = index;
        inverseHeap_[At(index)] = pos;
    }
    // Both move a hole rather than swapping at each level: the same comparisons, so the
    // same final order as swapping `index` along its way.
    // Puts `index` at `pos` and lets it rise while its parent's key is above its own.
    void ReorderUpwards(int pos, int index) {
        const float key = KeyOf(index);
        // An index whose key equals its parent's never moves above the parent.
        while (pos > 1 && !KeyLessOrEqual(KeyOf(heap_[At(pos / 2)]), key)) {
            Place(pos, heap_[At(pos / 2)]);
            pos /= 2;
        }
        Place(pos, index);
    }
    // Puts `index` at `pos` and lets it sink below the smaller child while that child's key is lower.
    void ReorderDownwards(int pos, int last, int index) {
        const float key = KeyOf(index);
        int child = 2 * pos;
        while (child <= last) {
            // On equal keys the left child is taken.
            if (child < last && !KeyLessOrEqual(KeyOf(heap_[At(child)]), KeyOf(heap_[At(child + 1)]))) ++child;
            // On equal keys the node stays above the child.
            if (KeyLessOrEqual(key, KeyOf(heap_[At(child)]))) break;
            Place(pos, heap_[At(child)]);
            pos = child;
            child = 2 * pos;
        }
        Place(pos, index);
    }

    std::vector<int> heap_;
    int size_ = 0;
    int capacity_ = 0;
    std::span<const float> keys_;
    std::vector<int> inverseHeap_;
};

}  // namespace quillfen
