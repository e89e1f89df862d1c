// Stun and taunt: the stun's time cut by StateRefuse and its flag, the
// stunned role standing still in a fight, and the taunt drawing the enemies
// that can reach the taunting role.
#include <gtest/gtest.h>

#include "battle/buffs/status/RegisterStatusBuffs.h"
#include "battle/buffs/status/StunBuff.h"
#include "battle/states/UnitGlobalState.h"
#include "battle/states/UnitIdleState.h"
#include "battle/states/UnitStunnedState.h"
#include "support/StatesFixture.h"
#include "support/StatusBuffFixture.h"

namespace quillfen::test {
namespace {

// Gives stun and taunt buffs to roles, moves time on in ticks of 33 ms and reads back flags,
// targets and properties. The Stun tests tick single roles, the StunInFight test runs the fight
// loop so that states and the attack skill take part, and the Taunt tests place roles at exact
// distances and look at whom they target. Groups matter throughout: a buff replaces an earlier one
// of its own group and runs beside one of another group. The buff rows must be added in SetUp
// before a test gives a buff by its id.
constexpr int Armor = static_cast<int>(PropertyId::Armor);

class Stun : public StatusBuffFixture {
protected:
    void SetUp() override {
        StatusBuffFixture::SetUp();
        // Its own group lets this stun run beside StunBuff_1, and its Armor of 40 is there to show
        // that a stun ignores the modifier of its row.
        AddBuffRow(BuffRow("OtherStun", "OtherStun", "StunBuff", 1.0f, Armor, 40.0f));
        // A duration of 0 means no time limit, so this stun ends only when it is removed.
        AddBuffRow(BuffRow("LastingStun", "Stun", "StunBuff", 0.0f));
    }
    std::shared_ptr<RoleEntity> RoleWithRefuse(float refuse) {
        auto role = SpawnRole(Camp::Player);
        if (refuse != 0.0f) role->GetProperties().AddValue(PropertyId::StateRefuse, refuse);
        return role;
    }
    static bool Stunned(const std::shared_ptr<RoleEntity>& role) { return role->GetProperties().isStunned; }
};

// The time is the given time multiplied by 1 - StateRefuse, with that factor held to at most 0.9.
// A refusal of 0.1 or less, negative values included, therefore gives the same 2700 ms out of
// 3000.
TEST_F(Stun, TimeIsAtMostNineTenthsAndShortenedByStateRefuse) {
    struct Case {
        float refuse;
        int givenMs;
        int expectedMs;
        int ticksToEnd;  // ticks of 33 ms until the time is below 1
    };
    // The tick counts follow from 33 ms a tick. For 2250 ms, 68 ticks take 2244 and leave 6, so
    // the 69th ends the stun; for 750 ms, 22 ticks leave 24 and the 23rd ends it.
    const Case cases[] = {
        {0.0f, 3000, 2700, 82},  {0.1f, 3000, 2700, 82}, {-0.5f, 3000, 2700, 82},
        {0.25f, 3000, 2250, 69}, {0.5f, 3000, 1500, 46}, {0.5f, 0, 750, 23},  // 0: the row's 1.5 s
        {0.25f, 1001, 750, 23},                                               // 750.75 is cut toward zero
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("refuse " + std::to_string(c.refuse) + " given " + std::to_string(c.givenMs));
        auto role = RoleWithRefuse(c.refuse);
        BuffBase* stun = Give(role, "StunBuff_1", c.givenMs);
        ASSERT_NE(stun, nullptr);
        EXPECT_EQ(stun->GetRemainingMs(), c.expectedMs);
        EXPECT_TRUE(Stunned(role));
        // Stopping one tick short pins the end to an exact tick: the stun must still hold here and
        // be gone after the single step below.
        Step(role, c.ticksToEnd - 1);
        EXPECT_FALSE(stun->IsRemoved());
        EXPECT_TRUE(Stunned(role));
        Step(role);
        EXPECT_TRUE(stun->IsRemoved());
        EXPECT_FALSE(Stunned(role));
    }
}

// With a refusal of 1 or more the factor is 0 or negative. Since a time of 0 from the row means a
// stun without end, the shortened time must not be taken for that case, and the buff has to be
// removed while it is being added.
TEST_F(Stun, FullStateRefuseEndsTheStunAtOnceInsteadOfHoldingTheRoleForGood) {
    for (float refuse : {1.0f, 1.5f}) {
        SCOPED_TRACE(refuse);
        auto role = RoleWithRefuse(refuse);
        BuffBase* stun = Give(role, "StunBuff_1", 3000);
        EXPECT_TRUE(stun->IsRemoved());
        EXPECT_FALSE(Stunned(role));
    }
}

TEST_F(Stun, LastingRowStunHoldsUntilClearedAndAppliesNoModifier) {
    auto role = RoleWithRefuse(0.0f);
    BuffBase* stun = Give(role, "LastingStun");
    // 500 ticks are 16.5 seconds, far beyond the time of the other stun rows.
    Step(role, 500);
    EXPECT_FALSE(stun->IsRemoved());
    EXPECT_TRUE(Stunned(role));
    // Clearing the abilities has to end the buff properly, because the flag lives in the role's
    // properties and would otherwise outlast it.
    role->GetAbilities().Clear();
    EXPECT_FALSE(Stunned(role));

    Give(role, "OtherStun");
    EXPECT_FLOAT_EQ(Value(role, PropertyId::Armor), 0.0f);
}

// The later stun wins even when it is shorter. After 10 ticks the first has 2700 - 330 = 2370 ms
// left, yet the second replaces it with 1000 x 0.9 = 900 ms. Ending the first must not leave the
// role unstunned.
TEST_F(Stun, SecondStunOfTheGroupRestartsWithItsOwnTimeAndTheFlagStaysSet) {
    auto role = RoleWithRefuse(0.0f);
    Give(role, "StunBuff_1", 3000);
    Step(role, 10);
    BuffBase* second = Give(role, "StunBuff_1", 1000);
    EXPECT_EQ(second->GetRemainingMs(), 900) << "shorter than what was left of the first";
    EXPECT_TRUE(Stunned(role));
    // 27 ticks take 891 of the 900 ms, which leaves 9, so the next tick is the one that ends it.
    Step(role, 27);
    EXPECT_TRUE(Stunned(role));
    Step(role);
    EXPECT_FALSE(Stunned(role));
}

TEST_F(Stun, FirstOfTwoStunsOfDifferentGroupsToEndClearsTheFlag) {
    auto role = RoleWithRefuse(0.0f);
    BuffBase* longStun = Give(role, "StunBuff_1", 3000);
    Give(role, "OtherStun");  // 900 ms
    // 28 ticks are 924 ms: enough to end the 900 ms stun, while the long one still has 2700 - 924
    // = 1776 ms to run.
    Step(role, 28);
    EXPECT_FALSE(Stunned(role)) << "one flag, not a count";
    EXPECT_FALSE(longStun->IsRemoved());
}

// The stun in a running fight: the role stops striking while it lasts.
class StunInFight : public StatesFixture {
protected:
    void SetUp() override {
        StatesFixture::SetUp();
        RegisterStatusBuffs();
        AddBuffRow(BuffRow("StunBuff_1", "Stun", "StunBuff", 1.5f));
        AddRoleRow(RowOf("Striker", "Skill_Strike"));
        RoleRowBuilder dummy = RowOf("Dummy");
        // The large Health keeps the target alive, so that the striker has something to hit before
        // and after the stun.
        dummy.health = 1000000;
        AddRoleRow(dummy);
    }
    // The cast to a reference throws std::bad_cast if the role's attack skill is not a
    // TestStrikeSkill, so a wrong row cannot pass as zero strikes.
    static int Strikes(const std::shared_ptr<RoleEntity>& role) {
        return dynamic_cast<TestStrikeSkill&>(*role->GetAbilities().GetAttackSkill()).strikes;
    }
};

TEST_F(StunInFight, StunnedRoleNeitherStrikesNorMovesUntilItsTimeRunsOut) {
    auto hero = Spawn(Camp::Player, 27, "Striker");
    Spawn(Camp::Monster, 35, "Dummy");
    StartFight();
    RunFrames(2000, [&] { return Strikes(hero) > 0; });
    // The stun must interrupt a role that is already fighting; without a first strike the
    // unchanged count below would prove nothing.
    ASSERT_GT(Strikes(hero), 0);

    hero->AddBuff(BuffBase::Create("StunBuff_1", 3000));
    const int strikes = Strikes(hero);
    const engine::Vector3 at = hero->GetPosition();
    // Logic steps are counted instead of frames, because the buff's time runs down by the 33 ms
    // step.
    const int stepsBefore = logicSteps;
    RunFrames(2000, [&] { return !hero->GetProperties().isStunned; });
    EXPECT_EQ(logicSteps - stepsBefore, 82) << "2700 ms of 33 ms steps";
    EXPECT_EQ(Strikes(hero), strikes);
    EXPECT_EQ(hero->GetPosition(), at);
    // The run stops as soon as the flag falls, and at that moment the role is still in its stunned
    // state; it leaves that state later.
    EXPECT_TRUE(IsIn<UnitStunnedState>(*hero));
    EXPECT_NE(std::find(viewSource->crossFades.begin(), viewSource->crossFades.end(), "Striker:Diz"),
              viewSource->crossFades.end());

    RunFrames(2000, [&] { return Strikes(hero) > strikes; });
    EXPECT_GT(Strikes(hero), strikes) << "it fights on once the stun is over";
}

class Taunt : public StatusBuffFixture {
protected:
    void SetUp() override {
        StatusBuffFixture::SetUp();
        RoleStates::global = &quillfen::UnitGlobalState::Instance();
        // Both rows share the group Taunt, so giving one replaces the other, and only this one
        // carries a modifier.
        AddBuffRow(BuffRow("Taunt", "Taunt", "TauntBuff", 1.0f, Armor, 30.0f));
        AddBuffRow(BuffRow("TauntBare", "Taunt", "TauntBuff", 1.0f));
        RoleRowBuilder longReach;
        longReach.id = "LongReach";
        longReach.attackRange = 5.0f;
        AddRoleRow(longReach);
    }
    static std::shared_ptr<RoleEntity> TargetOf(const std::shared_ptr<RoleEntity>& role) {
        return role->GetTargetSelector()->GetTarget();
    }
};

// The range that counts is that of the enemy, compared with the full 3D distance and with the
// limit included. The enemy at height 0.1 is about 3.002 away and stays out, while the one at (4,
// 0, 3) is exactly 5 away and is drawn by its range of 5.
TEST_F(Taunt, EnemiesThatReachTheTaunterByTheirOwnRangeTakeItAsTarget) {
    // Hero's attack range is 3; LongReach's is 5.
    auto taunter = SpawnRole(Camp::Player, {0.0f, 0.0f, 0.0f});
    auto ally = SpawnRole(Camp::Player, {1.0f, 0.0f, 0.0f});
    auto atRange = SpawnRole(Camp::Monster, {0.0f, 0.0f, 3.0f});
    auto beyond = SpawnRole(Camp::Monster, {3.0f, 0.1f, 0.0f});  // the height counts
    auto far = SpawnRole(Camp::Monster, {4.0f, 0.0f, 3.0f}, "LongReach");
    auto stunned = SpawnRole(Camp::Monster, {0.0f, 0.0f, -2.0f});
    // Only the flag is set, without a buff, which is enough to show that being stunned does not
    // stop a role from being drawn.
    stunned->GetProperties().isStunned = true;
    // All four aim at the ally first, so a target that is the taunter afterwards can only come
    // from the taunt.
    for (const auto& enemy : {atRange, beyond, far, stunned}) enemy->GetTargetSelector()->SetTarget(ally);

    Give(taunter, "Taunt");
    EXPECT_TRUE(taunter->GetProperties().isTaunting);
    EXPECT_EQ(TargetOf(atRange), taunter) << "exactly at its range";
    EXPECT_EQ(TargetOf(beyond), ally);
    EXPECT_EQ(TargetOf(far), taunter) << "drawn from farther than the taunter could reach";
    EXPECT_EQ(TargetOf(stunned), taunter);
    EXPECT_FLOAT_EQ(Value(taunter, PropertyId::Armor), 30.0f);
}

TEST_F(Taunt, EnemyChoosingInItsRangeTakesTheTaunterBeforeANearerRole) {
    auto enemy = SpawnRole(Camp::Monster, {});
    auto nearer = SpawnRole(Camp::Player, {1.0f, 0.0f, 0.0f});
    auto taunter = SpawnRole(Camp::Player, {2.5f, 0.0f, 0.0f});
    ASSERT_TRUE(enemy->GetTargetSelector()->FindTargetInRange());
    EXPECT_EQ(TargetOf(enemy), nearer);
    Give(taunter, "TauntBare");
    // The taunt has already drawn this enemy when it was given. Clearing the target makes the next
    // search choose for itself, and it must prefer the taunter at 2.5 to the role at 1.
    enemy->GetTargetSelector()->SetTarget(nullptr);
    ASSERT_TRUE(enemy->GetTargetSelector()->FindTargetInRange());
    EXPECT_EQ(TargetOf(enemy), taunter);
    // 30 ticks leave 10 of the 1000 ms, so the 31st is the one that ends the taunt.
    Step(taunter, 31);  // the taunt runs out
    ASSERT_TRUE(enemy->GetTargetSelector()->FindTargetInRange());
    EXPECT_EQ(TargetOf(enemy), nearer);
}

// The roles stand at distance 1 from the taunter, within reach, so only camp and death decide who
// is drawn. The dead role keeps the target it had before it died.
TEST_F(Taunt, MonsterTaunterDrawsPlayersAndDeadEnemiesIgnoreIt) {
    auto taunter = SpawnRole(Camp::Monster, {});
    auto other = SpawnRole(Camp::Monster, {1.0f, 0.0f, 0.0f});
    auto player = SpawnRole(Camp::Player, {0.0f, 0.0f, 1.0f});
    auto dead = SpawnRole(Camp::Player, {0.0f, 0.0f, -1.0f});
    auto monster = SpawnRole(Camp::Monster, {-1.0f, 0.0f, 0.0f});
    player->GetTargetSelector()->SetTarget(other);
    monster->GetTargetSelector()->SetTarget(player);
    dead->GetTargetSelector()->SetTarget(other);
    dead->TakeDamage(Hit(nullptr, 5000.0f));
    ASSERT_TRUE(dead->IsDead());

    Give(taunter, "TauntBare");
    EXPECT_EQ(TargetOf(player), taunter);
    EXPECT_EQ(TargetOf(monster), player) << "its own side is not drawn";
    EXPECT_EQ(TargetOf(dead), other);
}

// On replacement the old buff gives back its 30 Armor, but the flag must remain true for the new
// one. Expiry and clearing then each have to drop the flag.
TEST_F(Taunt, FlagGoesWithTheBuffButStaysWhenReplacedAndTheModifierAlwaysComesBack) {
    auto taunter = SpawnRole(Camp::Player, {});
    Give(taunter, "Taunt");
    Give(taunter, "TauntBare");
    EXPECT_TRUE(taunter->GetProperties().isTaunting);
    EXPECT_FLOAT_EQ(Value(taunter, PropertyId::Armor), 0.0f);
    Step(taunter, 31);
    EXPECT_FALSE(taunter->GetProperties().isTaunting);

    Give(taunter, "Taunt");
    taunter->GetAbilities().Clear();
    EXPECT_FALSE(taunter->GetProperties().isTaunting);
    EXPECT_FLOAT_EQ(Value(taunter, PropertyId::Armor), 0.0f);
}

TEST_F(Taunt, TaunterWithoutEnemiesOrWorldStillTaunts) {
    auto alone = SpawnRole(Camp::Player, {});
    Give(alone, "Taunt");
    EXPECT_TRUE(alone->GetProperties().isTaunting);
    // This role was made but never spawned, so the taunt has to set its flag without a world to
    // search for enemies.
    auto unspawned = MakeRole();
    Give(unspawned, "Taunt");
    EXPECT_TRUE(unspawned->GetProperties().isTaunting);
}

}  // namespace
}  // namespace quillfen::test
