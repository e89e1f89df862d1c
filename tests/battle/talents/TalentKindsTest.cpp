// The buff talents in a fight: the lobby's learned talents give their buff to
// every role of their side when the round flow enters the fight, before the
// roles' battle start; a broken buff row costs that talent its buff, not the others.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/role/BuffBase.h"
#include "battle/role/RoleAbilities.h"
#include "battle/role/RoleEntity.h"
#include "battle/talents/BattlePropertyTalent.h"
#include "battle/talents/BuffTalent.h"
#include "battle/talents/RegisterTalentKinds.h"
#include "battle/world/RoundEventKeys.h"
#include "battle/world/RoundFightState.h"
#include "config/BuffCfg.h"
#include "core/EventCenter.h"
#include "meta/player/PlayerCurrencySystem.h"
#include "meta/progression/TalentFactory.h"
#include "meta/progression/TalentSystem.h"
#include "support/BattleWorldFixture.h"
#include "support/LogCapture.h"
#include "support/ScopedLobby.h"

namespace quillfen::test {
namespace {

constexpr int AttackProperty = static_cast<int>(PropertyId::Attack);

class TalentKindsTest : public BattleWorldFixture {
protected:
    TalentKindsTest() {
        AddBuffRow(BuffRow("Might", "G", "TestStatBuff", 99.0f, AttackProperty, 1.0f));
        AddBuffRow(BuffRow("Plain", "P", "TestStatBuff", 99.0f));
    }
    void SetUp() override {
        BattleWorldFixture::SetUp();
        RegisterTalentKinds();
        // Brave: the players' Might, 10 + 5 a level; Curse: the foes' Might, 3 flat;
        // Nobody: camp 0; Broken: a buff without a property; Coins: a run resource.
        tables.Set("TalentCfg",
                   "Brave|n|d|x|1|5|10|5|BuffTalent|0|Might|1|i\n"
                   "Curse|n|d|x|1|5|3|0|BuffTalent|0|Might|2|i\n"
                   "Nobody|n|d|x|1|5|1|0|BuffTalent|0|Might|0|i\n"
                   "Broken|n|d|x|1|5|1|0|BuffTalent|0|Plain|1|i\n"
                   "Coins|n|d|x|1|5|2|0|BattlePropertyTalent|1||0|i");
        lobby = std::make_unique<ScopedLobby>(tables.Source());
        lobby->Currency().AddExp(5000);  // the top of the lobby's level table: five points
    }
    void TearDown() override {
        lobby.reset();
        TalentFactory::Instance().Unregister(BuffTalent::ClassName);
        TalentFactory::Instance().Unregister(BattlePropertyTalent::ClassName);
        BattleWorldFixture::TearDown();
    }
    // Two heroes and two foes, played from the round's setup into the fight.
    void PlayIntoTheFight() {
        PutPlayer(0);
        PutPlayer(3);
        battleWorld->EnqueueWave({Foe(1, 1), Foe(1, 2)});
        battleWorld->StartRoundSetup();
        Steps(38);
        battleWorld->StartBattle();
        Steps(38);
        ASSERT_TRUE(battleWorld->GetStateMachine().IsInState<RoundFightState>());
    }
    // The value of each Might buff on the roles, in list order.
    static std::vector<float> Mights(const BattleWorld::RoleList& roles) {
        std::vector<float> values;
        for (const auto& role : roles)
            for (BuffBase* buff : role->GetAbilities().GetBuffs())
                if (buff->GetCfg().id == "Might") values.push_back(buff->GetPropertyData()->value);
        return values;
    }

    LogCapture logs;
    std::unique_ptr<ScopedLobby> lobby;
};

TEST_F(TalentKindsTest, LearnedBuffTalentsBuffTheirSideAtTheFightStart) {
    for (const char* id : {"Brave", "Brave", "Brave", "Curse", "Nobody"}) ASSERT_TRUE(lobby->Talents().Upgrade(id));
    PlayIntoTheFight();
    // Level 3: 10 + 2 x 5, one buff per role; camp 0 gives nobody anything.
    EXPECT_EQ(Mights(battleWorld->playerRoles), (std::vector<float>{20.0f, 20.0f}));
    EXPECT_EQ(Mights(battleWorld->monsterRoles), (std::vector<float>{3.0f, 3.0f}));
}

TEST_F(TalentKindsTest, ABuffWithoutItsPropertyIsSkippedWithOneErrorAndTheOthersStillAct) {
    ASSERT_TRUE(lobby->Talents().Upgrade("Broken"));
    ASSERT_TRUE(lobby->Talents().Upgrade("Brave"));
    PlayIntoTheFight();
    EXPECT_EQ(Mights(battleWorld->playerRoles), (std::vector<float>{10.0f, 10.0f}));
    std::size_t errors = 0;
    for (const auto& record : logs.Records())
        errors += record.level == engine::LogLevel::Error && record.message.find("Plain") != std::string::npos;
    EXPECT_EQ(errors, 1u);
    for (const auto& hero : battleWorld->playerRoles)
        for (BuffBase* buff : hero->GetAbilities().GetBuffs()) EXPECT_NE(buff->GetCfg().id, "Plain");
}

TEST_F(TalentKindsTest, ARefundedTalentGivesNoMoreBuffsAndLeavesTheGivenOnes) {
    ASSERT_TRUE(lobby->Talents().Upgrade("Brave"));
    PlayIntoTheFight();
    lobby->Talents().ResetTalents();
    // The next fight start finds no listener: the buffs of this one stay as they are.
    EventCenter::Instance().Publish(RoundEventKeys::FightStarted);
    EXPECT_EQ(Mights(battleWorld->playerRoles), (std::vector<float>{10.0f, 10.0f}));
}

// The factory is the list of talent classes the tables may name (the data
// validator asks it): both kinds are in it.
TEST(TalentKinds, TheFactoryKnowsEveryTalentClassTheTablesMayName) {
    RegisterTalentKinds();
    for (std::string_view name : {BuffTalent::ClassName, BattlePropertyTalent::ClassName}) {
        EXPECT_TRUE(TalentFactory::Instance().Has(name)) << name;
    }
    TalentFactory::Instance().Unregister(BuffTalent::ClassName);
    TalentFactory::Instance().Unregister(BattlePropertyTalent::ClassName);
}

}  // namespace
}  // namespace quillfen::test
