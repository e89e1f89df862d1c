// The round as the run controller sees it: a fight's result, the settlement
// with its rewards, and the mode save through the battle systems in order.
#include <gtest/gtest.h>

#include "battle/world/RunEventKeys.h"
#include "core/EventCenter.h"
#include "meta/progression/DeckSystem.h"
#include "run/modes/EndlessData.h"
#include "run/modes/RunModeSystem.h"
#include "support/ConfigFixture.h"
#include "support/RunModesFixture.h"
#include "support/ScopedLobby.h"

namespace quillfen::test {
namespace {

// Runs a controller built by the shared fixture through fight results, settlement and saving, and
// checks the live counters in RunStats against the BattleData record. A result moves the wave and
// hit points, settlement either completes the round or leaves it waiting on the reward screen, and
// the counters reach the record when the round is saved. SetUp attaches a save record, and a test
// calls Restore before it touches the run. The screens opened and closed are read from the
// fixture's log. A second fixture swaps in a controller that pays rewards.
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
    mode->ApplyRoundResult(false, 5);
    EXPECT_EQ(stats().GetWave(), 2);
    EXPECT_EQ(stats().GetHp(), 25);
    EXPECT_EQ(battleScreens->roundResults, std::vector<bool>{false});
    EXPECT_EQ(Count("open RoundResultUI"), 1);

    // A win ignores the damage passed with it: 7 is handed in and the hit points stay at 25.
    mode->ApplyRoundResult(true, 7);
    EXPECT_EQ(stats().GetWave(), 3);
    EXPECT_EQ(stats().GetHp(), 25);
    EXPECT_EQ(battleScreens->roundResults, (std::vector<bool>{false, true}));

