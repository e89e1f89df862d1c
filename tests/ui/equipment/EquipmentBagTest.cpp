// The equipment bag screen and its shop panel over a real run: the list
// follows the bag (purchases, merges, equips), a tap opens the detail popup
// in its sell form and offers the item to the role list, the marker and the
// scroll rule, selling (paid once, only for an item that left the bag), and
// the shop's prices, colours, purchases and refreshes.

#include <fstream>
#include <sstream>

#include "config/TextCfg.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "support/GameTexts.h"
#include "support/LayoutCheck.h"
#include "tests/ui/equipment/EquipmentScreensFixture.h"
#include "ui/equipment/EquipRoleItem.h"
#include "ui/equipment/EquipRoleUI.h"
#include "ui/equipment/EquipmentBagShopGroup.h"
#include "ui/equipment/EquipmentBagShopItem.h"
#include "ui/equipment/EquipmentBagUI.h"
#include "ui/equipment/EquipmentChoseUI.h"
#include "ui/equipment/EquipmentDetailUI.h"
#include "ui/equipment/EquipmentTipUI.h"
#include "ui/widgets/ItemView.h"
#include "ui/widgets/UITextBinder.h"

namespace quillfen {
namespace {

const engine::Color kWhite{1, 1, 1, 1};
const engine::Color kRed{1, 0, 0, 1};

class EquipmentBag : public test::EquipmentScreens {
protected:
    EquipmentBagUI* OpenBag() {
        auto* bag = Open<EquipmentBagUI>();
        if (auto* roles = Open<EquipRoleUI>()) roles->Setup();
        Frames(2);
        return bag;
    }
    // The ids the list's visible cells show in index order ("" for an empty cell).
    static std::vector<std::string> Cells(EquipmentBagUI* bag) {
        std::vector<std::string> ids;
        for (const auto& [index, cell] : bag->List()->VisibleCells()) {
            const ItemView* view = cell->GetComponentInChildren<ItemView>(true);
            const EquipmentSystem::ItemPtr item = view ? view->ExtraInfo : nullptr;
            ids.push_back(item ? item->GetCfg().id : "");
        }
        return ids;
    }
    static ItemView* CellView(EquipmentBagUI* bag, int index) {
        engine::Node* cell = bag->List()->VisibleCells().at(index);
        return cell->GetComponentInChildren<ItemView>(true);
    }
    EquipmentBagShopGroup* Shop(EquipmentBagUI* bag) { return bag->equipmentBagShopGroup.Get(); }
    EquipmentBagShopItem* Offer(EquipmentBagUI* bag, int i) {
        return Shop(bag)->shops.at(static_cast<std::size_t>(i)).Get();
    }
    // Puts the ids on offer in the shop at positions 0.. (the rest stays as drawn).
    void Offers(const std::vector<std::string>& ids) {
        BattleData& data = Data();
        data.EquipShops.emplace(ids.begin(), ids.end());
        while (data.EquipShops->size() < EquipmentShopSystem::OfferCount) data.EquipShops->push_back("");
        equipShop->Load(data);
    }
};

TEST_F(EquipmentBag, TheListFollowsPurchasesMergesAndEquips) {
    const auto knight = Field(0, "Knight_1");
    equipment->AddToBag("Shield");
    EquipmentBagUI* bag = OpenBag();
    ASSERT_NE(bag, nullptr);
    ASSERT_NE(bag->List(), nullptr);
    EXPECT_EQ(bag->List()->Count(), 1);
    EXPECT_EQ(Cells(bag).front(), "Shield");

    // Equal ranks: the newer item first. A sword merging with the bag's sword: one Sword2 at its rank.
    equipment->AddToBag("Ring");
    equipment->AddToBag("Sword");
    EXPECT_EQ(bag->List()->Count(), 3);
    EXPECT_EQ(BagIds(), (std::vector<std::string>{"Sword", "Ring", "Shield"}));
    played.clear();
    equipment->AddToBag("Sword");
    EXPECT_EQ(bag->List()->Count(), 3);
    Frames(1);
    std::vector<std::string> shown = Cells(bag);
    shown.resize(3);
    EXPECT_EQ(shown, (std::vector<std::string>{"Sword2", "Ring", "Shield"}));
    EXPECT_EQ(Count("Battle_LevelUp"), 1);

    // Tapping an item shows the marker and offers it; equipping it from the role list takes its cell away.
    CellView(bag, 1)->OnClickItem();
    EXPECT_TRUE(Shown(bag->equipmentSelect.Get()));
    auto* roles = UIManager::Get<EquipRoleUI>();
    EquipRoleItem* row = roles->Rows().at(0).Get();
    EXPECT_TRUE(row->equipBtn->GetNode().ActiveSelf());
    Click(row->equipBtn.Get());
    EXPECT_EQ(Worn(knight)[0], "Ring");
    EXPECT_EQ(bag->List()->Count(), 2);
    EXPECT_FALSE(Shown(bag->equipmentSelect.Get()));
    Frames(1);
    EXPECT_FALSE(ui.Ui().IsOpen(EquipmentDetailUI::ClassName));
}

TEST_F(EquipmentBag, ATapOpensTheSellFormBesideTheCellAndTheMarkerHidesOnlyOnAVerticalScroll) {
    equipment->AddToBag("Shield");
    EquipmentBagUI* bag = OpenBag();
    ItemView* view = CellView(bag, 0);
    played.clear();
    view->OnClickItem();
    auto* detail = UIManager::Get<EquipmentDetailUI>();
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(TextOf(detail->sellTxt), "2");
    EXPECT_EQ(TextOf(detail->nameTxt), "T(name)");
    EXPECT_TRUE(Shown(detail->sellGroup.Get()));
    // One button that says what it does and what the item fetches: its label, the coin and the price on it.
    ASSERT_NE(detail->sellBtn.Get(), nullptr);
    const engine::Node& sell = detail->sellBtn->GetNode();
    EXPECT_TRUE(detail->sellTxt->GetNode().IsChildOf(&sell));
    const engine::Node* coin = sell.FindChild("Coin");
    ASSERT_NE(coin, nullptr);
    EXPECT_EQ(coin->GetComponent<engine::Image>()->Sprite().name, "scene_icon_coin");
    const engine::Node* label = sell.FindChild("Label");
    ASSERT_NE(label, nullptr);
    ASSERT_NE(label->GetComponent<UITextBinder>(), nullptr);
    EXPECT_EQ(label->GetComponent<UITextBinder>()->textID, "UI_Equip_Sell");
    EXPECT_FALSE(detail->upgradeBtn->GetNode().ActiveSelf());
    EXPECT_FALSE(detail->unequipBtn->GetNode().ActiveSelf());
    EXPECT_FALSE(ui.Ui().IsOpen(EquipmentTipUI::ClassName));  // the bag took the tap
    EXPECT_EQ(Count("UI_CommonOpen"), 1);
    EXPECT_EQ(bag->equipmentSelect->Position(), view->GetNode().Position());

    struct Step {
        engine::Vector2 to;
        bool markerShown;
    };
    for (const Step& s : {Step{{0.9f, 0.05f}, true}, Step{{0.0f, 0.1f}, true}, Step{{0.0f, 0.15f}, false}}) {
        bag->OnScrollChanged(s.to);
        EXPECT_EQ(Shown(bag->equipmentSelect.Get()), s.markerShown) << s.to.x << "," << s.to.y;
    }
    view->OnClickItem();
    bag->OnScrollChanged({0.0f, 0.2f});  // within 0.1 of the position recorded last
    EXPECT_TRUE(Shown(bag->equipmentSelect.Get()));
}

// The bag with its shop and the role list, the detail popup of a bag item, the choice for a slot and the tip of an
// offer, in the game's own texts in English and in the longest languages, at the game's fonts and every window size:
// nothing is cut, overlaps or leaves the window, and every text reads large enough. The test's items all read as the
// longest shipped equipment's name, description and effect.
TEST_F(EquipmentBag, TheBagItsPopupsAndTipReadWholeInEveryLongLanguage) {
    std::ifstream in(std::string(std::getenv("QUILLFEN_SOURCE_DIR") ? std::getenv("QUILLFEN_SOURCE_DIR") : ".") +
                         "/data/Config/TextCfg.txt",
                     std::ios::binary);
    std::stringstream shipped;
    shipped << in.rdbuf();
    // Per language column (cn, en, russian, vietnamese), the longest text of the shipped keys with the prefix
    // and suffix, as the row of the test's own key.
    std::vector<std::vector<std::string>> rows;
    for (std::string line; std::getline(shipped, line);) {
        std::vector<std::string> cells;
        std::stringstream split(line);
        for (std::string cell; std::getline(split, cell, '|');) cells.push_back(cell);
        if (cells.size() >= 5) rows.push_back(cells);
    }
    const auto longest = [&rows](const std::string& key, const std::string& suffix) {
        std::string row = key;
        for (std::size_t column = 1; column <= 4; ++column) {
            std::string best;
            for (const auto& cells : rows) {
                const std::string& id = cells[0];
                if (id.rfind("Equip_", 0) == 0 && id.size() > suffix.size() &&
                    id.compare(id.size() - suffix.size(), suffix.size(), suffix) == 0 &&
                    cells[column].size() > best.size()) {
                    best = cells[column];
                }
            }
            row += "|" + best;
        }
        return row;
    };
    tables.Set("TextCfg", shipped.str() + "\n" + longest("name", "_Name") + "\n" + longest("desc", "_Desc") + "\n" +
                              longest("text", "_Effect"));
    const test::ScopedGameFonts fonts;
    const auto knight = Field(0, "Knight_1");
    Bench(0, "Mage_1");
    SetCoins(100);
    for (const char* id : {"Shield", "Ring", "Sword", "Shield", "Ring"}) equipment->AddToBag(id);
    const auto settle = [this](int width, int height) {
        ui.Resize(width, height);
        Frames(2);
        Seconds(0.5);
    };
    std::vector<std::string> faults;
    // The detail popup opens beside its cell over the bag (any tap elsewhere closes it): what it covers of the
    // bag's own controls is no fault, the popup's own layout is.
    const auto add = [&faults](std::vector<std::string> found) {
        for (std::string& fault : found) {
            const std::size_t on = std::min(fault.find(" covers button "), fault.find(" lies on button "));
            if (on != std::string::npos && fault.find("EquipmentDetailUI/") < on &&
                fault.find("EquipmentDetailUI/", on) == std::string::npos) {
                continue;
            }
            faults.push_back(std::move(fault));
        }
    };
    for (const TextLanguage language : test::kLongTextLanguages) {
        test::UseTextRowsIn<TextCfg>(language);
        const std::string name = test::LanguageName(language);
        ui.Resize(1920, 1080);
        EquipmentBagUI* bag = OpenBag();
        ASSERT_NE(bag, nullptr);
        Seconds(0.5);
        add(test::LayoutCheck::AtEverySize("bag " + name, bag->GetNode(), settle));
        ui.Resize(1920, 1080);
        Frames(2);
        CellView(bag, 0)->OnClickItem();
        Seconds(0.5);
        auto* detail = UIManager::Get<EquipmentDetailUI>();
        ASSERT_NE(detail, nullptr);
        add(test::LayoutCheck::AtEverySize("detail " + name, detail->GetNode(), settle));
        ui.Ui().CloseAll();
        Frames(2);
        auto* chose = Open<EquipmentChoseUI>();
        ASSERT_NE(chose, nullptr);
        chose->Setup(knight, 1);
        Seconds(0.5);
        add(test::LayoutCheck::AtEverySize("choice " + name, chose->GetNode(), settle));
        ui.Ui().CloseAll();
        Frames(2);
        auto* tip = Open<EquipmentTipUI>();
        ASSERT_NE(tip, nullptr);
        tip->Setup(*ConfigTables::Get<EquipmentCfg>("Ring"), engine::Vector3{0, 0, 0});
        Seconds(0.5);
        add(test::LayoutCheck::AtEverySize("tip " + name, tip->GetNode(), settle));
        ui.Ui().CloseAll();
        Seconds(0.5);
    }
    EXPECT_TRUE(faults.empty()) << test::LayoutCheck::Listed(faults);
}

// The role list beside the bag with a full bench and roles on the board, at every window size: it reads whole
// (its titles, rows and buttons inside the window and clear of the bag), and scrolled to its end the bench's last
// row stands whole inside the list's view, as its first row does at the start.
TEST_F(EquipmentBag, TheRoleListOfAFullBenchReadsWholeAndScrollsToItsLastRow) {
    std::ifstream in(std::string(std::getenv("QUILLFEN_SOURCE_DIR") ? std::getenv("QUILLFEN_SOURCE_DIR") : ".") +
                         "/data/Config/TextCfg.txt",
                     std::ios::binary);
    std::stringstream shipped;
    shipped << in.rdbuf();
    tables.Set("TextCfg", shipped.str());
    const test::ScopedGameFonts fonts;
    test::UseTextRowsIn<TextCfg>(TextLanguage::en);
    for (int cell = 0; cell < 4; ++cell) Field(cell, "Knight_1");
    FillBench("Mage_1");
    std::vector<std::string> faults;
    for (const test::LayoutCheck::Size& size : test::LayoutCheck::Sizes) {
        ui.Resize(size.width, size.height);
        EquipmentBagUI* bag = OpenBag();
        ASSERT_NE(bag, nullptr);
        Seconds(0.5);
        auto* roles = UIManager::Get<EquipRoleUI>();
        ASSERT_NE(roles, nullptr);
        EXPECT_EQ(roles->UsedRows(), 4 + BoardSystem::KeepCellCount);
        const std::string where = "roles " + std::to_string(size.width);
        const auto width = static_cast<float>(size.width), height = static_cast<float>(size.height);
        for (std::string& fault : test::LayoutCheck::Faults(where, width, height)) faults.push_back(std::move(fault));
        for (std::string& fault : test::LayoutCheck::SmallTexts(where, roles->GetNode(), height)) {
            faults.push_back(std::move(fault));
        }
        auto* scroll = roles->GetNode().GetComponentInChildren<engine::ScrollRect>();
        ASSERT_NE(scroll, nullptr);
        const auto* view = engine::RectTransform::Of(&scroll->GetNode());
        const auto inside = [&](const EquipRoleItem* row) {
            const auto v = view->GetWorldCorners(), r = engine::RectTransform::Of(&row->GetNode())->GetWorldCorners();
            return r[0].y >= v[0].y - 1.0f && r[1].y <= v[1].y + 1.0f;
        };
        EXPECT_TRUE(inside(roles->Rows().front().Get())) << where << ": the first row at the start";
        scroll->SetNormalizedPosition({0.0f, 0.0f});
        Frames(2);
        const EquipRoleItem* last = roles->Rows().at(static_cast<std::size_t>(roles->UsedRows() - 1)).Get();
        EXPECT_TRUE(inside(last)) << where << ": the bench's last row scrolled to the end";
        for (std::string& fault : test::LayoutCheck::Faults(where + " scrolled", width, height)) {
            faults.push_back(std::move(fault));
        }
        ui.Ui().CloseAll();
        Seconds(0.5);
    }
    EXPECT_TRUE(faults.empty()) << test::LayoutCheck::Listed(faults);
}

TEST_F(EquipmentBag, SellingPaysOnceAndOnlyForAnItemThatLeftTheBag) {
    struct Case {
        int coins;
        int after;
    };
    for (const Case& c : {Case{98, 100}, Case{100, 100}, Case{10, 12}}) {
        equipment->AddToBag("Shield");
        SetCoins(c.coins);
        EquipmentBagUI* bag = OpenBag();
        CellView(bag, 0)->OnClickItem();
        auto* detail = UIManager::Get<EquipmentDetailUI>();
        ASSERT_NE(detail, nullptr);
        engine::Button* sell = detail->sellBtn.Get();
        Click(sell);
        // A second tap during the close, or the same stale action again: nothing more is paid.
        Click(sell);
        EXPECT_EQ(Coins(), c.after) << c.coins;
        EXPECT_TRUE(BagIds().empty());
        EXPECT_EQ(bag->List()->Count(), 0);
        Frames(1);
        EXPECT_FALSE(ui.Ui().IsOpen(EquipmentDetailUI::ClassName));
        ui.Ui().Close(EquipmentBagUI::ClassName);
        Seconds(0.3);
    }
}

TEST_F(EquipmentBag, ClosingTheBagFadesOutTheDetailPopupAndTheRoleList) {
    equipment->AddToBag("Shield");
    EquipmentBagUI* bag = OpenBag();
    CellView(bag, 0)->OnClickItem();
    played.clear();
    ui.Ui().Close(EquipmentBagUI::ClassName);
    EXPECT_EQ(Count("UI_CommonClose"), 1);
    EXPECT_TRUE(ui.Ui().IsOpen(EquipmentDetailUI::ClassName));
    EXPECT_TRUE(ui.Ui().IsOpen(EquipRoleUI::ClassName));
    Seconds(0.3);
    EXPECT_FALSE(ui.Ui().IsOpen(EquipmentDetailUI::ClassName));
    EXPECT_FALSE(ui.Ui().IsOpen(EquipRoleUI::ClassName));
}

TEST_F(EquipmentBag, ShopPricesAreRedUntilTheRunCanPayAndFollowEveryCoinChange) {
    Offers({"Sword", "Shield", "", "Ring", "Boots"});
    SetCoins(5);
    EquipmentBagUI* bag = OpenBag();
    EXPECT_EQ(TextOf(Offer(bag, 0)->costTxt), "6");
    EXPECT_EQ(TextOf(Offer(bag, 0)->levelTxt), "Lv.1");
    EXPECT_TRUE(Offer(bag, 2)->IsEmpty());
    EXPECT_FALSE(Shown(Offer(bag, 2)->buyGroup.Get()));
    EXPECT_EQ(TextOf(Shop(bag)->refreshCostTxt), "4");
    EXPECT_EQ(Offer(bag, 0)->costTxt->GetColor(), kRed);    // 6 > 5
    EXPECT_EQ(Offer(bag, 3)->costTxt->GetColor(), kWhite);  // 5 = 5
    EXPECT_EQ(Shop(bag)->refreshCostTxt->GetColor(), kWhite);

    // Too few coins: refused by the shop, nothing changes.
    Click(Offer(bag, 0)->buyBtn.Get());
    EXPECT_FALSE(Offer(bag, 0)->IsEmpty());
    EXPECT_TRUE(BagIds().empty());
    EXPECT_EQ(Coins(), 5);

    // Coins from elsewhere recolour at once; buying empties the slot and the item enters the bag.
    mode->GainCoin(1);
    EXPECT_EQ(Offer(bag, 0)->costTxt->GetColor(), kWhite);
    Click(Offer(bag, 0)->buyBtn.Get());
    EXPECT_TRUE(Offer(bag, 0)->IsEmpty());
    EXPECT_EQ(Coins(), 0);
    EXPECT_EQ(BagIds(), (std::vector<std::string>{"Sword"}));
    EXPECT_EQ(bag->List()->Count(), 1);
    EXPECT_EQ(Offer(bag, 3)->costTxt->GetColor(), kRed);
    EXPECT_EQ(Shop(bag)->refreshCostTxt->GetColor(), kRed);
}

TEST_F(EquipmentBag, RefreshesCostFourSevenTenAndRefillEverySlot) {
    Offers({"", "", "", "", ""});
    SetCoins(21);
    EquipmentBagUI* bag = OpenBag();
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(Offer(bag, i)->IsEmpty());
    for (const int price : {4, 7, 10}) {
        const int before = Coins();
        EXPECT_EQ(TextOf(Shop(bag)->refreshCostTxt), std::to_string(price));
        Click(Shop(bag)->refreshBtn.Get());
        EXPECT_EQ(Coins(), before - price);
    }
    EXPECT_EQ(Coins(), 0);
    EXPECT_EQ(TextOf(Shop(bag)->refreshCostTxt), "13");
    EXPECT_EQ(Shop(bag)->refreshCostTxt->GetColor(), kRed);
    for (int i = 0; i < 5; ++i) EXPECT_FALSE(Offer(bag, i)->IsEmpty()) << i;
    // Without the coins: refused, the panel keeps its offers and price.
    const std::vector<std::string> offers = EquipOffers();
    Click(Shop(bag)->refreshBtn.Get());
    EXPECT_EQ(EquipOffers(), offers);
    EXPECT_EQ(TextOf(Shop(bag)->refreshCostTxt), "13");
}

TEST_F(EquipmentBag, AnOfferIconOpensTheTipAtTheOffer) {
    Offers({"Ring"});
    EquipmentBagUI* bag = OpenBag();
    Click(Offer(bag, 0)->iconBtn.Get());
    auto* tip = UIManager::Get<EquipmentTipUI>();
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(TextOf(tip->levelTxt), "LV.1");
}

}  // namespace
}  // namespace quillfen
