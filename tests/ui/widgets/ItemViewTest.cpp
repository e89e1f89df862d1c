// The item view on its shipped template: what each set-up form shows and
// hides (a table of cases), the texts and icons of resources and equipment,
// and which clicks open the equipment tip.

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <memory>

#include "battle/role/EquipmentItem.h"
#include "config/BattleItemCfg.h"
#include "config/EquipmentCfg.h"
#include "core/ConfigTables.h"
#include "engine/ui/Button.h"
#include "support/ConfigFixture.h"
#include "tests/ui/widgets/WidgetFixture.h"
#include "ui/widgets/IEquipmentTip.h"
#include "ui/widgets/ItemView.h"

namespace quillfen {
namespace {

// The equipment tip as far as the item view needs it: it notes what it was set up with.
class TestEquipmentTip : public UIBase, public IEquipmentTip {
public:
    std::string_view TypeName() const override { return IEquipmentTip::ScreenName; }
    // Copies the id instead of keeping the row, so a check can read it whatever becomes of the
    // row.
    void Setup(const EquipmentCfg& cfg, engine::Vector3 worldPosition) override {
        shown = cfg.id;
        at = worldPosition;
    }
    std::string shown;
    engine::Vector3 at;
};

class ItemViews : public test::WidgetFixture {
protected:
    void AddScreens() override {
        // The registry outlives a single test while this runs for each one, so the type is
        // registered only the first time.
        if (!engine::PrefabRegistry::IsRegistered("TestEquipmentTip")) {
            engine::PrefabRegistry::Register("TestEquipmentTip", [](const engine::PrefabProperties& p) {
                auto tip = std::make_shared<TestEquipmentTip>();
                // Takes in the properties of the template below, among them the UI stack the
                // screen belongs to.
                tip->ReadProperties(p);
                return tip;
            });
        }
        testScreens_.insert("EquipmentTipUI.prefab.json");
        // The file name decides the screen name: Tip() and the Close call below ask for
        // "EquipmentTipUI", while the component inside is the test's own type.
        data_.Write("Prefab/UI/EquipmentTipUI.prefab.json",
                    R"({"format": 1, "root": {"name": "EquipmentTipUI", "components": [{"type": "RectTransform"},
                        {"type": "TestEquipmentTip", "properties": {"UIStack": "StackTop"}}]}})");
    }
    // Filters the shipped equipment table down to the rows whose id starts with "Sword_" and
    // installs them in place of the full table. The expected icon, level and name are then read
    // from the row, so the tests follow changes to the data.
    void SetUp() override {
        WidgetFixture::SetUp();
        std::ifstream in(SourceDir() / "data" / "Config" / "EquipmentCfg.txt");
        std::string line, rows;
        while (std::getline(in, line)) {
            // The separator goes before every row but the first, which leaves no empty line at
            // either end.
            if (line.rfind("Sword_", 0) == 0) rows += (rows.empty() ? "" : "\n") + line;
        }
        tables_ = std::make_unique<test::ScopedConfigTables>();
        tables_->Set("EquipmentCfg", rows);
        sword_ = ConfigTables::Get<EquipmentCfg>("Sword_2");
        // A fatal failure in SetUp keeps the test body from running, so the tests may use *sword_
        // without asking again.
        ASSERT_NE(sword_, nullptr);
    }
    // The order matters: views hold pointers to equipment rows, so the UI goes down first and the
    // tables that own the rows after it.
    void TearDown() override {
        WidgetFixture::TearDown();
        tables_.reset();
    }

    // A fresh view from the shipped template.
    ItemView* NewView() {
        const auto prefab = loader_->LoadPathPrefab(ItemView::TemplatePath, "ItemView");
        // Not an ASSERT, because those return without a value and this function has to return one.
        EXPECT_NE(prefab, nullptr);
        engine::Node* node = ui_->CanvasRoot()->AddChild(prefab->Instantiate());
        engine::Canvas::UpdateCanvases();
        return node->GetComponent<ItemView>();
    }
    // Reads the node's own switch, not that of its parents, so it tells what the view did to this
    // part.
    static bool Shown(const engine::Component* part) { return part->GetNode().ActiveSelf(); }
    // Null while the screen is not open, and also if the open screen is of another type.
    TestEquipmentTip* Tip() const { return dynamic_cast<TestEquipmentTip*>(ui_->Get("EquipmentTipUI")); }

    std::unique_ptr<test::ScopedConfigTables> tables_;
    // Borrowed from tables_, valid until TearDown resets them.
    const EquipmentCfg* sword_ = nullptr;
};

