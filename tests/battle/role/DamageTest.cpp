// Damage, hit check and healing on the role that is hit.
#include "battle/role/DamageInfo.h"
#include "battle/role/RoleEntity.h"
#include "battle/role/RoleProperties.h"
#include "battle/role/RoleRollIds.h"
#include "battle/role/RoleStates.h"
#include "core/EventIds.h"
#include "core/PseudoRandomRegistry.h"
#include "support/RoleFixture.h"

namespace quillfen::test {
namespace {

using DamageTest = RoleFixture;

// One hit against one set of defence values. The expected amounts fit 100 * K / (K + d), where d
// is the armour less ignore, times (1 - ignorePerc) with that factor not below 0.
struct DefenceCase {
    const char* name;
    float armor;
    float ignore;
    float ignorePerc;
    float expected;  // of a hit of 100, K 100
};

TEST_F(DamageTest, DefenceScalesTheAmount) {
    // Third row: (40 - 10) * 0.5 = 15, so 100 * 100 / 115. A negative d counts half: 20 - 30 = -10
    // becomes -5 and the divisor 95, and -40 becomes -20 and the divisor 80. At -300 the half
    // would be -150, but it is held at -50, so a hit can at most double.
    const DefenceCase cases[] = {
        {"no defence", 0.0f, 0.0f, 0.0f, 100.0f},
        {"plain armour", 100.0f, 0.0f, 0.0f, 50.0f},
        {"ignore then half ignored", 40.0f, 10.0f, 0.5f, 100.0f * 100.0f / 115.0f},
        {"ignore past the armour", 20.0f, 30.0f, 0.0f, 100.0f * 100.0f / 95.0f},
        {"deep negative held at -K/2", 0.0f, 300.0f, 0.0f, 200.0f},
        {"ignorePerc above 1 lets all through", 50.0f, 0.0f, 1.5f, 100.0f},
        {"negative armour", -40.0f, 0.0f, 0.0f, 100.0f * 100.0f / 80.0f},
    };
    for (const DefenceCase& c : cases) {
        // A new role for each case, because armour adds up and health stays lowered on a role that
        // is used again.
        auto target = SpawnRole(Camp::Monster);
        target->GetProperties().AddValue(PropertyId::Armor, c.armor);
        auto info = Hit(nullptr, 100.0f);
        info->ignore = c.ignore;
        info->ignorePerc = c.ignorePerc;
        target->TakeDamage(info);
        EXPECT_FLOAT_EQ(info->amount, c.expected) << c.name;
        EXPECT_FLOAT_EQ(target->GetCurrentValue(PropertyId::Health), 1000.0f - c.expected) << c.name;
        // The test names no target in the record; TakeDamage writes in the role it runs on.
        EXPECT_EQ(info->GetTarget(), target);
    }
}

TEST_F(DamageTest, EachTypeDefendsWithItsOwnProperty) {
    auto target = SpawnRole(Camp::Monster);
    // Fire reads this property: 100 * 100 / (100 + 100) = 50. The physical hit on the same role
    // then passes in full, so the two defences do not mix.
    target->GetProperties().AddValue(PropertyId::magicFireDef, 100.0f);
    auto fire = Hit(nullptr, 100.0f, DamageType::Fire);
    target->TakeDamage(fire);
    EXPECT_FLOAT_EQ(fire->amount, 50.0f);
    auto physical = Hit(nullptr, 100.0f, DamageType::Physical);
    target->TakeDamage(physical);
    EXPECT_FLOAT_EQ(physical->amount, 100.0f) << "Armor is 0";
}

TEST_F(DamageTest, HitReportsStatisticsPopupAndHook) {
    auto attacker = SpawnRole(Camp::Player);
    auto target = SpawnRole(Camp::Monster);
    int damaged = 0;
    struct Probe {
        int* count;
        void On(const std::shared_ptr<DamageInfo>&) { ++*count; }
    } probe{&damaged};
    target->onDamaged.Add(DamageHook::Callback(&probe, &Probe::On));

    auto info = Hit(attacker, 22.5f);
    target->TakeDamage(info);
    ASSERT_EQ(damageDealt.size(), 1u);
    EXPECT_EQ(damageDealt[0].first, attacker);
    EXPECT_FLOAT_EQ(damageDealt[0].second, 22.5f);
    ASSERT_EQ(popups.size(), 1u);
    EXPECT_EQ(popups[0].kind, HudItemKind::Damage);
    EXPECT_EQ(popups[0].text, "-22") << "22.5 rounds to the even 22";
    EXPECT_EQ(damaged, 1);

    // Two separate switches are tested together: the amount of 0 keeps the hit out of the
    // statistics, and the flag keeps onDamaged from running. The pop-up obeys neither and still
    // shows.
    auto quiet = Hit(attacker, 0.0f);
    quiet->suppressDamagedCallback = true;
    target->TakeDamage(quiet);
    EXPECT_EQ(damageDealt.size(), 1u) << "no statistics for 0";
    EXPECT_EQ(popups.back().text, "-0");
    EXPECT_EQ(damaged, 1);
}

TEST_F(DamageTest, WithNobodyListeningForPopUpsAHitAndAHealChangeTheSameAndShowNothing) {
    auto attacker = SpawnRole(Camp::Player);
    // Two equal targets take the same hit and the same heal, one while pop-ups are listened for
    // and one while they are not. A difference in their Health could then only come from the
    // pop-up path.
    auto heard = SpawnRole(Camp::Monster);
    auto unheard = SpawnRole(Camp::Monster);
    heard->TakeDamage(Hit(attacker, 22.5f));
    heard->Heal(5.0f);
    ASSERT_EQ(popups.size(), 2u);

    ListenForPopups(false);
    unheard->TakeDamage(Hit(attacker, 22.5f));
    unheard->Heal(5.0f);
    ListenForPopups(true);
    EXPECT_EQ(popups.size(), 2u);
    EXPECT_EQ(unheard->GetCurrentValue(PropertyId::Health), heard->GetCurrentValue(PropertyId::Health));
    EXPECT_EQ(damageDealt.size(), 2u) << "the statistics do not depend on the pop-ups";
}

TEST_F(DamageTest, KillingHitRunsDeathHooksInOrderAndAddsNoHitBuff) {
    AddBuffRow(BuffRow("Burn", "burn", "TestStatBuff", 0.0f));
    // Gives Fire a hit buff that does exist, so the buff count of 0 at the end means that the
    // killed role was passed over, not that there was nothing to add.
    SetDamageTypeRow("Fire", DamageTypeRow("Fire", 101, 201, 100.0f, "Burn"));
    auto target = SpawnRole(Camp::Monster);
    std::vector<std::string> order;
    struct Probe {
        std::vector<std::string>* order;
        std::shared_ptr<RoleEntity> role;
        // The suffix samples IsDead at the moment of the call. The log therefore shows the order
        // of the hooks and also on which side of the change to dead each one runs.
        void Depleted() { order->push_back(role->IsDead() ? "depleted-dead" : "depleted"); }
        void Death() { order->push_back(role->IsDead() ? "death-dead" : "death"); }
    } probe{&order, target};
    target->onHealthDepleted.Add(Delegate<void()>(&probe, &Probe::Depleted));
    target->onDeath.Add(Delegate<void()>(&probe, &Probe::Death));

    auto info = Hit(nullptr, 1000.0f, DamageType::Fire);
    target->TakeDamage(info);
    // Handlers of onHealthDepleted still see a role that is not dead; handlers of onDeath see a
    // dead one. Swapping the steps in TakeDamage would change one of these entries.
    EXPECT_EQ(order, (std::vector<std::string>{"depleted", "death-dead"}));
    EXPECT_TRUE(info->targetDead);
    EXPECT_EQ(target->GetCurrentValue(PropertyId::Health), 0.0f);
    EXPECT_EQ(target->GetAbilities().GetBuffCount(), 0u);
    EXPECT_EQ(popups.size(), 1u) << "the pop-up still follows";
    // Both lists hold the address of the probe on this stack frame, so they are emptied before it
    // goes out of scope.
    target->onHealthDepleted.Clear();
    target->onDeath.Clear();
}

// A death callback that hits its own role again (a blast answered by a thorn) must not run the depleted
// callbacks again, nor enter the dead state and fire onDeath once per nesting level.
TEST_F(DamageTest, HitFromInsideItsOwnDepletedCallbacksDiesOnce) {
    auto target = SpawnRole(Camp::Monster);
    int depleted = 0;
    int deaths = 0;
    struct Probe {
        int* depleted;
        int* deaths;
        std::shared_ptr<RoleEntity> role;
        // Built beforehand and kept here, so that targetDead can be read from it once the nested
        // call is over.
        std::shared_ptr<DamageInfo> echo;
        void Depleted() {
            ++*depleted;
            // Arrives while the outer TakeDamage is still inside its depleted callbacks. It comes
            // back marked targetDead and starts no second round; otherwise this method would call
            // itself without end.
            role->TakeDamage(echo);
        }
        void Death() { ++*deaths; }
    } probe{&depleted, &deaths, target, Hit(nullptr, 50.0f)};
    target->onHealthDepleted.Add(Delegate<void()>(&probe, &Probe::Depleted));
    target->onDeath.Add(Delegate<void()>(&probe, &Probe::Death));
    target->TakeDamage(Hit(nullptr, 1000.0f));
    EXPECT_EQ(depleted, 1);
    EXPECT_EQ(deaths, 1);
    EXPECT_TRUE(probe.echo->targetDead);
    EXPECT_TRUE(target->IsDead());
    target->onHealthDepleted.Clear();
    target->onDeath.Clear();
    probe.role.reset();
}

TEST_F(DamageTest, SurvivingHitAddsTheTypesHitBuffUnlessSuppressed) {
    AddBuffRow(BuffRow("Burn", "burn", "TestStatBuff", 0.0f));
    SetDamageTypeRow("Fire", DamageTypeRow("Fire", 101, 201, 100.0f, "Burn"));
    auto target = SpawnRole(Camp::Monster);
    // The flagged hit has to come first: once Burn is on the role, HasBuff could no longer show
    // whether a later hit had added it.
    auto tick = Hit(nullptr, 10.0f, DamageType::Fire);
    tick->suppressHitBuff = true;
    target->TakeDamage(tick);
    EXPECT_FALSE(target->GetAbilities().HasBuff("Burn"));
    target->TakeDamage(Hit(nullptr, 10.0f, DamageType::Fire));
    EXPECT_TRUE(target->GetAbilities().HasBuff("Burn"));
}

TEST_F(DamageTest, HitBuffWithoutARowRaisesAfterTheDamage) {
    SetDamageTypeRow("Ice", DamageTypeRow("Ice", 102, 202, 100.0f, "NoSuchBuff"));
    auto target = SpawnRole(Camp::Monster);
    EXPECT_THROW(
        {
            try {
                target->TakeDamage(Hit(nullptr, 10.0f, DamageType::Ice));
            } catch (const std::runtime_error& e) {
                EXPECT_STREQ(e.what(), "错误的buff:NoSuchBuff");
                // Thrown on because EXPECT_THROW needs the exception to leave the block; the inner
                // catch is there only to compare the text.
                throw;
            }
        },
        std::runtime_error);
    // The buff is looked up after the amount has been taken, so the exception does not undo the
    // hit: 1000 - 10 = 990.
    EXPECT_EQ(target->GetCurrentValue(PropertyId::Health), 990.0f);
    EXPECT_TRUE(logs.Contains(engine::LogLevel::Error, "Buff cfg not found with id NoSuchBuff"));
}

TEST_F(DamageTest, DamageTypeWithoutARowRaisesBeforeAnyChange) {
    auto target = SpawnRole(Camp::Monster);
    // With no row for the type the lookup fails before the health is touched, so the role keeps
    // its full 1000. A missing hit buff row, by contrast, raises after the damage.
    auto info = Hit(nullptr, 10.0f, static_cast<DamageType>(9));
    EXPECT_THROW(target->TakeDamage(info), std::runtime_error);
    EXPECT_EQ(target->GetCurrentValue(PropertyId::Health), 1000.0f);
}

TEST_F(DamageTest, DeadRoleTakesNothing) {
    auto attacker = SpawnRole(Camp::Player);
    auto target = SpawnRole(Camp::Monster);
    // Three calls have to give up on a dead role in their own way: TakeDamage marks the record and
    // reports nothing, CheckHit answers Dead, and Heal shows no pop-up.
    target->SetDead(true);
    auto info = Hit(attacker, 50.0f);
    target->TakeDamage(info);
    EXPECT_TRUE(info->targetDead);
    EXPECT_TRUE(popups.empty());
    EXPECT_TRUE(damageDealt.empty());
    EXPECT_EQ(target->CheckHit(Hit(attacker, 50.0f)), DamageResult::Dead);
    target->Heal(10.0f);
    EXPECT_TRUE(popups.empty());
}

TEST_F(DamageTest, DodgeRollMissesWithPopupAndSound) {
    auto attacker = SpawnRole(Camp::Player);
    auto target = SpawnRole(Camp::Monster);
    target->GetProperties().AddValue(PropertyId::Dodge, 50.0f);
    // A low draw is a success, so 0 turns the chance of 50 into a dodge.
    ScriptDraws({0.0f});
    auto info = Hit(attacker, 100.0f);
    EXPECT_EQ(target->CheckHit(info), DamageResult::Dodge);
    ASSERT_EQ(popups.size(), 1u);
    EXPECT_EQ(popups[0].kind, HudItemKind::Miss);
    EXPECT_EQ(popups[0].text, "T(UI_Miss)");
    EXPECT_EQ(sounds, (std::vector<std::string>{"Battle_Dodge"}));
    EXPECT_FALSE(info->isCritical);
    EXPECT_EQ(target->GetCurrentValue(PropertyId::Power), 0.0f) << "no Power for a dodged hit";
}

struct DodgeChanceCase {
    float dodge;
    float accuracy;
    int rolledChance;
};

TEST_F(DamageTest, DodgeChanceIsCappedAndLessAccuracy) {
    // The cap comes before the accuracy: 95 is held at 90, and 90 - 20 gives 70, where subtracting
    // first would give 75. There is no floor, so 10 - 20 goes into the roll as -10.
    const DodgeChanceCase cases[] = {
        {95.0f, 0.0f, 90},
        {95.0f, 20.0f, 70},
        {10.0f, 20.0f, -10},  // passed on unchanged
        {22.5f, 0.0f, 22},    // rounded half to even
    };
    for (const DodgeChanceCase& c : cases) {
        auto target = SpawnRole(Camp::Monster);
        target->GetProperties().AddValue(PropertyId::Dodge, c.dodge);
        auto info = Hit(nullptr, 1.0f);
        info->accuracy = c.accuracy;
        target->CheckHit(info);
        // CheckHit does not return the chance it rolled with, so it is read from the entry that
        // the roll leaves in the registry under this role's dodge id.
        const auto* state = PseudoRandomRegistry::Instance().Find(RoleRollIds::GetDodgeRollId(*target));
        ASSERT_NE(state, nullptr);
        EXPECT_EQ(state->chance, c.rolledChance) << c.dodge << " - " << c.accuracy;
    }
}

TEST_F(DamageTest, CriticalRollRaisesTheAmountAndThePopup) {
    auto attacker = SpawnRole(Camp::Player);
    auto target = SpawnRole(Camp::Monster);
    ScriptDraws({0.999f, 0.0f});  // no dodge, then a critical
    auto info = Hit(attacker, 100.0f);
    info->critical = 50.0f;
    // The share added on top: 100 * (1 + 0.5) = 150. CheckHit writes the raised amount and
    // isCritical into the record itself, so the same record has to go on to TakeDamage.
    info->criticalDamage = 0.5f;
    EXPECT_EQ(target->CheckHit(info), DamageResult::Success);
    EXPECT_TRUE(info->isCritical);
    EXPECT_FLOAT_EQ(info->amount, 150.0f);
    struct Observer {
        std::vector<std::int32_t> ids;
        std::shared_ptr<RoleEntity> hit;
        // The two arguments speak of different roles: the id is the attacker's, while the entity
        // is the role that was hit.
        void On(std::int32_t id, const std::shared_ptr<GameEntity>& about) {
            ids.push_back(id);
            hit = std::dynamic_pointer_cast<RoleEntity>(about);
        }
    } observer;
    // One handler object serves both the adding and the removal, and the removal follows straight
    // after the hit because the observer is a local.
    const EntityEventHandler handler(&observer, &Observer::On);
    world.dispatcher.AddHandler(handler, EventIds::Critical);
    target->TakeDamage(info);
    world.dispatcher.RemoveHandler(handler, EventIds::Critical);
    EXPECT_EQ(popups.back().kind, HudItemKind::Critical);
    EXPECT_EQ(popups.back().text, "-150");
    EXPECT_EQ(observer.ids, (std::vector<std::int32_t>{attacker->GetId()})) << "posted for the attacker";
    EXPECT_EQ(observer.hit, target);
}

// One pair of star levels and the factor on the Power that the target gains from being hit.
struct PowerGainCase {
    int targetStar;
    int attackerStar;  // 0: no attacker
    float factor;
};

TEST_F(DamageTest, PowerGainDependsOnTheStarLevels) {
    // The factors with an attacker match 1.25 to the power of (attacker star - target star - 1): 3
    // against 1 gives 1.25, 1 against 1 gives 1 / 1.25 = 0.8, and 1 against 2 gives 0.64. With no
    // attacker the gain is left as it is. The first case thus ends at 15 * 1.25 = 18.75.
    const PowerGainCase cases[] = {
        {1, 3, 1.25f},
        {1, 1, 0.8f},
        {2, 1, 0.64f},
        {1, 0, 1.0f},
    };
    for (int star = 1; star <= 3; ++star) {
        RoleRowBuilder spec;
        spec.id = "Star" + std::to_string(star);
        spec.star = star;
        AddRoleRow(spec);
    }
    for (const PowerGainCase& c : cases) {
        // Power builds up from hit to hit, so a used target would carry the gain of the case
        // before.
        auto target = SpawnRole(Camp::Monster, {}, "Star" + std::to_string(c.targetStar));
        target->GetProperties().AddValue(PropertyId::PowerRegPerc, 0.5f);  // PowerReg 10 -> 15 a hit
        std::shared_ptr<RoleEntity> attacker;
        if (c.attackerStar > 0) attacker = SpawnRole(Camp::Player, {}, "Star" + std::to_string(c.attackerStar));
        target->CheckHit(Hit(attacker, 1.0f));
        EXPECT_FLOAT_EQ(target->GetCurrentValue(PropertyId::Power), 15.0f * c.factor)
            << c.targetStar << " hit by " << c.attackerStar;
    }
}

TEST_F(DamageTest, LandedHitCheckRunsOnHitUnlessSuppressed) {
    auto target = SpawnRole(Camp::Monster);
    int hits = 0;
    struct Probe {
        int* count;
        void On(const std::shared_ptr<DamageInfo>&) { ++*count; }
    } probe{&hits};
    // onHit belongs to CheckHit: TakeDamage is not called in this test, and the count still moves.
    // The flag on the second record stops the hook for that hit alone.
    target->onHit.Add(DamageHook::Callback(&probe, &Probe::On));
    target->CheckHit(Hit(nullptr, 1.0f));
    auto counter = Hit(nullptr, 1.0f);
    counter->suppressHitCallback = true;
    target->CheckHit(counter);
    EXPECT_EQ(hits, 1);
}

struct HealCase {
    float healPerc;
    float amount;
    float healed;
    const char* text;
};

TEST_F(DamageTest, HealIsScaledCappedAndShown) {
    // The amount is scaled by 1 + healPerc and not below 0: 10 * 1.5 = 15, while -1.5 would give
    // -5 and heals 0. Text and health part ways twice: 2.5 is healed in full but shown as the even
    // 2, and 900 is shown although only the missing 500 fit.
    const HealCase cases[] = {
        {0.0f, 10.0f, 10.0f, "+10"}, {0.5f, 10.0f, 15.0f, "+15"},    {-1.5f, 10.0f, 0.0f, "+0"},
        {0.0f, 2.5f, 2.5f, "+2"},    {0.0f, 900.0f, 500.0f, "+900"},  // the pop-up shows the amount before the cap
    };
    for (const HealCase& c : cases) {
        auto role = SpawnRole(Camp::Player);
        // Leaves 500 of 1000, so there is room for the small heals and the 900 runs into the
        // maximum.
        role->GetProperties().SubtractCurrentValue(PropertyId::Health, 500.0f);
        role->GetProperties().AddValue(PropertyId::HealPerc, c.healPerc);
        // The list gathers pop-ups over the whole test, so it is emptied for the check that this
        // heal shows exactly one.
        popups.clear();
        role->Heal(c.amount);
        EXPECT_FLOAT_EQ(role->GetCurrentValue(PropertyId::Health), 500.0f + c.healed) << c.text;
        ASSERT_EQ(popups.size(), 1u);
        EXPECT_EQ(popups[0].kind, HudItemKind::Heal);
        EXPECT_EQ(popups[0].text, c.text);
    }
    EXPECT_EQ(effects->spawned.back()->path, "Prefab/VFX/VFX_HealOnce");
}

}  // namespace
}  // namespace quillfen::test
