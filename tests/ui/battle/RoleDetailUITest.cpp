// The role detail panel with its real template in a running battle scene:
// a tap on a role opens it through the battle's unit-info request, it shows
// the role's card, values, skill, fates and slots, refreshes on equipment
// changes, and sells or calls up through the battle shop, which refuses the
// sale of a role the player does not own.
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "battle/role/RoleEntity.h"
#include "battle/role/RoleProperties.h"
#include "battle/world/BattlePhase.h"
#include "battle/world/RoundFightState.h"
#include "battle/world/RoundWaitState.h"
#include "config/EquipmentCfg.h"
#include "config/RoleCfg.h"
#include "engine/ui/CanvasGroup.h"
#include "run/equipment/EquipmentEventKeys.h"
#include "run/equipment/EquipmentSystem.h"
#include "support/PointerDriver.h"
#include "tests/ui/battle/BattleScreensFixture.h"
#include "ui/battle/BattleInfoPanelPrefabTypes.h"
#include "ui/battle/RoleDetailUI.h"
#include "ui/battle/ShopUI.h"
#include "ui/battle/SkillDetailUI.h"
#include "ui/equipment/EquipmentChoseUI.h"
#include "ui/equipment/EquipmentSlotItem.h"
#include "ui/framework/CommonDialogUI.h"
#include "ui/framework/CommonTipDescUI.h"
#include "ui/framework/ResourceDialogUI.h"
#include "ui/framework/TipMessageUI.h"
#include "ui/shop/ShopItem.h"
#include "ui/shop/ShopPrefabTypes.h"

namespace quillfen::test {
namespace {

// The panel is set up with a role and nothing else: a caller holding anything else does not compile.
template <class Target>
constexpr bool kPanelTakes = requires(RoleDetailUI& panel, const Target& target) {
    // The call is only checked for whether it would compile and is never run, so no panel or role
    // has to exist.
    panel.Setup(target);
};
static_assert(kPanelTakes<std::shared_ptr<RoleEntity>>);
// The raw pointer is refused because the shared_ptr constructor that takes one is explicit.
// Without that, a caller could start a second ownership of a role that is already owned.
static_assert(!kPanelTakes<int> && !kPanelTakes<std::any> && !kPanelTakes<RoleEntity*>);

// Each test starts in the waiting state between fights with the shop screen closed. Helpers then
// bring a role to the bench or board and open the panel on it.
class RoleDetailUITest : public BattleScreensFixture {
protected:
    void SetUp() override {
        // The two numbers 0.5 and 0.25 come back in the value test as attack +50 % and attack
        // speed +25 %. The row is added before the base set-up and the battle start, so the
        // equipment exists by the time a test asks for it.
        AddEquipmentRow(EquipmentRow("Blade", "50|0.5|17|0.25||"));
        BattleScreensFixture::SetUp();
        BattleInfoPanelPrefabTypes::Register();
        ShopPrefabTypes::Register();  // the shop's offer slots
        StartBattle();
        ASSERT_TRUE(StepUntil<RoundWaitState>());
        // The tests begin without the shop screen; the one that needs an offer slot opens it again
        // itself.
        UIManager::Close<ShopUI>();
        Step();
        equipment = BattleRuntime::GetSystem<EquipmentSystem>();
        ASSERT_NE(equipment, nullptr);
        driver = std::make_unique<PointerDriver>();
    }
    void TearDown() override {
        // Released before the base tear-down, in the reverse of the set-up order, because the
        // driver works on the engine of the running UI.
        driver.reset();
        BattleScreensFixture::TearDown();
    }
    // A new role on bench cell 0, its card landed.
    std::shared_ptr<RoleEntity> OnBench() {
        // The coins are remembered and put back after the purchase, so a test that uses this
        // helper sees the same amount as before. The 10 coins in between make sure the offer can
        // be paid for.
        const int coins = mode->GetRunStats().GetCoin();
        mode->GetRunStats().SetGold(10);
        shop->BuyOffer(0, {});
        Step(15);
        mode->GetRunStats().SetGold(coins);
        // Cell 0 must have been empty before the call, since the role is read from that cell and
        // not from the purchase. The result is null when the purchase put nothing there.
        return Keep(0).GetRole();
    }
    // The role of bench cell 0 dragged onto board cell 1.
    std::shared_ptr<RoleEntity> OnBoard() {
        auto role = OnBench();
        // The move goes through pointer input, the way a player makes it, and not through a direct
        // call on the cells.
        driver->DragOnto(Keep(0).GetHandler()->GetNode(), *cells[1]);
        Step(15);
        // This check does not end the helper: a failed drag is reported here and the role is still
        // returned, so the calling test runs on.
        EXPECT_EQ(Field(1).GetRole(), role);
        return role;
    }
    // Publishes the role request on the event centre and gives it one frame. The result is null if
    // no panel opened; with a panel already open, the same one comes back holding the new role.
    RoleDetailUI* Show(const std::shared_ptr<RoleEntity>& role) {
        EventCenter::Instance().Publish(BoardEventIds::RoleInfoRequested, role);
        Step();
        return UIManager::Get<RoleDetailUI>();
    }
    static bool Shown(const engine::ComponentRef<engine::Button>& button) {
        // An unset reference counts as not shown. Only the button's own active flag is read, not
        // that of its parents.
        return button.Get() && button->GetNode().ActiveSelf();
    }
    std::string LastTip() {
        std::string text;
        for (TipMessageUI* tip : ui.Ui().UiRoot()->GetComponentsInChildren<TipMessageUI>()) {
            // Each match overwrites the text, so the last toast in tree order wins, and the result
            // is empty when there is none. Destroyed toasts are skipped so that an old message is
            // not taken for a new one.
            if (!tip->GetNode().IsDestroyed() && tip->msgTxt.Get()) text = tip->msgTxt->GetText();
        }
        return text;
    }
    int Coins() { return mode->GetRunStats().GetCoin(); }