    // With 3 hit points left, a loss of 5 stops at 0 instead of going to -2.
    stats().SetHp(3);
    mode->ApplyRoundResult(false, 5);
    EXPECT_EQ(stats().GetHp(), 0);
    // The base never ends a run by itself.
    EXPECT_FALSE(mode->TryFinishRound());
}

// With an empty reward list there is no screen to wait for, so SettleFightRewards completes the
// round itself: it closes the screens in this order and saves.
TEST_F(RoundFlowTest, NoRewardsCompleteTheRoundAtOnceAndSave) {
    mode->Restore();
    stats().SetGold(42);
    log.clear();
    mode->SettleFightRewards(true);
    EXPECT_EQ(Count("open FightRewardsUI"), 0);
    EXPECT_EQ(Filter("close"), (RunLog{"close RoleDetailUI", "close EquipmentBagUI", "close EquipmentDetailUI",
                                       "close ShopUI", "close SkillDetailUI"}));
    // SetGold touched only the live counter, so 42 in the record proves that a save ran inside the
    // settlement.
    EXPECT_EQ(mode->GetBattleData()->Gold, 42) << "the round was saved";
}

// A mode whose fight pays a fixed list, so the settlement around it shows.
class PayingMode : public RunModeSystem {
public:
    std::vector<BattleItemEntry> GetFightRewards(bool) override {
        return {BattleItemEntry{BattleItemType::Coin, "", 2}, BattleItemEntry{BattleItemType::Exp, "", 1}};
    }
};

class RoundFlowRewards : public RunModesFixture {
protected:
    void SetUp() override {
        RunModesFixture::SetUp();
        mode = &Build(std::make_shared<PayingMode>());
        mode->SetSaveData(std::make_shared<EndlessData>());
    }
    PayingMode* mode = nullptr;
};

TEST_F(RoundFlowRewards, AreGrantedByTheRewardSystemWhileSettlingAndThenShown) {
    mode->Restore();
    // The flag is false again once SettleFightRewards returns, so it has to be sampled from inside
    // the grant, when the coin event fires.
    struct Watch {
        RunModeSystem* mode;
        std::vector<bool> settling;
        void On() { settling.push_back(mode->IsSettlingRound()); }
    } watch{mode, {}};
    // Registered after Restore, so only the settlement's own coin events are sampled.
    EventCenter::Instance().AddListener(RunEventKeys::CoinChanged, &watch, &Watch::On);
    const int coins = mode->GetRunStats().GetCoin();

    EXPECT_FALSE(mode->IsSettlingRound());
    mode->SettleFightRewards(false);
    // The listener is a local of this test and must be removed before it goes out of scope, or the
    // event center would keep a dangling pointer.
    EventCenter::Instance().RemoveListener(RunEventKeys::CoinChanged, &watch, &Watch::On);
    EXPECT_EQ(mode->GetRunStats().GetCoin(), coins + 2);
    EXPECT_EQ(mode->GetRunStats().GetExp(), 1);
    // One entry means that the 2 coins arrived as a single change, and true means that it came
    // while the round was settling.
    EXPECT_EQ(watch.settling, std::vector<bool>{true});
    EXPECT_FALSE(mode->IsSettlingRound());
    EXPECT_EQ(battleScreens->fightRewards.size(), 2u);
    EXPECT_EQ(Count("open FightRewardsUI"), 1);
    // The round waits for the reward screen: nothing saved yet.
    EXPECT_EQ(mode->GetBattleData()->Gold, coins);
}

TEST_F(RoundFlowTest, TheSaveReachesEverySystemWithTheDeckBeforeTheShop) {
    start().mode = GameMode::Endless;
    ScopedConfigTables tables;
    ScopedLobby lobby(tables.Source());
    // The deck is selected for the same mode that the start data names, so deck 4 is the one
    // Restore should write.
    lobby.Decks().SelectDeck(4, GameMode::Endless);
    mode->Restore();
    EXPECT_EQ(shopDecks, std::vector<int>{4}) << "the shop draws from the deck written into the save";
    EXPECT_EQ(equipment->GetSlotCount(), EquipmentSystem::StartSlots);

    BattleData& data = *mode->GetBattleData();
    shop->SetLocked(true);
    stats().SetGold(50);
    // Needs the 50 gold set just before, because the slot is bought with run coins.
    equipment->UnlockSlot();  // paid through the controller's coins
    // Written straight into the record, so the 0 expected after Save can only come from a system
    // overwriting it.
    data.NewerHelpTimes = 9;
    mode->Save();
    EXPECT_TRUE(data.Locked);
    EXPECT_EQ(data.ShopRandomSeed, shop->GetRandomSeed());
    ASSERT_TRUE(data.Shops);
    EXPECT_EQ(data.Shops->size(), 5u);
    EXPECT_EQ(data.UnlockedSlot, EquipmentSystem::StartSlots + 1);
    ASSERT_TRUE(data.EquipShops);
    EXPECT_EQ(data.NewerHelpTimes, 0) << "the new-player track wrote its own counters";

    // The live shop is opened again first, so the lock seen after Load must come from the record.
    shop->SetLocked(false);
    mode->Load();
    EXPECT_TRUE(shop->IsLocked());
    EXPECT_EQ(equipment->GetSlotCount(), EquipmentSystem::StartSlots + 1);
    // Restore and Load each hand the deck to the shop once, hence two entries.
    EXPECT_EQ(shopDecks, (std::vector<int>{4, 4}));
}

TEST_F(RoundFlowTest, TheSimulatorAppliesNoDeck) {
    start().mode = GameMode::Simulator;
    ScopedConfigTables tables;
    ScopedLobby lobby(tables.Source());
    // A deck is selected for the simulator on purpose: the -1 below shows that it is passed over,
    // not that none was chosen.
    lobby.Decks().SelectDeck(4, GameMode::Simulator);
    mode->Restore();
    EXPECT_EQ(shopDecks, std::vector<int>{-1});
}

TEST_F(RoundFlowTest, SaveWritesTheCountersReadAndNeverTheTemporaryOnes) {
    mode->Restore();
    stats().SetGold(42);
    // At wave 1 a change of the maximum refills life: 30 + 10 gives 40 hit points, while the
    // permanent maximum stays at 30.
    mode->ChangeResource(RunResource::TempMaxHP, 10);
    mode->ChangeResource(RunResource::TempPopulation, 3);
    mode->Save();
    const BattleData& data = *mode->GetBattleData();
    EXPECT_EQ(data.Gold, 42);
    EXPECT_EQ(data.Hp, 40);  // the first wave's refill is a real gain
    EXPECT_EQ(data.MaxHp, 30);

    // The temporary counters were 10 and 3 before this call, and Load brings them back to 0.
    mode->Load();
    EXPECT_EQ(stats().GetTempMaxHP(), 0);
    EXPECT_EQ(stats().GetTempPopulation(), 0);
    EXPECT_EQ(stats().GetCoin(), 42);
}

TEST_F(RoundFlowTest, TheRoundSetupClosesTheScreensAndRedrawsTheShopUnlessLocked) {
    mode->Restore();
    shop->SetLocked(true);
    // Taken while the shop is locked, so both round setups below are compared with the same draw.
    const int seed = shop->GetRandomSeed();
    mode->PrepareRound();
    EXPECT_EQ(Filter("close").size(), 5u);
    EXPECT_FALSE(shop->IsLocked()) << "a locked shop keeps its offers once and unlocks";
    EXPECT_EQ(shop->GetRandomSeed(), seed);
    mode->PrepareRound();
    EXPECT_NE(shop->GetRandomSeed(), seed) << "an open shop draws anew";
    EXPECT_NE(shop->GetOffer(0), "");
}

TEST_F(RoundFlowTest, WithoutASaveRecordOrItsRunRecordTheSaveStepsLogAndChangeNothing) {
    auto noRun = std::make_shared<EndlessData>();
    noRun->BattleData.reset();
    // The first pass has no save record at all, the second has one whose BattleData is empty.
    // GetBattleData is null in both, and Restore, Load and Save must each cope with that.
    for (const std::shared_ptr<ModeSaveData>& record :
         {std::shared_ptr<ModeSaveData>(), std::shared_ptr<ModeSaveData>(noRun)}) {
        mode->SetSaveData(record);
        mode->Restore();
        mode->Load();
        mode->Save();
        EXPECT_TRUE(shopDecks.empty());
        EXPECT_EQ(equipment->GetSlotCount(), 0);
        EXPECT_EQ(mode->GetBattleData(), nullptr);
    }
}

}  // namespace
}  // namespace quillfen::test