// Looks and remembered equipment are checked apart, because they change apart. SetupEmpty and type
// None hide all three parts but keep the row, whereas a resource type forgets it. Each case starts
// on a fresh view, so only its own steps can leave anything behind.
TEST_F(ItemViews, WhatEachSetUpFormShows) {
    using T = BattleItemType;
    using Step = std::function<void(ItemView&, const EquipmentCfg&)>;
    // The flag hides the name when true: with false all three parts show, with true only icon and
    // level.
    const Step equipment = [](ItemView& v, const EquipmentCfg& s) { v.Setup(s, false); };
    const struct {
        const char* what;
        std::vector<Step> steps;
        // Reset switches on icon and level but leaves the name as it finds it. On a fresh view the
        // name is therefore shown, and after SetupEmpty it stays hidden. The Role case with a bare
        // id behaves alike: icon and level return, the name does not.
        bool icon, level, name;
        bool showsSword;  // the row a click would open the tip for
    } cases[] = {
        {"reset", {[](ItemView& v, auto&) { v.Reset(); }}, true, true, true, false},
        {"empty", {[](ItemView& v, auto&) { v.SetupEmpty(); }}, false, false, false, false},
        {"base resource", {[](ItemView& v, auto&) { v.SetupBaseResource(T::HP, 2); }}, true, true, true, false},
        {"equipment with name", {equipment}, true, true, true, true},
        {"equipment without name", {[](ItemView& v, auto& s) { v.Setup(s, true); }}, true, true, false, true},
        {"an equipment item", {[](ItemView& v, auto& s) { v.Setup(EquipmentItem(s)); }}, true, true, false, true},
        {"type None", {equipment, [](ItemView& v, auto&) { v.Setup(T::None, 0, ""); }}, false, false, false, true},
        {"type 1 to 5", {equipment, [](ItemView& v, auto&) { v.Setup(T::Exp, 3, ""); }}, true, true, true, false},
        {"type Equipment", {[](ItemView& v, auto&) { v.Setup(T::Equipment, 3, "Sword_2"); }}, true, true, true, true},
        {"other type keeps the equipment",
         {[](ItemView& v, auto& s) { v.Setup(s, true); }, [](ItemView& v, auto&) { v.SetupEmpty(); },
          [](ItemView& v, auto&) { v.Setup(T::Role, 1, "ThunderCaller_1"); }},
         true,
         true,
         false,
         true},
        {"empty after equipment keeps it",
         {equipment, [](ItemView& v, auto&) { v.SetupEmpty(); }},
         false,
         false,
         false,
         true},
        {"reset after empty",
         {[](ItemView& v, auto&) { v.SetupEmpty(); }, [](ItemView& v, auto&) { v.Reset(); }},
         true,
         true,
         false,
         false},
    };
    for (const auto& c : cases) {
        ItemView* view = NewView();
        for (const Step& step : c.steps) step(*view, *sword_);
        EXPECT_EQ(Shown(view->icon.Get()), c.icon) << c.what;
        EXPECT_EQ(Shown(view->level.Get()), c.level) << c.what;
        EXPECT_EQ(Shown(view->nameTxt.Get()), c.name) << c.what;
        // Compares addresses, so the view has to refer to the table's row itself. In the
        // EquipmentItem case the item is a temporary that is gone by now, and the row must still
        // be there.
        EXPECT_EQ(view->ShownCfg(), c.showsSword ? sword_ : nullptr) << c.what;
    }
}

