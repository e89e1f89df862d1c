// The damage-over-time modifiers: both averages taken over both sides when
// the countdown ends, 0 until then, kept when no role stands.
#include <gtest/gtest.h>

#include "battle/role/BattleRuntime.h"
#include "battle/world/BattleWorld.h"
#include "battle/world/RoundEventKeys.h"
#include "core/EventCenter.h"
#include "core/SystemContainer.h"
#include "run/fates/DotModifierSystem.h"
#include "support/RoleFixture.h"

namespace quillfen::test {
namespace {

// Feeds known roles into the battle world's two side lists, publishes the end of the countdown and
// reads back the health and attack averages that the system stored. SetUp builds the rows first
// and then Init's the system, whose subscription is what makes the published event reach it. Roles
// have to be on the lists before CountdownEnds, because the averages are taken at that moment.
// Strong has 1000 health and 100 attack, Weak has half of both.
class DotModifierSystemTest : public RoleFixture {
protected:
    void SetUp() override {
        RoleFixture::SetUp();
        RoleRowBuilder strong;
        strong.id = "Strong";
        strong.health = 1000;
        strong.attack = 100;
        AddRoleRow(strong);
        RoleRowBuilder weak;
        weak.id = "Weak";
        weak.health = 500;
        weak.attack = 50;
        AddRoleRow(weak);
        battleWorld = &container.Register<BattleWorld>();
        dots = &container.Register<DotModifierSystem>();
        dots->Init();
    }
    void TearDown() override {
        // The event center outlives the fixture, so the system leaves it before the container that
        // owns the system goes away.
        dots->Destroy();
        battleWorld->playerRoles.clear();
        battleWorld->monsterRoles.clear();
        RoleFixture::TearDown();
    }
    static void CountdownEnds() { EventCenter::Instance().Publish(RoundEventKeys::CountdownEnded); }

    SystemContainer container;
    BattleWorld* battleWorld = nullptr;
    DotModifierSystem* dots = nullptr;
};

TEST_F(DotModifierSystemTest, AveragesBothSidesWhenTheCountdownEndsAndZeroBefore) {
    auto player = MakeRole("Strong");
    // Raises attack from 100 to 150, so the second average can tell the final value from the base
    // one: the base values would give 75.
    player->GetProperties().AddValue(PropertyId::AttackPerc, 0.5f);
    battleWorld->playerRoles.push_back(player);
    battleWorld->monsterRoles.push_back(MakeRole("Weak"));
    EXPECT_FLOAT_EQ(dots->GetFirstModifier(), 0.0f);
    EXPECT_FLOAT_EQ(dots->GetSecondModifier(), 0.0f);

    CountdownEnds();
    EXPECT_FLOAT_EQ(dots->GetFirstModifier(), 750.0f);
    EXPECT_FLOAT_EQ(dots->GetSecondModifier(), 100.0f) << "(150 + 50) / 2";

    // The values hold through the fight, whatever happens to the roles.
    player->GetProperties().AddValue(PropertyId::Health, 5000.0f);
    // A live reading would now give (6000 + 500) / 2 = 3250.
    EXPECT_FLOAT_EQ(dots->GetFirstModifier(), 750.0f);
}

TEST_F(DotModifierSystemTest, RoleWithoutTheValuesCountsInTheDivisor) {
    battleWorld->playerRoles.push_back(MakeRole("Strong"));
    auto bare = MakeRole("Weak");
    // Both entries are taken out of the map, so the role adds 0 to each sum but still counts as
    // one: (1000 + 0) / 2 = 500 and (100 + 0) / 2 = 50.
    bare->GetProperties().GetValues().erase(PropertyId::Health);
    bare->GetProperties().GetValues().erase(PropertyId::Attack);
    battleWorld->monsterRoles.push_back(bare);
    CountdownEnds();
    EXPECT_FLOAT_EQ(dots->GetFirstModifier(), 500.0f);
    EXPECT_FLOAT_EQ(dots->GetSecondModifier(), 50.0f);
}

TEST_F(DotModifierSystemTest, NoRoleOnEitherSideKeepsTheLastValues) {
    battleWorld->playerRoles.push_back(MakeRole("Strong"));
    CountdownEnds();
    battleWorld->playerRoles.clear();
    // With both lists empty there is nothing to divide by, so the 1000 and 100 from the first
    // countdown stay.
    CountdownEnds();
    EXPECT_FLOAT_EQ(dots->GetFirstModifier(), 1000.0f);
    EXPECT_FLOAT_EQ(dots->GetSecondModifier(), 100.0f);
}

TEST_F(DotModifierSystemTest, BuffsReachItUnderItsKey) {
    battleWorld->playerRoles.push_back(MakeRole("Strong"));
    CountdownEnds();
    const BattleRuntime::Binding running(container);
    const IDotModifiers* modifiers = BattleRuntime::GetSystem<IDotModifiers>(IDotModifiers::SystemKey);
    // The cast makes both pointers refer to the interface part of the object, and the assert stops
    // the test before a null result is dereferenced.
    ASSERT_EQ(modifiers, static_cast<const IDotModifiers*>(dots));
    EXPECT_FLOAT_EQ(modifiers->GetFirstModifier(), 1000.0f);
}

TEST_F(DotModifierSystemTest, DestroyedSystemNoLongerListens) {
    dots->Destroy();
    battleWorld->playerRoles.push_back(MakeRole("Strong"));
    CountdownEnds();
    EXPECT_FLOAT_EQ(dots->GetFirstModifier(), 0.0f);
    dots->Init();  // TearDown destroys it once more
}

}  // namespace
}  // namespace quillfen::test
