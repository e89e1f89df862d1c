// The round as the run controller sees it: a fight's result, the settlement
// with its rewards, and the mode save through the battle systems in order.
#include <gtest/gtest.h>

#include "run/modes/EndlessData.h"

#include "support/RunModesFixture.h"
#include "run/modes/RunModeSystem.h"

namespace quillfen::test {
namespace {

class RoundFlowTest : public RunModesFixture {
protected:
    void SetUp() override {
        RunModesFixture::SetUp();
        mode = &Build(std::make_shared<RunModeSystem>());
        mode->SetSaveData(std::make_shared<EndlessData>());
    }
    RunStats& stats() { return mode->GetRunStats(); }
    RunModeSystem* mode = nullptr;
};

TEST_F(RoundFlowTest, AFightResultRaisesTheWaveAndALossCostsItsDamage) {
    mode->Restore();
    bool shown = true;
    services.showRoundResult = [&](bool win) { shown = win; };
    ApplyServices();

    mode->ApplyRoundResult(false, 5);
    EXPECT_EQ(stats().GetWave(), 2);
    EXPECT_EQ(stats().GetHp(), 25);
    EXPECT_FALSE(shown);
    EXPECT_EQ(Count("open RoundResultUI"), 1);

    mode->ApplyRoundResult(true, 7);
    EXPECT_EQ(stats().GetWave(), 3);
    EXPECT_EQ(stats().GetHp(), 25);
    EXPECT_TRUE(shown);

    stats().SetHp(3);
    mode->ApplyRoundResult(false, 5);
    EXPECT_EQ(stats().GetHp(), 0);
    // The base never ends a run by itself.
    EXPECT_FALSE(mode->TryFinishRound());
}

TEST_F(RoundFlowTest, NoRewardsCompleteTheRoundAtOnceAndSave) {
    mode->Restore();
    log.clear();
    mode->SettleFightRewards(true);
    EXPECT_EQ(Count("open FightRewardsUI"), 0);
    EXPECT_EQ(Filter("close"), (RunLog{"close RoleDetailUI", "close EquipmentBagUI", "close EquipmentDetailUI",
                                       "close ShopUI", "close SkillDetailUI"}));
    EXPECT_EQ(Count("EquipmentSystem.Save"), 1);
}

TEST_F(RoundFlowTest, RewardsAreGrantedWhileSettlingAndThenShown) {
    mode->Restore();
    Fates().surviveRewards = {BattleItemEntry{BattleItemType::Coin, "", 2}};
    std::vector<bool> settling;
    Rewards().onGrant = [&](const BattleItemEntry&) { settling.push_back(mode->IsSettlingRound()); };
    std::size_t shownCount = 0;
    services.showFightRewards = [&](const std::vector<BattleItemEntry>& items) { shownCount = items.size(); };
    ApplyServices();

    EXPECT_FALSE(mode->IsSettlingRound());
    mode->SettleFightRewards(false);
    EXPECT_EQ(settling, std::vector<bool>{true});
    EXPECT_FALSE(mode->IsSettlingRound());
    EXPECT_EQ(shownCount, 1u);
    EXPECT_EQ(Count("open FightRewardsUI"), 1);
    // The round waits for the reward screen: nothing saved yet.
    EXPECT_EQ(Count("EquipmentSystem.Save"), 0);
}

TEST_F(RoundFlowTest, TheSaveVisitsTheSystemsInOrderWithTheDeckBeforeTheShop) {
    services.getMode = [] { return GameMode::Endless; };
    services.applyDeckToSave = [](ModeSaveData& data) { data.DeckId = 4; };
    ApplyServices();
    mode->Restore();
    mode->Load();
    mode->Save();
    const RunLog expected = {"EquipmentSystem.Restore deck -1", "EquipmentShopSystem.Restore deck -1",
                             "BattleShopSystem.Restore deck 4",  "NewbieRewardSystem.Restore deck 4",
                             "EquipmentSystem.Load",             "EquipmentShopSystem.Load",
                             "BattleShopSystem.Load",            "NewbieRewardSystem.Load",
                             "EquipmentSystem.Save",             "EquipmentShopSystem.Save",
                             "BattleShopSystem.Save",            "NewbieRewardSystem.Save"};
    RunLog calls;
    for (const std::string& e : log) {
        if (e.find("System.") != std::string::npos) calls.push_back(e);
    }
    EXPECT_EQ(calls, expected);
}

TEST_F(RoundFlowTest, TheSimulatorAppliesNoDeck) {
    services.getMode = [] { return GameMode::Simulator; };
    services.applyDeckToSave = [](ModeSaveData& data) { data.DeckId = 4; };
    ApplyServices();
    mode->Restore();
    EXPECT_EQ(Count("BattleShopSystem.Restore deck -1"), 1);
}

TEST_F(RoundFlowTest, SaveWritesTheCountersReadAndNeverTheTemporaryOnes) {
    mode->Restore();
    stats().SetGold(42);
    mode->ChangeResource(RunResource::TempMaxHP, 10);
    mode->ChangeResource(RunResource::TempPopulation, 3);
    mode->Save();
    const BattleData& data = *mode->GetBattleData();
    EXPECT_EQ(data.Gold, 42);
    EXPECT_EQ(data.Hp, 40);  // the first wave's refill is a real gain
    EXPECT_EQ(data.MaxHp, 30);

    mode->Load();
    EXPECT_EQ(stats().GetTempMaxHP(), 0);
    EXPECT_EQ(stats().GetTempPopulation(), 0);
    EXPECT_EQ(stats().GetCoin(), 42);
}

TEST_F(RoundFlowTest, TheRoundSetupClosesTheScreensAndRefreshesTheShop) {
    mode->PrepareRound();
    EXPECT_EQ(Filter("close").size(), 5u);
    EXPECT_EQ(Count("BattleShopSystem.RefreshForNewRound"), 1);
}

TEST_F(RoundFlowTest, WithoutASaveRecordTheSaveStepsLogAndChangeNothing) {
    mode->SetSaveData(nullptr);
    mode->Restore();
    mode->Load();
    mode->Save();
    EXPECT_TRUE(Filter("EquipmentSystem").empty());
    EXPECT_EQ(mode->GetBattleData(), nullptr);
}

}  // namespace
}  // namespace quillfen::test
