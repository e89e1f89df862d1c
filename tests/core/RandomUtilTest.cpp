/*
 * Checks shuffling, picking an element and looking up a value by level. The random helpers are
 * tested by the number of draws they take as well as by their results, because an extra or missing
 * draw shifts everything that later reads the shared source. A scripted source supplies the
 * offsets, and a seeded generator shows that results repeat. The level lookup uses no randomness.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/LevelTable.h"
#include "core/RandomUtil.h"
#include "engine/core/Random.h"
#include "support/ScopedRandom.h"

namespace quillfen {
namespace {

using engine::ScriptedRandom;

// Installs a scripted source of integer offsets and keeps a view of it.
class Scripted {
public:
    explicit Scripted(std::vector<std::uint32_t> draws)
        : Scripted(std::make_unique<ScriptedRandom>(std::move(draws))) {}
    std::size_t Taken() const { return source_->DrawsTaken(); }

private:
    // source_ has to be declared before scope_: members are initialised in that order, and after
    // the move source.get() would return null.
    explicit Scripted(std::unique_ptr<ScriptedRandom> source) : source_(source.get()), scope_(std::move(source)) {}
    ScriptedRandom* source_;  // owned by the shared slot while scope_ lives
    test::ScopedRandom scope_;
};

TEST(RandomUtil, ShuffleDrawsOncePerPositionOverTheWholeRange) {
    struct Case {
        std::vector<std::string> items;
        std::vector<std::uint32_t> draws;
        std::vector<std::string> shuffled;
        std::size_t drawsTaken;
    };
    // For a, b, c, d the draws 3, 0, 2, 1 swap positions 0 and 3 (d b c a), 1 and 0 (b d c a), 2
    // with itself, then 3 and 1 (b a c d). Offsets cover the whole list at each position, not just
    // the rest of it, and the last position draws too.
    const std::vector<Case> cases = {
        {{}, {5}, {}, 0},
        {{"a"}, {0}, {"a"}, 1},
        {{"a", "b"}, {1, 1}, {"b", "a"}, 2},
        {{"a", "b", "c", "d"}, {3, 0, 2, 1}, {"b", "a", "c", "d"}, 4},
    };
    for (const Case& c : cases) {
        Scripted random(c.draws);
        std::vector<std::string> items = c.items;
        RandomUtil::Shuffle(items);
        EXPECT_EQ(items, c.shuffled);
        EXPECT_EQ(random.Taken(), c.drawsTaken) << items.size() << " items";
    }
}

TEST(RandomUtil, SameSeedGivesTheSameShuffle) {
    // Installs a generator of the test's own, so the seeding below does not disturb the source
    // used elsewhere.
    test::ScopedRandom random(std::make_unique<engine::XorShift128>(0));
    const std::vector<int> original{1, 2, 3, 4, 5, 6, 7, 8};
    std::vector<int> first = original, second = original;
    engine::SharedRandom::Get().Seed(99);
    RandomUtil::Shuffle(first);
    engine::SharedRandom::Get().Seed(99);
    RandomUtil::Shuffle(second);
    EXPECT_EQ(first, second);
    int array[3] = {1, 2, 3};
    RandomUtil::Shuffle(std::span(array));  // fixed arrays shuffle in place too
}

TEST(RandomUtil, PickRandomDrawsOnceAndRefusesAnEmptyList) {
    Scripted random({2, 0});
    const std::vector<int> items{10, 20, 30};
    EXPECT_EQ(RandomUtil::PickRandom(items), 30);
    EXPECT_EQ(random.Taken(), 1u);
    std::vector<int> empty;
    // The draw comes before the bounds check fails, so even a refused pick moves the shared source
    // on by one.
    EXPECT_THROW(RandomUtil::PickRandom(empty), std::out_of_range);
    EXPECT_EQ(random.Taken(), 2u) << "the empty pick still makes its one draw";
}

TEST(LevelTable, FallsBackToTheLargestKeyAtOrBelowThenToZero) {
    using Table = std::unordered_map<std::int32_t, std::int32_t>;
    struct Case {
        std::int32_t key;
        Table table;
        std::int32_t value;
    };
    const Table gold{{1, 10}, {3, 30}, {8, 80}};
    // Key 5 is missing from gold, and 3 is the largest key not above it, so the value is 30. Key 0
    // lies below the only key 1 and gives 0. The map has no order, so the result must not depend
    // on which entry is visited first.
    const std::vector<Case> cases = {
        {5, {}, 0},
        {5, gold, 30},
        {8, gold, 80},
        {100, gold, 80},
        {0, {{1, 10}}, 0},
        {0, {{0, 7}, {2, 9}}, 7},
        {1, {{0, 7}, {2, 9}}, 7},
        {-4, {{-4, 3}}, 3},
    };
    for (const Case& c : cases) EXPECT_EQ(LevelTable::Lookup(c.key, c.table), c.value) << "key " << c.key;
}

}  // namespace
}  // namespace quillfen
