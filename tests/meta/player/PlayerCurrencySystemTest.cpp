/*
 * Checks the gem, experience and talent point rules of the currency system on a fresh profile with
 * the fixture's small level table. Changes made through the currency system land in the player
 * data, which the tests read back as balances, levels and spans, or observe through the events
 * posted on the shared event center. The order of those events against the talent points and
 * against each other is part of what is checked.
 */
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "core/EventCenter.h"
#include "meta/player/PlayerCurrencySystem.h"
#include "tests/meta/player/LobbyFixture.h"

namespace quillfen {
namespace {

class PlayerCurrencySystemTest : public test::LobbyFixture {
protected:
    // Player data is registered and initialised by the base fixture first; the currency system is
    // registered next, as the member below, and initialised here.
    PlayerCurrencySystemTest() { currency.Init(); }
    PlayerCurrencySystem& currency = container.Register<PlayerCurrencySystem>();
};

TEST_F(PlayerCurrencySystemTest, FreshProfileSpanAndProgress) {
    EXPECT_EQ(currency.GetGems(), 100);
    EXPECT_EQ(currency.GetLevel(), 1);
    EXPECT_EQ(currency.GetLevelExpSpan(), 100);
    EXPECT_EQ(currency.GetLevelExpProgress(), 0);
}

TEST_F(PlayerCurrencySystemTest, ExperienceGrantsOnePointPerLevelGained) {
    // Steps accumulate on one profile. Level 2 starts at 100 experience and level 3 at 300, so
    // after 99 + 1 + 0 + 400 = 500 the progress is 500 - 300 = 200 of a span of 600 - 300 = 300.
    // The last step leaves 9500 - 9300 = 200: level 2, 100 into its span of 200, with the 3 points
    // kept.
    const struct {
        std::int32_t add;
        std::int32_t level;
        std::int32_t points;
        std::int32_t span;
        std::int32_t progress;
    } steps[] = {
        {99, 1, 1, 100, 99},      // one below the first value
        {1, 2, 2, 200, 0},        // exactly the first value
        {0, 2, 2, 200, 0},        // nothing added: nothing gained
        {400, 3, 3, 300, 200},    // across one threshold
        {9000, 3, 3, 300, 9200},  // top level: no more levels, progress passes the span
        {-9300, 2, 3, 200, 100},  // lowered level removes no points
    };
    for (const auto& s : steps) {
        currency.AddExp(s.add);
        EXPECT_EQ(currency.GetLevel(), s.level) << s.add;
        EXPECT_EQ(currency.GetTalentPoints(), s.points) << s.add;
        EXPECT_EQ(currency.GetLevelExpSpan(), s.span) << s.add;
        EXPECT_EQ(currency.GetLevelExpProgress(), s.progress) << s.add;
    }
}

TEST_F(PlayerCurrencySystemTest, ARewardAcrossTwoLevelsGrantsTwoPointsAfterTheEvent) {
    struct Listener {
        PlayerCurrencySystem* currency;
        std::vector<std::int32_t> pointsSeen;
        // Reads the points while the event is being delivered, which shows whether they were
        // granted before or after it.
        void On() { pointsSeen.push_back(currency->GetTalentPoints()); }
    } listener{&currency, {}};
    EventCenter::Instance().AddListener(PlayerDataSystem::ExpChangedEvent, &listener, &Listener::On);
    currency.AddExp(350);
    // The event center outlives this test while the listener is a local, so it must be removed
    // before the scope ends.
    EventCenter::Instance().RemoveListener(PlayerDataSystem::ExpChangedEvent, &listener, &Listener::On);
    EXPECT_EQ(currency.GetLevel(), 3);
    EXPECT_EQ(currency.GetTalentPoints(), 3);
    // The listener still saw the starting point; the two for levels 2 and 3 came after the event.
    EXPECT_EQ(listener.pointsSeen, std::vector<std::int32_t>{1});
}

TEST_F(PlayerCurrencySystemTest, GemsAreTestedThenSpent) {
    // Both overloads, integer and float, must agree at the boundary: a balance of 100 covers 100
    // but not 101.
    for (auto [amount, enough] : {std::pair{0, true}, {100, true}, {101, false}}) {
        EXPECT_EQ(currency.HasEnoughGems(amount), enough) << amount;
        EXPECT_EQ(currency.HasEnoughGems(float(amount)), enough) << amount;
    }
    currency.SpendGems(-3);
    EXPECT_EQ(currency.GetGems(), 100);
    currency.AddGems(40);
    currency.SpendGems(40);
    EXPECT_EQ(currency.GetGems(), 100);
    // Spending more than the balance stops at zero instead of going to -5.
    currency.SpendGems(105);
    EXPECT_EQ(currency.GetGems(), 0);
    EXPECT_TRUE(data->IsDirty());
}

TEST_F(PlayerCurrencySystemTest, HugeRewardsDoNotWrap) {
    // The profile already holds 100 gems, so even this first addition would overflow 32 bits; the
    // balance stays at the maximum.
    currency.AddGems(std::numeric_limits<std::int32_t>::max());
    currency.AddGems(5);
    EXPECT_EQ(currency.GetGems(), std::numeric_limits<std::int32_t>::max());
    currency.AddExp(std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(currency.GetLevel(), 3);
}

TEST_F(PlayerCurrencySystemTest, GemAndExperienceChangesPostBothKeysTheCountFirst) {
    struct Listener {
        std::vector<std::string> seen;
        void Changed() { seen.push_back("changed"); }
        void Delta(std::int32_t amount) { seen.push_back("delta " + std::to_string(amount)); }
    } gems, exp;
    // Each listener takes both keys into one list, so the order of the two posts is visible, with
    // gems and experience kept apart.
    EventSubscriptions listening;
    listening.Add(PlayerDataSystem::GemsChangedEvent, &gems, &Listener::Changed);
    listening.Add(PlayerDataSystem::GemsDeltaEvent, &gems, &Listener::Delta);
    listening.Add(PlayerDataSystem::ExpChangedEvent, &exp, &Listener::Changed);
    listening.Add(PlayerDataSystem::ExpAddedEvent, &exp, &Listener::Delta);
    currency.AddGems(7);
    currency.SpendGems(3);
    currency.SpendGems(-2);  // a negative spend takes nothing
    currency.AddExp(0);
    currency.AddExp(150);
    listening.Clear();
    // The refused spend of -2 still posts both keys, with a delta of 0, as does adding 0
    // experience.
    EXPECT_EQ(gems.seen, (std::vector<std::string>{"changed", "delta 7", "changed", "delta -3", "changed", "delta 0"}));
    EXPECT_EQ(exp.seen, (std::vector<std::string>{"changed", "delta 0", "changed", "delta 150"}));
}

}  // namespace
}  // namespace quillfen
