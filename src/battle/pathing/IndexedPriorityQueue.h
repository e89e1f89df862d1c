// The frontier of every shortest-path search: a binary min-heap of node indices
// whose priorities live in the search's own cost array. The search writes a node's
// cost and then inserts it, or lowers it and calls ChangePriority.
//
// The order among equal costs is part of the game: on the board, whose edges cost 1
// and 1.4142135, ties are common and decide which path and which enemy a role gets.
// Equal keys never swap, so indices inserted with one key come out first-inserted,
// then last-inserted backwards (0, 2, 1; or 0, 4, 3, 2, 1). Not-a-number sorts
// below every number.
//
// The queue keeps each queued key as it read it on Insert and ChangePriority (as an int of
// the same order, beside the index): a key changed without ChangePriority is not seen.
//
// Owned by one search, which keeps the key array alive and unmoved for the queue's life.
#pragma once

#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <span>
#include <stdexcept>

namespace quillfen {

class IndexedPriorityQueue {
public:
    // The capacity is the key array's length; the queue keeps a view of the array.
    explicit IndexedPriorityQueue(std::span<const float> keys);
    // The same in room the caller owns and keeps alive for the queue's life: at least
    // RoomFor(keys.size()) bytes, aligned to 8, in any state (a search keeps its arrays in one
    // block). The queue zeroes the positions; the heap's entries are written before they are read.
    IndexedPriorityQueue(std::span<const float> keys, std::span<std::byte> room);
    IndexedPriorityQueue(const IndexedPriorityQueue&) = delete;
    IndexedPriorityQueue& operator=(const IndexedPriorityQueue&) = delete;
    // The heap's entries (positions 0 to capacity + 1, 8 bytes each), then each index's position.
    static constexpr std::size_t RoomFor(std::size_t capacity) {
        return (capacity + 2) * sizeof(std::uint64_t) + capacity * sizeof(int);
    }

    // Adds an index with its current key. Throws "Queue is full!!" when full.
    void Insert(int index) {
        // The full test comes before any change.
        if (size_ + 1 > capacity_) throw std::overflow_error("Queue is full!!");
        if (OutOfRange(index)) throw std::out_of_range("Queue index out of range");
        if (Contains(index)) throw std::logic_error("Queue already holds the index");
        ++size_;
        ReorderUpwards(size_, EntryOf(index));
    }
    // Insert for a caller that knows the index is not in the queue, so that the queue has room
    // (a search inserts only nodes it has not reached, each at most once at a time). An index
    // outside the keys still throws.
    void InsertUnqueued(int index) {
        if (OutOfRange(index)) throw std::out_of_range("Queue index out of range");
        ++size_;
        ReorderUpwards(size_, EntryOf(index));
    }
    // Removes and returns the index with the lowest key.
    int Pop() {
        if (IsEmpty()) throw std::logic_error("Pop on an empty queue");
        const int top = IndexIn(heap_[1]);
        const Entry last = heap_[At(size_)];
        --size_;
        if (size_ >= 1) ReorderDownwards(1, size_, last);
        return top;
    }
    // Restores the order after the caller lowered keys[index]; a raised key is not handled.
    void ChangePriority(int index) {
        if (!Contains(index)) throw std::logic_error("ChangePriority of an index not in the queue");
        ReorderUpwards(inverse_[At(index)], EntryOf(index));
    }
    // ChangePriority for a caller that knows the index is in the queue.
    void ChangeQueuedPriority(int index) { ReorderUpwards(inverse_[At(index)], EntryOf(index)); }
    bool IsEmpty() const { return size_ < 1; }
    int Peek() const;
    int Size() const { return size_; }
    int Capacity() const { return capacity_; }
    // A position outside the heap, or whose entry holds another index, says "not queued":
    // a popped index keeps its last position, which the heap has since given away or left.
    bool Contains(int index) const {
        if (OutOfRange(index)) return false;
        const int pos = inverse_[At(index)];
        return pos >= 1 && pos <= size_ && IndexIn(heap_[At(pos)]) == index;
    }

