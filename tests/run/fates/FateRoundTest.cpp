// The fates and the modifiers through a real round: the modifiers are taken
// when the countdown ends, the fates are recounted from the fighters once the
// fight state has started every role, their buffs are on the roles for the
// fight's first step, and the survivors' rewards are read after the fight.
#include <gtest/gtest.h>

#include "battle/world/RoundFightState.h"
#include "battle/world/RoundWaitState.h"
#include "config/FateEffectType.h"
#include "run/fates/DotModifierSystem.h"
#include "run/fates/FateEffectSystem.h"
#include "run/fates/FateSystem.h"
#include "support/BattleWorldFixture.h"

namespace quillfen::test {
namespace {

// Drives the real battle world through setup, waiting, countdown and fight, with the two fate
// systems and the modifier system listening as they would in a run. Two different player roles
// share the fates Band and Gold: Band buffs the allies from one member on, Gold pays coins when
// two survive. The test steps the world to each state, asserts that it got there, and only then
// reads what the systems did.
class FateRound : public BattleWorldFixture {
protected:
    void SetUp() override {
        for (const char* id : {"Ranger", "Scout"}) {
            RoleRowBuilder spec;
            spec.id = id;
            spec.className = id;
            spec.health = 700;
            spec.fates = "Band|Gold|";
            AddRoleRow(spec);
        }
        AddBuffRow(BuffRow("BuffA", "GroupA", "TestStatBuff", 0.0f));
        const int ally = static_cast<int>(FateEffectType::AllyBuff);
        const int survive = static_cast<int>(FateEffectType::SurviveRewards);
        // Each row holds the fate's id, then its effect kind, member threshold and value. Band
        // gives BuffA at one member; Gold pays the item text 1,5 at two.
        tables.Set("FateCfg", "Band|i|n|d|e|g|Band|" + std::to_string(ally) + "|1|BuffA||||||\n" +
                                  "Gold|i|n|d|e|g|Gold|" + std::to_string(survive) + "|2|1,5||||||");
        BattleWorldFixture::SetUp();
        fates = &container.Register<FateSystem>();
        fateEffects = &container.Register<FateEffectSystem>();
        dots = &container.Register<DotModifierSystem>();
        fates->Init();
        fateEffects->Init();
        dots->Init();
    }
    void TearDown() override {
        // The systems leave the event center in the reverse order of their Init, before the base
        // fixture takes the world down.
        dots->Destroy();
        fateEffects->Destroy();
        fates->Destroy();
        BattleWorldFixture::TearDown();
    }

    FateSystem* fates = nullptr;
    FateEffectSystem* fateEffects = nullptr;
    DotModifierSystem* dots = nullptr;
};

TEST_F(FateRound, FateBuffsAreOnTheFightersFromTheFirstStepAndSurvivorsArePaid) {
    const auto ranger = PutPlayer(0, "Ranger");
    const auto scout = PutPlayer(1, "Scout");
    battleWorld->EnqueueWave({Foe(1, 1)});
    battleWorld->StartRoundSetup();
    Steps(38);
    // An assert, since StartBattle and the checks after it only mean something from the waiting
    // state.
    ASSERT_TRUE(battleWorld->GetStateMachine().IsInState<RoundWaitState>());
    battleWorld->StartBattle();
    EXPECT_FLOAT_EQ(dots->GetFirstModifier(), 0.0f) << "nothing taken before the countdown ends";
    Steps(38);
    ASSERT_TRUE(battleWorld->GetStateMachine().IsInState<RoundFightState>());

    // Comes to 800: the two players bring 700 each and the monster 1000, and all three count in
    // the divisor.
    EXPECT_FLOAT_EQ(dots->GetFirstModifier(), (700.0f + 700.0f + 1000.0f) / 3.0f);
    EXPECT_TRUE(ranger->GetAbilities().HasBuff("BuffA"));
    EXPECT_TRUE(scout->GetAbilities().HasBuff("BuffA"));
    EXPECT_FALSE(battleWorld->monsterRoles[0]->GetAbilities().HasBuff("BuffA"));
    const FateSystem::EntryList& shown = fates->GetPlayerFates();
    ASSERT_EQ(shown.size(), 2u);
    // Entries stand in the order of the roles' fate columns, so the first is Band. Level 0 is the
    // index of its first step, not a sign of nothing reached, which is -1.
    EXPECT_EQ(shown[0]->GetMemberCount(), 2);
    EXPECT_EQ(shown[0]->level, 0);

    Steps(1);
    EXPECT_TRUE(ranger->GetAbilities().HasBuff("BuffA")) << "still there after the fight's first step";

    KillAll(battleWorld->monsterRoles);
    Steps(1);
    // Counted from the players standing now. Both survived, so Gold's step at 2 is met and its
    // text 1,5 reads as type 1, Coin, with a count of 5.
    const std::vector<BattleItemEntry> rewards = fates->GetSurviveRewards();
    ASSERT_EQ(rewards.size(), 1u);
    EXPECT_EQ(rewards[0].type, BattleItemType::Coin);
    EXPECT_EQ(rewards[0].count, 5);
}

}  // namespace
}  // namespace quillfen::test
