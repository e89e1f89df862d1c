// The role detail panel's slot item, the detail popup of a worn item and the
// choice screen over a real run: slot states by side and slot count, the
// unlock offer, opening the popup or the choice screen, the popup's buttons
// and its close rules, and equipping from the choice list.

#include "engine/prefab/Prefab.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "support/LogCapture.h"
#include "tests/ui/equipment/EquipmentScreensFixture.h"
#include "ui/equipment/EquipmentChoseUI.h"
#include "ui/equipment/EquipmentDetailUI.h"
#include "ui/equipment/EquipmentSlotItem.h"
#include "ui/equipment/EquipmentTipUI.h"
#include "ui/framework/ResourceDialogUI.h"
#include "ui/widgets/ItemView.h"

namespace quillfen {
namespace {

using State = EquipmentSlotItem::SlotState;

class EquipmentSlots : public test::EquipmentScreens {
protected:
    // Six slot items side by side, as the role detail panel holds them.
    std::vector<EquipmentSlotItem*> MakeSlots() {
        std::string children;
        for (int i = 0; i < 6; ++i) {
            children +=
                std::string(i ? "," : "") + R"({"name": "Slot)" + std::to_string(i) +
                R"(", "components": [{"type": "RectTransform", "properties": {"sizeDelta": [130, 130], "anchoredPosition": [)" +
                std::to_string(-400 + i * 140) + R"(, 0]}}, {"type": "Image", "properties": {"raycastTarget": true}},
                {"type": "Button"}, {"type": "EquipmentSlotItem", "references": {"iconImg": "Slot)" +
                std::to_string(i) + R"(/Overlay"}}],
                "children": [{"name": "Overlay", "components": [{"type": "RectTransform"}, {"type": "Image"}]}]})";
        }
        const auto prefab = engine::Prefab::Parse(
            R"({"format": 1, "root": {"name": "Slots", "components": [{"type": "RectTransform", "properties": {"sizeDelta": [900, 140]}}], "children": [)" +
                children + "]}}",
            "slots");
        EXPECT_TRUE(prefab.has_value());
        std::vector<std::string> errors;
        engine::Node* node = ui.Ui().CanvasRoot()->AddChild(prefab->Instantiate(&errors));
        EXPECT_TRUE(errors.empty()) << (errors.empty() ? "" : errors.front());
        Frames(1);
        std::vector<EquipmentSlotItem*> slots;
        for (const auto& child : node->Children()) slots.push_back(child->GetComponent<EquipmentSlotItem>());
        return slots;
    }
    static std::vector<State> States(const std::vector<EquipmentSlotItem*>& slots) {
        std::vector<State> out;
        for (auto* s : slots) out.push_back(s->State());
        return out;
    }
    static std::vector<bool> Tappable(const std::vector<EquipmentSlotItem*>& slots) {
        std::vector<bool> out;
        for (auto* s : slots) out.push_back(s->SlotButton()->Interactable());
        return out;
    }
    void Show(const std::vector<EquipmentSlotItem*>& slots, const std::shared_ptr<RoleEntity>& role) {
        for (int i = 0; i < 6; ++i) slots[static_cast<std::size_t>(i)]->Setup(role, i);
    }
};

TEST_F(EquipmentSlots, SlotStatesDependOnTheSideAndTheRunsSlotCount) {
    const auto bench = Bench(0, "Knight_1");
    const auto enemy = Role("Mage_1");
    EnemyCell(0).PlaceRole(enemy, false);
    const auto nowhere = Role("Lone_1");
    ASSERT_TRUE(equipment->EquipNew(bench, "Shield", 0));
    const auto slots = MakeSlots();
    constexpr State U = State::used, E = State::empty, R = State::readyForUnlock, L = State::locked;
    struct Case {
        const char* what;
        std::shared_ptr<RoleEntity> role;
        std::vector<State> states;
        std::vector<bool> tappable;
    };
    const Case cases[] = {
        {"bench", bench, {U, E, R, L, L, L}, {true, true, true, false, false, false}},
        {"enemy cell", enemy, {E, E, E, E, E, E}, {false, false, false, false, false, false}},
        {"no cell", nowhere, {E, E, L, L, L, L}, {false, false, false, false, false, false}},
    };
    for (const Case& c : cases) {
        Show(slots, c.role);
        EXPECT_EQ(States(slots), c.states) << c.what;
        EXPECT_EQ(Tappable(slots), c.tappable) << c.what;
    }
    // Set up twice: one item view.
    Show(slots, bench);
    Show(slots, bench);
    EXPECT_EQ(slots[0]->GetNode().GetComponentsInChildren<ItemView>(true).size(), 1u);
    EXPECT_TRUE(Shown(&slots[0]->View()->GetNode()));
    EXPECT_TRUE(Shown(&slots[2]->iconImg->GetNode()));
}

TEST_F(EquipmentSlots, TheUnlockOfferNeedsTheCoinsAndRefreshesTheNeighbouringSlots) {
    const auto bench = Bench(0, "Knight_1");
    const auto slots = MakeSlots();
    Show(slots, bench);
    for (const int coins : {9, 10}) {
        SetCoins(coins);
        Click(slots[2]->SlotButton());
        auto* dialog = UIManager::Get<ResourceDialogUI>();
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->confirmBtn->Interactable(), coins >= 10) << coins;
        if (coins < 10) {
            ui.Ui().Close(ResourceDialogUI::ClassName);
            continue;
        }
        Click(dialog->confirmBtn.Get());
    }
    EXPECT_EQ(equipment->GetSlotCount(), 3);
    EXPECT_EQ(States(slots)[2], State::empty);
    EXPECT_EQ(States(slots)[3], State::readyForUnlock);
}

