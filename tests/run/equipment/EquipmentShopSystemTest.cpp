/*
 * Checks the equipment shop on the shared run fixture: which rows are offered, what a refresh or
 * purchase costs, and what survives a save. Most cases first pin the random source, so the
 * weighted draws give a known order, then fill the offers through Restore, Refresh or Load and
 * compare them by position. Coins, the bag and the tips are read back from the fixture, so a
 * refusal is checked for side effects as well as for its result.
 */
#include <gtest/gtest.h>

#include "battle/world/RoundEventKeys.h"
#include "support/LogCapture.h"
#include "support/RunShopFixture.h"
#include "support/ScopedRandom.h"

namespace quillfen::test {
namespace {

// Raw draws that put a weighted draw at the start (0) or the very end (1) of the total.
constexpr std::uint32_t AtStart = 0u;
constexpr std::uint32_t AtEnd = 0x7FFFFFu;

class EquipmentShopSystemTest : public RunShopFixture {
protected:
    // The caller must keep the returned pointer in a local for as long as the shop draws; a
    // discarded result is destroyed at once and the scripted source goes with it.
    std::unique_ptr<ScopedRandom> Draws(std::uint32_t raw) {
        return std::make_unique<ScopedRandom>(
            std::make_unique<engine::ScriptedRandom>(std::vector<std::uint32_t>{raw}));
    }
};

TEST_F(EquipmentShopSystemTest, FiveAllowedRowsAreAllOfferedInAnOrderSetByTheWeights) {
    struct Case {
        std::uint32_t raw;
        std::vector<std::string> offers;
    };
    for (const Case& c : {Case{AtStart, {"Sword", "Shield", "Ring", "Boots", "Cape"}},
                          Case{AtEnd, {"Cape", "Boots", "Ring", "Shield", "Sword"}}}) {
        // Each drawn row leaves the pool. Drawing at the start therefore yields the rows in table
        // order, and drawing at the end yields them reversed.
        const auto random = Draws(c.raw);
        equipShop->Restore(Data());
        EXPECT_EQ(EquipOffers(), c.offers);
    }
}

TEST_F(EquipmentShopSystemTest, RowsAboveTheRunLevelAreNotOffered) {
    const auto random = Draws(AtEnd);
    Stats().SetLevel(5);
    ASSERT_TRUE(equipShop->Refresh(false));
    // At level 5 Crown joins the pool, making six rows for five positions. Drawing from the end
    // takes Crown first and leaves Sword out.
    EXPECT_EQ(EquipOffers(), (std::vector<std::string>{"Crown", "Cape", "Boots", "Ring", "Shield"}));
    Stats().SetLevel(4);
    ASSERT_TRUE(equipShop->Refresh(false));
    const auto offers = EquipOffers();
    EXPECT_EQ(std::count(offers.begin(), offers.end(), "Crown"), 0);
}

TEST_F(EquipmentShopSystemTest, TooFewRowsLeaveTheLastPositionsEmpty) {
    for (const char* id : {"Boots", "Cape"}) ConfigTables::Get<EquipmentCfg>(id)->inShop = false;
    const auto random = Draws(AtStart);
    LogCapture logs;
    equipShop->Restore(Data());
    // The offer list keeps its length of five, with blank ids where the pool ran dry.
    EXPECT_EQ(EquipOffers(), (std::vector<std::string>{"Sword", "Shield", "Ring", "", ""}));
    EXPECT_GE(logs.Count(engine::LogLevel::Warning), 1u);
}

TEST_F(EquipmentShopSystemTest, PaidRefreshesCostMoreEachTimeUntilTheNextSave) {
    equipShop->Restore(Data());
    SetCoins(30);
    // The price starts at 4 and rises by 3 per paid refresh: 4 + 7 + 10 = 21, which leaves 9 of
    // the 30 coins.
    for (const int price : {4, 7, 10}) {
        EXPECT_EQ(equipShop->GetRefreshCount(), price);
        EXPECT_TRUE(equipShop->Refresh(true));
    }
    EXPECT_EQ(Coins(), 9);
    EXPECT_EQ(mode->spent, (std::vector<int>{4, 7, 10}));
    equipShop->Save(Data());
    EXPECT_EQ(equipShop->GetRefreshCount(), 4);
}

TEST_F(EquipmentShopSystemTest, TooFewCoinsRefuseRefreshAndPurchase) {
    const auto random = Draws(AtStart);
    equipShop->Restore(Data());
    const auto before = EquipOffers();
    // Three coins are below both the refresh price of 4 and the Sword's 6, so each call gives its
    // own tip. A refused refresh must not raise the price either.
    SetCoins(3);
    EXPECT_FALSE(equipShop->Refresh(true));
    EXPECT_FALSE(equipShop->Buy(0));  // Sword costs 6
    EXPECT_EQ(tips, (std::vector<std::string>{"T(UI_NoCoin)", "T(UI_NoCoin)"}));
    EXPECT_EQ(Coins(), 3);
    EXPECT_EQ(EquipOffers(), before);
    EXPECT_EQ(equipShop->GetRefreshCount(), 4);
    EXPECT_TRUE(equipment->GetBag().empty());
}

TEST_F(EquipmentShopSystemTest, BuyingPaysPutsIntoTheBagAndLeavesThePositionEmpty) {
    const auto random = Draws(AtStart);
    equipShop->Restore(Data());
    SetCoins(20);
    equipment->AddToBag("Sword");
    EXPECT_TRUE(equipShop->Buy(0));
    EXPECT_EQ(Coins(), 14);
    EXPECT_EQ(BagIds(), (std::vector<std::string>{"Sword2"}));  // merged with the bag's twin
    EXPECT_EQ(equipShop->GetOffer(0), "");
    // An empty position and an index outside 0 to 4 are refused silently: no coins are taken and
    // no tip is shown.
    EXPECT_FALSE(equipShop->Buy(0));
    EXPECT_FALSE(equipShop->Buy(-1));
    EXPECT_FALSE(equipShop->Buy(5));
    EXPECT_EQ(Coins(), 14);
    EXPECT_TRUE(tips.empty());

    // The round's end refills the bought position for free.
    EventCenter::Instance().Publish(RoundEventKeys::RoundOverStarted);
    EXPECT_EQ(equipShop->GetOffer(0), "Sword");
    EXPECT_EQ(Coins(), 14);
}

TEST_F(EquipmentShopSystemTest, SaveAndLoadKeepTheOffersWithTheirEmptyPositions) {
    const auto random = Draws(AtStart);
    equipShop->Restore(Data());
    SetCoins(20);
    ASSERT_TRUE(equipShop->Buy(1));
    equipShop->Save(Data());
    ASSERT_TRUE(Data().EquipShops);
    EXPECT_EQ(*Data().EquipShops, (std::vector<std::string>{"Sword", "", "Ring", "Boots", "Cape"}));

    // A second system that has drawn nothing itself shows that the offers come from the record
    // alone, including the blank left by the bought Shield.
    EquipmentShopSystem loaded;
    loaded.Load(Data());
    for (int i = 0; i < 5; ++i) EXPECT_EQ(loaded.GetOffer(i), equipShop->GetOffer(i));
    EXPECT_EQ(loaded.GetRefreshCount(), 4);
}

TEST_F(EquipmentShopSystemTest, ARecordWithoutOffersDrawsAFreshSet) {
    const auto random = Draws(AtStart);
    Data().EquipShops.reset();
    equipShop->Load(Data());
    EXPECT_EQ(EquipOffers(), (std::vector<std::string>{"Sword", "Shield", "Ring", "Boots", "Cape"}));
    EXPECT_EQ(Coins(), 0);
}

TEST_F(EquipmentShopSystemTest, AnOfferWhoseRowIsGoneIsNotSold) {
    Data().EquipShops = std::vector<std::string>{"Vanished", "", "", "", ""};
    equipShop->Load(Data());
    // With 50 coins the price cannot be the reason for the refusal. The log capture starts after
    // Load, so the message has to come from Buy.
    SetCoins(50);
    LogCapture logs;
    EXPECT_FALSE(equipShop->Buy(0));
    EXPECT_EQ(Coins(), 50);
    EXPECT_TRUE(logs.ContainsAny("Vanished"));
}

}  // namespace
}  // namespace quillfen::test