    // -1, 0 or +1; NaN equals NaN and is below every number.
    static int Compare(float a, float b);

    // A key as an int that orders as the keys do: a <= b (or a is NaN) exactly when
    // RankOf(a) <= RankOf(b). Both zeros are 0, every NaN is the lowest int.
    static std::int32_t RankOf(float key) {
        const auto bits = std::bit_cast<std::int32_t>(key);
        const std::int32_t magnitude = bits & 0x7fffffff;
        if (magnitude > 0x7f800000) return std::numeric_limits<std::int32_t>::min();
        return bits < 0 ? -magnitude : magnitude;
    }

private:
    // A queued index (high half) with its key's rank (low half), read when it was inserted or
    // re-keyed: the sifts compare the ranks beside the indices instead of looking each key up
    // and testing it for NaN. One word, so that an entry moves in one load and one store.
    using Entry = std::uint64_t;
    static std::int32_t RankIn(Entry e) { return static_cast<std::int32_t>(static_cast<std::uint32_t>(e)); }
    static int IndexIn(Entry e) { return static_cast<int>(e >> 32); }
    Entry EntryOf(int index) const {
        return static_cast<Entry>(static_cast<std::uint32_t>(index)) << 32 |
               static_cast<std::uint32_t>(RankOf(keys_[At(index)]));
    }
    // Above every key's rank: what the entry just past the heap holds while an entry sinks.
    static constexpr Entry kPastTheHeap = static_cast<std::uint32_t>(std::numeric_limits<std::int32_t>::max());
    static std::size_t At(int i) { return static_cast<std::size_t>(i); }
    // One unsigned test also turns away the negative indices.
    bool OutOfRange(int index) const { return At(index) >= At(capacity_); }
    void Bind(std::byte* room);
    // Both move a hole rather than swapping at each level: the same comparisons, so the
    // same final order as swapping the entry along its way. They work on plain pointers: the
    // compiler cannot tell that writing a heap slot leaves the queue's own fields alone.
    // Puts `e` at `at` and lets it rise while its parent's key is above its own.
    void ReorderUpwards(int at, Entry e) {
        Entry* const heap = heap_;
        int* const inverse = inverse_;
        const std::int32_t rank = RankIn(e);
        auto pos = At(at);
        // An index whose key equals its parent's never moves above the parent.
        while (pos > 1) {
            const Entry parent = heap[pos / 2];
            if (RankIn(parent) <= rank) break;
            heap[pos] = parent;
            inverse[At(IndexIn(parent))] = static_cast<int>(pos);
            pos /= 2;
        }
        heap[pos] = e;
        inverse[At(IndexIn(e))] = static_cast<int>(pos);
    }
    // Puts `e` at `at` and lets it sink below the lower child while that child's key is lower.
    // The entry just past the heap is set above every key for the while: a last child without
    // a right sibling is compared with it and taken.
    void ReorderDownwards(int at, int end, Entry e) {
        Entry* const heap = heap_;
        int* const inverse = inverse_;
        const std::int32_t rank = RankIn(e);
        auto pos = At(at);
        const auto last = At(end);
        heap[last + 1] = kPastTheHeap;
        for (auto child = 2 * pos; child <= last; child = 2 * pos) {
            const Entry* const pair = heap + child;
            Entry next = pair[0];
            // The right child only when its key is strictly lower: on equal keys the left child is taken.
            if (const Entry right = pair[1]; RankIn(right) < RankIn(next)) {
                next = right;
                ++child;
            }
            // On equal keys the entry stays above the child.
            if (rank <= RankIn(next)) break;
            heap[pos] = next;
            inverse[At(IndexIn(next))] = static_cast<int>(pos);
            pos = child;
        }
        heap[pos] = e;
        inverse[At(IndexIn(e))] = static_cast<int>(pos);
    }

    std::unique_ptr<std::byte[]> owned_;  // the room, when the queue made its own
    Entry* heap_ = nullptr;
    int* inverse_ = nullptr;
    int size_ = 0;
    int capacity_ = 0;
    std::span<const float> keys_;
};

}  // namespace quillfen
