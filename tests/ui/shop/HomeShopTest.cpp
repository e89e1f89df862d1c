// The home shop over the shipped shop rows and a real lobby: tabs and their
// order, item reuse, names, day prices and their colours, the purchase
// confirmation, and the document links.

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "ShopFixture.h"
#include "config/ShopCfg.h"
#include "config/TextCfg.h"
#include "core/ConfigTables.h"
#include "meta/player/PlayerCurrencySystem.h"
#include "meta/progression/CardPackSystem.h"
#include "support/GameTexts.h"
#include "support/LayoutCheck.h"
#include "support/ScopedWallClock.h"
#include "ui/framework/DevicePlatform.h"
#include "ui/shop/CardUnpackUI.h"
#include "ui/shop/HomeShopConfirmUI.h"
#include "ui/shop/HomeShopItem.h"
#include "ui/shop/HomeShopPrices.h"
#include "ui/shop/HomeShopUI.h"
#include "ui/widgets/UiFormat.h"

namespace quillfen {
namespace {

// Drives the home shop by tapping its widgets, then checks the labels, popups, sounds and lobby
// balance that result. A typical test sets the gems, opens the shop, finds an item by its good's
// id and taps it, which brings up the confirmation where the purchase is made. The tests share the
// lobby's gem balance and a clock that stands still until a test moves it. The order matters: gems
// are set before the step whose price or colour is checked, and items are looked up only while
// their tab is showing.
class HomeShopTest : public test::ShopFixture {
protected:
    // Empties the balance before adding, so the result is exactly the given amount whatever was
    // held: from 1000, SetGems(50) goes through 0 to 50. It uses the currency system's own calls,
    // which is how an already open shop gets to hear of the change.
    void SetGems(int gems) {
        PlayerCurrencySystem& currency = lobby_->Currency();
        currency.SpendGems(currency.GetGems());
        currency.AddGems(gems);
    }
    // The pool keeps its items when a tab needs fewer of them, so inactive ones are skipped: with
    // four pooled items and two coin goods, two ids come back. They follow pool order, which lets
    // the callers check sorting as well as content.
    static std::vector<std::string> Listed(const HomeShopUI& shop) {
        std::vector<std::string> ids;
        for (const HomeShopItem* item : shop.ItemPool()) {
            if (item->NodePtr()->ActiveSelf()) ids.push_back(item->Good()->id);
        }
        return ids;
    }
    // Only a showing item counts, so one left hidden by a shorter tab is not picked even if its
    // good matches. A miss records a failure but does not end the test, so the caller gets null
    // back and has to stop by itself.
    HomeShopItem* ItemOf(const HomeShopUI& shop, const std::string& id) {
        for (HomeShopItem* item : shop.ItemPool()) {
            if (item->NodePtr()->ActiveSelf() && item->Good()->id == id) return item;
        }
        ADD_FAILURE() << "no item " << id;
        return nullptr;
    }