    EquipmentSystem* equipment = nullptr;
    // Made on the running UI: the driver feeds the input of the engine it finds.
    std::unique_ptr<PointerDriver> driver;
};

TEST_F(RoleDetailUITest, ATapOnABenchRoleOpensThePanelWithTheRolesCardAndBothActions) {
    const auto role = OnBench();
    ASSERT_NE(role, nullptr);
    driver->ClickOn(Keep(0).GetHandler()->GetNode());
    Step();
    RoleDetailUI* panel = UIManager::Get<RoleDetailUI>();
    ASSERT_NE(panel, nullptr) << "the tap reached the panel through the battle's unit-info request";
    EXPECT_EQ(panel->Role(), role);
    // A key without a text of its own comes out as T(key) in these tests, which shows that the
    // name went through the text lookup and was not written raw.
    EXPECT_EQ(panel->nameTxt->GetText(), "T(" + role->GetCfg().name + ")");
    EXPECT_EQ(panel->cardLevelTxt->GetText(), "LV." + std::to_string(role->GetLevel()));
    int stars = 0;
    // The inactive stars stay in the tree as children, so the active ones are counted, not the
    // children.
    for (const auto& star : panel->starParent->Children()) stars += star->ActiveSelf() ? 1 : 0;
    EXPECT_EQ(stars, 1);
    EXPECT_TRUE(Shown(panel->callupBtn));
    EXPECT_TRUE(Shown(panel->sellBtn));
    EXPECT_FALSE(panel->equipmentSelect->ActiveSelf());
    const std::vector<EquipmentSlotItem*> slots =
        panel->equipmentSlotParent->GetComponentsInChildren<EquipmentSlotItem>();
    ASSERT_EQ(slots.size(), 6u);
    EXPECT_EQ(slots[0]->State(), EquipmentSlotItem::SlotState::empty);

    // Another role refills the open panel; no role changes nothing.
    const auto foe = MakeRole("Foe_1", 3);
    foe->SetCamp(Camp::Monster);
    // The same pointer comes back, so the second request refilled the open panel and did not
    // create another.
    EXPECT_EQ(Show(foe), panel);
    EXPECT_EQ(panel->Role(), foe);
    EXPECT_EQ(panel->cardLevelTxt->GetText(), "LV.3");
    EXPECT_FALSE(Shown(panel->callupBtn)) << "an enemy has no actions";
    EXPECT_FALSE(Shown(panel->sellBtn));
    panel->Setup(nullptr);
    EXPECT_EQ(panel->Role(), foe);

    // A tap beside the panel closes it.
    driver->Click({10, 10});
    // The panel needs some frames to finish closing, so the open state is read only after ten
    // steps.
    Step(10);
    EXPECT_FALSE(UIManager::IsOpen<RoleDetailUI>());
}

TEST_F(RoleDetailUITest, ValuesAreWrittenInTheirFormsAndFollowEquipmentWhileOpen) {
    const auto role = OnBench();
    // The role starts at 100 attack, so adding 20 gives the 120 expected below.
    role->GetProperties().AddValue(PropertyId::Attack, 20.0f);  // 120
    role->GetProperties().AddValue(PropertyId::Dodge, 12.5f);
    RoleDetailUI* panel = Show(role);
    ASSERT_NE(panel, nullptr);
    // The texts are read afresh on each call, and the panel pointer is captured by reference. The
    // same lambda therefore serves before and after the equipment change; index 1 is attack and
    // index 5 is attack speed.
    const auto values = [&] {
        return std::vector<std::string>{panel->healthTxt->GetText(),      panel->attackTxt->GetText(),
                                        panel->armorTxt->GetText(),       panel->dodgeTxt->GetText(),
                                        panel->criticalDmgTxt->GetText(), panel->attackSpeedTxt->GetText(),
                                        panel->attackRangeTxt->GetText(), panel->criticalTxt->GetText()};
    };
    // Percentages drop an empty fraction (150%, 0%) but keep a real one (12.5%). Attack speed is
    // written as seconds with two decimals, and the range as metres.
    EXPECT_EQ(values(), (std::vector<std::string>{"100000", "120", "0", "12.5%", "150%", "1.00s", "3m", "0%"}));
    // The five element defences stand under their names.
    role->GetProperties().AddValue(PropertyId::magicIceDef, 15.0f);
    role->GetProperties().AddValue(PropertyId::magicEarthDef, 2.5f);
    // The properties were changed directly on the role, so the panel is requested once more to be
    // filled with the new values.
    panel = Show(role);
    std::vector<std::string> defences;
    for (const auto& text : panel->elementValueTxts) defences.push_back(text.Get() ? text->GetText() : "<none>");
    EXPECT_EQ(defences, (std::vector<std::string>{"0", "15", "0", "0", "2.5"}));

    // Attack +50 %, attack speed +25 %: the panel follows the slot change at once.
    ASSERT_TRUE(equipment->EquipNew(role, "Blade", 0));
    // The role's own value is checked first, so that a wrong text below points at the panel and
    // not at the equipment.
    ASSERT_FLOAT_EQ(role->GetPropertyValue(PropertyId::AttackPerc), 0.5f);
    // 120 attack times 1.5 gives 180. No frame has been stepped since the blade was equipped, so
    // the text must have changed within that call.
    EXPECT_EQ(values()[1], "180");
    // The text is the time per attack, so a faster role shows a smaller number: 1.00 s / 1.25 =
    // 0.80 s.
    EXPECT_EQ(values()[5], "0.80s");
    EXPECT_EQ(panel->equipmentSlotParent->Child(0)->GetComponent<EquipmentSlotItem>()->State(),
              EquipmentSlotItem::SlotState::used);

    // Others may listen to the same event, so the count before closing is the reference and the
    // test asks for a drop, not for zero.
    const std::size_t listeners = EventCenter::Instance().ListenerCount(EquipmentEventKeys::SlotChanged);
    UIManager::Close<RoleDetailUI>();
    EXPECT_LT(EventCenter::Instance().ListenerCount(EquipmentEventKeys::SlotChanged), listeners)
        << "a closed panel no longer hears equipment changes";
}

TEST_F(RoleDetailUITest, TheShopOffersPreviewRoleCanBeCalledUpButNotSold) {
    // One coin is less than the call-up price of 3, which the first dialog below depends on.
    mode->GetRunStats().SetGold(1);
    ShopUI* shopScreen = UIManager::Open<ShopUI>();
    ASSERT_NE(shopScreen, nullptr);
    Step();
    auto* offer = dynamic_cast<ShopItem*>(shopScreen->Slot(0));
    ASSERT_NE(offer, nullptr);
    // The offer already carries a role before anyone buys it. That role stands on no cell, which
    // is what separates it from an owned one.
    ASSERT_NE(offer->GetRoleEntity(), nullptr);
    driver->ClickOn(offer->nodeBtn->GetNode());
    Step();
    RoleDetailUI* panel = UIManager::Get<RoleDetailUI>();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->Role(), offer->GetRoleEntity());
    EXPECT_TRUE(Shown(panel->callupBtn)) << "the call-up stays";
    EXPECT_FALSE(Shown(panel->sellBtn)) << "a role on no cell cannot be sold";
    // The sell button is hidden here, so the confirmation is called directly. Its true result
    // means that the dialog may close, not that a sale took place; the unchanged coins show that
    // none did.
    EXPECT_TRUE(panel->ConfirmSell()) << "asked anyway, the shop refuses: the dialog closes";
    EXPECT_EQ(Coins(), 1) << "nothing paid for a role the player never owned";
    EXPECT_TRUE(UIManager::IsOpen<RoleDetailUI>());

