/*
 * Drives the battle shop through its whole range: drawing offers by level and seed, locking, paid
 * refreshes, purchases, sales, call-ups, saving and building the role pools. A test puts offers,
 * coins, level or wave in place, makes one or a few shop calls, then reads the coins, the cells,
 * the tips and the recorded events. Run data, board, equipment and shop are shared through the
 * fixture, so a purchase is checked on all sides at once. Refusals matter as much as successes:
 * they must leave coins, offers and cells as they were.
 */
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "battle/world/BattlePhase.h"
#include "meta/progression/DeckSystem.h"
#include "run/equipment/EquipmentEventKeys.h"
#include "run/shop/ShopEventKeys.h"
#include "support/EventRecorder.h"
#include "support/LogCapture.h"
#include "support/RunShopFixture.h"
#include "support/ScopedLobby.h"
#include "support/ScopedWallClock.h"

namespace quillfen::test {
namespace {

using Keys = ShopEventKeys;

class BattleShopSystemTest : public RunShopFixture {
protected:
    void SetUp() override {
        RunShopFixture::SetUp();
        shop->Restore(Data(), -1);
        // The log is made after Restore, so events sent while the run is set up are not in it.
        events = std::make_unique<EventLog>();
        events->Add(Keys::OfferChanged, "OfferChanged");
        events->Add(Keys::RoleBought, "RoleBought");
        events->Add(Keys::PopulationChanged, "PopulationChanged");
        events->Add(Keys::Refused, "Refused");
    }
    void TearDown() override {
        // The log goes before the base tears down, in the reverse order of SetUp.
        events.reset();
        RunShopFixture::TearDown();
    }
    // Puts these offers in place as a stored run would.
    void SetOffers(std::vector<std::string> offers) {
        Data().Shops = std::move(offers);
        Data().Locked = false;
        // A call-up state as in a new run: surcharge 2, growing by 1, and wave -1, which matches
        // no played wave and so leaves the call-up free.
        Data().CallupCost = 2;
        Data().CallupCostAdd = 1;
        Data().CallupWave = -1;
        // The offers only take effect when Load reads the record. Clearing the log afterwards
        // leaves just the events of the step under test.
        shop->Load(Data(), -1);
        events->Clear();
    }
    // Use only with ids that have a row, since the lookup's result is dereferenced unchecked.
    // Passing drawn offers therefore counts on those positions being filled.
    int CostOf(const std::string& id) { return ConfigTables::Get<RoleCfg>(id)->cost; }
    std::unique_ptr<EventLog> events;
};

TEST_F(BattleShopSystemTest, NewRunShowsNothingUntilTheFirstSetUpDrawsCostOneRoles) {
    EXPECT_EQ(Offers(), std::vector<std::string>(5, ""));
    EXPECT_FALSE(shop->IsLocked());
    EXPECT_GE(shop->GetRandomSeed(), 0);
    EXPECT_LE(shop->GetRandomSeed(), 999);
    EXPECT_EQ(shop->GetCallupCost(), 2);
    EXPECT_EQ(shop->GetCallupWave(), -1);
    shop->RefreshForNewRound();
    for (const std::string& id : Offers()) EXPECT_EQ(CostOf(id), 1) << id;
    // One event is sent for each position, in order, with the position as its value.
    EXPECT_EQ(events->Of(Keys::OfferChanged).Values(), (std::vector<int>{0, 1, 2, 3, 4}));
}

// A new run's first seed is the millisecond part of the local time: a run started at the same moment
// offers the same roles.
TEST_F(BattleShopSystemTest, ANewRunsSeedIsTheMillisecondOfTheLocalTime) {
    // 4.567 s past a whole second; local time is an hour ahead, which keeps the milliseconds.
    ScopedWallClock clock(DateTime::FromTicks(639000000000000000LL + 4567 * 10000LL), 3600);
    // The clock has to be set before Restore, which takes the seed: of 4567 ms, 567 remain after
    // the whole seconds. The second Restore must lead to the same offers.
    shop->Restore(Data(), -1);
    EXPECT_EQ(shop->GetRandomSeed(), 567);
    shop->RefreshForNewRound();
    const auto first = Offers();
    shop->Restore(Data(), -1);
    shop->RefreshForNewRound();
    EXPECT_EQ(Offers(), first);
}

TEST_F(BattleShopSystemTest, TierWalkFollowsTheLevelChances) {
    const auto& table = *BattleShopSystem::BuiltInTierChances();
    struct Case {
        int level;
        int roll;
        int tier;
    };
    // A roll from 0 to 99 belongs to the first tier whose running total is above it. At level 2
    // the first chance is 70, so 69 gives tier 1 and 70 gives tier 2. At level 5 the first three
    // tiers end at 98, which leaves rolls 98 and 99 to tier 4.
    for (const Case& c : {Case{1, 99, 1}, Case{2, 69, 1}, Case{2, 70, 2}, Case{5, 39, 1}, Case{5, 40, 2},
                          Case{5, 97, 3}, Case{5, 98, 4}, Case{5, 99, 4}, Case{8, 98, 4}, Case{8, 99, 5},
                          Case{10, 0, 1}, Case{10, 93, 4}, Case{10, 94, 5}}) {
        EXPECT_EQ(BattleShopSystem::TierOf(table.at(c.level), c.roll), c.tier) << c.level << " " << c.roll;
    }
    for (const auto& [level, chances] : table) {
        float sum = 0;
        for (float c : chances) sum += c;
        // With a smaller sum the highest rolls would run past the last entry and pile up on it.
        EXPECT_FLOAT_EQ(sum, 100.0f) << level;
    }
    // A walk past the last entry stays on it.
    EXPECT_EQ(BattleShopSystem::TierOf({10.0f, 10.0f}, 50), 2);
}

TEST_F(BattleShopSystemTest, DrawsAtHigherLevelsReachDearerTiers) {
    Stats().SetLevel(10);
    shop->SetRandomSeed(42);
    std::set<int> tiers;
    // Forty refreshes of five offers make 200 draws. Tier 5 takes only rolls 94 to 99 at level 10,
    // so a few draws could miss it; the fixed seed keeps the result the same on each run.
    for (int i = 0; i < 40; ++i) {
        shop->RefreshOffers();
        for (const std::string& id : Offers()) tiers.insert(CostOf(id));
    }
    EXPECT_EQ(tiers, (std::set<int>{1, 2, 3, 4, 5}));
}

TEST_F(BattleShopSystemTest, SameSeedSameDrawsAndASavedRunDrawsOnAsIfUninterrupted) {
    Stats().SetLevel(7);
    shop->SetRandomSeed(1234);
    shop->RefreshOffers();
    const auto first = Offers();
    // Saved between two draws, so the record has to hold both the offers shown and the seed the
    // next draw goes on from.
    shop->Save(Data());

    shop->RefreshOffers();
    const auto uninterrupted = Offers();
    const int seedAfter = shop->GetRandomSeed();

    const auto resumed = std::make_shared<BattleShopSystem>();
    // The second shop gets its own name, so it joins the run's other systems without taking the
    // place of the first.
    container.Register<BattleShopSystem>(resumed, "Resumed");
    resumed->Load(Data(), -1);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(resumed->GetOffer(i), first[static_cast<std::size_t>(i)]);
    resumed->RefreshOffers();
    for (int i = 0; i < 5; ++i) EXPECT_EQ(resumed->GetOffer(i), uninterrupted[static_cast<std::size_t>(i)]);
    EXPECT_EQ(resumed->GetRandomSeed(), seedAfter);

    // Setting the seed back repeats the first draw although others came between, so earlier draws
    // leave no trace in the result.
    shop->SetRandomSeed(1234);
    shop->RefreshOffers();
    EXPECT_EQ(Offers(), first);
}

TEST_F(BattleShopSystemTest, TheShopsDrawsLeaveTheSharedRandomAlone) {
    // Equal hashes mean the shared generator was not advanced; a draw from it would shift the
    // values its other users get next.
    const std::int32_t before = engine::SharedRandom::Get().StateHash();
    shop->RefreshOffers();
    EXPECT_EQ(engine::SharedRandom::Get().StateHash(), before);
}

TEST_F(BattleShopSystemTest, LockHoldsTheOffersThroughOneSetUp) {
    SetOffers({"Lone_1", "Pup_1", "Lone_1", "Pup_1", "Lone_1"});
    SetCoins(10);
    // Buying first makes a gap, which shows that the lock skips the redraw altogether instead of
    // filling empty positions. The same set-up uses up the lock, so the next one draws again.
    shop->BuyOffer(1, {});
    shop->SetLocked(true);
    shop->RefreshForNewRound();
    EXPECT_EQ(Offers(), (std::vector<std::string>{"Lone_1", "", "Lone_1", "Pup_1", "Lone_1"}));
    EXPECT_FALSE(shop->IsLocked());
    shop->RefreshForNewRound();
    for (const std::string& id : Offers()) EXPECT_FALSE(id.empty());
}

TEST_F(BattleShopSystemTest, PaidRefreshRedrawsAndUnlocksOrRefusesWithoutCoins) {
    SetOffers({"", "", "", "", ""});
    shop->SetLocked(true);
    // One coin is short of the price of 2. The refusal must leave lock, offers and coins alone and
    // give just a tip and one Refused event.
    SetCoins(1);
    shop->BuyRefresh();
    EXPECT_EQ(tips, (std::vector<std::string>{"T(UI_NoGold)"}));
    EXPECT_EQ(events->Count(Keys::Refused), 1);
    EXPECT_TRUE(shop->IsLocked());
    EXPECT_EQ(Offers(), std::vector<std::string>(5, ""));
    EXPECT_EQ(Coins(), 1);

    SetCoins(5);
    shop->BuyRefresh();
    shop->BuyRefresh();
    EXPECT_EQ(Coins(), 1);  // 2 each time
    EXPECT_FALSE(shop->IsLocked());
    for (const std::string& id : Offers()) EXPECT_FALSE(id.empty());
}

TEST_F(BattleShopSystemTest, BuyingPaysTheCostPlacesOnTheBenchAndEmptiesTheOffer) {
    SetOffers({"Lone_1", "Mage_1", "Knight_1", "Pup_1", "Giant_1"});
    SetCoins(3);
    shop->BuyOffer(2, {});
    EXPECT_EQ(Coins(), 0);
    EXPECT_EQ(IdOn(KeepCell(0)), "Knight_1");
    EXPECT_EQ(shop->GetOffer(2), "");
    EXPECT_EQ(events->Of(Keys::OfferChanged).Values(), (std::vector<int>{2}));
    // Asserted because Last() on the next line needs a recorded event.
    ASSERT_EQ(events->Count(Keys::RoleBought), 1);
    EXPECT_EQ(std::get<0>(events->Of(Keys::RoleBought).Last())->id, "Knight_1");
}

TEST_F(BattleShopSystemTest, BuyingWithoutCoinsRefuses) {
    SetOffers({"Lone_1", "Mage_1", "Knight_1", "Pup_1", "Giant_1"});
    // Knight_1 costs 3, so this is one coin short.
    SetCoins(2);
    shop->BuyOffer(2, {});
    EXPECT_EQ(tips, (std::vector<std::string>{"T(UI_NoGold)"}));
    // The whole log is compared, so an OfferChanged or RoleBought sent along with the refusal
    // would fail here too.
    EXPECT_EQ(events->entries, (std::vector<std::string>{"Refused"}));
    EXPECT_EQ(Coins(), 2);
    EXPECT_EQ(shop->GetOffer(2), "Knight_1");
    EXPECT_EQ(IdOn(KeepCell(0)), "");
}

TEST_F(BattleShopSystemTest, FullBenchTakesOnlyAPurchaseThatMergesBenchCopies) {
    SetOffers({"Knight_1", "Mage_1", "", "", ""});
    // Two copies and no free cell: the third Knight_1 merges with them into one Knight_2 and needs
    // no cell of its own. Mage_1 has no copies here and finds no room.
    Bench(0, "Knight_1");
    Bench(1, "Knight_1");
    for (int i = 2; i < 8; ++i) Bench(i, "Pup_1");
    SetCoins(10);
    shop->BuyOffer(1, {});
    EXPECT_EQ(tips, (std::vector<std::string>{"T(UI_FullGrids)"}));
    EXPECT_EQ(events->Count(Keys::Refused), 1);
    EXPECT_EQ(Coins(), 10);
    EXPECT_EQ(shop->GetOffer(1), "Mage_1");

    shop->BuyOffer(0, {});
    EXPECT_EQ(Coins(), 7);
    EXPECT_EQ(shop->GetOffer(0), "");
    int stars = 0;
    // The test leaves open which cell keeps the merged role, so all eight are searched; each match
    // adds 1.
    for (int i = 0; i < 8; ++i) stars += IdOn(KeepCell(i)) == "Knight_2";
    EXPECT_EQ(stars, 1);
}

TEST_F(BattleShopSystemTest, UpgradePurchaseMergesBoardCopiesEvenWithAFullBench) {
    SetOffers({"Knight_1", "Knight_1", "Mage_1", "", ""});
    FillBench("Pup_1");
    Field(0, "Knight_1");
    Field(1, "Knight_1");
    Field(2, "Mage_1");
    SetCoins(20);

    shop->BuyOffer(0, {});  // a bench purchase merges bench copies only
    EXPECT_EQ(tips, (std::vector<std::string>{"T(UI_FullGrids)"}));
    EXPECT_EQ(Coins(), 20);

    shop->BuyOfferToUpgrade(2);  // one copy is not enough
    EXPECT_EQ(tips.size(), 2u);
    EXPECT_EQ(Coins(), 20);

    // The offer is the third copy beside the two on the board, so the full bench does not matter:
    // 20 - 3 leaves 17 coins.
    shop->BuyOfferToUpgrade(1);
    EXPECT_EQ(Coins(), 17);
    EXPECT_EQ(shop->GetOffer(1), "");
    int knights2 = 0;
    for (int i = 0; i < kPlayerCells; ++i) knights2 += IdOn(PlayerCell(i)) == "Knight_2";
    EXPECT_EQ(knights2, 1);
}

TEST_F(BattleShopSystemTest, BadPositionsAndUnknownRowsAreRefusedWithoutPaying) {
    SetOffers({"", "NoSuchRole_1", "Lone_1", "", ""});
    SetCoins(10);
    LogCapture logs;
    // The four calls cover an empty position, an id without a row, and positions below and above
    // the valid 0 to 4.
    shop->BuyOffer(0, {});
    shop->BuyOffer(1, {});
    shop->BuyOffer(-1, {});
    shop->BuyOfferToUpgrade(5);
    EXPECT_EQ(Coins(), 10);
    EXPECT_EQ(IdOn(KeepCell(0)), "");
    // Reading outside the range gives an empty id, the same answer as for a bought position.
    EXPECT_EQ(shop->GetOffer(7), "");
    EXPECT_TRUE(logs.ContainsAny("NoSuchRole_1"));
}

TEST_F(BattleShopSystemTest, SellPricesByStar) {
    struct Case {
        const char* id;
        int price;
    };
    // A one-star role sells for its cost, 1 for Lone_1 and 4 for Giant_1. At two and three stars
    // Mage and Knight give the same 3 and 5, although their one-star rows cost 2 and 3.
    for (const Case& c : {Case{"Lone_1", 1}, Case{"Giant_1", 4}, Case{"Mage_2", 3}, Case{"Knight_2", 3},
                          Case{"Mage_3", 5}, Case{"Knight_3", 5}}) {
        EXPECT_EQ(shop->GetSellPrice(*Role(c.id)), c.price) << c.id;
    }
}

TEST_F(BattleShopSystemTest, SellingPaysWithinTheCapAndReturnsWornItems) {
    EventRecorder bag{EquipmentEventKeys::BagInserted};
    // Giant_1 sells for 4 and coins stop at 100: from 10 the sale leads to 14, from 98 it is cut
    // from 102 to 100, and at 100 it pays nothing.
    for (const int startCoins : {10, 98, 100}) {
        auto role = Role("Giant_1");
        ASSERT_TRUE(equipment->Equip(role, Item("Sword"), -1));
        SetCoins(startCoins);
        events->Clear();
        shop->SellRole(role);
        EXPECT_EQ(Coins(), std::min(100, startCoins + (startCoins > 99 ? 0 : 4))) << startCoins;
        EXPECT_EQ(events->Count(Keys::PopulationChanged), 1);
        EXPECT_EQ(Worn(role)[0], "");
    }
    // One sword comes back from each of the three sales, including the one that pays nothing.
    EXPECT_EQ(bag.Count(), 3u);
}

TEST_F(BattleShopSystemTest, SellingFromACellPaysOnlyForARoleOnAPlayerCellOutsideAFight) {
    using Check = BattleShopSystem::SellCheck;
    struct Case {
        const char* what;
        std::function<std::shared_ptr<RoleEntity>()> make;
        bool fighting;
        Check check;
    };
    // Each case holds a function, not a finished role, so the role is made and placed only when
    // its turn comes, after the loop has set the phase.
    const Case cases[] = {
        {"bench", [&] { return Bench(0, "Giant_1"); }, false, Check::Allowed},
        {"board", [&] { return Field(0, "Giant_1"); }, false, Check::Allowed},
        {"bench in a fight", [&] { return Bench(1, "Giant_1"); }, true, Check::Fighting},
        {"an offer's preview, on no cell", [&] { return Role("Giant_1"); }, false, Check::NotOwned},
        {"enemy cell",
         [&] {
             auto foe = Role("Giant_1");
             EnemyCell(0).PlaceRole(foe, false);
             return foe;
         },
         false, Check::NotOwned},
    };
    for (const Case& c : cases) {
        world->SetPhase(c.fighting ? BattlePhase::Fighting : BattlePhase::Preparing);
        const auto role = c.make();
        // Taken before the sale, which clears the role's link to its cell; the cell itself is
        // still needed for the check afterwards.
        IGridCell* cell = role->GetGridCell();
        SetCoins(10);
        EXPECT_EQ(shop->CheckSell(*role), c.check) << c.what;
        EXPECT_EQ(shop->SellFromCell(role), c.check == Check::Allowed) << c.what;
        if (c.check == Check::Allowed) {
            EXPECT_EQ(Coins(), 14) << c.what;
            EXPECT_EQ(role->GetGridCell(), nullptr) << c.what;
            // Role and cell refer to each other, so a sale has to clear both ends.
            EXPECT_EQ(dynamic_cast<GridCell*>(cell)->GetRole(), nullptr) << c.what;
        } else {
            EXPECT_EQ(Coins(), 10) << c.what << ": nothing paid";
            // For the preview both sides are null.
            EXPECT_EQ(role->GetGridCell(), cell) << c.what << ": the role stays where it was";
        }
    }
}

TEST_F(BattleShopSystemTest, ACallUpIsQuotedFromTheStarOneRowWithTheSurcharge) {
    auto quote = shop->QuoteCallup(*ConfigTables::Get<RoleCfg>("Mage_3"));
    ASSERT_TRUE(quote.has_value());
    EXPECT_EQ(quote->roleId, "Mage_1");
    // Mage_1 costs 2 and the surcharge starts at 2, so the quote is 4, whatever star was asked
    // for.
    EXPECT_EQ(quote->price, CostOf("Mage_1") + 2);
    RoleCfg orphan = *ConfigTables::Get<RoleCfg>("Mage_1");
    // The copy keeps the id Mage_1 and changes only the class name, so the missing quote shows
    // that the star-one row is found by class and not by id.
    orphan.className = "NoSuchRole";
    EXPECT_FALSE(shop->QuoteCallup(orphan).has_value());
}

TEST_F(BattleShopSystemTest, CallUpOncePerWaveWithAGrowingSurcharge) {
    SetCoins(20);
    const int price = shop->GetCallupPrice(CostOf("Mage_1"));
    EXPECT_EQ(price, 4);
    shop->CallUp("Mage_1", price);
    EXPECT_EQ(Coins(), 16);
    EXPECT_EQ(shop->GetCallupWave(), 1);
    EXPECT_EQ(shop->GetCallupCost(), 3);
    EXPECT_EQ(IdOn(KeepCell(0)), "Mage_1");

    events->Clear();
    // The wave's call-up is already used. This refusal gives a tip but no Refused event, unlike
    // one for missing coins or room.
    shop->CallUp("Mage_1", shop->GetCallupPrice(2));
    EXPECT_EQ(tips, (std::vector<std::string>{"T(UI_HasCallup)"}));
    EXPECT_EQ(events->Count(Keys::Refused), 0);
    EXPECT_EQ(Coins(), 16);

    Stats().SetWave(2);
    // The surcharge grew from 2 to 3 with the first call-up, so a role of cost 2 now costs 5, and
    // 16 coins become 11.
    EXPECT_EQ(shop->GetCallupPrice(2), 5);
    shop->CallUp("Mage_1", 5);
    EXPECT_EQ(Coins(), 11);
    EXPECT_EQ(shop->GetCallupCost(), 4);
}

TEST_F(BattleShopSystemTest, CallUpWithoutCoinsOrRoomKeepsTheWavesCallUp) {
    SetCoins(3);
    shop->CallUp("Mage_1", 4);
    EXPECT_EQ(tips.back(), "T(UI_NoGold)");
    EXPECT_EQ(events->Count(Keys::Refused), 1);

    // During a fight only the bench takes it; copies on the board do not count.
    FillBench("Pup_1");
    Field(0, "Mage_1");
    Field(1, "Mage_1");
    SetCoins(20);
    world->SetPhase(BattlePhase::Fighting);
    shop->CallUp("Mage_1", 4);
    EXPECT_EQ(tips.back(), "T(UI_FullGrids)");
    EXPECT_EQ(events->Count(Keys::Refused), 2);
    EXPECT_EQ(Coins(), 20);
    // Neither refusal marks the wave or raises the surcharge, so the call-up can still be made in
    // this wave at the same price.
    EXPECT_EQ(shop->GetCallupWave(), -1);
    EXPECT_EQ(shop->GetCallupCost(), 2);
}

TEST_F(BattleShopSystemTest, CallUpOutsideAFightMergesBoardCopiesFirst) {
    // The same full bench and board copies as in the fight case above. Outside a fight the new
    // Mage_1 joins the two on the board and needs no bench cell.
    FillBench("Pup_1");
    Field(0, "Mage_1");
    Field(1, "Mage_1");
    SetCoins(20);
    shop->CallUp("Mage_1", 4);
    EXPECT_EQ(Coins(), 16);
    int merged = 0;
    for (int i = 0; i < kPlayerCells; ++i) merged += IdOn(PlayerCell(i)) == "Mage_2";
    EXPECT_EQ(merged, 1);
}

TEST_F(BattleShopSystemTest, SaveWritesTheShopIntoTheRecord) {
    SetOffers({"Lone_1", "", "Pup_1", "", "Mage_1"});
    shop->SetLocked(true);
    shop->SetRandomSeed(77);
    Stats().SetWave(3);
    SetCoins(10);
    // Called up before saving so that the record shows moved values: the surcharge goes from 2 to
    // 3 and the wave from -1 to 3, while the step of 1 stays.
    shop->CallUp("Lone_1", 3);
    // A fresh record shows that Save writes the fields itself, since SetOffers has already put the
    // same offers into Data().
    BattleData saved;
    shop->Save(saved);
    EXPECT_EQ(saved.Shops, (std::vector<std::string>{"Lone_1", "", "Pup_1", "", "Mage_1"}));
    EXPECT_TRUE(saved.Locked);
    EXPECT_EQ(saved.ShopRandomSeed, 77);
    EXPECT_EQ(saved.CallupCost, 3);
    EXPECT_EQ(saved.CallupCostAdd, 1);
    EXPECT_EQ(saved.CallupWave, 3);
    EXPECT_EQ(saved.Prioritys, BattleShopSystem::BuiltInTierChances());
}

TEST_F(BattleShopSystemTest, AStoredRecordOfAnotherShapeLoadsWhatItCan) {
    LogCapture logs;
    Data().Shops = std::vector<std::string>{"Lone_1", "Pup_1"};
    shop->Load(Data(), -1);
    EXPECT_EQ(Offers(), (std::vector<std::string>{"Lone_1", "Pup_1", "", "", ""}));
    // A record without any list must still give five empty positions, just as a short list is
    // filled up with empty ones.
    Data().Shops.reset();
    shop->Load(Data(), -1);
    EXPECT_EQ(Offers(), std::vector<std::string>(5, ""));
    EXPECT_GE(logs.Count(engine::LogLevel::Warning), 2u);
}

TEST_F(BattleShopSystemTest, SimulatorPoolsHoldEveryOneStarRowByCost) {
    // Set before the pools are built, because it decides where their roles come from.
    mode->simulator = true;
    shop->ResetRolePools(-1);
    const auto& pools = shop->GetRolePools();
    ASSERT_EQ(pools.size(), 5u);
    using Pool = std::vector<std::pair<std::string, int>>;
    EXPECT_EQ(pools.at(1), (Pool{{"Hero", 4}, {"Lone_1", 4}, {"Pup_1", 4}}));
    EXPECT_EQ(pools.at(3), (Pool{{"Knight_1", 4}}));
    EXPECT_EQ(pools.at(5), (Pool{{"Dragon_1", 4}}));
}

TEST_F(BattleShopSystemTest, AnEmptyTierLeavesItsPositionEmpty) {
    runStart->Value().deckPools = [](int) {
        DeckRolePools::Pools pools = DeckRolePools::Empty();
        DeckRolePools::Enter(pools, 1, "Lone_1");
        return pools;
    };
    shop->ResetRolePools(3);
    // Rolls at level 10 reach all five tiers, but only the first holds a role. A draw in an empty
    // tier must leave the position empty and warn, not fall back on Lone_1's tier.
    Stats().SetLevel(10);
    LogCapture logs;
    for (int i = 0; i < 10; ++i) {
        shop->RefreshOffers();
        for (const std::string& id : Offers()) EXPECT_TRUE(id.empty() || id == "Lone_1") << id;
    }
    EXPECT_GE(logs.Count(engine::LogLevel::Warning), 1u);
}

TEST_F(BattleShopSystemTest, ARunsPoolsComeFromTheLobbysDeck) {
    LogCapture logs;
    ScopedLobby lobby(tables.Source());
    // The game mode flow's run start hands in the lobby deck system's pools.
    runStart->Value().deckPools = [&lobby](int deckId) { return lobby.Decks().BuildRolePools(deckId); };
    const std::int32_t deck = lobby.Decks().CreateDeck("run", {"Mage_1", "Mage_2", "Giant_1", "Ghost_1"});
    // The deck has to exist by now, since its id is handed to the deckPools function set above.
    shop->ResetRolePools(deck);
    using Pool = std::vector<std::pair<std::string, int>>;
    const auto& pools = shop->GetRolePools();
    EXPECT_EQ(pools.at(2), (Pool{{"Mage_1", 4}}));  // one-star rows only; an id without a row is skipped
    EXPECT_EQ(pools.at(4), (Pool{{"Giant_1", 4}}));
    // A tier without roles is still present as an empty list; at() would throw if its key were
    // missing.
    EXPECT_TRUE(pools.at(1).empty());
    EXPECT_TRUE(logs.Contains(engine::LogLevel::Warning, "Ghost_1"));
}

}  // namespace
}  // namespace quillfen::test
