// The units screen as a player meets it in the game started as the app starts
// it: from the start screen's units button, a tapped role opens its panel,
// whose info button opens the role growth screen and whose upgrade button
// opens the upgrade popup, each filled for the role (the growth screen with
// the role's picture where its model stands); the popup's own button
// raises the role's level for its cards and gems. A role's first cards bring
// up the new-role screen. Every tap goes through the pointer.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "app/MetaSystemHub.h"
#include "battle/world/WorldPrefabTypes.h"
#include "engine/prefab/PrefabRegistry.h"
#include "meta/progression/LobbySystems.h"
#include "assets/AtlasCache.h"
#include "config/RoleCfg.h"
#include "core/ConfigTables.h"
#include "core/Localization.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/RectTransform.h"
#include "meta/player/PlayerCurrencySystem.h"
#include "meta/progression/RoleCollectionSystem.h"
#include "support/HeadlessGame.h"
#include "support/PointerDriver.h"
#include "ui/battle/SkillDetailUI.h"
#include "ui/framework/CommonDialogUI.h"
#include "ui/framework/UIManager.h"
#include "ui/home/StartUI.h"
#include "ui/roles/GetNewRoleUI.h"
#include "ui/roles/RoleDeckRoleItem.h"
#include "ui/roles/RoleDeckSelectGroup.h"
#include "ui/roles/RoleDeckEditGroup.h"
#include "ui/roles/RoleDeckItem.h"
#include "ui/roles/RoleDeckUI.h"
#include "ui/roles/RoleDetailSkillItem.h"
#include "ui/roles/RoleGrowthUI.h"
#include "ui/roles/RoleSkillGroup.h"
#include "ui/roles/RoleUpgradePropertyLine.h"
#include "ui/roles/RoleUpgradeUI.h"
#include "ui/widgets/ModelRotationView.h"

namespace quillfen::test {
namespace {

class UnitsScreenInGameTest : public HeadlessGameTest {
protected:
    void SetUp() override {
        // As in a game just started: no battle has registered the model parts yet (a fight of an earlier test
        // in this process would have), so the lobby must know them itself.
        for (const std::string& type : WorldPrefabTypes::Names()) engine::PrefabRegistry::Unregister(type);
        ASSERT_NO_FATAL_FAILURE(StartGame());
        pointer_.emplace();  // on the running engine's input
        engine_->AdvanceSeconds(0.5);
        // A new profile is offered the guide first.
        if (auto* offer = Screen<CommonDialogUI>()) {
            ASSERT_NO_FATAL_FAILURE(Tap(offer->cancelBtn.Get(), 0.5));
        }
        ASSERT_NE(Screen<StartUI>(), nullptr);
    }
    template <class T>
    static T* Screen() {
        UIManager& ui = UIManager::Current();
        return ui.IsOpen(T::ClassName) ? dynamic_cast<T*>(ui.Get(T::ClassName)) : nullptr;
    }
    void Tap(engine::Button* button, double settleSeconds = 0.3) {
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(button->GetNode().ActiveInHierarchy()) << button->GetNode().Name();
        engine::Canvas::UpdateCanvases();
        pointer_->ClickOn(button->GetNode());
        engine_->AdvanceSeconds(settleSeconds);
    }
    RoleDeckUI* OpenUnits() {
        Tap(Screen<StartUI>()->unitsBtn.Get(), 0.5);
        return Screen<RoleDeckUI>();
    }
    // Units open with the role panel of `key`, shown by a tap on its card; null, with a failure, where not.
    RoleDeckUI* OpenUnitsOnRole(const std::string& key) {
        RoleDeckUI* units = OpenUnits();
        RoleDeckRoleItem* cell = units ? units->ItemOf(key) : nullptr;
        if (!cell) {
            ADD_FAILURE() << "Units shows no card of " << key;
            return nullptr;
        }
        Tap(cell->iconBtn.Get());
        return HasFatalFailure() ? nullptr : units;
    }
    static RoleCollectionSystem& Roles() { return *LobbySystems::Get<RoleCollectionSystem>(); }
    static PlayerCurrencySystem& Currency() { return *LobbySystems::Get<PlayerCurrencySystem>(); }

