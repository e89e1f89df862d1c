#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "battle/pathing/IndexedPriorityQueue.h"
#include "battle/pathing/PriorityQueue.h"

namespace quillfen {
namespace {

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
    keys[static_cast<std::size_t>(last)] = same[static_cast<std::size_t>(last)] = -100.0f;
    checked.ChangePriority(last);
    unchecked.ChangeQueuedPriority(last);
    EXPECT_EQ(Drain(unchecked), Drain(checked));
    EXPECT_THROW(unchecked.InsertUnqueued(static_cast<int>(keys.size())), std::out_of_range);
}

const float kNaN = std::numeric_limits<float>::quiet_NaN();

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
        empty.Insert(0);
        FAIL();
    } catch (const std::overflow_error& e) {
        EXPECT_STREQ(e.what(), "Queue is full!!");
    }

    std::vector<float> keys{1, 2};
    IndexedPriorityQueue q(keys);
    q.Insert(0);
    q.Insert(1);
    EXPECT_THROW(q.Insert(0), std::overflow_error);
    EXPECT_FALSE(q.IsEmpty());
    EXPECT_EQ(Drain(q), (std::vector<int>{0, 1}));
}

TEST(IndexedPriorityQueue, LoweredKeyMovesUpOnlyPastStrictlyGreaterKeys) {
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
    EXPECT_THROW(q.Insert(3), std::out_of_range);
    EXPECT_THROW(q.ChangePriority(2), std::logic_error);
    q.Pop();
    q.Pop();
    EXPECT_THROW(q.Pop(), std::logic_error);
    EXPECT_THROW(q.Peek(), std::logic_error);
    q.Insert(0);  // an index may come back after it left
    EXPECT_EQ(q.Pop(), 0);
}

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
    EXPECT_THROW(q.Insert({0, 3}), std::overflow_error);
    std::vector<int> tags;
    while (!q.IsEmpty()) tags.push_back(q.Pop().tag);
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
