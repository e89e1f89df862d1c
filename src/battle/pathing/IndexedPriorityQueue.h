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

#include <span>
#include <vector>

namespace quillfen {

class IndexedPriorityQueue {
public:
    // The capacity is the key array's length; the queue keeps a view of the array.
    explicit IndexedPriorityQueue(std::span<const float> keys);

    // Adds an index with its current key. Throws "Queue is full!!" when full.
    void Insert(int index);
    // Removes and returns the index with the lowest key.
    int Pop();
    // Restores the order after the caller lowered keys[index]; a raised key is not handled.
    void ChangePriority(int index);
    bool IsEmpty() const { return size_ < 1; }
    int Peek() const;
    int Size() const { return size_; }
    int Capacity() const { return capacity_; }
    bool Contains(int index) const;

    // -1, 0 or +1; NaN equals NaN and is below every number.
    static int Compare(float a, float b);

private:
    bool LessOrEqual(int heapA, int heapB) const;
    void Swap(int a, int b);
    void ReorderUpwards(int pos);
    void ReorderDownwards(int pos, int last);

    std::vector<int> heap_;
    int size_ = 0;
    int capacity_ = 0;
    std::span<const float> keys_;
    std::vector<int> inverseHeap_;
};

}  // namespace quillfen