TEST_F(EquipmentSlots, AWornItemOpensItsPopupAndAnEmptySlotTheChoiceScreen) {
    const auto knight = Field(0, "Knight_1");
    const auto other = Bench(0, "Mage_1");
    ASSERT_TRUE(equipment->EquipNew(knight, "Sword", 0));
    const auto slots = MakeSlots();
    Show(slots, knight);
    std::vector<engine::Node*> told;
    for (auto* s : slots) s->onClickItem = [&told](engine::Node* n) { told.push_back(n); };

    Click(slots[1]->SlotButton());
    auto* chose = UIManager::Get<EquipmentChoseUI>();
    ASSERT_NE(chose, nullptr);
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0], &slots[1]->GetNode());

    // The worn sword: its popup opens, the choice screen closes, no tip of the item view's own.
    slots[0]->View()->OnClickItem();
    Frames(1);
    auto* detail = UIManager::Get<EquipmentDetailUI>();
    ASSERT_NE(detail, nullptr);
    EXPECT_FALSE(ui.Ui().IsOpen(EquipmentChoseUI::ClassName));
    EXPECT_FALSE(ui.Ui().IsOpen(EquipmentTipUI::ClassName));
    EXPECT_EQ(told.size(), 2u);
    EXPECT_FALSE(Shown(detail->sellGroup.Get()));
    EXPECT_TRUE(detail->unequipBtn->GetNode().ActiveSelf());
    EXPECT_FALSE(detail->upgradeBtn->GetNode().ActiveSelf());  // no second sword anywhere

    // A second sword in the bag: upgrade is offered and merges the pair in place.
    equipment->AddToBag("Sword");
    detail->Setup(knight, 0, slots[0]->GetNode().Position());
    EXPECT_TRUE(detail->upgradeBtn->GetNode().ActiveSelf());
    Click(detail->upgradeBtn.Get());
    EXPECT_EQ(Worn(knight)[0], "Sword2");
    EXPECT_TRUE(BagIds().empty());
    EXPECT_EQ(States(slots)[0], State::used);

    // Unequip from the popup: into the bag, the slot turns empty; an event of another role changes nothing.
    Click(detail->unequipBtn.Get());
    EXPECT_EQ(BagIds(), (std::vector<std::string>{"Sword2"}));
    EXPECT_EQ(States(slots)[0], State::empty);
    ASSERT_TRUE(equipment->EquipNew(other, "Ring", 0));
    EXPECT_EQ(States(slots)[0], State::empty);
}