    // The call-up price is 1 + 2: too dear, so the dialog shows it in red, beside the coins held (no "3/1"
    // to read as a fraction), and cannot be confirmed.
    ui.Texts()[std::string(ResourceDialogUI::CostKey)] = "{0} (you have {1})";
    driver->ClickOn(panel->callupBtn->GetNode());
    auto* dialog = UIManager::Get<ResourceDialogUI>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->titleTxt->GetText(), "T(UI_Callup)");
    EXPECT_EQ(dialog->costTxt->GetText(), "<color=\"red\">3</color> (you have " + std::to_string(Coins()) + ")");
    EXPECT_FALSE(dialog->confirmBtn->Interactable());
    // The dialog is dismissed without a call-up, so the next attempt starts from the same offer.
    dialog->OnClickClose();
    Step(10);

    // Five coins cover the price of 3 and leave 2, the amount checked after the confirmation.
    mode->GetRunStats().SetGold(5);
    driver->ClickOn(panel->callupBtn->GetNode());
    dialog = UIManager::Get<ResourceDialogUI>();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(dialog->confirmBtn->Interactable());
    driver->ClickOn(dialog->confirmBtn->GetNode());
    Step(15);
    EXPECT_FALSE(UIManager::IsOpen<ResourceDialogUI>());
    EXPECT_EQ(Coins(), 2);
    // The shop notes the wave in which a call-up was made, so the noted wave must equal the
    // current one.
    EXPECT_EQ(shop->GetCallupWave(), mode->GetRunStats().GetWave());
    // The test does not fix where the called-up role lands, so every board cell of the player and
    // every bench cell is searched.
    bool placed = false;
    for (int i = 0; i < kPlayerCells; ++i) placed = placed || Field(i).GetRole();
    for (int i = 0; i < BoardSystem::KeepCellCount; ++i) placed = placed || Keep(i).GetRole();
    EXPECT_TRUE(placed) << "the called-up role stands on the board or the bench";
}

