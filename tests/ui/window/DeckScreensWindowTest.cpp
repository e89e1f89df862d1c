// The units screen in a real window (a private X server) through the UI
// manager, on the shipped tables and a lobby with a few owned roles, at the
// reference display and the two checked ones: the fate filter, the role
// cells, the deck list, the edited deck's cards and tier rows and the role
// select panel draw their texts and images inside the frame read back.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "assets/AssetBundleManager.h"
#include "assets/AudioManager.h"
#include "battle/talents/RegisterTalentKinds.h"
#include "config/RoleUpgradeCfg.h"
#include "ui/roles/RoleDeckCardItem.h"
#include "config/RoleCfg.h"
#include "config/TextCfg.h"
#include "core/ConfigTables.h"
#include "core/FolderTextSource.h"
#include "core/Localization.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "meta/progression/DeckSystem.h"
#include "meta/progression/RoleCollectionSystem.h"
#include "support/ConfigFixture.h"
#include "support/LayoutCheck.h"
#include "support/PointerDriver.h"
#include "support/ScopedLobby.h"
#include "support/SdlWindowFixture.h"
#include "ui/framework/UIManager.h"
#include "ui/roles/DeckScreenPrefabTypes.h"
#include "ui/roles/RoleDeckUI.h"
#include "ui/widgets/GrayMaterial.h"
#include "ui/window/ScreenWindowAssets.h"

namespace quillfen {
namespace {

struct DeckDisplay {
    int width, height;
};

class DeckScreensWindow : public test::LobbyScreenWindowFixture, public ::testing::WithParamInterface<DeckDisplay> {
protected:
    void SetUp() override {
        if (!OpenWindow(GetParam().width, GetParam().height)) return;
        DeckScreenPrefabTypes::Register();
        RegisterTalentKinds();
        ASSERT_NO_FATAL_FAILURE(StartLobbyScreens());
        texts_["UI_Deck_CardNumText"] = "Cards: {0}";
        texts_["UI_Level_DeckRoleItem"] = "Lv.{0}";
        texts_["UI_Deck_RareNumText"] = "{0}/{1}";
        texts_["UI_Deck_RareNumAlert"] = "<color=#EC2738>{0}/{1}</color>";
        StartUi();
    }

