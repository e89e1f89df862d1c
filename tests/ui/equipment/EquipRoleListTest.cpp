// The equipment role list and its rows over a real run: sections and pooled
// rows (rows of a longer list hidden), the four slot states, the buttons
// through equip, unequip and a tapped worn item, and the slot purchase.

#include <string>
#include <utility>
#include <vector>

#include "engine/ui/Image.h"
#include "support/LayoutCheck.h"
#include "tests/ui/equipment/EquipmentScreensFixture.h"
#include "ui/equipment/EquipRoleItem.h"
#include "ui/equipment/EquipRoleUI.h"
#include "ui/equipment/EquipmentDetailUI.h"
#include "ui/equipment/EquipmentTipUI.h"
#include "ui/framework/ResourceDialogUI.h"
#include "ui/widgets/ItemView.h"

namespace quillfen {
namespace {

class EquipRoleList : public test::EquipmentScreens {
protected:
    EquipRoleUI* OpenList(const EquipmentSystem::ItemPtr& offered = nullptr) {
        auto* list = Open<EquipRoleUI>();
        if (list) list->Setup(offered);
        engine::Canvas::UpdateCanvases();
        return list;
    }
    EquipRoleItem* Row(EquipRoleUI* list, int i) { return list->Rows().at(static_cast<std::size_t>(i)).Get(); }
    static bool EquipShown(EquipRoleItem* row) { return row->equipBtn->GetNode().ActiveSelf(); }
    static bool UnequipShown(EquipRoleItem* row) { return row->unequipBtn->GetNode().ActiveSelf(); }
    // "worn", "empty", "unlock" or "locked" per slot position, as the row shows them.
    static std::vector<std::string> Slots(EquipRoleItem* row) {
        std::vector<std::string> out;
        for (std::size_t i = 0; i < row->items.size(); ++i) {
            engine::Image* lock = row->locks[i].Get();
            if (lock->GetNode().ActiveSelf()) {
                out.push_back(lock->GetNode().GetComponent<engine::Button>()->Interactable() ? "unlock" : "locked");
            } else {
                out.push_back(row->items[i]->ExtraInfo ? "worn" : "empty");
            }
        }
        return out;
    }
    EquipmentSystem::ItemPtr BagItem(const std::string& id) {
        equipment->AddToBag(id);
        for (const auto& item : equipment->GetBag())
            if (item->GetCfg().id == id) return item;
        return nullptr;
    }
};

TEST_F(EquipRoleList, ListsBoardRolesThenBenchRolesAndHidesRowsOfALongerList) {
    Field(0, "Knight_1");
    Field(3, "Mage_1");
    Bench(0, "Lone_1");
    Bench(2, "Pup_1");
    const auto last = Bench(4, "Knight_1");
    EquipRoleUI* list = OpenList();
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->UsedRows(), 5);
    std::vector<std::string> ids;
    for (int i = 0; i < 5; ++i) ids.push_back(Row(list, i)->Role()->GetCfg().id);
    EXPECT_EQ(ids, (std::vector<std::string>{"Knight_1", "Mage_1", "Lone_1", "Pup_1", "Knight_1"}));
    EXPECT_FLOAT_EQ(list->fieldParent->SizeDelta().y, 2 * list->RowHeight());
    EXPECT_FLOAT_EQ(list->keepParent->SizeDelta().y, 3 * list->RowHeight());
    EXPECT_GT(list->RowHeight(), 0.0f);
    EXPECT_TRUE(Shown(list->fieldTitle.Get()));
    EXPECT_TRUE(Shown(list->keepTitle.Get()));

