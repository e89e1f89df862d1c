// The new-player reward screen: its items over the shipped template (role
// with its stars, equipment, run resources, in table order), and the claim on
// a running endless battle with the real systems: the round waits in its
// settle phase until the claim grants every reward once and moves it on.
#include <gtest/gtest.h>

#include "battle/world/RoundSettleState.h"
#include "battle/world/RoundWaitState.h"
#include "config/NewerRewardCfg.h"
#include "run/rewards/NewbieRewardSystem.h"
#include "tests/ui/battle/BattleScreensFixture.h"
#include "tests/ui/home/HomeFixture.h"
#include "ui/home/HomePrefabTypes.h"
#include "ui/home/NewerRewardUI.h"

namespace quillfen::test {
namespace {

NewerRewardCfg Reward(BattleItemType type, int amount, std::string rewardId = {}) {
    NewerRewardCfg row;
    row.type = type;
    row.amount = amount;
    row.rewardId = std::move(rewardId);
    return row;
}

class NewerRewardItemsTest : public HomeFixture {
protected:
    void AddTables(ScopedConfigTables& tables) override {
        tables.Set("RoleCfg", ShippedRows("RoleCfg", "Gladiator_2"));
        tables.Set("EquipmentCfg", ShippedRows("EquipmentCfg", "Sword_1|"));
    }
};

TEST_F(NewerRewardItemsTest, EachRewardShowsItsIconAmountAndDescriptionInTableOrder) {
    const NewerRewardCfg rows[] = {Reward(BattleItemType::Role, 1, "Gladiator_2"),
                                   Reward(BattleItemType::Equipment, 2, "Sword_1"), Reward(BattleItemType::Coin, 10),
                                   Reward(BattleItemType::HP, 1), Reward(BattleItemType::Role, 1, "NoSuchRole_1")};
    NewerRewardUI::Show({&rows[0], &rows[1], &rows[2], &rows[3], &rows[4]});
    auto* screen = UIManager::Get<NewerRewardUI>();
    ASSERT_NE(screen, nullptr);
    EXPECT_FALSE(screen->rewardItemTmpl->GetNode().ActiveSelf());
    engine::Node* content = screen->rewardContent.Get();
    ASSERT_EQ(content->ChildCount(), 5u);
    struct Shown {
        const char* desc;
        const char* amount;
        const char* icon;
        std::size_t stars;
    };
    const Shown expected[] = {{"T(Role_Gladiator_Name) Lv.2", "x1", "Role/icon_Gladiator", 2},
                              {"T(Equip_Sword_Name) Lv.1", "x2", "Equipment/icon_Sword", 0},
                              {"T(ITEM_Coin)", "+10", "Explore/level_icon_baseincome", 0},
                              {"T(ITEM_HP)", "+1", "Explore/level_icon_hp", 0},
                              {"", "x1", "", 0}};  // a row naming no role: only its amount (logged)
    for (std::size_t i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        auto* item = content->Child(i)->GetComponent<NewerRewardItem>();
        ASSERT_NE(item, nullptr);
        EXPECT_TRUE(item->GetNode().ActiveSelf());
        EXPECT_EQ(item->desc->GetText(), expected[i].desc);
        EXPECT_EQ(item->numTxt->GetText(), expected[i].amount);
        EXPECT_EQ(item->image->Sprite().Path(), expected[i].icon);
        EXPECT_EQ(item->starContent->ChildCount(), expected[i].stars);
        for (const auto& star : item->starContent->Children()) EXPECT_TRUE(star->ActiveSelf());
    }
    EXPECT_TRUE(logs_.Contains(engine::LogLevel::Error, "NoSuchRole_1"));
}

class NewerRewardClaimTest : public BattleScreensFixture {
protected:
    void SetUp() override {
        HomePrefabTypes::Register();
        BattleScreensFixture::SetUp();
        tables.Set("NewerRewardCfg", "NewerCoin|10|1|\nNewerHP|1|2|\nNewerRole|1|11|Pup_1");
        // A new player: the run starts with the new-player help on.
        runStart.progress = RunStart::PlayerProgress{0, 0};
    }
    void TearDown() override {
        BattleScreensFixture::TearDown();
    }
};

TEST_F(NewerRewardClaimTest, TheRoundWaitsForTheClaimWhichGrantsOnceAndEndsTheRound) {
    StartBattle();
    ASSERT_TRUE(StepUntil<RoundWaitState>());
    auto* newbie = BattleRuntime::GetSystem<NewbieRewardSystem>();
    ASSERT_NE(newbie, nullptr);
    ASSERT_TRUE(newbie->IsEnabled());
    const int coins = mode->GetRunStats().GetCoin();
    auto standing = [this] {
        int count = 0;
        for (const auto* cells : {&board->PlayerGridCells(), &board->KeepGridCells()})
            for (const GridCell* cell : *cells) count += cell->GetRole() ? 1 : 0;
        return count;
    };
    const int roles = standing();

    // The settle phase ends with the track helping: the screen opens and the round stays.
    world->GetStateMachine().ChangeState(&RoundSettleState::Instance());
    newbie->OpenRewardScreen();
    auto* screen = UIManager::Get<NewerRewardUI>();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->rewardContent->ChildCount(), 3u);
    Step(120);  // well past the settle phase's 2500 ms
    EXPECT_TRUE(world->GetStateMachine().IsInState<RoundSettleState>());
    EXPECT_TRUE(UIManager::IsOpen<NewerRewardUI>());

    // A press beside the panel leaves it: the claim is the only way on.
    PointerDriver pointer;
    pointer.Click({5.0f, 5.0f});
    Step(20);
    EXPECT_TRUE(UIManager::IsOpen<NewerRewardUI>());
    engine::ComponentRef<engine::Button> claim = screen->button;
    pointer.ClickOn(claim->GetNode());
    EXPECT_FALSE(UIManager::IsOpen<NewerRewardUI>());
    EXPECT_FALSE(world->GetStateMachine().IsInState<RoundSettleState>());
    EXPECT_EQ(newbie->GetHelpTimes(), 1);
    EXPECT_FALSE(newbie->IsPending());
    // The 10 coins, on top of what the round's end pays.
    const int afterClaim = mode->GetRunStats().GetCoin();
    EXPECT_GE(afterClaim, coins + 10);
    // A tap while the screen fades out grants nothing more.
    if (engine::Button* b = claim.Get()) b->OnClick().Invoke();
    EXPECT_EQ(newbie->GetHelpTimes(), 1);
    EXPECT_EQ(mode->GetRunStats().GetCoin(), afterClaim);
    EXPECT_EQ(standing(), roles + 1);
}

}  // namespace
}  // namespace quillfen::test
