// The trader: prices at the node's factor with the game's rounding, buying a
// good (granted, then paid, then sold out), the refusals, and role goods that
// find no room.
#include <gtest/gtest.h>

#include "explore/ExploreEventKeys.h"
#include "explore/ExploreFixture.h"
#include "explore/trader/TraderSystem.h"
#include "run/rewards/BattleRewardSystem.h"
#include "support/BoardFixture.h"
#include "support/EventRecorder.h"

namespace quillfen::test {
namespace {

class TraderSystemTest : public BoardTestBed {
protected:
    TraderSystemTest() {
        trades.Add(ExploreEventKeys::TraderPurchased, "purchase");
        trades.Add(ExploreEventKeys::TraderRefused, "refused");
        trades.Add(ExploreEventKeys::TraderSoldOut, "sold");
    }
    void SetUp() override {
        BoardTestBed::SetUp();
        tables.Set("BattleItemCfg",
                   "B_Coin|1|n||i|0||2|4\n"
                   "B_HP|2|n||i|0||3|5\n"
                   "B_One|5|n||i|0||1|1\n"
                   "B_Ten|5|n||i|0||1|10\n"
                   "B_Knight|11|n||i|0|Knight_1|1|3");
        tables.Set("TraderInfoCfg", "T1|0|T1_N|T1_D|B_Coin|1,1|G|");
        container.Register<BattleRewardSystem>();
        trader = &container.Register<TraderSystem>();
        // The board's container holds the recording analytics; the trader's purchases are read from it.
        recordingAnalytics->journal = [this](const std::string& line) {
            if (line.rfind("BattleTrader ", 0) == 0) bought.push_back(line.substr(13));
        };
    }
    RunStats& Stats() { return mode->GetRunStats(); }

    TraderSystem* trader = nullptr;
    std::vector<std::string> bought;
    EventLog trades;
};

TEST_F(TraderSystemTest, PricesAreRoundedHalfToEven) {
    struct Case {
        const char* good;
        float factor;
        int price;
    };
    const Case cases[] = {{"B_HP", 0.5f, 2},  {"B_HP", 1.5f, 8},   {"B_Ten", 0.85f, 8},
                          {"B_One", 0.5f, 0}, {"B_Coin", 1.2f, 5}, {"Nope", 1.0f, -1}};
    for (const Case& c : cases) {
        trader->OpenTrader("T1", {c.good}, c.factor);
        EXPECT_EQ(trader->PriceOf(c.good), c.price) << c.good << " x" << c.factor;
    }
    EXPECT_EQ(battleScreens->traderGoods.size(), 1u);
    EXPECT_FLOAT_EQ(battleScreens->traderPriceFactor, 1.0f);
}

TEST_F(TraderSystemTest, ABoughtGoodIsGrantedThenPaidThenSoldOut) {
    const std::vector<std::string> goods = {"B_Coin", "B_HP", "B_Coin", "B_One", "B_One"};
    trader->OpenTrader("T1", goods, 1.0f);
    Stats().SetGold(10);
    mode->changes.clear();
    trader->Buy(0);
    // The coin good's 2 coins come first, then its price of 4.
    EXPECT_EQ(mode->changes, (std::vector<std::pair<RunResource, float>>{{RunResource::Coin, 2.0f}}));
    EXPECT_EQ(Stats().GetCoin(), 8);
    EXPECT_EQ(trades.entries, (std::vector<std::string>{"purchase 4", "purchase 2", "sold 0"}));
    EXPECT_EQ(trader->GetGoods()[0], "");
    EXPECT_EQ(bought, (std::vector<std::string>{"B_Coin"}));
    // The same slot again, or no slot at all: nothing.
    for (const int slot : {0, -1, 5}) trader->Buy(slot);
    EXPECT_EQ(Stats().GetCoin(), 8);
    // The same good in another slot sells on its own; the node's list is untouched.
    trader->Buy(2);
    EXPECT_EQ(trader->GetGoods()[2], "");
    EXPECT_EQ(Stats().GetCoin(), 6);
    EXPECT_EQ(goods[0], "B_Coin");
}

// Tips show the text of their key (the fixture's text lookup writes T(key)).
TEST_F(TraderSystemTest, TooFewCoinsRefuseThePurchase) {
    trader->OpenTrader("T1", {"B_HP"}, 1.0f);
    Stats().SetGold(4);
    trader->Buy(0);
    EXPECT_EQ(trades.entries, (std::vector<std::string>{"refused"}));
    EXPECT_EQ(tips, (std::vector<std::string>{"T(UI_NoGold)"}));
    EXPECT_EQ(trader->GetGoods()[0], "B_HP");
    EXPECT_EQ(Stats().GetCoin(), 4);
    Stats().SetGold(5);
    trader->Buy(0);
    EXPECT_EQ(Stats().GetCoin(), 0);
    EXPECT_EQ(trader->GetGoods()[0], "");
}

TEST_F(TraderSystemTest, ARoleGoodNeedsRoomOrAMerge) {
    for (int i = 0; i < BoardSystem::KeepCellCount; ++i) Bench(i, i % 2 ? "Knight_3" : "Mage_3");
    for (int i = 0; i < kPlayerCells; ++i) Field(i, "Mage_3");
    trader->OpenTrader("T1", {"B_Knight"}, 1.0f);
    Stats().SetGold(20);
    trader->Buy(0);
    EXPECT_EQ(trades.entries, (std::vector<std::string>{"refused"}));
    EXPECT_EQ(tips, (std::vector<std::string>{"T(UI_FullGrids)"}));
    EXPECT_EQ(Stats().GetCoin(), 20);
    EXPECT_EQ(trader->GetGoods()[0], "B_Knight");
    // Two copies on the bench take the new one into a merge: bought and paid.
    Board().RemoveRoleFromCell(&KeepCell(0));
    Board().RemoveRoleFromCell(&KeepCell(2));
    Fly();
    Bench(0, "Knight_1");
    Bench(2, "Knight_1");
    trader->Buy(0);
    Fly();
    EXPECT_EQ(Stats().GetCoin(), 17);
    EXPECT_EQ(trader->GetGoods()[0], "");
}

}  // namespace
}  // namespace quillfen::test
