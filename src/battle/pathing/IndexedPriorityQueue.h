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
    // The same in room the caller owns and keeps alive for the queue's life: at least
    // SlotsFor(keys.size()) ints, all 0 (a search keeps its arrays in one allocation).
    IndexedPriorityQueue(std::span<const float> keys, std::span<int> room);
    IndexedPriorityQueue(const IndexedPriorityQueue&) = delete;
    IndexedPriorityQueue& operator=(const IndexedPriorityQueue&) = delete;
    static std::size_t SlotsFor(std::size_t capacity) { return 2 * (capacity + 1); }

    // Adds an index with its current key. Throws "Queue is full!!" when full.
    void Insert(int index) {
        // The full test comes before any change.
        if (size_ + 1 > capacity_) throw std::overflow_error("Queue is full!!");
        if (index < 0 || index >= capacity_) throw std::out_of_range("Queue index out of range");
        if (Contains(index)) throw std::logic_error("Queue already holds the index");
        ++size_;
        ReorderUpwards(size_, index);
    }
    // Insert for a caller that knows the index is not in the queue, so that the queue has room
    // (a search inserts only nodes it has not reached, each at most once at a time). An index
    // outside the keys still throws.
    void InsertUnqueued(int index) {
        if (index < 0 || index >= capacity_) throw std::out_of_range("Queue index out of range");
        ++size_;
        ReorderUpwards(size_, index);
    }
    // Removes and returns the index with the lowest key.
    int Pop() {
        if (IsEmpty()) throw std::logic_error("Pop on an empty queue");
        const int top = HeapAt(1);
        const int last = HeapAt(size_);
        // The popped index is left just past the heap, as a swap with the last would leave it.
        Place(size_, top);
        --size_;
        if (size_ >= 1) ReorderDownwards(1, size_, last);
        return top;
    }
    // Restores the order after the caller lowered keys[index]; a raised key is not handled.
    void ChangePriority(int index) {
        if (!Contains(index)) throw std::logic_error("ChangePriority of an index not in the queue");
        ReorderUpwards(InverseOf(index), index);
    }
    // ChangePriority for a caller that knows the index is in the queue.
    void ChangeQueuedPriority(int index) { ReorderUpwards(InverseOf(index), index); }
    bool IsEmpty() const { return size_ < 1; }
    int Peek() const;
    int Size() const { return size_; }
    int Capacity() const { return capacity_; }
    bool Contains(int index) const {
        if (index < 0 || index >= capacity_) return false;
        const int pos = InverseOf(index);
        return pos >= 1 && pos <= size_ && HeapAt(pos) == index;
    }

    // -1, 0 or +1; NaN equals NaN and is below every number.
    static int Compare(float a, float b);

private:
    static std::size_t At(int i) { return static_cast<std::size_t>(i); }
    // Compare(a, b) <= 0 without the three-way detour: NaN is at or below everything.
    static bool KeyLessOrEqual(float a, float b) { return a <= b || std::isnan(a); }
    float KeyOf(int index) const { return keys_[At(index)]; }
    // The heap (positions 1..size) and, after it, each index's position in it share one array:
    // one allocation per queue, and a search makes one queue.
    int HeapAt(int pos) const { return slots_[At(pos)]; }
    int InverseOf(int index) const { return slots_[At(capacity_ + 1 + index)]; }
    void Place(int pos, int index) {
        slots_[At(pos)] = index;
        slots_[At(capacity_ + 1 + index)] = pos;
    }
    // Both move a hole rather than swapping at each level: the same comparisons, so the
    // same final order as swapping `index` along its way. They work on plain pointers: the
    // compiler cannot tell that writing a heap slot leaves the queue's own fields alone.
    // Puts `index` at `pos` and lets it rise while its parent's key is above its own.
    void ReorderUpwards(int pos, int index) {
        int* const heap = slots_;
        int* const inverse = heap + capacity_ + 1;
        const float* const keys = keys_.data();
        const float key = keys[At(index)];
        // An index whose key equals its parent's never moves above the parent.
        while (pos > 1) {
            const int parent = heap[At(pos / 2)];
            if (KeyLessOrEqual(keys[At(parent)], key)) break;
            heap[At(pos)] = parent;
            inverse[At(parent)] = pos;
            pos /= 2;
        }
        heap[At(pos)] = index;
        inverse[At(index)] = pos;
    }
    // Puts `index` at `pos` and lets it sink below the smaller child while that child's key is lower.
    void ReorderDownwards(int pos, int last, int index) {
        int* const heap = slots_;
        int* const inverse = heap + capacity_ + 1;
        const float* const keys = keys_.data();
        const float key = keys[At(index)];
        int child = 2 * pos;
        while (child <= last) {
            int lower = heap[At(child)];
            // On equal keys the left child is taken.
            if (child < last) {
                const int right = heap[At(child + 1)];
                if (!KeyLessOrEqual(keys[At(lower)], keys[At(right)])) {
                    ++child;
                    lower = right;
                }
            }
            // On equal keys the node stays above the child.
            if (KeyLessOrEqual(key, keys[At(lower)])) break;
            heap[At(pos)] = lower;
            inverse[At(lower)] = pos;
            pos = child;
            child = 2 * pos;
        }
        heap[At(pos)] = index;
        inverse[At(index)] = pos;
    }

    std::vector<int> owned_;  // the room, when the queue made its own
    int* slots_ = nullptr;
    int size_ = 0;
    int capacity_ = 0;
    std::span<const float> keys_;
};

}  // namespace quillfen