TEST_F(RoleDetailUITest, SellingAsksFirstRefusesDuringAFightAndPaysThroughTheShop) {
    const auto role = OnBoard();
    // The role wears a blade so that the sale has something to give back to the bag.
    ASSERT_TRUE(equipment->EquipNew(role, "Blade", 0));
    mode->GetRunStats().SetGold(10);
    RoleDetailUI* panel = Show(role);
    ASSERT_NE(panel, nullptr);

    // Only the phase is switched and no fight is run, so the refusal is shown to depend on the
    // phase alone.
    world->SetPhase(BattlePhase::Fighting);
    driver->ClickOn(panel->sellBtn->GetNode());
    EXPECT_EQ(LastTip(), "T(UI_Sell_FightingAlert)");
    // The refusal comes before the question: the toast shows and no dialog opens.
    EXPECT_FALSE(UIManager::IsOpen<CommonDialogUI>());
    EXPECT_EQ(Field(1).GetRole(), role);

    world->SetPhase(BattlePhase::Preparing);
    driver->ClickOn(panel->sellBtn->GetNode());
    auto* dialog = UIManager::Get<CommonDialogUI>();
    ASSERT_NE(dialog, nullptr);
    // The question, then what the sale pays.
    EXPECT_EQ(dialog->contentTxt->GetText(), "T(UI_Sell_Prompt)\nT(UI_Sell_PriceLine)");
    EXPECT_EQ(Field(1).GetRole(), role) << "nothing is sold before the player confirms";
    Step(10);
    driver->ClickOn(dialog->onBtn->GetNode());
    Step(10);
    EXPECT_FALSE(UIManager::IsOpen<CommonDialogUI>());
    EXPECT_FALSE(UIManager::IsOpen<RoleDetailUI>());
    EXPECT_EQ(Field(1).GetRole(), nullptr);
    // Both sides of the link must be cleared, the cell's role and the role's cell. A role that
    // still pointed at its old cell would look as if it were placed.
    EXPECT_EQ(role->GetGridCell(), nullptr);
    // The 10 coins set above plus a sell price of 1 make 11.
    EXPECT_EQ(Coins(), 11) << "the sell price of a one-star role of cost 1";
    ASSERT_EQ(equipment->GetBag().size(), 1u) << "its equipment went back to the bag";
    EXPECT_EQ(equipment->GetBag()[0]->GetCfg().id, "Blade");
}

