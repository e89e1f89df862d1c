// The battle's own screens from a run's HUD and shop, in the game started as the program starts it: a shop
// offer's detail button opens the role panel, whose element buttons open their tip, whose skill opens the
// skill tip and whose empty equipment slot opens the equipment choice; the HUD's equipment button opens the
// bag and the roles' list, whose equipment offer opens its tip and is bought into the bag, whose item opens
// its detail; in a debug build the HUD's debug button, held, opens the battle debug panel. Every tap goes
// through the pointer; each screen's texts are filled and its close takes it away.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "app/gamethrough/GameThrough.h"
#include "app/gamethrough/GameThroughAreas.h"
#include "battle/world/BattleMono.h"
#include "battle/world/RunStats.h"
#include "core/Localization.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Rect.h"
#include "engine/ui/ScreenSize.h"
#include "run/equipment/EquipmentSystem.h"
#include "support/LayoutCheck.h"
#include "ui/battle/PlayerStatusUI.h"
#include "ui/equipment/EquipRoleUI.h"
#include "ui/equipment/EquipmentScreenParts.h"
#if QUILLFEN_DEBUG_TOOLS
#include "ui/debug/BattleDebugUI.h"
#endif
#include "ui/battle/RoleDetailUI.h"
#include "ui/battle/ShopUI.h"
#include "ui/battle/SkillDetailUI.h"
#include "ui/equipment/EquipmentBagShopGroup.h"
#include "ui/equipment/EquipmentBagShopItem.h"
#include "ui/equipment/EquipmentBagUI.h"
#include "ui/equipment/EquipmentChoseUI.h"
#include "ui/equipment/EquipmentDetailUI.h"
#include "ui/equipment/EquipmentSlotItem.h"
#include "ui/equipment/EquipmentTipUI.h"
#include "ui/framework/CommonTipDescUI.h"
#include "ui/framework/ResourceDialogUI.h"
#include "ui/framework/UIManager.h"
#include "ui/home/StartUI.h"
#include "ui/roles/RoleCardItem.h"
#include "ui/roles/RoleDetailSkillItem.h"
#include "ui/shop/ShopItem.h"
#include "ui/widgets/ItemView.h"

