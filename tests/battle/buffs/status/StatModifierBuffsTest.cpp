// The stat-modifier and marker buffs: a modifier applied while the buff lasts
// and taken back however it ends, Power filled at once, the five element
// defences raised, markers that only show their effects.
#include <gtest/gtest.h>

#include "battle/buffs/RegisterBuffClasses.h"
#include "battle/buffs/status/RegisterStatusBuffs.h"
#include "config/BuffCfg.h"
#include "support/StatusBuffFixture.h"

namespace quillfen::test {
namespace {

// Gives roles buffs that change properties, fill Power, raise defences or merely show effects, and
// checks the values during the buff and after it ends. SetUp puts rows into shared groups on
// purpose: a second buff of a group ends the first, which lets the tests exercise replacement as
// well as running out and clearing. Most tests use the Armored row, whose 50 Attack and 5 Armor
// make the expected sums easy to follow. Ended buffs stay listed until the next tick, and several
// checks depend on that.
constexpr int Attack = static_cast<int>(PropertyId::Attack);
constexpr int Armor = static_cast<int>(PropertyId::Armor);

class StatModifierBuffs : public StatusBuffFixture {
protected:
    void SetUp() override {
        StatusBuffFixture::SetUp();
        // The four Up rows share one group, so at most one of them is live on a role.
        AddBuffRow(BuffRow("Up5", "Up", "PropertyChange", 1.0f, Attack, 5.0f));
        AddBuffRow(BuffRow("Up9", "Up", "PropertyChange", 1.0f, Attack, 9.0f));
        AddBuffRow(BuffRow("UpMinus5", "Up", "PropertyChange", 1.0f, Attack, -5.0f));
        AddBuffRow(BuffRow("UpBare", "Up", "PropertyChange", 1.0f));
        // The amount is written as a positive number and PropertyDown subtracts it: 5 - 10 = -5
        // Armor.
        AddBuffRow(BuffRow("Down10", "Down", "PropertyDown", 1.0f, Armor, 10.0f));
        AddBuffRow(BuffRow("DownBare", "Down", "PropertyDown", 1.0f));
        AddBuffRow(BuffRow("Lasting", "Lasting", "PropertyChange", 0.0f, Attack, 5.0f));
        AddBuffRow(BuffRow("Rage", "Rage", "RageBuff", 1.0f));
        // Carries a modifier so that a test can show UnionBuff does not apply it.
        AddBuffRow(BuffRow("UnionA", "UnionA", "UnionBuff", 1.0f, Armor, 50.0f));
        AddBuffRow(BuffRow("UnionB", "UnionB", "UnionBuff", 2.0f));
        AddBuffRow(
            BuffRow("Curse", "Mark", "CurseBuff", 1.0f, Attack, 50.0f, "Prefab/VFX/Spawn", 1, "Prefab/VFX/Aura"));
        // Another class than Curse but the same group, so it replaces Curse.
        AddBuffRow(BuffRow("Fear", "Mark", "FearBuff", 1.0f));
        RoleRowBuilder armored;
        armored.id = "Armored";
        armored.armor = 5;
        armored.attack = 50;
        AddRoleRow(armored);
    }
    static float Power(const std::shared_ptr<RoleEntity>& role) { return role->GetCurrentValue(PropertyId::Power); }
};

// How a modifier buff ends; each way gives the same amount back.
enum class Ending { RunsOut, Replaced, Cleared };

TEST_F(StatModifierBuffs, ModifierHoldsWhileTheBuffLastsAndIsTakenBackHoweverItEnds) {
    struct Case {
        const char* id;
        PropertyId property;
        float during;
    };
    // Armored: Attack 50, Armor 5.
    const Case cases[] = {{"Up5", PropertyId::Attack, 55.0f},
                          {"UpMinus5", PropertyId::Attack, 45.0f},
                          {"Down10", PropertyId::Armor, -5.0f}};
    for (const Case& c : cases) {
        // Every ending gets a fresh role, so an amount left behind by one cannot hide in the next.
        for (Ending ending : {Ending::RunsOut, Ending::Replaced, Ending::Cleared}) {
            SCOPED_TRACE(std::string(c.id) + " ending " + std::to_string(static_cast<int>(ending)));
            auto role = SpawnRole(Camp::Player, {}, "Armored");
            const float before = Value(role, c.property);
            Give(role, c.id);
            EXPECT_FLOAT_EQ(Value(role, c.property), c.during);
            // Replaced picks its bare buff by property: Armor is used by Down10 alone, so it means
            // the Down group, and Attack means Up. A new case on another property or group needs
            // this choice checked.
            switch (ending) {
                case Ending::RunsOut:
                    // The modifier must hold at full strength up to the last step; step 31 brings
                    // the time to 1023 ms.
                    Step(role, 30);  // 990 ms of 1000
                    EXPECT_FLOAT_EQ(Value(role, c.property), c.during);
                    Step(role);
                    break;
                case Ending::Replaced:
                    // A bare buff of the same group: the old modifier goes, nothing comes.
                    Give(role, c.property == PropertyId::Armor ? "DownBare" : "UpBare");
                    break;
                case Ending::Cleared:
                    role->GetAbilities().Clear();
                    break;
            }
            EXPECT_FLOAT_EQ(Value(role, c.property), before);
        }
    }
}

TEST_F(StatModifierBuffs, ReplacementTakesTheOldValueBackBeforeApplyingTheNew) {
    auto role = SpawnRole(Camp::Player, {}, "Armored");
    Give(role, "Up5");
    Give(role, "Up9");
    // 50 + 9. With the old modifier still in place it would be 64.
    EXPECT_FLOAT_EQ(Value(role, PropertyId::Attack), 59.0f);
    // Two more of the group within one step: the ended ones are not taken back twice.
    Give(role, "Up5");
    Give(role, "Up9");
    EXPECT_FLOAT_EQ(Value(role, PropertyId::Attack), 59.0f);
    // Three ended buffs and one live one are in the list by now, and clearing may take back just
    // the live one's 9.
    role->GetAbilities().Clear();
    EXPECT_FLOAT_EQ(Value(role, PropertyId::Attack), 50.0f);
}

TEST_F(StatModifierBuffs, OwnModifierIsAppliedAndTakenBackInPlaceOfTheRows) {
    auto role = SpawnRole(Camp::Player, {}, "Armored");
    // Created by hand so that its modifier can be set before the role applies it. The shared
    // pointer also keeps the buff readable however the role's list changes.
    std::shared_ptr<BuffBase> buff = BuffBase::Create("Up5");
    buff->SetPropertyData(PropertyId::Attack, 20.0f);
    role->AddBuff(buff);
    // 50 + 20: the buff's own value stands in for the row's 5 and is not added to it.
    EXPECT_FLOAT_EQ(Value(role, PropertyId::Attack), 70.0f);
    Step(role, 31);
    EXPECT_TRUE(buff->IsRemoved());
    EXPECT_FLOAT_EQ(Value(role, PropertyId::Attack), 50.0f);
    // The row is what later buffs of this id are built from, so writing the override into it would
    // change them too.
    EXPECT_FLOAT_EQ(buff->GetCfg().properties->value, 5.0f) << "the row's record is untouched";
}

TEST_F(StatModifierBuffs, BuffWithoutModifierChangesNothingAndLastingBuffNeverRunsOut) {
    auto role = SpawnRole(Camp::Player, {}, "Armored");
    const auto before = role->GetProperties().GetValues();
    BuffBase* bare = Give(role, "UpBare");
    Give(role, "DownBare");
    // Compares the whole set of properties, so a change to one that no row here names would be
    // found as well.
    EXPECT_EQ(role->GetProperties().GetValues(), before);
    Step(role, 31);
    // A buff without a modifier still runs its time and ends like the others.
    EXPECT_TRUE(bare->IsRemoved());
    EXPECT_EQ(role->GetProperties().GetValues(), before);

    BuffBase* lasting = Give(role, "Lasting");
    // 33 seconds of battle time.
    Step(role, 1000);
    EXPECT_FALSE(lasting->IsRemoved());
    EXPECT_FLOAT_EQ(Value(role, PropertyId::Attack), 55.0f);
}

TEST_F(StatModifierBuffs, DeadRoleTakesNoBuff) {
    auto role = SpawnRole(Camp::Player, {}, "Armored");
    role->TakeDamage(Hit(nullptr, 5000.0f));
    ASSERT_TRUE(role->IsDead());
    Give(role, "Up5");
    // The buff is refused outright and does not appear in the list even as an ended entry.
    EXPECT_EQ(role->GetAbilities().GetBuffCount(), 0u);
    EXPECT_FLOAT_EQ(Value(role, PropertyId::Attack), 50.0f);
}

TEST_F(StatModifierBuffs, RageFillsPowerUpToItsMaximumAndItsEndTakesNothing) {
    auto role = SpawnRole(Camp::Player);
    std::vector<float> heard;
    struct Listener {
        std::vector<float>* heard;
        void On(float value) { heard->push_back(value); }
    } listener{&heard};
    role->GetProperties().AddChangeListener(PropertyId::Power, PropertyChangedHandler(&listener, &Listener::On));
    // Leaves room for 20 and is the first value the listener hears.
    role->GetProperties().AddCurrentValue(PropertyId::Power, 80.0f);
    Give(role, "Rage");
    EXPECT_FLOAT_EQ(Power(role), 100.0f);
    Give(role, "Rage");  // at full Power: stays, and the listeners still hear it
    EXPECT_FLOAT_EQ(Power(role), 100.0f);
    // 80 from the line that set up the pool, then 100 from each Rage. The second 100 reports a
    // value that did not change.
    EXPECT_EQ(heard, (std::vector<float>{80.0f, 100.0f, 100.0f}));
    Step(role, 31);
    // The last entry is the second Rage, which ended on this step and is still listed.
    EXPECT_TRUE(role->GetAbilities().GetBuffs().back()->IsRemoved());
    EXPECT_FLOAT_EQ(Power(role), 100.0f);
    // The handler points at locals of this test, so it is taken off before they go out of scope.
    role->GetProperties().RemoveChangeListener(PropertyId::Power, PropertyChangedHandler(&listener, &Listener::On));
}

TEST_F(StatModifierBuffs, UnionsOfTwoGroupsRaiseEachElementDefenceTwiceAndTakeBackTheirOwn) {
    auto role = SpawnRole(Camp::Player);
    const PropertyId defences[] = {PropertyId::magicFireDef, PropertyId::magicIceDef, PropertyId::magicPoisonDef,
                                   PropertyId::magicElectricDef, PropertyId::magicEarthDef};
    std::vector<float> before;
    for (PropertyId p : defences) before.push_back(Value(role, p));
    Give(role, "UnionA");
    Give(role, "UnionB");
    // Each union adds 30, and being in different groups they add up to 60.
    for (std::size_t i = 0; i < 5; ++i) EXPECT_FLOAT_EQ(Value(role, defences[i]), before[i] + 60.0f);
    EXPECT_FLOAT_EQ(Value(role, PropertyId::Armor), 0.0f) << "the row's modifier is not applied";
    Step(role, 31);  // the first runs out
    for (std::size_t i = 0; i < 5; ++i) EXPECT_FLOAT_EQ(Value(role, defences[i]), before[i] + 30.0f);
    // 62 steps in all, 2046 ms, which is past the second union's 2 seconds.
    Step(role, 31);
    for (std::size_t i = 0; i < 5; ++i) EXPECT_FLOAT_EQ(Value(role, defences[i]), before[i]);
}

TEST_F(StatModifierBuffs, MarkerShowsItsEffectsRunsItsTimeAndReplacesInItsGroupButChangesNoProperty) {
    auto role = SpawnRole(Camp::Player);
    const auto before = role->GetProperties().GetValues();
    BuffBase* curse = Give(role, "Curse");
    // The Curse row names Attack and 50, and a marker must ignore both.
    EXPECT_EQ(role->GetProperties().GetValues(), before);
    EXPECT_EQ(SpawnCount("Prefab/VFX/Spawn"), 1);
    ASSERT_EQ(SpawnCount("Prefab/VFX/Aura"), 1);
    BuffBase* fear = Give(role, "Fear");
    EXPECT_TRUE(curse->IsRemoved());
    // Fear names no effect, so the last one spawned still belongs to Curse.
    EXPECT_TRUE(effects->spawned.back()->removed) << "the attached effect ends with its buff";
    Step(role, 31);
    EXPECT_TRUE(fear->IsRemoved());
    EXPECT_EQ(role->GetProperties().GetValues(), before);
}

TEST_F(StatModifierBuffs, RegistrationNamesEveryStatusClassAndIsIdempotent) {
    // Registers the classes again on top of what the fixture set up; a repeat must not log an
    // error.
    RegisterStatusBuffs();
    RegisterBuffClasses();
    EXPECT_EQ(logs.Count(engine::LogLevel::Error), 0u);
    // Kept by hand: a new status class has to be added here to be covered, as the loop cannot
    // notice a name that is absent.
    for (const char* name :
         {"PropertyChange", "PropertyDown", "RageBuff",        "UnionBuff",         "CurseBuff",
          "FearBuff",       "DecayedBuff",  "AtrophyBuff",     "SilenceBuff",       "LavaBuff",
          "StunBuff",       "TauntBuff",    "SlowBuff",        "FrozenBuff",        "BenumbBuff",
          "BurnBuff",       "PoisonBuff",   "DynamicOverTime", "DynamicUpOverTime", "NatureWillBuff"}) {
        EXPECT_TRUE(BuffBase::Factory().IsRegistered(name)) << name;
    }
}

}  // namespace
}  // namespace quillfen::test