TEST_F(RoleDetailUITest, DuringAFightATapStillOpensThePanelAndTheSaleIsRefused) {
    const auto benched = OnBench();
    // A second role on the board keeps the fight going.
    mode->GetRunStats().SetGold(10);
    // OnBench already bought offer 0, so the second role comes from offer 1. It lands on bench
    // cell 1 because cell 0 is still taken.
    shop->BuyOffer(1, {});
    Step(15);
    driver->DragOnto(Keep(1).GetHandler()->GetNode(), *cells[1]);
    Step(15);
    ASSERT_NE(Field(1).GetRole(), nullptr);
    // The panel has to be open before the battle starts, or the check that the countdown closes it
    // would prove nothing.
    ASSERT_NE(Show(benched), nullptr);
    world->StartBattle();
    EXPECT_FALSE(UIManager::IsOpen<RoleDetailUI>()) << "the countdown closes the panel";
    ASSERT_TRUE(StepUntil<RoundFightState>());
    Step(10);  // the closing fade is over
    driver->ClickOn(Keep(0).GetHandler()->GetNode());
    Step();
    RoleDetailUI* panel = UIManager::Get<RoleDetailUI>();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->Role(), benched);
    ASSERT_TRUE(Shown(panel->sellBtn));
    // The coins are read during the fight, right before the attempts to sell, so the last check
    // measures nothing but those attempts.
    const int coins = Coins();
    driver->ClickOn(panel->sellBtn->GetNode());
    EXPECT_EQ(LastTip(), "T(UI_Sell_FightingAlert)");
    EXPECT_FALSE(UIManager::IsOpen<CommonDialogUI>());
    EXPECT_TRUE(panel->ConfirmSell()) << "asked anyway, the shop refuses: the dialog would close";
    EXPECT_TRUE(UIManager::IsOpen<RoleDetailUI>());
    EXPECT_EQ(Keep(0).GetRole(), benched);
    EXPECT_EQ(Coins(), coins);
}