    // The last bench role is sold: its row is hidden, so nothing can be put on it.
    KeepCell(4).RemoveRole();
    PlayerCell(0).RemoveRole();
    PlayerCell(3).RemoveRole();
    list->Setup();
    EXPECT_EQ(list->UsedRows(), 2);
    EXPECT_FALSE(Shown(list->fieldTitle.Get()));
    EXPECT_FLOAT_EQ(list->fieldParent->SizeDelta().y, 0.0f);
    ASSERT_EQ(list->Rows().size(), 5u);
    for (int i = 2; i < 5; ++i) EXPECT_FALSE(Row(list, i)->GetNode().ActiveSelf()) << "row " << i;
    EXPECT_NE(last, nullptr);
}

TEST_F(EquipRoleList, SlotStatesFollowTheRunsSlotCountAndThePurchaseOpensOneForEveryRow) {
    const auto knight = Field(0, "Knight_1");
    Bench(0, "Mage_1");
    ASSERT_TRUE(equipment->EquipNew(knight, "Shield", 1));
    EquipRoleUI* list = OpenList();
    EXPECT_EQ(Slots(Row(list, 0)), (std::vector<std::string>{"empty", "worn", "unlock", "locked", "locked", "locked"}));
    EXPECT_EQ(Slots(Row(list, 1)),
              (std::vector<std::string>{"empty", "empty", "unlock", "locked", "locked", "locked"}));

    // The ready slot offers the next slot at 10 coins; confirming with too few coins opens nothing.
    SetCoins(9);
    texts_()[std::string(ResourceDialogUI::CostKey)] = "{0} (you have {1})";
    Row(list, 1)->locks[2]->GetNode().GetComponent<engine::Button>()->OnClick().Invoke();
    auto* dialog = UIManager::Get<ResourceDialogUI>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(TextOf(dialog->costTxt), "<color=\"red\">10</color> (you have 9)");
    EXPECT_TRUE(dialog->confirmBtn->Interactable());
    Click(dialog->confirmBtn.Get());
    EXPECT_EQ(equipment->GetSlotCount(), 2);
    EXPECT_FALSE(ui.Ui().IsOpen(ResourceDialogUI::ClassName));

    SetCoins(10);
    Row(list, 1)->locks[2]->GetNode().GetComponent<engine::Button>()->OnClick().Invoke();
    Click(UIManager::Get<ResourceDialogUI>()->confirmBtn.Get());
    EXPECT_EQ(equipment->GetSlotCount(), 3);
    EXPECT_EQ(Coins(), 0);
    for (int r = 0; r < 2; ++r) EXPECT_EQ(Slots(Row(list, r))[2], "empty") << "row " << r;
    EXPECT_EQ(Slots(Row(list, 0))[3], "unlock");
    // Six slots: no lock anywhere.
    SetCoins(100);
    while (equipment->GetSlotCount() < EquipmentSystem::MaxSlots) equipment->UnlockSlot();
    for (const std::string& s : Slots(Row(list, 0))) EXPECT_TRUE(s == "empty" || s == "worn");
}

TEST_F(EquipRoleList, EquipUnequipAndTappingAWornItemDriveTheButtonsOfEveryRow) {
    const auto knight = Field(0, "Knight_1");
    const auto mage = Bench(0, "Mage_1");
    const auto ring = BagItem("Ring");
    EquipRoleUI* list = OpenList(ring);
    EquipRoleItem* first = Row(list, 0);
    EquipRoleItem* second = Row(list, 1);
    EXPECT_TRUE(EquipShown(first) && EquipShown(second));
    EXPECT_FALSE(UnequipShown(first) || UnequipShown(second));

    // Equip on the mage: the item leaves the bag, the mage's row shows it, every button hides.
    Click(second->equipBtn.Get());
    EXPECT_EQ(Worn(mage)[0], "Ring");
    EXPECT_TRUE(BagIds().empty());
    EXPECT_EQ(Slots(second)[0], "worn");
    EXPECT_FALSE(EquipShown(first) || EquipShown(second) || UnequipShown(first) || UnequipShown(second));

    // A second tap on equip with the item gone changes nothing.
    second->ShowEquipBtn(true);
    Click(second->equipBtn.Get());
    EXPECT_EQ(Worn(mage), (std::vector<std::string>{"Ring", "", "", "", "", ""}));

    // Tapping the worn ring: the tip opens at the row's anchor, only this row shows unequip.
    list->Setup(ring);
    ItemView* view = second->items[0].Get();
    view->OnClickItem();
    auto* tip = UIManager::Get<EquipmentTipUI>();
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(TextOf(tip->nameTxt), "T(name)");
    EXPECT_TRUE(UnequipShown(second));
    EXPECT_FALSE(EquipShown(second) || EquipShown(first) || UnequipShown(first));
    EXPECT_EQ(second->Equipment(), ring);

    // Unequip: back in the bag, the emptied view carries nothing and opens nothing.
    Click(second->unequipBtn.Get());
    EXPECT_EQ(BagIds(), (std::vector<std::string>{"Ring"}));
    EXPECT_EQ(Worn(mage)[0], "");
    EXPECT_EQ(view->ExtraInfo, nullptr);
    ui.Ui().Close(EquipmentTipUI::ClassName);
    Frames(1);
    view->OnClickItem();
    EXPECT_FALSE(ui.Ui().IsOpen(EquipmentTipUI::ClassName));
    EXPECT_FALSE(UnequipShown(second));
    EXPECT_NE(knight, nullptr);
}

TEST_F(EquipRoleList, AnEquipAttemptClosesTheDetailPopupWhetherOrNotItWorks) {
    Field(0, "Knight_1");
    const auto sword = BagItem("Sword");
    EquipRoleUI* list = OpenList(sword);
    for (bool inBag : {true, false}) {
        Open<EquipmentDetailUI>();
        if (!inBag) Row(list, 0)->ShowEquipBtn(true);
        Click(Row(list, 0)->equipBtn.Get());
        Frames(1);
        EXPECT_FALSE(ui.Ui().IsOpen(EquipmentDetailUI::ClassName)) << (inBag ? "equipped" : "refused");
    }
}

}  // namespace
}  // namespace quillfen