TEST_F(EquipmentSlots, ThePopupClosesAtAPressOutsideItsFrameOrAFrameAfterAnEmptySlot) {
    const auto knight = Field(0, "Knight_1");
    const auto enemy = Role("Mage_1");
    EnemyCell(0).PlaceRole(enemy, false);
    enemy->SetCamp(Camp::Monster);
    ASSERT_TRUE(equipment->EquipNew(knight, "Shield", 0));
    ASSERT_TRUE(equipment->EquipNew(enemy, "Ring", 0));
    auto* detail = Open<EquipmentDetailUI>();
    // An enemy's item: neither upgrade nor unequip.
    detail->Setup(enemy, 0, {600, 400, 0});
    EXPECT_FALSE(detail->unequipBtn->GetNode().ActiveSelf());
    EXPECT_FALSE(detail->upgradeBtn->GetNode().ActiveSelf());
    detail->Setup(knight, 0, {600, 400, 0});
    Frames(1);
    // A press on the popup keeps it; a press elsewhere closes it at once.
    const auto corners = engine::RectTransform::Of(detail->Frame())->GetWorldCorners();
    const engine::Vector2 inside{(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
    PressAt(inside);
    EXPECT_TRUE(ui.Ui().IsOpen(EquipmentDetailUI::ClassName));
    test::PointerDriver pointer;
    engine::Input::PushMouseButton(true, {5, 5});
    Frames(1);
    EXPECT_FALSE(ui.Ui().IsOpen(EquipmentDetailUI::ClassName));
    engine::Input::PushMouseButton(false, {5, 5});
    Frames(1);

    // An empty slot closes it one frame later, unless a filled slot is set up in between.
    detail = Open<EquipmentDetailUI>();
    detail->Setup(knight, 1, {600, 400, 0});
    detail->Setup(knight, 0, {600, 400, 0});
    Frames(3);
    EXPECT_TRUE(ui.Ui().IsOpen(EquipmentDetailUI::ClassName));
    detail->Setup(knight, 1, {600, 400, 0});
    Frames(3);
    EXPECT_FALSE(ui.Ui().IsOpen(EquipmentDetailUI::ClassName));
}

TEST_F(EquipmentSlots, ThePopupIsKeptInsideAtTheEdge) {
    const auto knight = Field(0, "Knight_1");
    ASSERT_TRUE(equipment->EquipNew(knight, "Shield", 0));
    auto* detail = Open<EquipmentDetailUI>();
    for (const engine::Vector3 at : {engine::Vector3{400, 300, 0}, engine::Vector3{1910, 1075, 0}}) {
        detail->Setup(knight, 0, at);
        const auto* rect = engine::RectTransform::Of(detail->Frame());
        EXPECT_LE(rect->AnchoredPosition().x + rect->SizeDelta().x, 0.01f) << at.x;
        EXPECT_LE(rect->AnchoredPosition().y + rect->SizeDelta().y, 0.01f) << at.x;
        EXPECT_FLOAT_EQ(detail->Frame()->LocalPosition().z, 0.0f);
        if (at.x < 1000) {  // room around the point: the frame's corner sits on it
            EXPECT_NEAR(detail->Frame()->Position().x, at.x, 0.5f);
            EXPECT_NEAR(detail->Frame()->Position().y, at.y, 0.5f);
        }
    }
}

TEST_F(EquipmentSlots, TheChoiceScreenListsTheBagAndEquipsTheMarkedItemIntoItsSlot) {
    const auto knight = Field(0, "Knight_1");
    equipment->AddToBag("Shield");
    equipment->AddToBag("Ring");
    auto* chose = Open<EquipmentChoseUI>();
    chose->Setup(knight, 1);
    Frames(2);
    ASSERT_NE(chose->List(), nullptr);
    EXPECT_EQ(chose->List()->Count(), 2);
    EXPECT_FALSE(Shown(chose->selectGroup.Get()));
    EXPECT_FALSE(Shown(&chose->item->GetNode()));
    // An item entering the bag while open shows up at its place.
    equipment->AddToBag("Sword");
    EXPECT_EQ(chose->List()->Count(), 3);

    // Tapping the ring marks it, plays the open sound and opens its tip as well.
    engine::Node* ringCell = chose->List()->VisibleCells().at(1);
    ItemView* ring = ringCell->GetComponentInChildren<ItemView>(true);
    played.clear();
    ring->OnClickItem();
    EXPECT_EQ(chose->SelectedItem()->GetCfg().id, "Ring");
    EXPECT_TRUE(Shown(chose->selectGroup.Get()));
    // Laid out, the mark stands under the ring, not where its template put it.
    engine::Canvas::UpdateCanvases();
    const engine::Vector3 under = ring->GetNode().TransformPoint({0, -EquipmentChoseUI::kMarkerDrop, 0});
    EXPECT_NEAR(chose->selectGroup->Position().x, under.x, 0.5f);
    EXPECT_NEAR(chose->selectGroup->Position().y, under.y, 0.5f);
    EXPECT_EQ(Count("UI_CommonOpen"), 1);
    EXPECT_TRUE(ui.Ui().IsOpen(EquipmentTipUI::ClassName));
    // A scroll past 0.1 hides the marker; equip still takes the ring into slot 1.
    chose->OnListScrolled({0, 0.5f});
    EXPECT_FALSE(Shown(chose->selectGroup.Get()));
    Click(chose->equipBtn.Get());
    EXPECT_EQ(Worn(knight), (std::vector<std::string>{"", "Ring", "", "", "", ""}));
    EXPECT_EQ(chose->List()->Count(), 2);
    Seconds(0.3);
    EXPECT_FALSE(ui.Ui().IsOpen(EquipmentChoseUI::ClassName));

    // With nothing marked: the system refuses with its log line, the screen closes anyway.
    chose = Open<EquipmentChoseUI>();
    chose->Setup(knight, 2);
    test::LogCapture logs;
    Click(chose->equipBtn.Get());
    EXPECT_TRUE(logs.ContainsAny("背包中不存在此装备!"));
    Seconds(0.3);
    EXPECT_FALSE(ui.Ui().IsOpen(EquipmentChoseUI::ClassName));
}

}  // namespace
}  // namespace quillfen