TEST_F(RoleDetailUITest, SkillFateAndElementEntriesOpenTheirTipsAndClosingTakesTheChoiceScreenAlong) {
    // This is the live table row of the role that OnBench buys. It is changed before the purchase
    // so that the panel finds the skill and the fates when it is filled.
    RoleCfg& row = *ConfigTables::Get<RoleCfg>("Pup_1");
    row.activeSkillId = "Skill_Special";
    row.fateIds = std::vector<std::string>{"Gold", "Gold"};  // two fates for three entries
    const auto role = OnBench();
    RoleDetailUI* panel = Show(role);
    ASSERT_NE(panel, nullptr);
    // The panel has three fate entries however many fates a role has; the ones left over are
    // hidden, not removed.
    ASSERT_EQ(panel->fateItems.size(), 3u);
    EXPECT_TRUE(panel->skillItem->GetNode().ActiveSelf());
    EXPECT_TRUE(panel->fateItems[0]->GetNode().ActiveSelf());
    EXPECT_TRUE(panel->fateItems[1]->GetNode().ActiveSelf());
    EXPECT_FALSE(panel->fateItems[2]->GetNode().ActiveSelf());

    // A fate entry opens the tooltip at once on the panel's tooltip point.
    driver->ClickOn(panel->fateItems[1]->GetNode());
    Step(2);
    SkillDetailUI* tip = UIManager::Get<SkillDetailUI>();
    ASSERT_NE(tip, nullptr);
    // Corner 0 is the lower left, so the tooltip box must begin at this point and extend up and to
    // the right.
    const engine::Vector3 point = panel->skillDetailPoint->Position();
    const auto box = engine::RectTransform::Of(tip->skillCanvasGroup->NodePtr())->GetWorldCorners();
    EXPECT_NEAR(box[0].x, point.x, 0.5f);
    EXPECT_NEAR(box[0].y, point.y, 0.5f);
    UIManager::Close<SkillDetailUI>();

    // An element button opens its description tip with its top-left corner on the button.
    driver->ClickOn(panel->elementBtns[2]->GetNode());
    auto* desc = UIManager::Get<CommonTipDescUI>();
    ASSERT_NE(desc, nullptr);
    EXPECT_EQ(desc->tipDesc->GetText(), "T(Desc_Property_203)");
    UIManager::Close<CommonTipDescUI>();
    Step();

    // An empty slot opens the equipment choice and marks the slot; closing the panel closes the choice too.
    engine::Node* slot = panel->equipmentSlotParent->Child(1);
    // Slot 1 is still empty because the role wears nothing, so the click leads to the choice of
    // equipment.
    driver->ClickOn(*slot);
    ASSERT_TRUE(UIManager::IsOpen<EquipmentChoseUI>());
    EXPECT_TRUE(panel->equipmentSelect->ActiveSelf());
    EXPECT_NEAR(panel->equipmentSelect->Position().x, slot->Position().x, 1e-3f);
    // The panel alone is closed here; the choice screen has to follow without a call of its own.
    UIManager::Close<RoleDetailUI>();
    Step(15);
    EXPECT_FALSE(UIManager::IsOpen<EquipmentChoseUI>());
}

}  // namespace
}  // namespace quillfen::test
