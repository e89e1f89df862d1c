// The home shop: the day's price of a good priced in gems across a UTC day
// change, and purchases that either go through whole or change nothing.
#include <memory>
#include <string>
#include <vector>

#include "config/ShopCfg.h"
#include "core/ConfigTables.h"
#include "meta/player/ShopPurchaseRecord.h"
#include "meta/progression/HomeShopSystem.h"
#include "tests/meta/progression/ProgressionFixture.h"

namespace quillfen::test {
namespace {

// A ShopCfg line: id, good type, currency, prices and card pack id.
std::string Good(const std::string& id, int type, int currency, const std::string& prices, const std::string& pack) {
    return id + "|1|n|d|c|s|i|s|" + std::to_string(type) + "|" + std::to_string(currency) + "|" + prices + "|0|0|" +
           pack + "|s|1";
}

class HomeShopSystemTest : public ProgressionFixture {
protected:
    HomeShopSystemTest() {
        tables.Set("ShopCfg", JoinLines({Good("Rising", 0, 2, "10,20,30", "Pack"), Good("Odd", 0, 2, "12.7", "Pack"),
                                         Good("Cash", 0, 1, "2.5", "Pack"), Good("Coins", 4, 2, "5", "Pack"),
                                         Good("Lost", 0, 2, "5", "NoPack"), Good("Free", 0, 2, "", "Pack")}));
        tables.Set("CardPackCfg", "Pack|Ann|2|1\nCardPack_Middle|Ann|1|1");
        Start();
        lobby->Currency().AddGems(900);  // 1000 gems
    }
    HomeShopSystem& Shop() { return lobby->Shop(); }
    static const ShopCfg* Row(const char* id) { return ConfigTables::Get<ShopCfg>(id); }
    int Purchases(const char* id) {
        for (const auto& record : Profile().shopPurchaseRecords)
            if (record->itemID == id) return record->purchaseCount;
        return 0;
    }
};

TEST_F(HomeShopSystemTest, ThePriceRisesThroughTheUtcDayAndStartsAgainTheNext) {
    now = DateTime::FromCalendar(2026, 3, 3, 23, 0);
    const int paid[] = {10, 20, 30, 30};
    int gems = lobby->Gems();
    for (int price : paid) {
        EXPECT_FLOAT_EQ(Shop().GetPrice(Row("Rising")), float(price));
        EXPECT_TRUE(Shop().BuyWithGold(Row("Rising")));
        gems -= price;
        EXPECT_EQ(lobby->Gems(), gems);
    }
    EXPECT_EQ(Purchases("Rising"), 4);
    EXPECT_EQ(Profile().cardPackRecords.size(), 4u);
    EXPECT_EQ(lobby->log.back(), "buy Rising");

    now = DateTime::FromCalendar(2026, 3, 3, 23, 59);
    EXPECT_FLOAT_EQ(Shop().GetPrice(Row("Rising")), 30.0f);
    now = DateTime::FromCalendar(2026, 3, 4, 0, 1);  // the record of yesterday goes
    EXPECT_FLOAT_EQ(Shop().GetPrice(Row("Rising")), 10.0f);
    EXPECT_EQ(Purchases("Rising"), 0);
}

TEST_F(HomeShopSystemTest, PricesAndTheGoodsThatCannotBeBought) {
    const struct {
        const char* id;
        float price;
        bool bought;
    } cases[] = {
        {"Odd", 12.0f, true},    // a whole number of gems: 12.7 costs 12
        {"Cash", 2.5f, false},   // not priced in gems: shown as it stands, never bought
        {"Coins", 5.0f, false},  // priced in gems but no card pack
        {"Lost", 5.0f, false},   // names no card pack row: nothing to hand over, nothing charged
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        const int gems = lobby->Gems();
        const std::size_t packs = Profile().cardPackRecords.size();
        EXPECT_FLOAT_EQ(Shop().GetPrice(Row(c.id)), c.price);
        EXPECT_EQ(Shop().BuyWithGold(Row(c.id)), c.bought);
        EXPECT_EQ(lobby->Gems(), c.bought ? gems - int(c.price) : gems);
        EXPECT_EQ(Profile().cardPackRecords.size(), packs + (c.bought ? 1 : 0));
        EXPECT_EQ(Purchases(c.id), c.bought ? 1 : 0);
    }
    EXPECT_FLOAT_EQ(Shop().GetPrice(nullptr), 0.0f);
    EXPECT_FALSE(Shop().BuyWithGold(nullptr));
}

TEST_F(HomeShopSystemTest, APurchaseShortOfGemsChangesNothingAndExactGemsLeaveNone) {
    lobby->Currency().SpendGems(lobby->Gems() - 9);
    lobby->log.clear();
    EXPECT_FALSE(Shop().BuyWithGold(Row("Rising")));
    EXPECT_EQ(lobby->Gems(), 9);
    EXPECT_TRUE(Profile().cardPackRecords.empty());
    EXPECT_EQ(Purchases("Rising"), 0);
    EXPECT_TRUE(lobby->log.empty());  // no screen, no analytics

    lobby->Currency().AddGems(1);
    EXPECT_TRUE(Shop().BuyWithGold(Row("Rising")));
    EXPECT_EQ(lobby->Gems(), 0);
    EXPECT_EQ(lobby->log, (std::vector<std::string>{"unpack Pack", "buy Rising"}));  // dealt and shown first
}

TEST_F(HomeShopSystemTest, ThePriceReadsThePurchaseRecordsTheProfileHoldsNowNotThoseOfItsStart) {
    // Records the profile gains after the shop was made (as a cloud restore reads them in) price the good.
    const auto record = [](const char* id, DateTime when, int count) {
        auto made = std::make_shared<ShopPurchaseRecord>();
        made->itemID = id;
        made->lastPurchaseTime = when.Ticks();
        made->purchaseCount = count;
        return made;
    };
    Profile().shopPurchaseRecords.push_back(record("Rising", now, 2));
    EXPECT_FLOAT_EQ(Shop().GetPrice(Row("Rising")), 30.0f);
    // A list put in its place, with a record of an earlier day: that one is dropped and the first price holds.
    Profile().shopPurchaseRecords = {record("Rising", DateTime::FromCalendar(2026, 3, 2, 12, 0, 0), 1)};
    EXPECT_FLOAT_EQ(Shop().GetPrice(Row("Rising")), 10.0f);
    EXPECT_TRUE(Profile().shopPurchaseRecords.empty());
}

}  // namespace
}  // namespace quillfen::test