    std::optional<PointerDriver> pointer_;
};

TEST_F(UnitsScreenInGameTest, TheRolePanelOpensTheGrowthScreenAndUpgradesThroughThePopup) {
    const std::string key = "Archer";
    ASSERT_TRUE(Roles().HasRole(key)) << "a starting role";
    ASSERT_EQ(Roles().GetRoleLevel(key), 1);
    // The cards and gems of one upgrade, as a card pack and a run would pay them.
    const int cards = Roles().GetUpgradeCardCount(key, 1);
    const int price = Roles().GetUpgradeCost(key, 1);
    ASSERT_GT(price, 0);
    Roles().AddRole(key, cards);
    if (!Currency().HasEnoughGems(price)) Currency().AddGems(price);
    const int gems = Currency().GetGems();

    RoleDeckUI* units = OpenUnitsOnRole(key);
    ASSERT_NE(units, nullptr);
    RoleDeckSelectGroup* panel = units->selectGroup.Get();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(panel->GetNode().ActiveInHierarchy());
    ASSERT_TRUE(panel->UpgradeShown());
    EXPECT_EQ(panel->upgradeCostTxt->GetText(), std::to_string(price));

    // Info: the growth screen for the role's first star at its collection level.
    ASSERT_NO_FATAL_FAILURE(Tap(panel->infoBtn.Get(), 0.5));
    auto* growth = Screen<RoleGrowthUI>();
    ASSERT_NE(growth, nullptr);
    const RoleCfg* first = ConfigTables::Get<RoleCfg>(key + "_1");
    ASSERT_NE(first, nullptr);
    ASSERT_EQ(growth->Role(), first);
    EXPECT_EQ(growth->nameTxt->GetText(), Localization::GetText(first->name) + " LV.1");
    EXPECT_EQ(growth->priceTxt->GetText(), std::to_string(first->cost));
    EXPECT_EQ(growth->LevelViews().size(), 3u) << "one view per star";
    // Where the model stands, the role's picture from the tile set is drawn (the lobby draws no models).
    const AtlasSprite* picture = AtlasCache::GetSprite(first->icon);
    ASSERT_NE(picture, nullptr);
    ASSERT_NE(growth->rolePortrait.Get(), nullptr);
    EXPECT_EQ(growth->rolePortrait->Sprite(), picture->Ref());
    bool drawn = false;
    for (const engine::DrawItem& item : engine::DrawList::Collect()) {
        const engine::Node* node = item.node.Get();
        drawn = drawn || (node && node->IsChildOf(growth->modelRotatiionView->NodePtr()) &&
                          item.sprite == picture->Ref() && item.color.a > 0.9f && item.localRect.width > 1.0f);
    }
    EXPECT_TRUE(drawn) << "the model's panel holds the role's picture";
    ASSERT_NO_FATAL_FAILURE(Tap(growth->closeBtn.Get(), 0.5));
    EXPECT_EQ(Screen<RoleGrowthUI>(), nullptr);

    // Upgrade: the popup shows the step, the price and a filled line per growing property.
    ASSERT_NO_FATAL_FAILURE(Tap(panel->upgradeBtn.Get(), 0.5));
    auto* popup = Screen<RoleUpgradeUI>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->fromLevelTxt->GetText(), "LV.1");
    EXPECT_EQ(popup->toLevelTxt->GetText(), "LV.2");
    EXPECT_EQ(popup->priceTxt->GetText(), std::to_string(price));
    ASSERT_FALSE(popup->LineProperties().empty());
    int lines = 0;
    for (const auto& child : popup->propertyGrid->Children()) {
        auto* line = child->GetComponent<RoleUpgradePropertyLine>();
        if (!line || !child->ActiveSelf()) continue;
        ++lines;
        EXPECT_FALSE(line->nameTxt->GetText().empty());
        EXPECT_FALSE(line->formTxt[0]->GetText().empty());
        EXPECT_FALSE(line->toTxt[0]->GetText().empty());
    }
    EXPECT_EQ(lines, static_cast<int>(popup->LineProperties().size()));

