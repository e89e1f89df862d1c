// Burning and poison: a damage tick every full second from the battle-wide
// modifiers, nobody credited, and the spread from a slowed role to its allies.
#include <gtest/gtest.h>

#include <algorithm>

#include "battle/buffs/status/BurnBuff.h"
#include "battle/buffs/status/PoisonBuff.h"
#include "support/StatusBuffFixture.h"

namespace quillfen::test {
namespace {

// Puts burning and poison on roles, steps the battle logic and compares the Health, hits, popups,
// sounds and live statuses that result. SetUp fixes the two battle-wide modifiers before each test
// so that tick amounts can be worked out by hand, and a test that wants other amounts overwrites
// them before the first tick it measures. The Tough row has so much Health that ticks of 90 or 100
// cannot kill its role. DamageSteps turns a run into step numbers; with 33 ms a step, step 31 is
// the first one past a full second.
class BurnPoison : public StatusBuffFixture {
protected:
    void SetUp() override {
        StatusBuffFixture::SetUp();
        dotModifiers->first = 2000.0f;
        dotModifiers->second = 150.0f;
        RoleRowBuilder tough;
        tough.id = "Tough";
        tough.health = 100000;
        AddRoleRow(tough);
    }
    // Logic steps at which the role's Health dropped, over `steps` steps.
    std::vector<int> DamageSteps(const std::shared_ptr<RoleEntity>& role, int steps) {
        std::vector<int> at;
        // Steps count from 1 at the call, not from when the status was given. Health is read again
        // before each step, so a tick of zero leaves no entry and two hits within one step would
        // leave one.
        for (int i = 1; i <= steps; ++i) {
            const float before = Health(role);
            Step(role);
            if (Health(role) < before) at.push_back(i);
        }
        return at;
    }
    int SoundCount(const std::string& name) const {
        return static_cast<int>(
            std::count_if(soundCalls.begin(), soundCalls.end(), [&](const auto& call) { return call.first == name; }));
    }
};

TEST_F(BurnPoison, DealsOneTickPerFullSecondIncludingTheOneInWhichItRunsOut) {
    struct Case {
        const char* id;
        float perTick;
        // The length of this list is also the number of ticks expected: 3 x 90 = 270 Health lost
        // to burning, 4 x 100 = 400 to poison. Poison's fourth tick is at 122 because 121 x 33 =
        // 3993 ms is still short of four seconds.
        std::vector<int> steps;
    };
    // 2000 x 0.045 = 90; 2000 x 0.035 + 150 x 0.2 = 100.
    const Case cases[] = {{"BurnBuff_1", 90.0f, {31, 61, 91}}, {"PoisonBuff_1", 100.0f, {31, 61, 91, 122}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        auto role = SpawnRole(Camp::Player, {}, "Tough");
        const float start = Health(role);
        Give(role, c.id);
        // 200 steps are 6600 ms, well past the end of either status, so a tick dealt after running
        // out would show up as an extra entry.
        EXPECT_EQ(DamageSteps(role, 200), c.steps);
        EXPECT_FLOAT_EQ(Health(role), start - c.perTick * static_cast<float>(c.steps.size()));
        EXPECT_TRUE(LiveClasses(role).empty());
    }
}

TEST_F(BurnPoison, TickIsCreditedToNobodyAddsNoHitBuffAndIsLoweredByTheElementDefence) {
    // A Fire row naming an on-hit buff: the burning's own ticks never add it.
    SetDamageTypeRow("Fire", DamageTypeRow("Fire", 101, 201, 100.0f, "FrozenBuff_1"));
    auto role = SpawnRole(Camp::Player, {}, "Tough");
    role->GetProperties().AddValue(PropertyId::magicFireDef, 100.0f);
    std::vector<std::shared_ptr<DamageInfo>> hits;
    struct Listener {
        std::vector<std::shared_ptr<DamageInfo>>* hits;
        void On(const std::shared_ptr<DamageInfo>& hit) { hits->push_back(hit); }
    } listener{&hits};
    // The hook holds the address of a local object, so the same object and method pair is removed
    // again before the test ends.
    role->onDamaged.Add(DamageHook::Callback(&listener, &Listener::On));
    const float start = Health(role);
    Give(role, "BurnBuff_1");
    Step(role, 31);
    EXPECT_FLOAT_EQ(Health(role), start - 45.0f) << "90 x 100 / (100 + 100)";
    EXPECT_TRUE(damageDealt.empty());
    // A FrozenBuff from the Fire row would appear here, and it would also have ended the burning.
    EXPECT_EQ(LiveClasses(role), std::vector<std::string>{"BurnBuff"});
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0]->GetAttacker(), nullptr);
    EXPECT_EQ(hits[0]->damageType, DamageType::Fire);
    EXPECT_FALSE(hits[0]->isCritical);
    role->onDamaged.Remove(DamageHook::Callback(&listener, &Listener::On));
}

TEST_F(BurnPoison, BeforeTheFirstCountdownEndsATickDealsZero) {
    dotModifiers->first = 0.0f;
    dotModifiers->second = 0.0f;
    auto role = SpawnRole(Camp::Player, {}, "Tough");
    const float start = Health(role);
    Give(role, "PoisonBuff_1");
    // Drops whatever was shown up to now, so the count below covers the tick alone.
    popups.clear();
    Step(role, 31);
    EXPECT_FLOAT_EQ(Health(role), start);
    ASSERT_EQ(popups.size(), 1u);
    // A tick worth zero is still dealt and still shows its number; it is not skipped.
    EXPECT_EQ(popups[0].text, "-0");
}

TEST_F(BurnPoison, WithoutTheModifierSystemTicksDealZeroAndWarnOnce) {
    SystemContainer bare;  // a battle whose container lacks the system
    bare.Register<IBattleSounds>(battleSounds);
    // Bound before the status is given and kept to the end of the test, so the add and its ticks
    // both run against the bare container.
    const BattleRuntime::Binding running(bare);
    auto role = SpawnRole(Camp::Player, {}, "Tough");
    const float start = Health(role);
    Give(role, "BurnBuff_1");
    // Covers all three burning ticks, at steps 31, 61 and 91, so a single warning means the later
    // ticks stayed quiet.
    Step(role, 91);
    EXPECT_FLOAT_EQ(Health(role), start);
    EXPECT_EQ(logs.Count(engine::LogLevel::Warning), 1u);
}

TEST_F(BurnPoison, CancelledOrReplacedStatusDealsNoFurtherTickAndTheNewOneCountsFromZero) {
    auto cancelled = SpawnRole(Camp::Player, {}, "Tough");
    Give(cancelled, "BurnBuff_1");
    // 660 ms, before the first tick. A burning that survived the freeze would tick 11 steps into
    // the run below.
    Step(cancelled, 20);
    Give(cancelled, "FrozenBuff_1");  // thaws by ending the burning
    EXPECT_TRUE(DamageSteps(cancelled, 100).empty());

    auto replaced = SpawnRole(Camp::Player, {10.0f, 0.0f, 0.0f}, "Tough");
    Give(replaced, "BurnBuff_1");
    Step(replaced, 20);
    Give(replaced, "BurnBuff_1");
    // Had the replacement inherited the elapsed 660 ms, its first tick would fall on step 11
    // instead of 31.
    EXPECT_EQ(DamageSteps(replaced, 100), (std::vector<int>{31, 61, 91})) << "the old 660 ms are lost";
}

TEST_F(BurnPoison, FatalTickEndsTheStatusWithItsRole) {
    auto role = SpawnRole(Camp::Player);  // 1000 Health
    dotModifiers->first = 20000.0f;       // 900 a tick
    Give(role, "BurnBuff_1");
    // The tick at step 31 leaves 100 Health and the one at step 61 kills.
    Step(role, 61);
    EXPECT_TRUE(role->IsDead());
    EXPECT_EQ(role->GetAbilities().GetBuffCount(), 0u);
}

// The spread around a slowed role R at the origin.
TEST_F(BurnPoison, BurningOnASlowedRoleSpreadsToAlliesInReachAndRestartsTheirBurning) {
    auto slowed = SpawnRole(Camp::Player, {}, "Tough");
    auto above = SpawnRole(Camp::Player, {0.0f, 1.7f, 0.0f});     // exactly 1.7, on the height axis
    auto aside = SpawnRole(Camp::Player, {1.2f, 1.3f, 0.0f});     // 1.2 across but 1.77 away
    auto burning = SpawnRole(Camp::Player, {10.0f, 0.0f, 0.0f});  // far away, already burning
    auto dead = SpawnRole(Camp::Player, {0.5f, 0.0f, 0.0f});
    // Stands well within reach, so its camp is what has to keep the burning off it.
    auto enemy = SpawnRole(Camp::Monster, {0.5f, 0.0f, 0.0f});
    auto viewless = MakeRole();
    viewless->SetCamp(Camp::Player);
    // Entered in the player list by hand, so the spread meets an ally that came from MakeRole and
    // not from SpawnRole, and has to pass it over.
    world.playerRoles.push_back(viewless);
    dead->TakeDamage(Hit(nullptr, 5000.0f));
    BuffBase* oldBurning = Give(burning, "BurnBuff_1");
    Step(burning, 10);
    ASSERT_EQ(oldBurning->GetRemainingMs(), 3000 - 330);

    // The slow has to come first: the spread is set off by burning that arrives on an already
    // slowed role.
    Give(slowed, "SlowBuff_1");
    Give(slowed, "BurnBuff_1");
    EXPECT_EQ(LiveClasses(slowed), std::vector<std::string>{"BurnBuff"}) << "the slow is consumed";
    EXPECT_FLOAT_EQ(Value(slowed, PropertyId::AttackSpeedPerc), 0.0f);
    EXPECT_EQ(LiveClasses(above), std::vector<std::string>{"BurnBuff"});
    EXPECT_TRUE(LiveClasses(aside).empty());
    // This ally stands 10 away, yet its countdown goes from 2670 back to 3000. Reach limits who
    // catches fire, not whose burning is restarted.
    EXPECT_EQ(oldBurning->GetRemainingMs(), 3000);
    EXPECT_EQ(burning->GetAbilities().GetBuffCount(), 1u) << "a restart, not a second burning";
    EXPECT_TRUE(LiveClasses(enemy).empty());
    EXPECT_EQ(viewless->GetAbilities().GetBuffCount(), 0u);
    // One effect per spread, not per ally reached: one ally caught fire and another was restarted.
    ASSERT_EQ(SpawnCount(std::string(BurnBuff::SpreadEffectPath)), 1);
    EXPECT_EQ(soundCalls, (std::vector<std::pair<std::string, float>>{{"Battle_BurnSpread", 0.2f}}));
}

TEST_F(BurnPoison, SpreadChainsAlongARowOfSlowedAlliesAndEverySlowIsConsumed) {
    std::vector<std::shared_ptr<RoleEntity>> row;
    for (int i = 0; i < 4; ++i) {
        // Neighbours are 1.5 apart and within reach, but the next role along is 3.0 away, so the
        // poison gets to the far end only by being passed on by each role in turn.
        row.push_back(SpawnRole(Camp::Player, {1.5f * static_cast<float>(i), 0.0f, 0.0f}, "Tough"));
        Give(row.back(), "SlowBuff_1");
    }
    Give(row[0], "PoisonBuff_1");
    for (const auto& role : row) {
        EXPECT_EQ(LiveClasses(role), std::vector<std::string>{"PoisonBuff"});
        // The consumed slow has ended but stays listed until the next tick. Poison that comes back
        // from a neighbour must not add a third entry.
        EXPECT_EQ(role->GetAbilities().GetBuffCount(), 2u) << "its slow and one poison";
    }
    EXPECT_EQ(SpawnCount(std::string(PoisonBuff::SpreadEffectPath)), 4);
    EXPECT_EQ(SoundCount("Battle_PoisonSpread"), 4) << "each spread asks; the cooldown keeps it to one sound";
}

TEST_F(BurnPoison, PoisonOnABenumbedRoleStunsItBeforeTheBenumbEnds) {
    auto role = SpawnRole(Camp::Player, {}, "Tough");
    Give(role, "BenumbBuff_1");
    Give(role, "PoisonBuff_1");
    EXPECT_EQ(LiveClasses(role), (std::vector<std::string>{"PoisonBuff", "StunBuff"}));
    // Read once the reaction is complete: the end of the benumb must leave the stun standing.
    EXPECT_TRUE(role->GetProperties().isStunned);
}

}  // namespace
}  // namespace quillfen::test
