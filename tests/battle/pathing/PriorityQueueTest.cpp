/*
 * Pins down the pop order of two binary min-heaps, above all among equal keys, where a different
 * but valid heap would give another order. The indexed queue holds indices and looks up their
 * priorities in a float array owned by the caller, so a key is written first and the queue is told
 * after. It is checked against fixed cases and against a plain reference heap fed the same random
 * operations. The value queue is checked for the same tie order, and both for refusing an insert
 * when full.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <random>
#include <span>
#include <string>
#include <vector>

#include "battle/pathing/IndexedPriorityQueue.h"
#include "battle/pathing/PriorityQueue.h"

namespace quillfen {
namespace {

// Leaves the queue empty, so a test can drain it once and must check sizes before.
std::vector<int> Drain(IndexedPriorityQueue& q) {
    std::vector<int> out;
    while (!q.IsEmpty()) out.push_back(q.Pop());
    return out;
}

struct OrderCase {
    std::vector<float> keys;
    std::vector<int> expected;  // indices inserted 0, 1, 2 ... in order
};

class IndexedQueueOrder : public ::testing::TestWithParam<OrderCase> {};

TEST_P(IndexedQueueOrder, PopsByKeyWithItsOwnTieOrder) {
    const auto& c = GetParam();
    IndexedPriorityQueue q(c.keys);
    for (int i = 0; i < static_cast<int>(c.keys.size()); ++i) q.Insert(i);
    EXPECT_EQ(Drain(q), c.expected);
}

// The unchecked forms a search uses build the same heap as the checked ones.
TEST_P(IndexedQueueOrder, TheSearchsUncheckedFormsGiveTheSameOrder) {
    const auto& c = GetParam();
    std::vector<float> keys = c.keys;
    IndexedPriorityQueue checked(keys);
    std::vector<float> same = c.keys;
    IndexedPriorityQueue unchecked(same);
    for (int i = 0; i < static_cast<int>(keys.size()); ++i) {
        checked.Insert(i);
        unchecked.InsertUnqueued(i);
    }
    const int last = static_cast<int>(keys.size()) - 1;
    // Both key arrays change before either queue is told, since moving an index up reads its
    // current key. A NaN key elsewhere still pops ahead of -100.
    keys[static_cast<std::size_t>(last)] = same[static_cast<std::size_t>(last)] = -100.0f;
    checked.ChangePriority(last);
    unchecked.ChangeQueuedPriority(last);
    EXPECT_EQ(Drain(unchecked), Drain(checked));
    // The form without the queued check still tests the range: an index equal to the key count
    // throws.
    EXPECT_THROW(unchecked.InsertUnqueued(static_cast<int>(keys.size())), std::out_of_range);
}

// The queue as it was before it kept ranks beside its indices: the keys read in place and
// compared as floats. Its pop order is the game's, so the queue is checked against it.
class ReferenceQueue {
public:
    explicit ReferenceQueue(std::span<const float> keys)
        : heap_(keys.size() + 1), inverse_(keys.size(), 0), keys_(keys) {}
    // Checks nothing. The caller must make sure the index is not queued, which also keeps the size
    // within the key count.
    void Insert(int index) {
        ++size_;
        Up(size_, index);
    }
    int Pop() {
        const int top = heap_[1];
        // The last entry is read before the size shrinks, then sinks from the root. When the
        // popped entry was the only one, nothing is left to sink.
        const int last = heap_[At(size_)];
        --size_;
        if (size_ >= 1) Down(1, size_, last);
        return top;
    }
    // Moves upward only, so a raised key leaves its index where it is. The index must be queued,
    // or its stored position is stale.
    void ChangePriority(int index) { Up(inverse_[At(index)], index); }
    // Pop does not clear the inverse entry, so a stored position alone proves nothing. It must lie
    // within the current size and the heap must hold this index there.
    bool Contains(int index) const {
        const int pos = inverse_[At(index)];
        return pos >= 1 && pos <= size_ && heap_[At(pos)] == index;
    }
    int Size() const { return size_; }

private:
    static std::size_t At(int i) { return static_cast<std::size_t>(i); }
    // Puts NaN below every number: NaN against 1 is true, 1 against NaN is false, and two NaNs
    // count as equal.
    static bool LessOrEqual(float a, float b) { return a <= b || std::isnan(a); }
    void Put(int pos, int index) {
        heap_[At(pos)] = index;
        inverse_[At(index)] = pos;
    }
    void Up(int pos, int index) {
        const float key = keys_[At(index)];
        // Parents slide down into the gap while they are strictly greater. An equal parent stops
        // the climb, so the earlier entry stays above.
        while (pos > 1 && !LessOrEqual(keys_[At(heap_[At(pos / 2)])], key)) {
            Put(pos, heap_[At(pos / 2)]);
            pos /= 2;
        }
        Put(pos, index);
    }
    void Down(int pos, int last, int index) {
        const float key = keys_[At(index)];
        for (int child = 2 * pos; child <= last; child = 2 * pos) {
            // The right child is taken only when strictly smaller; on a tie the left one is
            // compared.
            if (child < last && !LessOrEqual(keys_[At(heap_[At(child)])], keys_[At(heap_[At(child + 1)])])) ++child;
            // An entry equal to its smaller child stays put. This is why the last entry, once
            // moved to the root, pops before its equals.
            if (LessOrEqual(key, keys_[At(heap_[At(child)])])) break;
            Put(pos, heap_[At(child)]);
            pos = child;
        }
        Put(pos, index);
    }
    std::vector<int> heap_;
    std::vector<int> inverse_;
    // A view, not a copy: the key array must outlive the queue and keep its size.
    std::span<const float> keys_;
    int size_ = 0;
};

// Long random runs of inserts, lowered keys and pops, with keys drawn from a few values (ties
// everywhere, both zeros, infinities, NaN, negatives): every pop, size and membership matches
// the reference, also in room the queue was given dirty.
TEST(IndexedPriorityQueue, PopsInTheReferenceOrderOverRandomRuns) {
    const std::vector<float> values{0.0f, -0.0f, 1.0f, 1.4142135f, 2.0f, 2.4142137f, 1e-45f, -3.0f,
                                    std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity(),
                                    std::numeric_limits<float>::quiet_NaN()};
    // A fixed seed, with draws taken by modulo from the engine's own output, repeats the same runs
    // everywhere.
    std::mt19937 random(20261231);
    for (int run = 0; run < 300; ++run) {
        const int capacity = 1 + static_cast<int>(random() % 70);
        std::vector<float> keys(static_cast<std::size_t>(capacity), 0.0f);
        std::vector<float> same = keys;
        ReferenceQueue reference(same);
        std::vector<std::byte> room(IndexedPriorityQueue::RoomFor(keys.size()) + 8, std::byte{0xA5});
        // Skips to the next multiple of 8. An address with remainder 3 skips 5 bytes, one with
        // remainder 0 skips none, and the 8 spare bytes cover the longest skip of 7.
        auto* aligned = room.data() + (8 - reinterpret_cast<std::uintptr_t>(room.data()) % 8) % 8;
        IndexedPriorityQueue given(keys, std::span<std::byte>(aligned, IndexedPriorityQueue::RoomFor(keys.size())));
        std::vector<float> own = keys;
        // Three queues run side by side on separate but equal key arrays: the reference, one in
        // caller's room using the checked calls, and one with its own storage using the unchecked
        // calls.
        IndexedPriorityQueue queue(own);
        for (int op = 0; op < 400; ++op) {
            const int index = static_cast<int>(random() % static_cast<unsigned>(capacity));
            const auto i = static_cast<std::size_t>(index);
            const float value = values[random() % values.size()];
            const unsigned kind = random() % 3;
            // An index is inserted only while absent, so with indices below the capacity no queue
            // can overflow. A drawn operation that does not apply is skipped, and the states are
            // still compared.
            if (kind == 0 && !reference.Contains(index)) {
                keys[i] = same[i] = own[i] = value;
                reference.Insert(index);
                given.Insert(index);
                queue.InsertUnqueued(index);
            } else if (kind == 1 && reference.Contains(index)) {
                keys[i] = same[i] = own[i] = value;  // lowered or not: both take it as lowered
                reference.ChangePriority(index);
                given.ChangePriority(index);
                queue.ChangeQueuedPriority(index);
            } else if (kind == 2 && reference.Size() > 0) {
                const int expected = reference.Pop();
                // Stops the test at the first difference, since the heaps have parted and later
                // mismatches would say nothing new.
                ASSERT_EQ(given.Pop(), expected) << "run " << run << ", operation " << op;
                ASSERT_EQ(queue.Pop(), expected) << "run " << run << ", operation " << op;
            }
            ASSERT_EQ(given.Size(), reference.Size());
            ASSERT_EQ(queue.Size(), reference.Size());
            ASSERT_EQ(given.Contains(index), reference.Contains(index));
        }
        // Empties what the run left queued, so the order deep in the heap is compared too.
        while (reference.Size() > 0) {
            const int expected = reference.Pop();
            ASSERT_EQ(given.Pop(), expected) << "run " << run;
            ASSERT_EQ(queue.Pop(), expected) << "run " << run;
        }
    }
}

// The rank is the queue's whole comparison: it orders as the keys do, NaN lowest and equal to NaN.
TEST(IndexedPriorityQueue, RankOrdersAsTheKeys) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    const std::vector<float> keys{nan, -nan, -inf, -3.5f, -1e-45f, -0.0f, 0.0f, 1e-45f, 1.0f, 1.4142135f, 3e38f, inf};
    for (float a : keys) {
        for (float b : keys) {
            // Covers each ordered pair, a key with itself included. Since -0 and 0 are each at
            // most the other, they must share one rank.
            EXPECT_EQ(IndexedPriorityQueue::RankOf(a) <= IndexedPriorityQueue::RankOf(b), a <= b || std::isnan(a))
                << a << " against " << b;
        }
    }
}

const float kNaN = std::numeric_limits<float>::quiet_NaN();

// With three equal keys the heap is 0, 1, 2. Popping 0 moves the last entry, 2, to the root, where
// it stays because 1 is not smaller, so the order is 0, 2, 1. Five equal keys run the same way: 0,
// 4, 3, 2, 1.
INSTANTIATE_TEST_SUITE_P(Cases, IndexedQueueOrder,
                         ::testing::Values(OrderCase{{3, 2, 1}, {2, 1, 0}},
                                           OrderCase{{1, 1, 1}, {0, 2, 1}},
                                           OrderCase{{1, 1, 1, 1, 1}, {0, 4, 3, 2, 1}},
                                           OrderCase{{kNaN, 1, -5}, {0, 2, 1}},
                                           OrderCase{{2, 1, kNaN, 1}, {2, 3, 1, 0}}),
                         [](const ::testing::TestParamInfo<OrderCase>& info) { return "Case" + std::to_string(info.index); });

TEST(IndexedPriorityQueue, FullQueueRefusesAndStaysIntact) {
    std::vector<float> none;
    IndexedPriorityQueue empty(none);
    EXPECT_TRUE(empty.IsEmpty());
    try {
        // With no keys the index is out of range as well, but fullness is tested first and decides
        // the exception.
        empty.Insert(0);
        FAIL();
    } catch (const std::overflow_error& e) {
        EXPECT_STREQ(e.what(), "Queue is full!!");
    }

    std::vector<float> keys{1, 2};
    IndexedPriorityQueue q(keys);
    q.Insert(0);
    q.Insert(1);
    // Index 0 is already queued, yet the full queue reports overflow and not the duplicate.
    EXPECT_THROW(q.Insert(0), std::overflow_error);
    EXPECT_FALSE(q.IsEmpty());
    EXPECT_EQ(q.Size(), 2);
    EXPECT_EQ(q.Capacity(), 2);
    EXPECT_EQ(Drain(q), (std::vector<int>{0, 1}));
}

TEST(IndexedPriorityQueue, LoweredKeyMovesUpOnlyPastStrictlyGreaterKeys) {
    // Lowered to 1, index 1 passes the key 2 above it. Lowered to 2 it only ties and stays behind
    // index 0.
    for (auto [lowered, expected] : {std::pair{1.0f, std::vector<int>{1, 0}}, std::pair{2.0f, std::vector<int>{0, 1}}}) {
        std::vector<float> keys{2, 5};
        IndexedPriorityQueue q(keys);
        q.Insert(0);
        q.Insert(1);
        keys[1] = lowered;
        q.ChangePriority(1);
        EXPECT_EQ(Drain(q), expected) << "lowered to " << lowered;
    }
}

TEST(IndexedPriorityQueue, RaisedKeyIsNotReordered) {
    std::vector<float> keys{1, 2, 3};
    IndexedPriorityQueue q(keys);
    for (int i = 0; i < 3; ++i) q.Insert(i);
    keys[0] = 10;
    // Index 0 stays at the root with key 10 above keys 2 and 3, so the heap order no longer holds
    // after a raise.
    q.ChangePriority(0);
    EXPECT_EQ(q.Peek(), 0);
    EXPECT_EQ(q.Pop(), 0);
    EXPECT_EQ(keys[0], 10.0f);  // the queue never writes keys
}

TEST(IndexedPriorityQueue, ReadsKeysInPlaceAndRefusesMisuse) {
    std::vector<float> keys{5, 5, 5};
    IndexedPriorityQueue q(keys);
    q.Insert(0);
    keys[1] = 1;  // written before the insert: the queue reads the live array
    q.Insert(1);
    EXPECT_EQ(q.Peek(), 1);
    EXPECT_THROW(q.Insert(1), std::logic_error);
    // Two of three places are taken, so the call gets past the fullness test and reaches the range
    // test.
    EXPECT_THROW(q.Insert(3), std::out_of_range);
    // Index 2 is in range but was never inserted.
    EXPECT_THROW(q.ChangePriority(2), std::logic_error);
    q.Pop();
    q.Pop();
    EXPECT_THROW(q.Pop(), std::logic_error);
    EXPECT_THROW(q.Peek(), std::logic_error);
    q.Insert(0);  // an index may come back after it left
    EXPECT_EQ(q.Pop(), 0);
}

// Compares by key alone, so the tag shows in which order equal values leave. Equality is written
// out because a hand-written three-way comparison does not supply it.
struct Ranked {
    int key;
    int tag;
    auto operator<=>(const Ranked& o) const { return key <=> o.key; }
    bool operator==(const Ranked& o) const { return key == o.key; }
};

TEST(PriorityQueue, OrdersValuesWithTheSameTieRules) {
    PriorityQueue<Ranked> q(3);
    q.Insert({1, 0});
    q.Insert({1, 1});
    q.Insert({1, 2});
    try {
        // Key 0 would go to the front, but a full queue turns it away and does not push out a
        // larger key.
        q.Insert({0, 3});
        FAIL();
    } catch (const std::overflow_error& e) {
        EXPECT_STREQ(e.what(), "Queue is full!!");
    }
    EXPECT_EQ(q.Size(), 3);
    EXPECT_EQ(q.Capacity(), 3);
    std::vector<int> tags;
    while (!q.IsEmpty()) tags.push_back(q.Pop().tag);
    // The same order as three equal keys give in the indexed queue.
    EXPECT_EQ(tags, (std::vector<int>{0, 2, 1}));

    PriorityQueue<int> ints(4);
    for (int v : {4, 1, 3, 2}) ints.Insert(v);
    EXPECT_EQ(ints.Peek(), 1);
    std::vector<int> out;
    while (!ints.IsEmpty()) out.push_back(ints.Pop());
    EXPECT_EQ(out, (std::vector<int>{1, 2, 3, 4}));
}

}  // namespace
}  // namespace quillfen