    ASSERT_NO_FATAL_FAILURE(Tap(popup->upgradeBtn.Get(), 0.5));
    EXPECT_EQ(Roles().GetRoleLevel(key), 2);
    EXPECT_EQ(Currency().GetGems(), gems - price);
    EXPECT_EQ(Screen<RoleUpgradeUI>(), nullptr) << "a real upgrade closes the popup";
    // The panel follows at once: the cards are spent, so no second upgrade is offered.
    EXPECT_FALSE(panel->UpgradeShown());
}

// The details of the role a new player is given first: its model is made (the lobby knows the model's parts),
// and its skill's icon shows the skill's tip over the details, which a tap on the tip takes away.
TEST_F(UnitsScreenInGameTest, TheGladiatorsDetailsMakeItsModelAndShowItsSkillTip) {
    const std::string key = "Gladiator";
    if (!Roles().HasRole(key)) {
        Roles().AddRole(key, 1);
        engine_->AdvanceSeconds(0.5);
        if (auto* shown = Screen<GetNewRoleUI>()) {
            shown->Close();
            engine_->AdvanceSeconds(0.5);
        }
    }
    logs_.Clear();
    RoleDeckUI* units = OpenUnitsOnRole(key);
    ASSERT_NE(units, nullptr);
    ASSERT_NO_FATAL_FAILURE(Tap(units->selectGroup->infoBtn.Get(), 0.5));
    auto* growth = Screen<RoleGrowthUI>();
    ASSERT_NE(growth, nullptr);
    EXPECT_NE(growth->Model(), nullptr) << "the model of the role's first star";
    EXPECT_FALSE(logs_.ContainsAny("unknown component type")) << logs_.Errors();
    EXPECT_FALSE(logs_.ContainsAny("cannot be made")) << logs_.Errors();

    ASSERT_NE(growth->skillGroup.Get(), nullptr);
    RoleDetailSkillItem* skill = growth->skillGroup->skillItem.Get();
    ASSERT_NE(skill, nullptr);
    ASSERT_TRUE(skill->GetNode().ActiveInHierarchy()) << "the Gladiator has an active skill";
    engine::Canvas::UpdateCanvases();
    pointer_->ClickOn(skill->GetNode());
    engine_->AdvanceSeconds(0.5);
    auto* tip = Screen<SkillDetailUI>();
    ASSERT_NE(tip, nullptr) << "the skill's icon opens its tip";
    ASSERT_NE(tip->skillCanvasGroup.Get(), nullptr);
    EXPECT_GT(tip->skillCanvasGroup->Alpha(), 0.9f);
    // The tip stands over the details: a tap on it reaches it (and closes it), not the screen beneath.
    ASSERT_NO_FATAL_FAILURE(Tap(tip->closeBtn.Get(), 0.5));
    EXPECT_EQ(Screen<SkillDetailUI>(), nullptr);
    EXPECT_NE(Screen<RoleGrowthUI>(), nullptr);
}


// The skill's tip stands clear of the row's entries, so a tap on a fate while it is open opens that fate's tip
// at once, in the same tip: one tap, not a first one that only closes the tip.
TEST_F(UnitsScreenInGameTest, TheSkillTipLeavesTheFatesFreeSoOneTapShowsAFate) {
    const std::string key = "Gladiator";
    if (!Roles().HasRole(key)) Roles().AddRole(key, 1);
    engine_->AdvanceSeconds(0.5);
    if (auto* shown = Screen<GetNewRoleUI>()) {
        shown->Close();
        engine_->AdvanceSeconds(0.5);
    }
    RoleDeckUI* units = OpenUnitsOnRole(key);
    ASSERT_NE(units, nullptr);
    ASSERT_NO_FATAL_FAILURE(Tap(units->selectGroup->infoBtn.Get(), 0.5));
    auto* growth = Screen<RoleGrowthUI>();
    ASSERT_NE(growth, nullptr);
    RoleSkillGroup* group = growth->skillGroup.Get();
    ASSERT_NE(group, nullptr);
    std::vector<RoleDetailSkillItem*> entries{group->skillItem.Get()};
    for (const auto& fate : group->fateItems) {
        if (fate && fate->GetNode().ActiveInHierarchy()) entries.push_back(fate.Get());
    }
    ASSERT_GE(entries.size(), 3u) << "the Gladiator shows its skill and at least two fates";
    const auto screenRect = [](const engine::Node& node) {
        const std::array<engine::Vector3, 4> c = engine::RectTransform::Of(&node)->GetWorldCorners();
        float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
        for (const engine::Vector3& v : c) {
            x0 = std::min(x0, v.x), x1 = std::max(x1, v.x), y0 = std::min(y0, v.y), y1 = std::max(y1, v.y);
        }
        return std::array<float, 4>{x0, y0, x1, y1};
    };
    // From each entry in turn (the skill, then every fate) to every other: the tip never covers an entry of
    // the row, and one tap on the next entry shows that entry's row.
    for (std::size_t from = 0; from < entries.size(); ++from) {
        engine::Canvas::UpdateCanvases();
        pointer_->ClickOn(entries[from]->GetNode());
        engine_->AdvanceSeconds(0.5);
        auto* tip = Screen<SkillDetailUI>();
        ASSERT_NE(tip, nullptr) << "entry " << from << " opens the tip";
        engine::Canvas::UpdateCanvases();
        const std::array<float, 4> box = screenRect(tip->skillCanvasGroup->GetNode());
        for (std::size_t to = 0; to < entries.size(); ++to) {
            const std::array<float, 4> e = screenRect(entries[to]->GetNode());
            const bool overlaps = box[0] < e[2] && e[0] < box[2] && box[1] < e[3] && e[1] < box[3];
            EXPECT_FALSE(overlaps) << "the tip of entry " << from << " covers entry " << to;
        }
        const std::size_t next = (from + 1) % entries.size();
        engine::Canvas::UpdateCanvases();
        pointer_->ClickOn(entries[next]->GetNode());
        engine_->AdvanceSeconds(0.5);
        tip = Screen<SkillDetailUI>();
        ASSERT_NE(tip, nullptr) << "one tap on entry " << next << " shows its tip";
        EXPECT_GT(tip->skillCanvasGroup->Alpha(), 0.9f);
        // A fate's entry shows its name, the tip shows the same; the skill's tip names no fate of the row.
        const std::string shown = tip->skillNameTxt->GetText();
        if (next > 0) {
            EXPECT_EQ(shown, entries[next]->nameTxt->GetText()) << "entry " << next;
        } else {
            for (std::size_t k = 1; k < entries.size(); ++k) EXPECT_NE(shown, entries[k]->nameTxt->GetText());
        }
        ASSERT_NO_FATAL_FAILURE(Tap(tip->closeBtn.Get(), 0.5));
        ASSERT_EQ(Screen<SkillDetailUI>(), nullptr);
    }
}


// The upgrade popup leaves the deck list in sight beside it: a press on a deck there closes the popup and
// begins the deck's edit, so the press is not spent on closing the popup alone.
TEST_F(UnitsScreenInGameTest, APressOnADeckBesideTheUpgradePopupClosesItAndEditsTheDeck) {
    const std::string key = "Archer";
    Roles().AddRole(key, Roles().GetUpgradeCardCount(key, 1));
    RoleDeckUI* units = OpenUnitsOnRole(key);
    ASSERT_NE(units, nullptr);
    RoleDeckSelectGroup* panel = units->selectGroup.Get();
    ASSERT_TRUE(panel->UpgradeShown());
    ASSERT_NO_FATAL_FAILURE(Tap(panel->upgradeBtn.Get(), 0.5));
    auto* popup = Screen<RoleUpgradeUI>();
    ASSERT_NE(popup, nullptr);
    // A press on the popup itself, off its buttons, is the popup's: it stays.
    pointer_->ClickOn(*popup->propertyGrid.Get());
    engine_->AdvanceSeconds(0.5);
    ASSERT_EQ(Screen<RoleUpgradeUI>(), popup);
    RoleDeckEditGroup* editor = units->deckEditGroup.Get();
    ASSERT_NE(editor, nullptr);
    RoleDeckItem* deck = nullptr;
    for (RoleDeckItem* item : editor->GetNode().GetComponentsInChildren<RoleDeckItem>()) {
        if (!deck && item->GetNode().ActiveInHierarchy()) deck = item;
    }
    ASSERT_NE(deck, nullptr);
    ASSERT_FALSE(editor->IsDeckEdit());
    ASSERT_NO_FATAL_FAILURE(Tap(deck->clickBtn.Get(), 0.5));
    EXPECT_EQ(Screen<RoleUpgradeUI>(), nullptr);
    EXPECT_TRUE(editor->IsDeckEdit()) << "the press on the deck beside the popup edits the deck";
}

TEST_F(UnitsScreenInGameTest, TheFirstCardsOfAShippedRoleBringUpTheNewRoleScreen) {
    // A role of the table that a new profile does not own: its record waits at level 1 with no cards.
    const std::string key = "Gumiho";
    ASSERT_NE(Roles().GetRecord(key), nullptr);
    ASSERT_FALSE(Roles().HasRole(key));
    Roles().AddRole(key, 1);
    engine_->AdvanceSeconds(0.5);
    auto* shown = Screen<GetNewRoleUI>();
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(Roles().HasRole(key));
    // More cards of the role, now owned, bring up nothing new.
    shown->Close();
    engine_->AdvanceSeconds(0.5);
    ASSERT_EQ(Screen<GetNewRoleUI>(), nullptr);
    Roles().AddRole(key, 1);
    engine_->AdvanceSeconds(0.5);
    EXPECT_EQ(Screen<GetNewRoleUI>(), nullptr);
}

}  // namespace
}  // namespace quillfen::test