    // An hour before midnight, so a small step of the clock is enough to reach the next day.
    DateTime now = DateTime::FromCalendar(2026, 3, 14, 23, 0);
    // The lambda reads the member at each call, so a test moves the time by assigning to it. The
    // member has to stay declared above the clock, so that it is initialised first and destroyed
    // last.
    test::ScopedWallClock wallClock{[this] { return now; }};
};

TEST_F(HomeShopTest, TabsListTheirGoodsInSortOrderAndReuseTheItems) {
    HomeShopUI* shop = UIManager::Open<HomeShopUI>();
    ASSERT_NE(shop, nullptr);
    // No tab has been tapped yet: the shop opens on the card packs.
    EXPECT_EQ(Listed(*shop),
              (std::vector<std::string>{"Shop_Pack_Small", "Shop_Pack_Middle", "Shop_Pack_Large", "Shop_Pack_Elite"}));
    EXPECT_FALSE(Shown(shop->shopItemTmpl.Get()));
    EXPECT_FALSE(shop->iosDetailGroup->ActiveSelf());
    // Copied by value, so the comparison at the end is against the item pointers as they were on
    // opening. No tab here lists more than four goods, so the pool has no need to grow.
    const std::vector<HomeShopItem*> pool = shop->ItemPool();

    Tap(shop->coinToggle.Get());
    EXPECT_EQ(Listed(*shop), (std::vector<std::string>{"Shop_Coin_Small", "Shop_Coin_Large"}));
    EXPECT_TRUE(Heard("UI_CommonOpen"));
    Tap(shop->specificToggle.Get());
    EXPECT_EQ(Listed(*shop), (std::vector<std::string>{"Shop_Special_Starter", "Shop_Special_Weekly"}));
    EXPECT_FALSE(shop->coinToggle->IsOn()) << "the tabs are exclusive";
    Tap(shop->cardPackToggle.Get());
    EXPECT_EQ(Listed(*shop).size(), 4u);
    EXPECT_EQ(shop->ItemPool(), pool) << "no item is made again";
}

TEST_F(HomeShopTest, NamesShowTheAmountLineForGemAndCoinPacks) {
    HomeShopUI* shop = UIManager::Open<HomeShopUI>();
    HomeShopItem* pack = ItemOf(*shop, "Shop_Pack_Small");
    EXPECT_EQ(TextOf(pack->nameTxt), "T(Shop_Pack_Small_Name)");
    const ShopCfg* coin = ConfigTables::Get<ShopCfg>("Shop_Coin_Small");
    ASSERT_NE(coin, nullptr);
    // The item is set up directly with a good of another tab, so one widget goes through each name
    // format without a tab change.
    pack->Setup(*coin);
    EXPECT_EQ(TextOf(pack->nameTxt),
              std::to_string(coin->count) + "\n<color=#FFE347><size=26>T(" + coin->name + ")</size></color>");
    // A copy, so the shared table row stays untouched. Only type and count change, which is why
    // the name and the currency icon are still expected from the coin row.
    ShopCfg gems = *coin;
    gems.type = ShopGoodType::GemPack;
    gems.count = 500;
    pack->Setup(gems);
    EXPECT_EQ(TextOf(pack->nameTxt), "500\n<color=#F688F3><size=26>T(" + coin->name + ")</size></color>");
    // What the player sees: the amount, then the name in the pack's colour at the smaller size, no tag text.
    std::string shown;
    bool sizedName = false;
    // The runs carry the text as laid out, after the tags are read, so a tag that failed to parse
    // would turn up here as a literal '<'.
    for (const engine::TextLine& line : pack->nameTxt->LayoutLines()) {
        for (const engine::TextRun& run : line.runs) {
            shown += run.text;
            // Size and colour must match in the same run; one such run anywhere is enough.
            sizedName = sizedName || (run.size == 26 && run.color == engine::Color::FromBytes(0xF6, 0x88, 0xF3));
        }
    }
    EXPECT_EQ(shown.find('<'), std::string::npos) << shown;
    EXPECT_TRUE(sizedName) << shown;
    EXPECT_EQ(pack->currencyImg->Sprite().Path(), UiFormat::CurrencyIconPath(coin->currency));
}

TEST_F(HomeShopTest, PriceColourFollowsTheGemsAndTheDaysPurchases) {
    SetGems(50);
    HomeShopUI* shop = UIManager::Open<HomeShopUI>();
    HomeShopItem* small = ItemOf(*shop, "Shop_Pack_Small");
    HomeShopItem* middle = ItemOf(*shop, "Shop_Pack_Middle");
    EXPECT_EQ(TextOf(small->priceTxt), "50");
    EXPECT_EQ(small->priceTxt->GetColor(), UiFormat::kAffordColor) << "a price equal to the gems is affordable";
    // The item is not set up again, so it has to recolour by itself when the balance changes.
    SetGems(49);
    EXPECT_EQ(small->priceTxt->GetColor(), UiFormat::GetAffordColor(false));

    SetGems(1000);
    Tap(small);
    HomeShopConfirmUI* confirm = UIManager::Get<HomeShopConfirmUI>();
    ASSERT_NE(confirm, nullptr);
    EXPECT_EQ(TextOf(confirm->nameTxt), "T(Shop_Pack_Small_Name)");
    EXPECT_EQ(TextOf(confirm->priceTxt), "50");
    Tap(confirm->confirmBtn.Get());
    // 1000 less the first price of 50.
    EXPECT_EQ(lobby_->Gems(), 950);
    EXPECT_TRUE(UIManager::IsOpen<CardUnpackUI>()) << "the bought pack is opened";
    EXPECT_TRUE(Heard("UI_Purchase"));
    EXPECT_FALSE(confirm->confirmBtn->Interactable());
    EXPECT_EQ(TextOf(small->priceTxt), "80") << "the day's second price";
    // Purchases are counted per good: buying the small pack leaves the middle one at its first
    // price.
    EXPECT_EQ(TextOf(middle->priceTxt), "150");

    now = DateTime::FromCalendar(2026, 3, 15, 0, 30);
    // Assigning the clock tells nobody, so the balance is set again to make the open item work out
    // its price anew.
    SetGems(1000);
    EXPECT_EQ(TextOf(small->priceTxt), "50") << "a new UTC day starts from the first price";
}

TEST_F(HomeShopTest, ItemsAndTheConfirmationSetUpAgainActOncePerPress) {
    SetGems(1000);
    HomeShopUI* shop = UIManager::Open<HomeShopUI>();
    ASSERT_NE(shop, nullptr);
    // Each tab sets the pooled items up again for its goods.
    Tap(shop->coinToggle.Get());
    Tap(shop->cardPackToggle.Get());
    HomeShopItem* small = ItemOf(*shop, "Shop_Pack_Small");
    ASSERT_NE(small, nullptr);
    // The item has been set up for the packs, the coins and the packs again. A listener left over
    // from each round would raise this count and make one tap act several times.
    EXPECT_EQ(small->itemBtn->OnClick().Count(), 1u);
    Tap(small);
    HomeShopConfirmUI* confirm = UIManager::Get<HomeShopConfirmUI>();
    ASSERT_NE(confirm, nullptr);
    // Set up again for the same good: the good's buttons are bound anew, the opening's close stays.
    confirm->Setup(*small->Good());
    EXPECT_EQ(confirm->confirmBtn->OnClick().Count(), 1u);
    EXPECT_EQ(confirm->closeBtn->OnClick().Count(), 1u);
    Tap(confirm->confirmBtn.Get());
    // A second purchase from the same press would cost the day's next price, 80, and leave 870.
    EXPECT_EQ(lobby_->Gems(), 950) << "one press, one purchase";
}

TEST_F(HomeShopTest, ConfirmRefusesShortGemsAndGoodsItDoesNotSell) {
    struct Case {
        const char* good;
        int gems;
        const char* tip;
    };
    // Short of gems: the gems tip. Paid with real money: this build takes no payments, and says so.
    const Case cases[] = {{"Shop_Pack_Small", 49, "T(Tip_NeedMoreGem)"},
                          {"Shop_Special_Starter", 1000, "T(UI_Shop_NoPayments)"}};
    for (const Case& c : cases) {
        SetGems(c.gems);
        HomeShopConfirmUI* confirm = UIManager::Open<HomeShopConfirmUI>();
        ASSERT_NE(confirm, nullptr);
        confirm->Setup(*ConfigTables::Get<ShopCfg>(c.good));
        Tap(confirm->confirmBtn.Get());
        EXPECT_EQ(lobby_->Gems(), c.gems) << c.good;
        EXPECT_TRUE(UIManager::IsOpen<HomeShopConfirmUI>()) << c.good;
        // The whole list is compared, so a second tip from the same press would fail too.
        EXPECT_EQ(Tips(), std::vector<std::string>{c.tip}) << c.good;
        EXPECT_EQ(lobby_->Packs().GetNewestPackUid(), -1) << c.good;
        // Gives this case's tip time to go, since the next case expects its own tip alone.
        engine_->AdvanceSeconds(2.0);
    }
}

// Every tab of the shop, and the confirmation of a good of each, in the game's own texts in English and in the
// longest languages, at the game's fonts and every window size: nothing is cut, overlaps or leaves the window, and
// every text reads large enough.
TEST_F(HomeShopTest, EveryTabAndTheConfirmationReadWholeInEveryLongLanguage) {
    const test::ScopedGameFonts fonts;
    SetGems(100000);
    const auto settle = [this](int width, int height) { SettleAt(width, height); };
    std::vector<std::string> faults;
    for (const TextLanguage language : test::kLongTextLanguages) {
        // The rows are switched before the shop opens, so its texts are set up in this language.
        test::UseTextRowsIn<TextCfg>(language);
        const std::string name = test::LanguageName(language);
        SetResolution(1920, 1080);
        HomeShopUI* shop = UIManager::Open<HomeShopUI>();
        ASSERT_NE(shop, nullptr);
        engine_->AdvanceSeconds(0.5);
        for (const auto& [tab, toggle] : {std::pair{"packs", shop->cardPackToggle.Get()},
                                          std::pair{"coins", shop->coinToggle.Get()},
                                          std::pair{"special", shop->specificToggle.Get()}}) {
            // The layout checks below resize the window, so each tab is tapped at the same known
            // size.
            SetResolution(1920, 1080);
            Tap(toggle);
            const std::vector<std::string> goods = Listed(*shop);
            // An empty tab would have nothing to overlap or cut, and so would pass the layout
            // check unnoticed.
            ASSERT_FALSE(goods.empty()) << tab;
            for (std::string& fault :
                 test::LayoutCheck::AtEverySize(std::string("shop ") + tab + " " + name, shop->GetNode(), settle)) {
                // Faults are gathered rather than asserted one by one, so a single run reports
                // every language, tab and size.
                faults.push_back(std::move(fault));
            }
            HomeShopConfirmUI* confirm = UIManager::Open<HomeShopConfirmUI>();
            ASSERT_NE(confirm, nullptr);
            confirm->Setup(*ConfigTables::Get<ShopCfg>(goods.front()));
            for (std::string& fault : test::LayoutCheck::AtEverySize("confirm " + goods.front() + " " + name,
                                                                     confirm->GetNode(), settle)) {
                faults.push_back(std::move(fault));
            }
            confirm->Close();
            // Lets the confirmation finish closing before the next tab is tapped and measured.
            engine_->AdvanceSeconds(0.5);
        }
        ui_->CloseAll();
        engine_->AdvanceSeconds(0.5);
    }
    EXPECT_TRUE(faults.empty()) << test::LayoutCheck::Listed(faults);
}

TEST_F(HomeShopTest, DocumentLinksOpenOnlyWebAddresses) {
    HomeShopUI* shop = UIManager::Open<HomeShopUI>();
    shop->OnClickPrivacy();
    shop->OnClickService();
    EXPECT_EQ(opened, (std::vector<std::string>{std::string(UiFormat::PrivacyPolicyUrl()),
                                                std::string(UiFormat::TermsOfServiceUrl())}));
    // The scheme matches in any letter case and must be http or https. A host has to follow it,
    // and a blank or a user part before the host is refused.
    const std::pair<const char*, bool> addresses[] = {{"https://quillfen.example/privacy", true},
                                                      {"HTTP://host/terms?x=1", true},
                                                      {"", false},
                                                      {"file:///etc/passwd", false},
                                                      {"javascript:alert(1)", false},
                                                      {"https://", false},
                                                      {"https://host/a b", false},
                                                      {"https://user@host/", false},
                                                      {"ftp://host/", false}};
    for (const auto& [address, ok] : addresses) EXPECT_EQ(DevicePlatform::IsWebAddress(address), ok) << address;
    // The device refuses whatever else it is handed, so no address can reach the browser's command.
    opened.clear();
    // The list was cleared first, so the two documents opened above cannot hide an address that
    // slips through here.
    EXPECT_FALSE(shop->Platform().OpenUrl("file:///etc/passwd"));
    EXPECT_FALSE(shop->Platform().OpenUrl("--help"));
    EXPECT_TRUE(opened.empty());
}

// A price in another currency than gems comes straight from the table: it shows in whole units held
// to the int range, as the gem prices are.
TEST_F(HomeShopTest, APriceOutsideGemsShowsWholeUnitsHeldToTheIntRange) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Fractions are dropped, not rounded: 12.7 shows 12. Values past either end, infinity
    // included, stop at the limit, so 3.0e9 shows 2147483647; NaN has no nearest whole number and
    // shows 0.
    const struct {
        float table;
        int shown;
    } cases[] = {
        {12.7f, 12},
        {0.0f, 0},
        {3.0e9f, std::numeric_limits<std::int32_t>::max()},
        {std::numeric_limits<float>::infinity(), std::numeric_limits<std::int32_t>::max()},
        {-3.0e9f, std::numeric_limits<std::int32_t>::min()},
        {nan, 0},
    };
    SetGems(1000);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.table);
        ShopCfg good;
        good.id = "Shop_Test_Cash";
        good.currency = CurrencyType::Cash;
        // The price is a list by purchase of the day; a single entry is enough for a good not
        // bought yet.
        good.price = {c.table};
        const HomeShopPrice price = HomeShopPrice::Of(good);
        EXPECT_EQ(price.price, c.shown);
        EXPECT_EQ(price.Text(), std::to_string(c.shown));
        // Compares the table's value, not the shown one, with the 1000 set above. 12.7, 0 and
        // -3.0e9 pass, while 3.0e9 and infinity do not; NaN fails as well, because any comparison
        // with it is false.
        EXPECT_EQ(price.affordable, c.table <= 1000.0f);
    }
}

}  // namespace
}  // namespace quillfen
