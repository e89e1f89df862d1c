/*
 * Checks how a role's stat sheet is filled from its table row, grown by level and changed during a
 * fight. Tests add rows through the fixture, make a role from a row id, then change the sheet from
 * GetProperties() and read it back through the role. The sheet keeps two maps: the full values,
 * and the current pools such as the Health left or the Power gathered. Changes to a full value
 * leave its pool alone until the pools are filled again. A row, and the upgrade row its growth
 * relies on, must be in the tables before the role is made.
 */
#include "battle/role/RoleEntity.h"
#include "battle/role/RoleProperties.h"
#include "support/RoleFixture.h"

namespace quillfen::test {
namespace {

using RolePropertiesTest = RoleFixture;

// The row id is built from health and attack, as in "Scaled5_7", so no two cases may share both
// numbers.
struct ScaleCase {
    int health;
    int attack;
    float scale;
    float expectedHealth;
    float expectedAttack;
};

// Products ending in .5 tell the rounding modes apart. Rounding halves up would turn 2.5 into 3,
// and cutting off the fraction would turn 3.5 into 3, so 2 together with 4 fits half-to-even.
TEST_F(RolePropertiesTest, InitFromCfgRoundsScaledStatsHalfToEven) {
    const ScaleCase cases[] = {
        {5, 7, 0.5f, 2.0f, 4.0f},  // 2.5 -> 2, 3.5 -> 4
        {1000, 100, 1.0f, 1000.0f, 100.0f},
        {3, 5, 1.5f, 4.0f, 8.0f},  // 4.5 -> 4, 7.5 -> 8
    };
    for (const ScaleCase& c : cases) {
        RoleRowBuilder spec;
        spec.id = "Scaled" + std::to_string(c.health) + "_" + std::to_string(c.attack);
        spec.health = c.health;
        spec.attack = c.attack;
        AddRoleRow(spec);
    }
    for (const ScaleCase& c : cases) {
        auto role = MakeRole("Scaled" + std::to_string(c.health) + "_" + std::to_string(c.attack));
        // The role already has its unscaled stats from MakeRole. The scale is only kept here and
        // takes effect when InitFromCfg builds the sheet again.
        role->GetProperties().SetStatScale(c.scale);
        EXPECT_EQ(role->GetPropertyValue(PropertyId::Health), static_cast<float>(c.health)) << "no effect before init";
        role->GetProperties().InitFromCfg();
        // Exact comparison of floats holds because the scaled stats are rounded to whole numbers.
        EXPECT_EQ(role->GetPropertyValue(PropertyId::Health), c.expectedHealth) << c.health << " x " << c.scale;
        EXPECT_EQ(role->GetPropertyValue(PropertyId::Attack), c.expectedAttack) << c.attack << " x " << c.scale;
        // Building the sheet also refills the pools from the scaled values: Health starts full and
        // Power starts at 0.
        EXPECT_EQ(role->GetCurrentValue(PropertyId::Health), c.expectedHealth);
        EXPECT_EQ(role->GetCurrentValue(PropertyId::Power), 0.0f);
    }
}

// Health, Attack, Power and Volume are not set in the spec, so their expected numbers are the
// defaults. A changed default must be changed in this table too.
TEST_F(RolePropertiesTest, InitFromCfgEntersTheRowValues) {
    RoleRowBuilder spec;
    spec.id = "Plain";
    spec.attackRange = 2.5f;
    spec.attackSpeed = 0.8f;
    spec.moveSpeed = 1.5f;
    spec.warnRange = 6.0f;
    spec.armor = 30;
    spec.magicDef = 12;
    spec.critical = 15.0f;
    spec.criticalDamage = 0.75f;
    spec.powerReg = 7.0f;
    spec.dodge = 5.0f;
    AddRoleRow(spec);
    auto role = MakeRole("Plain");
    const auto& values = role->GetProperties().GetValues();
    const std::pair<PropertyId, float> expected[] = {
        {PropertyId::HealthReg, 0.0f},  {PropertyId::Power, 100.0f},     {PropertyId::Volume, 1.0f},
        {PropertyId::AttackPerc, 0.0f}, {PropertyId::PowerReg, 7.0f},    {PropertyId::HealthPerc, 0.0f},
        {PropertyId::Health, 1000.0f},  {PropertyId::AttackRange, 2.5f}, {PropertyId::MoveSpeed, 1.5f},
        {PropertyId::WarnRange, 6.0f},  {PropertyId::AttackSpeed, 0.8f}, {PropertyId::Attack, 100.0f},
        {PropertyId::Armor, 30.0f},     {PropertyId::Critical, 15.0f},   {PropertyId::CriticalDamage, 0.75f},
        {PropertyId::Dodge, 5.0f},      {PropertyId::HealPerc, 0.0f},    {PropertyId::magicDef, 12.0f},
    };
    // Equal size together with a hit for each expected key proves that both sets match. A property
    // newly entered by InitFromCfg therefore has to be added to the table above.
    EXPECT_EQ(values.size(), std::size(expected)) << "no other property is entered";
    for (const auto& [property, value] : expected) {
        // Stops the test on a missing key, where at() on the next line would throw.
        ASSERT_TRUE(values.count(property)) << static_cast<int>(property);
        EXPECT_EQ(values.at(property), value) << static_cast<int>(property);
    }
    // Far fewer properties have a pool than a full value: two entries against the eighteen above.
    EXPECT_EQ(role->GetProperties().GetCurrentValues().size(), 2u);
}

struct GrowthCase {
    float growth;
    int level;
    int maxLevel;
    float added;
};

TEST_F(RolePropertiesTest, LevelGrowthRoundsHalfToEven) {
    const GrowthCase cases[] = {
        {30.0f, 3, 4, 22.0f},   // 22.5 -> 22
        {30.0f, 4, 4, 30.0f},   // full value at the maximum level
        {125.0f, 1, 2, 62.0f},  // 62.5 -> 62
        {5.0f, 1, 2, 2.0f},     // 2.5 -> 2
        {7.0f, 1, 2, 4.0f},     // 3.5 -> 4
    };
    int n = 0;
    for (const GrowthCase& c : cases) {
        RoleRowBuilder spec;
        spec.id = "Grow" + std::to_string(n);
        // Each case needs its own class name, because the upgrade row found by that name carries
        // the maximum level. With a shared name the cases could not differ in maxLevel.
        spec.className = "GrowKey" + std::to_string(n);
        // Attack grows by the case's value; Armor by twice that.
        spec.growth = "40|" + std::to_string(c.growth) + "|41|" + std::to_string(2 * c.growth) + "||";
        AddRoleRow(spec);
        AddUpgradeRow(RoleUpgradeRow(spec.className, c.maxLevel));
        ++n;
    }
    // Counting starts again so that the second loop meets the same ids in the same order as the
    // first.
    n = 0;
    for (const GrowthCase& c : cases) {
        auto role = MakeRole("Grow" + std::to_string(n++), c.level);
        EXPECT_EQ(role->GetPropertyValue(PropertyId::Attack), 100.0f + c.added)
            << c.growth << " at level " << c.level << " of " << c.maxLevel;
        // Growth must be in the sheet before the pools are filled, or the two reads would differ
        // for a property that grows.
        EXPECT_EQ(role->GetCurrentValue(PropertyId::Health), role->GetPropertyValue(PropertyId::Health));
    }
}

// 200 * 2 / 4 adds 100 to the default 1000. If the pool were filled before the growth was added,
// the role would start at 1000 of 1100.
TEST_F(RolePropertiesTest, HealthGrowthIsInTheFullPool) {
    RoleRowBuilder spec;
    spec.id = "Tough";
    spec.growth = "1|200||||";
    AddRoleRow(spec);
    auto role = MakeRole("Tough", 2);  // HeroKey: max level 4 -> +100
    EXPECT_EQ(role->GetPropertyValue(PropertyId::Health), 1100.0f);
    EXPECT_EQ(role->GetCurrentValue(PropertyId::Health), 1100.0f);
}

// Without the upgrade row there is no maximum level to divide by. The role is still built, with
// its Attack left at the row's 100 and the class name in the error log.
TEST_F(RolePropertiesTest, GrowthWithoutAnUpgradeRowIsLoggedAndSkipped) {
    RoleRowBuilder spec;
    spec.id = "Orphan";
    spec.className = "NoSuchKey";
    spec.growth = "40|30||||";
    AddRoleRow(spec);
    auto role = MakeRole("Orphan", 3);
    EXPECT_EQ(role->GetPropertyValue(PropertyId::Attack), 100.0f);
    EXPECT_TRUE(logs.Contains(engine::LogLevel::Error, "NoSuchKey"));
}

// The limit of 90 belongs to the read, while the sheet keeps the whole sum, so modifiers can be
// taken off again without loss: 40 off a stored 120 leaves 80, not 50. Attack at 500 shows that
// other properties have no such limit, and a property without an entry reads 0.
TEST_F(RolePropertiesTest, CriticalAndDodgeReadAtMostNinety) {
    auto role = MakeRole();
    RoleProperties& sheet = role->GetProperties();
    sheet.AddValue(PropertyId::Critical, 120.0f);
    sheet.AddValue(PropertyId::Dodge, 95.0f);
    sheet.AddValue(PropertyId::Attack, 400.0f);
    EXPECT_EQ(role->GetPropertyValue(PropertyId::Critical), 90.0f);
    EXPECT_EQ(role->GetPropertyValue(PropertyId::Dodge), 90.0f);
    EXPECT_EQ(role->GetPropertyValue(PropertyId::Attack), 500.0f);
    EXPECT_EQ(role->GetPropertyValue(PropertyId::Ignore), 0.0f);
    EXPECT_EQ(sheet.GetValues().at(PropertyId::Critical), 120.0f) << "the stored value is not capped";
}

// Both calls return the new stored value. A missing entry counts as 0 and may go negative, as
// Accuracy does here. Raising full Health to 1200 leaves the pool at 1000, so the role is then no
// longer at full health.
TEST_F(RolePropertiesTest, ModifiersAddAndSubtractWithoutTouchingThePools) {
    auto role = MakeRole();
    RoleProperties& sheet = role->GetProperties();
    EXPECT_EQ(sheet.AddValue(PropertyId::Ignore, 5.0f), 5.0f);
    EXPECT_EQ(sheet.SubtractValue(PropertyId::Accuracy, 3.0f), -3.0f);
    EXPECT_EQ(sheet.AddValue(PropertyId::Health, 200.0f), 1200.0f);
    EXPECT_EQ(role->GetCurrentValue(PropertyId::Health), 1000.0f);
}

// Keeps the reported values in the order they came. Handlers are built from a probe's address and
// method, so two probes are told apart by their receiver.
class ListenerProbe {
public:
    void OnChange(float value) { calls.push_back(value); }
    std::vector<float> calls;
};

TEST_F(RolePropertiesTest, PoolMovesAreHeldInRangeAndReported) {
    auto role = MakeRole();
    RoleProperties& sheet = role->GetProperties();
    ListenerProbe first;
    ListenerProbe second;
    sheet.AddChangeListener(PropertyId::Health, PropertyChangedHandler(&first, &ListenerProbe::OnChange));
    sheet.AddChangeListener(PropertyId::Health, PropertyChangedHandler(&second, &ListenerProbe::OnChange));
    sheet.AddChangeListener(PropertyId::Power, PropertyChangedHandler(&first, &ListenerProbe::OnChange));

    // Health goes from 1000 to 300, then 300 - 500 is held at 0. Power goes from 0 to 90, then 90
    // + 30 is held at its full value of 100.
    sheet.SubtractCurrentValue(PropertyId::Health, 700.0f);
    EXPECT_EQ(sheet.SubtractCurrentValue(PropertyId::Health, 500.0f), 0.0f);
    sheet.AddCurrentValue(PropertyId::Power, 90.0f);
    EXPECT_EQ(sheet.AddCurrentValue(PropertyId::Power, 30.0f), 100.0f);
    EXPECT_EQ(sheet.AddCurrentValue(PropertyId::Power, 30.0f), 100.0f);
    // Listeners receive the new pool value after the limits, not the size of the move. A move that
    // changes nothing is reported as well, hence 100 twice.
    EXPECT_EQ(first.calls, (std::vector<float>{300.0f, 0.0f, 90.0f, 100.0f, 100.0f}));
    EXPECT_EQ(second.calls, (std::vector<float>{300.0f, 0.0f}));

    // Removal by a delegate built anew for the same receiver and handler.
    sheet.RemoveChangeListener(PropertyId::Health, PropertyChangedHandler(&first, &ListenerProbe::OnChange));
    sheet.AddCurrentValue(PropertyId::Health, 10.0f);
    EXPECT_EQ(second.calls.back(), 10.0f);
    // The first probe is still hooked to Power, but Health moves no longer reach it.
    EXPECT_EQ(first.calls.size(), 5u);
    sheet.RemoveChangeListener(PropertyId::Health, PropertyChangedHandler(&second, &ListenerProbe::OnChange));
    sheet.AddCurrentValue(PropertyId::Health, 10.0f);
    EXPECT_EQ(second.calls.size(), 3u);
}

// The refill uses the sheet as it stands, modifiers included: 1000 + 100 = 1100. Power goes to 0
// although its full value is 100.
TEST_F(RolePropertiesTest, ResetCurrentValuesFillsHealthAndEmptiesPower) {
    auto role = MakeRole();
    RoleProperties& sheet = role->GetProperties();
    sheet.AddValue(PropertyId::Health, 100.0f);
    sheet.SubtractCurrentValue(PropertyId::Health, 400.0f);
    sheet.AddCurrentValue(PropertyId::Power, 60.0f);
    sheet.ResetCurrentValues();
    EXPECT_EQ(role->GetCurrentValue(PropertyId::Health), 1100.0f);
    EXPECT_EQ(role->GetCurrentValue(PropertyId::Power), 0.0f);
}

TEST_F(RolePropertiesTest, ScaleByAttackUsesAttackAndItsBonus) {
    auto role = MakeRole();
    role->GetProperties().SubtractValue(PropertyId::Attack, 50.0f);
    role->GetProperties().AddValue(PropertyId::AttackPerc, 0.2f);
    // 10 + 50 * 2 * 1.2 = 130. The bonus applies to the Attack part only; applied to the flat 10
    // as well, it would give 132.
    EXPECT_FLOAT_EQ(role->GetProperties().ScaleByAttack(10.0f, 2.0f), 130.0f);
}

// The reads remember their entries; every way an entry comes or goes must be seen by the next read.
TEST_F(RolePropertiesTest, ReadsFollowEveryEntryAddedOrErased) {
    auto role = MakeRole();
    RoleProperties& sheet = role->GetProperties();
    EXPECT_EQ(role->GetPropertyValue(PropertyId::Draw), 0.0f) << "no entry yet (remembered as none)";
    sheet.AddValue(PropertyId::Draw, 0.25f);
    EXPECT_EQ(role->GetPropertyValue(PropertyId::Draw), 0.25f) << "an entry added by a modifier";
    sheet.SubtractValue(PropertyId::Ignore, 3.0f);
    EXPECT_EQ(role->GetPropertyValue(PropertyId::Ignore), -3.0f) << "an entry added by taking a modifier off";
    // This read comes before the write on purpose: it makes the sheet remember the present state,
    // which the direct write to the map must then replace.
    EXPECT_EQ(role->GetPropertyValue(PropertyId::Armor), 0.0f);
    sheet.GetValues()[PropertyId::Armor] = 40.0f;
    EXPECT_EQ(role->GetPropertyValue(PropertyId::Armor), 40.0f) << "an entry written through the map";
    sheet.GetValues().erase(PropertyId::Draw);
    EXPECT_EQ(role->GetPropertyValue(PropertyId::Draw), 0.0f) << "an entry erased through the map";
    // FindValue tells a missing entry from a stored 0, which GetPropertyValue cannot do.
    EXPECT_EQ(sheet.FindValue(PropertyId::Draw), nullptr);

    EXPECT_EQ(role->GetCurrentValue(PropertyId::Health), 1000.0f);
    sheet.GetCurrentValues().erase(PropertyId::Health);
    EXPECT_EQ(role->GetCurrentValue(PropertyId::Health), 0.0f) << "a pool erased through the map";
    sheet.SubtractCurrentValue(PropertyId::Health, 10.0f);
    EXPECT_EQ(role->GetCurrentValue(PropertyId::Health), 0.0f) << "a pool entered again, held at 0";
    // Starts from the 0 held above. Had the pool kept -10, this would read 20.
    sheet.AddCurrentValue(PropertyId::Health, 30.0f);
    EXPECT_EQ(role->GetCurrentValue(PropertyId::Health), 30.0f);
    sheet.GetValues().erase(PropertyId::Armor);
    sheet.InitFromCfg();
    EXPECT_EQ(role->GetPropertyValue(PropertyId::Ignore), 0.0f) << "the sheet built anew has no modifier";
    EXPECT_EQ(role->GetPropertyValue(PropertyId::Armor), sheet.GetValues().at(PropertyId::Armor));
    EXPECT_EQ(role->GetCurrentValue(PropertyId::Health), 1000.0f);
    // A property number beyond the remembered ones is found all the same.
    const auto beyond = static_cast<PropertyId>(4000);
    sheet.AddValue(beyond, 2.0f);
    EXPECT_EQ(role->GetPropertyValue(beyond), 2.0f);

    RoleProperties::ValueMap copied = sheet.GetValues();
    EXPECT_EQ(copied, sheet.GetValues()) << "the maps themselves are unchanged";
}

}  // namespace
}  // namespace quillfen::test