TEST_F(ItemViews, ResourceAndEquipmentTexts) {
    using T = BattleItemType;
    const struct {
        T type;
        int count;
        const char *icon, *level, *name;
    } resources[] = {
        {T::Coin, 25, "Explore/level_icon_baseincome", "x25", "T(ITEM_Coin)"},
        {T::HP, 2, "Explore/level_icon_hp", "x2", "T(ITEM_HP)"},
        {T::BaseIncome, 3, "Explore/level_icon_baseincome", "x3", "T(ITEM_Income)"},
        {T::Interest, 1, "Explore/level_icon_interest", "x1", "T(ITEM_Interest)"},
        {T::Exp, 40, "Explore/level_icon_exp", "x40", "T(ITEM_Exp)"},
    };
    // One view serves all rows, so each Setup has to overwrite what the previous one left.
    ItemView* view = NewView();
    for (const auto& r : resources) {
        view->Setup(r.type, r.count, "");
        EXPECT_EQ(view->icon->Sprite().Path(), r.icon);
        EXPECT_EQ(view->level->GetText(), r.level);
        EXPECT_EQ(view->nameTxt->GetText(), r.name);
    }
    view->Setup(BattleItemType::Equipment, 3, "Sword_2");  // the count shows nowhere
    EXPECT_EQ(view->icon->Sprite().Path(), sword_->icon);
    // The level text changes its meaning with the type: "x" and the count for resources, "LV." and
    // the row's level for equipment.
    EXPECT_EQ(view->level->GetText(), "LV." + std::to_string(sword_->level));
    EXPECT_EQ(view->nameTxt->GetText(), "T(" + sword_->name + ")");
    BattleItemCfg row;
    row.type = T::Interest;
    row.count = 6;
    // The row form takes type and count from the row; its result is that of the form with separate
    // arguments.
    view->Setup(row);
    EXPECT_EQ(view->level->GetText(), "x6");
    // A role for sale (the trader's recruits) shows the role its row names.
    BattleItemCfg role;
    role.type = T::Role;
    role.name = "Role_Gladiator_Name";
    role.icon = "Role/icon_Gladiator";
    role.refId = "Gladiator_1";
    role.count = 1;
    // Unlike Setup(T::Role, count, id) in the cases above, which brings no new content, the row
    // form takes icon and name from the row and hides the level, although the count is 1.
    view->Setup(role);
    EXPECT_EQ(view->icon->Sprite().Path(), "Role/icon_Gladiator");
    EXPECT_TRUE(Shown(view->icon.Get()));
    EXPECT_FALSE(Shown(view->level.Get()));
    EXPECT_EQ(view->nameTxt->GetText(), "T(Role_Gladiator_Name)");
    EXPECT_EQ(view->ShownCfg(), nullptr);
    // An equipment id without a row shows the empty look.
    view->Setup(BattleItemType::Equipment, 1, "Nothing_1");
    EXPECT_FALSE(Shown(view->icon.Get()));
    EXPECT_EQ(view->ShownCfg(), nullptr);
    engine_->AdvanceFrames(1);
    EXPECT_EQ(view->nameTxt->Font(), "Fonts/font_eu");  // the player's language font from its first frame
}

// The tip opens when two things hold: the view remembers an equipment row, and no callback
// answered true. An emptied view still remembers its row and so opens the tip. A view that was
// never set up opens none, even though its callback declines.
TEST_F(ItemViews, ClicksThatNoCallbackTakesOpenTheEquipmentTip) {
    // None means that no callback is assigned at all; Yes and No are what an assigned one returns.
    enum class Answer { None, Yes, No };
    const struct {
        const char* what;
        std::function<void(ItemView&, const EquipmentCfg&)> setup;
        Answer answer;
        bool tip;
    } cases[] = {
        {"equipment, no callback", [](ItemView& v, auto& s) { v.Setup(s, false); }, Answer::None, true},
        {"equipment, handled", [](ItemView& v, auto& s) { v.Setup(s, false); }, Answer::Yes, false},
        {"equipment, not handled", [](ItemView& v, auto& s) { v.Setup(s, false); }, Answer::No, true},
        {"emptied equipment",
         [](ItemView& v, auto& s) {
             v.Setup(s, false);
             v.SetupEmpty();
         },
         Answer::None, true},
        {"resource", [](ItemView& v, auto&) { v.Setup(BattleItemType::Coin, 25, ""); }, Answer::None, false},
        {"never set up", [](ItemView&, auto&) {}, Answer::No, false},
    };
    for (const auto& c : cases) {
        ItemView* view = NewView();
        c.setup(*view, *sword_);
        int calls = 0;
        // The callback must receive this very object, which the pointer comparison inside it
        // checks.
        const auto payload = std::make_shared<EquipmentItem>(*sword_);
        view->ExtraInfo = payload;
        if (c.answer != Answer::None) {
            // Calls, view and payload are captured by reference and end with this pass of the
            // loop, while the view stays on the canvas. That holds because the single click below
            // is the only one this view gets.
            view->onClickEvent = [&, answer = c.answer](engine::Node* item,
                                                        const std::shared_ptr<EquipmentItem>& extra) {
                ++calls;
                EXPECT_EQ(item, view->NodePtr());
                EXPECT_EQ(extra, payload);
                return answer == Answer::Yes;
            };
        }
        // Fires the button's event directly, so no pointer, hit test or layout can affect the
        // outcome.
        view->GetNode().GetComponent<engine::Button>()->OnClick().Invoke();
        EXPECT_EQ(calls, c.answer == Answer::None ? 0 : 1) << c.what;
        EXPECT_EQ(Tip() != nullptr, c.tip) << c.what;
        // The expectation before it does not stop the test, so Tip() is asked again before it is
        // used.
        if (c.tip && Tip()) {
            EXPECT_EQ(Tip()->shown, "Sword_2") << c.what;
            EXPECT_EQ(Tip()->at, view->GetNode().Position()) << c.what;
        }
        ui_->Close("EquipmentTipUI");
        // Gives the closing time to finish; a tip still open would make the next case without one
        // fail.
        engine_->AdvanceSeconds(0.3);
    }
}

}  // namespace
}  // namespace quillfen