    static constexpr engine::Rgba8 kBack{28, 33, 41, 255};
    static constexpr engine::Rgba8 kPanel{43, 51, 64, 255};
    static constexpr engine::Rgba8 kCell{61, 69, 84, 255};
};

TEST_P(DeckScreensWindow, TheUnitsScreenAndTheDeckEditorDrawEveryPart) {
    lobby_->Roles().AddRole("Archer", 5);
    auto* units = dynamic_cast<RoleDeckUI*>(ui_->Open("RoleDeckUI"));
    ASSERT_NE(units, nullptr);
    Settle("units");
    engine::Node& root = units->GetNode();
    // Title, close button and the all-fates toggle over the screen's colour.
    for (const char* path : {"Frame/Title", "Frame/CloseBtn", "Frame/FateBar/AllFateToggle"}) {
        const engine::Node* node = root.Find(path);
        ASSERT_NE(node, nullptr) << path;
        EXPECT_TRUE(Inside(*node)) << path;
        EXPECT_GT(DrawnOver(*node, kBack), 200) << path;
    }
    // Every fate toggle shows its name.
    ASSERT_FALSE(units->FateItems().empty());
    for (RoleDeckFateItem* item : units->FateItems()) {
        EXPECT_TRUE(Inside(item->GetNode())) << item->GetNode().Name();
        EXPECT_GT(DrawnOver(*item->nameTxt->NodePtr(), kCell), 20) << item->GetNode().Name();
    }
    // The cells in view: icon, cost and level over the cell's colour.
    const engine::Rect view = ScreenRect(*units->roleGrid->Parent());
    int seen = 0;
    for (RoleDeckRoleItem* item : units->ShownRoleItems()) {
        const engine::Rect r = ScreenRect(item->GetNode());
        if (r.y < view.y || r.y + r.height > view.y + view.height) continue;
        ++seen;
        EXPECT_GT(DrawnOver(*item->iconImg->NodePtr(), kCell), 800) << item->GetUpgradeCfg()->id;
        EXPECT_GT(DrawnOver(*item->levelTxt->NodePtr(), kCell), 15) << item->GetUpgradeCfg()->id;
        EXPECT_GT(DrawnOver(*item->costTxt->NodePtr(), kCell), 15) << item->GetUpgradeCfg()->id;
    }
    EXPECT_GE(seen, 12);
    // The deck list: the entry's name and rename button, and the add button.
    RoleDeckEditGroup& editor = *units->deckEditGroup.Get();
    EXPECT_TRUE(Inside(editor.GetNode()));
    engine::Node* entry = editor.deckContent->GetNode().Child(0);
    ASSERT_NE(entry, nullptr);
    EXPECT_GT(DrawnOver(*entry->FindChild("Name"), kCell), 100);
    EXPECT_GT(DrawnOver(*entry->FindChild("RenameBtn"), kCell), 1000);
    EXPECT_GT(DrawnOver(*editor.addDeckBtn->NodePtr(), kPanel), 2000);
    EXPECT_TRUE(Inside(*editor.addDeckBtn->NodePtr()));

    // The role select panel over the archer.
    units->OnRoleItemClicked(*units->ItemOf("Archer"));
    Settle("units-select", 20, &units->selectGroup->GetNode());
    RoleDeckSelectGroup& panel = *units->selectGroup.Get();
    const engine::Rgba8 panelBack =
        frame_.AtScreen(ScreenRect(*panel.bgRect->NodePtr()).x + 3, ScreenRect(*panel.bgRect->NodePtr()).y + 3);
    for (const engine::Node* node : {panel.nameTxt->NodePtr(), panel.iconImg->NodePtr(), panel.coinTxt->NodePtr(),
                                     panel.infoBtn->NodePtr(), panel.upgradeBtn->NodePtr()})
        EXPECT_GT(DrawnOver(*node, panelBack), 30) << node->Path();

    // The edited deck: header, cards in view, count line, tier rows, save and return.
    panel.OnClickIconBtn();
    editor.OnDeckItemClicked(*entry->GetComponent<RoleDeckItem>());
    Settle("units-deck");
    ASSERT_TRUE(editor.IsDeckEdit());
    EXPECT_GT(DrawnOver(*editor.CardTop()->nameText->NodePtr(), kCell), 100);
    EXPECT_GT(DrawnOver(*editor.deckCardNum->NodePtr(), kPanel), 100);
    const engine::Rect cards = ScreenRect(*editor.deckCardContent->Parent());
    int cardsSeen = 0;
    for (const auto& card : editor.deckCardContent->Children()) {
        const engine::Rect r = ScreenRect(*card);
        if (!card->ActiveSelf() || r.y < cards.y || r.y + r.height > cards.y + cards.height) continue;
        ++cardsSeen;
        EXPECT_GT(DrawnOver(*card->FindChild("Name"), kCell), 20) << card->Path();
        // The role's name, in English and in Russian, wraps between its words, never inside one, in at most two
        // lines.
        auto* name = card->FindChild("Name")->GetComponent<engine::Text>();
        const auto* item = card->GetComponent<RoleDeckCardItem>();
        ASSERT_TRUE(name && item && item->Config()) << card->Path();
        const TextCfg* texts = ConfigTables::Get<TextCfg>(item->Config()->name);
        ASSERT_NE(texts, nullptr) << item->Config()->name;
        for (const std::string& shown : {texts->en, texts->russian}) {
            name->SetText(shown);
            const std::vector<engine::TextLine> lines = name->LayoutLines();
            EXPECT_LE(lines.size(), 2u) << shown;
            std::string joined;
            for (const engine::TextLine& line : lines) {
                std::string one;
                for (const engine::TextRun& run : line.runs) one += run.text;
                while (!one.empty() && one.back() == ' ') one.pop_back();
                joined += (joined.empty() ? "" : " ") + one;
            }
            EXPECT_EQ(joined, shown);
        }
    }
    // Nine rows of two in view; the rest of a full deck scrolls.
    EXPECT_GE(cardsSeen, 18);
    int rows = 0;
    for (const auto& row : editor.rareContent->Children()) {
        if (!row->ActiveSelf()) continue;
        ++rows;
        EXPECT_GT(DrawnOver(*row->FindChild("Image"), kCell), 300) << row->Path();
        EXPECT_GT(DrawnOver(*row->FindChild("Text"), kCell), 20) << row->Path();
    }
    EXPECT_EQ(rows, 5);
    for (const engine::Node* node : {editor.saveDeckBtn->NodePtr(), editor.deckReturnBtn->NodePtr()}) {
        EXPECT_TRUE(Inside(*node)) << node->Path();
        EXPECT_GT(DrawnOver(*node, kPanel), 3000) << node->Path();
    }
}

// A role's cell tapped with the mouse opens its panel with the role's portrait in sight, for an owned role of
// every cost in view: the cost's card frame is a rim behind the portrait, never a filled card over it.
TEST_P(DeckScreensWindow, TheSelectPanelShowsThePortraitOfAnOwnedRoleOfEveryCost) {
    auto* units = dynamic_cast<RoleDeckUI*>(ui_->Open("RoleDeckUI"));
    ASSERT_NE(units, nullptr);
    Settle("units-costs");
    const engine::Rect view = ScreenRect(*units->roleGrid->Parent());
    std::map<int, RoleDeckRoleItem*> byCost;
    for (RoleDeckRoleItem* item : units->ShownRoleItems()) {
        const engine::Rect r = ScreenRect(item->GetNode());
        if (r.y < view.y || r.y + r.height > view.y + view.height) continue;
        byCost.emplace(item->GetRoleCfg()->cost, item);
    }
    ASSERT_GE(byCost.size(), 3u) << "roles of three costs in view";
    test::PointerDriver pointer;
    for (const auto& [cost, item] : byCost) {
        SCOPED_TRACE("cost " + std::to_string(cost) + ": " + item->GetUpgradeCfg()->id);
        lobby_->Roles().AddRole(item->GetUpgradeCfg()->id, 1);
        pointer.ClickOn(*item->iconBtn->NodePtr());
        Settle("units-select-cost" + std::to_string(cost), 20, &units->selectGroup->GetNode());
        RoleDeckSelectGroup& panel = *units->selectGroup.Get();
        ASSERT_TRUE(panel.GetNode().ActiveInHierarchy()) << "the tap opened the role's panel";
        const std::vector<std::string> over = test::LayoutCheck::DrawnOverIt(*panel.iconImg->NodePtr());
        EXPECT_TRUE(over.empty()) << test::LayoutCheck::Listed(over);
        if (cost >= 2) {
            EXPECT_TRUE(panel.frameImg->Enabled()) << "the cost's frame is shown";
        }
        pointer.ClickOn(*panel.iconBtn->NodePtr());
        Settle("units-select-closed", 5);
    }
}

INSTANTIATE_TEST_SUITE_P(Displays, DeckScreensWindow,
                         ::testing::Values(DeckDisplay{1920, 1080}, DeckDisplay{1280, 960}, DeckDisplay{2400, 1080}));

}  // namespace
}  // namespace quillfen