namespace quillfen::test {
namespace {

// A selection mark, laid out, stands on the centre of what was tapped (not where its template put it).
void ExpectMarkOn(const engine::Node& mark, const engine::Node& tapped) {
    engine::Canvas::UpdateCanvases();
    EXPECT_NEAR(mark.Position().x, tapped.Position().x, 1.0f) << mark.Name() << " on " << tapped.Name();
    EXPECT_NEAR(mark.Position().y, tapped.Position().y, 1.0f) << mark.Name() << " on " << tapped.Name();
}

class BattleScreensThroughTheGameTest : public GameThroughTest {
protected:
    // The endless button of a new profile (one deck) goes straight into the run's shop.
    void IntoARun() {
        ASSERT_NO_FATAL_FAILURE(Tap(Screen<StartUI>()->endlessBtn.Get(), 0.5));
        ASSERT_TRUE(WaitFor([&] { return Active() == "Battle" && Screen<ShopUI>(); })) << logs_.Errors();
        AdvanceSeconds(0.5);
    }
    // The first item of the bag tapped: its detail popup, or null.
    EquipmentDetailUI* OpenFirstItemsDetail(EquipmentBagUI& bag) {
        driver_->Layout();
        const auto items = PlaythroughDriver::Shown<ItemView>(bag.bagList.Get());
        EXPECT_FALSE(items.empty());
        if (items.empty()) return nullptr;
        driver_->Tap(items.front()->GetNode(), 0.5);
        return Screen<EquipmentDetailUI>();
    }
};

TEST_F(BattleScreensThroughTheGameTest, TheShopsRolePanelOpensItsTipsAndTheEquipmentChoice) {
    ASSERT_NO_FATAL_FAILURE(IntoARun());
    auto* shop = Screen<ShopUI>();
    std::vector<ShopItem*> offers = PlaythroughDriver::Shown<ShopItem>(&shop->GetNode());
    ASSERT_FALSE(offers.empty());
    ASSERT_NO_FATAL_FAILURE(Tap(offers.front()->nodeBtn.Get(), 0.5));
    auto* panel = Screen<RoleDetailUI>();
    ASSERT_NE(panel, nullptr) << logs_.Errors();
    ASSERT_NE(panel->Role(), nullptr);
    ASSERT_NO_FATAL_FAILURE(ExpectFilled(&panel->GetNode(), "role panel"));

    ASSERT_FALSE(panel->elementBtns.empty());
    ASSERT_NO_FATAL_FAILURE(Tap(panel->elementBtns.front().Get(), 0.5));
    auto* tip = Screen<CommonTipDescUI>();
    ASSERT_NE(tip, nullptr) << logs_.Errors();
    ASSERT_NO_FATAL_FAILURE(ExpectFilled(&tip->GetNode(), "element tip"));
    // The press on another element's button beside the tip (the last one: the tip covers the first's
    // neighbours) shows that element's tip.
    ASSERT_GE(panel->elementBtns.size(), 2U);
    const std::string first = tip->tipDesc->GetText();
    ASSERT_NO_FATAL_FAILURE(Tap(panel->elementBtns.back().Get(), 0.5));
    ASSERT_EQ(Screen<CommonTipDescUI>(), tip) << "the tip stays for the element pressed beside it";
    EXPECT_NE(tip->tipDesc->GetText(), first);
    EXPECT_GT(tip->frameCanvas->Alpha(), 0.9f);
    ASSERT_NO_FATAL_FAILURE(Tap(tip->closeBtn.Get(), 0.5));
    EXPECT_EQ(Screen<CommonTipDescUI>(), nullptr);

    ASSERT_NE(panel->skillItem.Get(), nullptr);
    ASSERT_NO_FATAL_FAILURE(driver_->Tap(panel->skillItem->GetNode(), 0.5));
    auto* skill = Screen<SkillDetailUI>();
    ASSERT_NE(skill, nullptr) << logs_.Errors();
    ASSERT_NO_FATAL_FAILURE(ExpectFilled(&skill->GetNode(), "skill tip"));
    ASSERT_NO_FATAL_FAILURE(Tap(skill->closeBtn.Get(), 0.5));
    EXPECT_EQ(Screen<SkillDetailUI>(), nullptr);

    // An offer's role is not the player's: its equipment slots take nothing. Bought, it lands on the bench,
    // whose card opens the panel of the player's own role.
    for (const auto& slot : PlaythroughDriver::Shown<EquipmentSlotItem>(panel->equipmentSlotParent.Get())) {
        EXPECT_FALSE(slot->SlotButton()->Interactable());
    }
    ASSERT_NO_FATAL_FAILURE(TapBeside());
    ASSERT_EQ(Screen<RoleDetailUI>(), nullptr) << "a tap beside the panel closes it";
    auto* hud = Screen<PlayerStatusUI>();
    ASSERT_NE(hud, nullptr);
    const std::string coins = hud->coinTxt->GetText();
    ASSERT_NO_FATAL_FAILURE(Tap(offers.front()->buyBtn.Get(), 1.0));
    EXPECT_NE(hud->coinTxt->GetText(), coins);
    std::vector<RoleCardItem*> cards;
    for (const char* screen : {"BattleEffectUI", "KeepGridsUI", "ShopUI", "PlayerStatusUI"}) {
        if (UIBase* open = UIManager::Current().Get(screen)) {
            for (RoleCardItem* card : PlaythroughDriver::Shown<RoleCardItem>(&open->GetNode())) cards.push_back(card);
        }
    }
    ASSERT_FALSE(cards.empty()) << logs_.Errors();
    ASSERT_NO_FATAL_FAILURE(Tap(cards.front()->infoBtn.Get(), 0.5));
    panel = Screen<RoleDetailUI>();
    ASSERT_NE(panel, nullptr) << logs_.Errors();
    // With the skill tip open over the panel, the press on Call Up closes the tip and asks the call up's price:
    // the press is not spent on closing the tip alone.
    ASSERT_NO_FATAL_FAILURE(driver_->Tap(panel->skillItem->GetNode(), 0.5));
    ASSERT_NE(Screen<SkillDetailUI>(), nullptr) << logs_.Errors();
    ASSERT_NO_FATAL_FAILURE(Tap(panel->callupBtn.Get(), 0.5));
    EXPECT_EQ(Screen<SkillDetailUI>(), nullptr);
    auto* callup = Screen<ResourceDialogUI>();
    ASSERT_NE(callup, nullptr) << "the press on Call Up after the skill tip asks the call up";
    ASSERT_NO_FATAL_FAILURE(Tap(callup->closeBtn.Get(), 0.5));
    ASSERT_EQ(Screen<ResourceDialogUI>(), nullptr);
    ASSERT_EQ(Screen<RoleDetailUI>(), panel);
    // So with the element tip: a press beside it closes it and reaches the control beneath.
    ASSERT_NO_FATAL_FAILURE(Tap(panel->elementBtns.front().Get(), 0.5));
    ASSERT_NE(Screen<CommonTipDescUI>(), nullptr) << logs_.Errors();
    ASSERT_NO_FATAL_FAILURE(Tap(panel->callupBtn.Get(), 0.5));
    EXPECT_EQ(Screen<CommonTipDescUI>(), nullptr);
    callup = Screen<ResourceDialogUI>();
    ASSERT_NE(callup, nullptr) << "the press on Call Up after the element tip asks the call up";
    ASSERT_NO_FATAL_FAILURE(Tap(callup->closeBtn.Get(), 0.5));
    ASSERT_EQ(Screen<ResourceDialogUI>(), nullptr);
    ASSERT_EQ(Screen<RoleDetailUI>(), panel);
    const auto slots = PlaythroughDriver::Shown<EquipmentSlotItem>(panel->equipmentSlotParent.Get());
    ASSERT_FALSE(slots.empty());
    // No slot is marked until one is tapped (no lighter square among the slots).
    ASSERT_NE(panel->equipmentSelect.Get(), nullptr);
    EXPECT_FALSE(panel->equipmentSelect->ActiveInHierarchy());
    ASSERT_NO_FATAL_FAILURE(Tap(slots.front()->SlotButton(), 0.5));
    EXPECT_TRUE(panel->equipmentSelect->ActiveInHierarchy()) << "the tapped slot is marked";
    ExpectMarkOn(*panel->equipmentSelect.Get(), slots.front()->GetNode());
    auto* chose = Screen<EquipmentChoseUI>();
    ASSERT_NE(chose, nullptr) << logs_.Errors();
    ASSERT_NO_FATAL_FAILURE(ExpectFilled(&chose->GetNode(), "equipment choice"));
    ASSERT_NO_FATAL_FAILURE(Tap(chose->closeBtn.Get(), 0.5));
    EXPECT_EQ(Screen<EquipmentChoseUI>(), nullptr);
    EXPECT_EQ(Unseen(kBattleDetailScreens), std::vector<std::string>{});
}

// The HUD's equipment button: the bag and the roles' list; an offer of the bag's shop opens its tip and is
// bought into the bag for the run's coins; the bag's item opens its detail, whose sale empties the bag again.
TEST_F(BattleScreensThroughTheGameTest, TheEquipmentBagOpensTheOffersTipTheItemsDetailAndSellsIt) {
    ASSERT_NO_FATAL_FAILURE(IntoARun());
    auto* hud = Screen<PlayerStatusUI>();
    ASSERT_NE(hud, nullptr);
    ASSERT_NO_FATAL_FAILURE(Tap(hud->equipmentsBtn.Get(), 0.5));
    auto* bag = Screen<EquipmentBagUI>();
    ASSERT_NE(bag, nullptr) << logs_.Errors();
    ASSERT_NE(Screen<EquipRoleUI>(), nullptr) << logs_.Errors();
    ASSERT_NO_FATAL_FAILURE(ExpectFilled(&bag->GetNode(), "equipment bag"));
    auto* system = BattleRuntime::GetSystem<EquipmentSystem>();
    ASSERT_NE(system, nullptr);
    ASSERT_TRUE(system->GetBag().empty());

    ASSERT_NE(bag->equipmentBagShopGroup.Get(), nullptr);
    const auto offers = PlaythroughDriver::Shown<EquipmentBagShopItem>(&bag->equipmentBagShopGroup->GetNode());
    ASSERT_FALSE(offers.empty());
    EquipmentBagShopItem* offer = offers.front();
    ASSERT_NO_FATAL_FAILURE(Tap(offer->iconBtn.Get(), 0.5));
    auto* tip = Screen<EquipmentTipUI>();
    ASSERT_NE(tip, nullptr) << logs_.Errors();
    ASSERT_NO_FATAL_FAILURE(ExpectFilled(&tip->GetNode(), "equipment tip"));
    ASSERT_NO_FATAL_FAILURE(TapBeside());
    EXPECT_EQ(Screen<EquipmentTipUI>(), nullptr);
    ASSERT_NE(Screen<EquipmentBagUI>(), nullptr) << "a tap where nothing answers closes the tip alone";

    ASSERT_NE(equipment_parts::Stats(), nullptr);
    // A new run's coins do not pay the offer: refused with the no-coin tip. With the coins of a few rounds
    // it is bought.
    RunStats& stats = *equipment_parts::Stats();
    const int price = std::atoi(offer->costTxt->GetText().c_str());
    ASSERT_GT(price, 0) << offer->costTxt->GetText();
    if (stats.GetCoin() < price) {
        ASSERT_NO_FATAL_FAILURE(Tap(offer->buyBtn.Get(), 0.2));
        EXPECT_TRUE(system->GetBag().empty());
        EXPECT_TRUE(TipShown(Localization::GetText("UI_NoCoin"))) << logs_.Errors();
        AdvanceSeconds(2.0);
        stats.SetGold(price + 1);
    }
    const int coins = stats.GetCoin();
    ASSERT_NO_FATAL_FAILURE(Tap(offer->buyBtn.Get(), 0.5));
    ASSERT_EQ(system->GetBag().size(), 1u) << logs_.Errors();
    EXPECT_LT(stats.GetCoin(), coins);
    auto* detail = OpenFirstItemsDetail(*bag);
    ASSERT_NE(detail, nullptr) << logs_.Errors();
    ASSERT_NO_FATAL_FAILURE(ExpectFilled(&detail->GetNode(), "equipment detail"));
    ASSERT_NE(bag->equipmentSelect.Get(), nullptr);
    EXPECT_TRUE(bag->equipmentSelect->ActiveInHierarchy()) << "the tapped item is marked";
    ExpectMarkOn(*bag->equipmentSelect.Get(),
                 PlaythroughDriver::Shown<ItemView>(bag->bagList.Get()).front()->GetNode());
    const int beforeSale = stats.GetCoin();
    ASSERT_NO_FATAL_FAILURE(Tap(detail->sellBtn.Get(), 0.5));
    EXPECT_TRUE(system->GetBag().empty());
    EXPECT_GT(stats.GetCoin(), beforeSale);
    EXPECT_EQ(Screen<EquipmentDetailUI>(), nullptr);

    // With an offer's tip open, the press on the bag's close closes the tip and the bag: a control outside
    // the tip does what it says at the first press.
    EquipmentBagShopItem* another = nullptr;
    const auto left = PlaythroughDriver::Shown<EquipmentBagShopItem>(&bag->equipmentBagShopGroup->GetNode());
    for (EquipmentBagShopItem* item : left) {
        if (!another && item->iconBtn.Get() && item->iconBtn->GetNode().ActiveInHierarchy()) another = item;
    }
    ASSERT_NE(another, nullptr) << "an offer left to look at";
    ASSERT_NO_FATAL_FAILURE(Tap(another->iconBtn.Get(), 0.5));
    ASSERT_NE(Screen<EquipmentTipUI>(), nullptr) << logs_.Errors();
    ASSERT_NO_FATAL_FAILURE(Tap(bag->closeBtn.Get(), 0.5));
    EXPECT_EQ(Screen<EquipmentTipUI>(), nullptr);
    EXPECT_EQ(Screen<EquipmentBagUI>(), nullptr);
    EXPECT_EQ(Screen<EquipRoleUI>(), nullptr);
    EXPECT_EQ(Unseen(kEquipmentScreens), std::vector<std::string>{});
}

// The detail of a bag item opens above its cell, but over an item of the first row it stays below the bag's
// title: bought through the bag's shop and tapped at each window size the game is played at, its drawn panel
// meets neither the title's words nor the bag's close.
TEST_F(BattleScreensThroughTheGameTest, TheBagItemsDetailOpensBelowTheBagsTitleAtEveryWindowSize) {
    ASSERT_NO_FATAL_FAILURE(IntoARun());
    ASSERT_NO_FATAL_FAILURE(Tap(Screen<PlayerStatusUI>()->equipmentsBtn.Get(), 0.5));
    auto* bag = Screen<EquipmentBagUI>();
    ASSERT_NE(bag, nullptr) << logs_.Errors();
    const auto offers = PlaythroughDriver::Shown<EquipmentBagShopItem>(&bag->equipmentBagShopGroup->GetNode());
    ASSERT_FALSE(offers.empty());
    ASSERT_NE(equipment_parts::Stats(), nullptr);
    equipment_parts::Stats()->SetGold(std::atoi(offers.front()->costTxt->GetText().c_str()) + 1);
    ASSERT_NO_FATAL_FAILURE(Tap(offers.front()->buyBtn.Get(), 0.5));
    ASSERT_EQ(BattleRuntime::GetSystem<EquipmentSystem>()->GetBag().size(), 1u) << logs_.Errors();
    const engine::Node* title = bag->GetNode().Find("Frame/Panel/Title");
    ASSERT_NE(title, nullptr);
    // The window's size is process-wide: the next test starts at the size this one started at.
    struct KeptScreen {
        engine::Vector2 size = engine::ScreenSize::Get();
        ~KeptScreen() { engine::ScreenSize::Set(size.x, size.y); }
    } kept;
    for (const LayoutCheck::Size& size : LayoutCheck::Sizes) {
        engine::ScreenSize::Set(static_cast<float>(size.width), static_cast<float>(size.height));
        AdvanceSeconds(0.3);
        auto* detail = OpenFirstItemsDetail(*bag);
        ASSERT_NE(detail, nullptr) << logs_.Errors();
        driver_->Layout();
        std::vector<engine::Rect> header = LayoutCheck::TextBoxes(*title);
        ASSERT_FALSE(header.empty());
        for (const engine::Rect& label : LayoutCheck::TextBoxes(bag->closeBtn->GetNode())) header.push_back(label);
        const std::vector<std::string> covered =
            LayoutCheck::Covering("detail " + std::to_string(size.width), detail->frameCanvas->GetNode(), header);
        EXPECT_TRUE(covered.empty()) << LayoutCheck::Listed(covered);
        ASSERT_NO_FATAL_FAILURE(Tap(detail->closeBtn.Get(), 0.5));
        ASSERT_EQ(Screen<EquipmentDetailUI>(), nullptr);
    }
}

// Every button of the HUD and the shop, pressed one at a time through the pointer in a run's first shop
// phase, changes what the player sees. The fight's start button ends the phase (the run test plays it); the
// shop button hides the open shop and shows it again.
TEST_F(BattleScreensThroughTheGameTest, EveryButtonOfTheHudAndTheShopDoesSomething) {
    ASSERT_NO_FATAL_FAILURE(IntoARun());
    std::vector<std::string> dead = SweepButtons([this]() -> UIBase* { return Screen<PlayerStatusUI>(); },
                                                 [](UIBase& screen, const engine::Button& b) {
                                                     auto& hud = static_cast<PlayerStatusUI&>(screen);
                                                     return &b == hud.startFightBtn.Get();
                                                 });
    auto reopenShop = [this]() -> UIBase* {
        if (auto* shop = Screen<ShopUI>()) return shop;
        if (auto* hud = Screen<PlayerStatusUI>()) Tap(hud->shopBtn.Get(), 0.5);
        return Screen<ShopUI>();
    };
    for (std::string& name : SweepButtons(reopenShop)) dead.push_back(std::move(name));
    EXPECT_EQ(dead, std::vector<std::string>{}) << "buttons whose press changes nothing the player sees";
}

// A debug build's HUD: its debug button, held, opens the battle debug panel, whose buttons add the run's
// coins and experience. A release build shows no debug button.
TEST_F(BattleScreensThroughTheGameTest, TheHudsDebugButtonHeldOpensTheBattleDebugPanel) {
    ASSERT_NO_FATAL_FAILURE(IntoARun());
    auto* hud = Screen<PlayerStatusUI>();
    ASSERT_NE(hud, nullptr);
    ASSERT_NE(hud->debugBtn.Get(), nullptr);
#if QUILLFEN_DEBUG_TOOLS
    ASSERT_NO_FATAL_FAILURE(Hold(hud->debugBtn->GetNode()));
    auto* panel = Screen<BattleDebugUI>();
    ASSERT_NE(panel, nullptr) << logs_.Errors();
    ASSERT_NO_FATAL_FAILURE(ExpectFilled(&panel->GetNode(), "battle debug panel"));
    RunStats& stats = *equipment_parts::Stats();
    const int coins = stats.GetCoin();
    ASSERT_NO_FATAL_FAILURE(Tap(panel->addCoinBtn.Get()));
    EXPECT_EQ(stats.GetCoin(), coins + BattleDebugUI::kAddCoin);
    EXPECT_EQ(hud->coinTxt->GetText(), std::to_string(stats.GetCoin()));
    const int exp = stats.GetExp(), level = stats.GetLevel();
    ASSERT_NO_FATAL_FAILURE(Tap(panel->addExpBtn.Get()));
    EXPECT_TRUE(stats.GetExp() != exp || stats.GetLevel() != level);
    ASSERT_NO_FATAL_FAILURE(Tap(panel->closeBtn.Get(), 0.5));
    EXPECT_EQ(Screen<BattleDebugUI>(), nullptr);
    EXPECT_EQ(Unseen(kDebugBattleScreens), std::vector<std::string>{});
#else
    EXPECT_FALSE(hud->debugBtn->GetNode().ActiveInHierarchy());
#endif
}

}  // namespace
}  // namespace quillfen::test
