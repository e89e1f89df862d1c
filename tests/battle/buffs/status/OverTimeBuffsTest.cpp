// The over-time buffs: a drain, a restore or a heal every full second of
// battle time, on the same steps as the base timer, with pools held within 0
// and their maximum.
#include <gtest/gtest.h>

#include "support/StatusBuffFixture.h"

namespace quillfen::test {
namespace {

// Runs drains, restores and heals step by step and compares the steps on which they act and the
// pools they leave. The rows added in SetUp pair each buff class with a pool, a property it cannot
// use or no modifier, and every test gives one or more of them to a fresh role. ActSteps finds the
// acts by watching a value change, so no access to the buff's timer is needed. Power and
// Health(role) read the current pool, while Value gives the maximum.
constexpr int Health_ = static_cast<int>(PropertyId::Health);
constexpr int Power_ = static_cast<int>(PropertyId::Power);

class OverTimeBuffs : public StatusBuffFixture {
protected:
    void SetUp() override {
        StatusBuffFixture::SetUp();
        // Column 11 (the damage type) is 0 in BuffRow: Physical, against Armor 0.
        AddBuffRow(BuffRow("Bleed", "Bleed", "DynamicOverTime", 3.0f, Health_, 50.0f));
        // A duration of 0 means it does not run out. It shares the group of Bleed, so giving Bleed
        // replaces it.
        AddBuffRow(BuffRow("BleedForever", "Bleed", "DynamicOverTime", 0.0f, Health_, 50.0f));
        // A Power drain takes the amount straight from the pool, while the same class on Health
        // deals damage.
        AddBuffRow(BuffRow("Drain", "Drain", "DynamicOverTime", 3.0f, Power_, 30.0f));
        AddBuffRow(BuffRow("DrainBare", "Drain", "DynamicOverTime", 3.0f));
        AddBuffRow(BuffRow("Charge", "Charge", "DynamicUpOverTime", 3.0f, Power_, 40.0f));
        AddBuffRow(BuffRow("Regen", "Regen", "DynamicUpOverTime", 3.0f, Health_, 100.0f));
        AddBuffRow(
            BuffRow("RegenOdd", "Regen", "DynamicUpOverTime", 3.0f, static_cast<int>(PropertyId::Reduction), 5.0f));
        AddBuffRow(BuffRow("Nature", "Nature", "NatureWillBuff", 5.0f, static_cast<int>(PropertyId::Armor), 10.0f));
        RoleRowBuilder big;
        big.id = "Big";
        big.health = 2000;
        AddRoleRow(big);
    }
    static float Power(const std::shared_ptr<RoleEntity>& role) { return role->GetCurrentValue(PropertyId::Power); }
    // Logic steps (1-based) at which `changed` went from false to true over `steps` steps.
    template <class Read>
    std::vector<int> ActSteps(const std::shared_ptr<RoleEntity>& role, int steps, Read read) {
        // Records a change in either direction, so one loop serves drains and restores. An act
        // that leaves the pool as it was, such as a restore at the maximum, leaves no entry.
        std::vector<int> at;
        for (int i = 1; i <= steps; ++i) {
            const float before = read();
            Step(role);
            if (read() != before) at.push_back(i);
        }
        return at;
    }
};

TEST_F(OverTimeBuffs, ActsOnceEveryFullSecondWithTheRemainderCarriedOver) {
    struct Case {
        const char* id;
        bool power;  // what changes: current Power, else current Health
        float startPower;
        float end;  // after the three acts
    };
    // Worked out: Bleed takes 3 x 50 = 150, and Drain leaves 100 - 3 x 30 = 10.
    const Case cases[] = {{"Bleed", false, 0.0f, 2000.0f - 150.0f},
                          {"Drain", true, 100.0f, 10.0f},
                          {"Charge", true, 0.0f, 100.0f}};  // 40, 80, then held at the maximum
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        auto role = SpawnRole(Camp::Player, {}, "Big");
        // A spawned role starts with an empty Power pool, so adding the amount sets it.
        role->GetProperties().AddCurrentValue(PropertyId::Power, c.startPower);
        Give(role, c.id);
        // 200 steps are 6600 ms, more than twice the buffs' length, so a fourth act would be
        // caught.
        const std::vector<int> acts = ActSteps(role, 200, [&] { return c.power ? Power(role) : Health(role); });
        // 33 x 31 = 1023, 2013, 3003 ms: a buff of 3 whole seconds acts 3 times.
        EXPECT_EQ(acts, (std::vector<int>{31, 61, 91}));
        EXPECT_FLOAT_EQ(c.power ? Power(role) : Health(role), c.end);
    }
}

TEST_F(OverTimeBuffs, HealthDrainIsDealtInTheRolesOwnNameAndCanKillIt) {
    auto role = SpawnRole(Camp::Player);  // 1000 Health
    // Leaves 80 Health: 30 after the first act, dead on the second at step 61.
    role->GetProperties().SubtractCurrentValue(PropertyId::Health, 920.0f);
    Give(role, "Bleed");
    Step(role, 61);
    EXPECT_TRUE(role->IsDead());
    ASSERT_EQ(damageDealt.size(), 2u);
    for (const auto& [attacker, amount] : damageDealt) {
        EXPECT_EQ(attacker, role);
        // The second act is recorded at its full 50 although 30 Health was left to take.
        EXPECT_FLOAT_EQ(amount, 50.0f);
    }
    EXPECT_EQ(role->GetAbilities().GetBuffCount(), 0u) << "cleared with its role";
}

TEST_F(OverTimeBuffs, HealthDrainAddsTheOnHitBuffOfItsDamageType) {
    AddBuffRow(BuffRow("Buff_Mark", "Mark", "CurseBuff", 1.0f));
    SetDamageTypeRow("Physical", DamageTypeRow("Physical", 100, 41, 100.0f, "Buff_Mark"));
    auto role = SpawnRole(Camp::Player, {}, "Big");
    Give(role, "Bleed");
    Step(role, 31);
    // Unlike burning and poison, this drain counts as an ordinary hit of its type, so the mark
    // named in the row is added.
    EXPECT_EQ(LiveClasses(role), (std::vector<std::string>{"DynamicOverTime", "CurseBuff"}));
}

TEST_F(OverTimeBuffs, PoolsStayWithinZeroAndTheirMaximum) {
    auto drained = SpawnRole(Camp::Player);
    drained->GetProperties().AddCurrentValue(PropertyId::Power, 20.0f);
    Give(drained, "Drain");
    // One act asks for 30 with 20 in the pool, which must stop at 0 and not go to -10.
    Step(drained, 31);
    EXPECT_FLOAT_EQ(Power(drained), 0.0f);
    EXPECT_FLOAT_EQ(Value(drained, PropertyId::Power), 100.0f) << "the meter's size is untouched";

    auto charged = SpawnRole(Camp::Player);
    charged->GetProperties().AddCurrentValue(PropertyId::Power, 90.0f);
    Give(charged, "Charge");
    // 90 + 40 would be 130; the pool stops at 100.
    Step(charged, 31);
    EXPECT_FLOAT_EQ(Power(charged), 100.0f);
}

TEST_F(OverTimeBuffs, HealthRestoreIsAHealScaledByHealPercWithItsNumber) {
    auto role = SpawnRole(Camp::Player, {}, "Big");
    role->GetProperties().SubtractCurrentValue(PropertyId::Health, 1000.0f);
    role->GetProperties().AddValue(PropertyId::HealPerc, 0.5f);
    Give(role, "Regen");
    popups.clear();
    // 100 x (1 + 0.5) = 150, added to the 1000 Health that is left.
    Step(role, 31);
    EXPECT_FLOAT_EQ(Health(role), 1150.0f);
    ASSERT_EQ(popups.size(), 1u);
    EXPECT_EQ(popups[0].kind, HudItemKind::Heal);
    EXPECT_EQ(popups[0].text, "+150");
}

TEST_F(OverTimeBuffs, NatureWillHealsAShareOfTheMaximumHoweverLowHealthIs) {
    auto role = SpawnRole(Camp::Player, {}, "Big");  // 2000 Health
    role->GetProperties().SubtractCurrentValue(PropertyId::Health, 1990.0f);
    // Read before the buff is given, so a modifier applied to Armor would show as a difference of
    // 10.
    const float armor = Value(role, PropertyId::Armor);
    Give(role, "Nature");
    Step(role, 31);
    // Ends at 120: the 10 Health left plus a heal of 110. The share of 100 in that heal is a
    // twentieth of the maximum 2000, not of what is left.
    EXPECT_FLOAT_EQ(Health(role), 10.0f + 110.0f) << "10 + 2000 x 0.05";
    EXPECT_FLOAT_EQ(Value(role, PropertyId::Armor), armor) << "its modifier's property is not read";
}

TEST_F(OverTimeBuffs, LastingBuffActsUntilReplacedAndTheReplacementCountsFromZero) {
    auto role = SpawnRole(Camp::Player, {}, "Big");
    Give(role, "BleedForever");
    const std::vector<int> acts = ActSteps(role, 320, [&] { return Health(role); });
    // Gaps are 30 or 31 steps because the time past each full second is kept: 121 x 33 = 3993 ms
    // is too early, so the fourth act comes at 122. Starting over from zero after each act would
    // give 31, 62, 93 and so on.
    EXPECT_EQ(acts, (std::vector<int>{31, 61, 91, 122, 152, 182, 213, 243, 273, 304}));
    // The run is now 340 steps or 11220 ms long, 220 ms into a second. If that were carried over,
    // the next act would come at step 24.
    Step(role, 20);
    Give(role, "Bleed");
    EXPECT_EQ(ActSteps(role, 100, [&] { return Health(role); }), (std::vector<int>{31, 61, 91}));
}

TEST_F(OverTimeBuffs, BuffWithoutUsableModifierIsLoggedAndChangesNothing) {
    auto role = SpawnRole(Camp::Player, {}, "Big");
    // Makes RegenOdd name a property this role does not have. The copies below are taken after it,
    // so they would also reveal the entry being created again.
    role->GetProperties().GetValues().erase(PropertyId::Reduction);
    const auto values = role->GetProperties().GetValues();
    const auto current = role->GetProperties().GetCurrentValues();
    Give(role, "DrainBare");
    Give(role, "RegenOdd");
    // 3300 ms, long enough for every act either buff could have made.
    Step(role, 100);
    EXPECT_EQ(role->GetProperties().GetValues(), values);
    EXPECT_EQ(role->GetProperties().GetCurrentValues(), current);
    EXPECT_TRUE(logs.Contains(engine::LogLevel::Warning, "DrainBare"));
    EXPECT_TRUE(logs.Contains(engine::LogLevel::Warning, "RegenOdd"));
}

TEST_F(OverTimeBuffs, HealthDrainOfATypeWithoutARowIsLoggedNotThrown) {
    // Written out as text because BuffRow leaves column 11, counted from 0, at 0. Here it holds 9,
    // a type without a row in the damage table.
    AddBuffRow("BadBleed|icon|name|desc|detail|Bad|DynamicOverTime|3|0|0|0|9|1|1|50");
    auto role = SpawnRole(Camp::Player, {}, "Big");
    const float start = Health(role);
    Give(role, "BadBleed");
    EXPECT_NO_THROW(Step(role, 31));
    EXPECT_FLOAT_EQ(Health(role), start);
    EXPECT_TRUE(logs.Contains(engine::LogLevel::Error, "BadBleed"));
}

}  // namespace
}  // namespace quillfen::test