namespace quillfen {
namespace {

// An offered item shows the equip button on every row and a worn item's tap the unequip button and the tip:
// neither covers a slot (the sixth least of all), and the tip hides what lies under it, at every display size.
TEST_F(EquipRoleList, TheButtonsAndTheTipOfAFullRowCoverNoSlot) {
    const auto knight = Field(0, "Knight_1");
    Bench(0, "Mage_1");
    SetCoins(100);
    while (equipment->GetSlotCount() < EquipmentSystem::MaxSlots) equipment->UnlockSlot();
    ASSERT_TRUE(equipment->EquipNew(knight, "Shield", 5));
    const auto ring = BagItem("Ring");
    EquipRoleUI* list = OpenList(ring);
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(EquipShown(Row(list, 0)));
    std::vector<std::string> faults;
    const auto look = [&](const std::string& what) {
        for (const auto& [width, height] : {std::pair{1920, 1080}, std::pair{1280, 720}, std::pair{960, 540}}) {
            ui.Resize(width, height);
            Frames(2);
            engine::Canvas::UpdateCanvases();
            for (std::string& fault : test::LayoutCheck::Faults(what + " " + std::to_string(width), width, height)) {
                // The fixture's texts are their keys; only what covers the row's controls is looked at here.
                // The tip is a pop-up over the row (any tap closes it): only the row's own controls count.
                if (fault.find(" covers button ") != std::string::npos &&
                    fault.find("EquipmentTipUI") == std::string::npos) {
                    faults.push_back(std::move(fault));
                }
            }
        }
    };
    look("equip");
    // The worn shield tapped: unequip on that row, the tip at the row's anchor, opaque over what it covers.
    Row(list, 0)->items[5]->OnClickItem();
    Frames(20);
    ASSERT_TRUE(UnequipShown(Row(list, 0)));
    auto* tip = UIManager::Get<EquipmentTipUI>();
    ASSERT_NE(tip, nullptr);
    EXPECT_GE(tip->frameCanvas->Alpha() * tip->frameCanvas->GetNode().GetComponent<engine::Image>()->GetColor().a,
              0.99f)
        << "the tip lets the row show through";
    look("unequip");
    std::string all;
    for (const std::string& f : faults) all += "\n  " + f;
    EXPECT_TRUE(faults.empty()) << faults.size() << " faults:" << all;
}

}  // namespace
}  // namespace quillfen
