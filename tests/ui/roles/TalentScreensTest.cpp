// The talent tree and the talent upgrade popup on a real lobby: opened by
// name as the start screen does, driven with the pointer, checked against
// what the player sees and what the talent system and the gems received.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "config/TalentCfg.h"
#include "config/TextCfg.h"
#include "core/EventCenter.h"
#include "engine/core/MissingHook.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"
#include "engine/ui/RectTransform.h"
#include "meta/player/TalentRecord.h"
#include "support/GameTexts.h"
#include "support/LayoutCheck.h"
#include "support/PointerDriver.h"
#include "tests/ui/roles/TalentFixture.h"
#include "ui/framework/ResourceDialogUI.h"
#include "ui/framework/TipMessageUI.h"
#include "ui/roles/TalentItem.h"
#include "ui/roles/TalentMainUI.h"
#include "ui/roles/TalentUpgradeUI.h"

namespace quillfen {
namespace {

class TalentScreens : public test::TalentFixture {
protected:
    void SetUp() override {
        TalentFixture::SetUp();
        pointer_.emplace();
    }
    // Opens the tree by its name, as the start screen's talents button does, and lets the connectors come.
    TalentMainUI* OpenTree() {
        auto* tree = dynamic_cast<TalentMainUI*>(ui_->Open("TalentMainUI"));
        EXPECT_NE(tree, nullptr);
        Frame();
        Frame();
        return tree;
    }
    static engine::Node* Rows(TalentMainUI* tree) { return tree->rowItemContent.Get(); }
    // The talent ids of each row, in row order.
    static std::vector<std::vector<std::string>> RowIds(TalentMainUI* tree) {
        std::vector<std::vector<std::string>> rows;
        for (const auto& row : Rows(tree)->Children()) {
            rows.emplace_back();
            for (const auto& cell : row->FindChild("group")->Children())
                rows.back().push_back(cell->GetComponent<TalentItem>()->Record()->id);
        }
        return rows;
    }
    static TalentItem* Cell(TalentMainUI* tree, const std::string& id) {
        for (const auto& row : Rows(tree)->Children())
            for (const auto& cell : row->FindChild("group")->Children())
                if (cell->GetComponent<TalentItem>()->Record()->id == id) return cell->GetComponent<TalentItem>();
        return nullptr;
    }
    // Per row with connectors: how many of its dots show the unlocked sprite, out of how many.
    static std::map<int, std::pair<int, int>> Dots(TalentMainUI* tree) {
        std::map<int, std::pair<int, int>> dots;
        for (const auto& [row, images] : tree->RowLinePoints()) {
            int open = 0;
            for (const auto& dot : images) open += dot->Sprite().Path() == TalentMainUI::kLineUnlocked;
            dots[row] = {open, static_cast<int>(images.size())};
        }
        return dots;
    }
    void ClosePopup() {
        Popup()->Close();
        engine_->AdvanceSeconds(0.5);
        engine::Canvas::UpdateCanvases();
    }
    TalentUpgradeUI* Popup() { return dynamic_cast<TalentUpgradeUI*>(ui_->Get("TalentUpgradeUI")); }
    std::vector<std::string> PopupLines() {
        std::vector<std::string> lines;
        for (const auto& line : Popup()->effectDescContent->Children()) lines.push_back(TextOf(line.get()));
        return lines;
    }
    // The index (from 1) of the white level line, 0 for none.
    int WhiteLine() {
        int number = 0, white = 0;
        for (const auto& line : Popup()->effectDescContent->Children()) {
            ++number;
            if (line->GetComponent<engine::Text>()->GetColor() == TalentUpgradeUI::kCurrentColor) white = number;
        }
        return white;
    }
    void TapUpgrade() { pointer_->ClickOn(Popup()->upgradeBtn->GetNode()); }
    std::vector<std::string> SoundsSince(std::size_t from) {
        const auto heard = Effects();
        return {heard.begin() + static_cast<std::ptrdiff_t>(std::min(from, heard.size())), heard.end()};
    }

    // Made after the engine: it installs its input phase on the running one.
    std::optional<test::PointerDriver> pointer_;
};

TEST_F(TalentScreens, TheTreeOpensByNameWithOneRowPerTierAndItsPoints) {
    ReachLevel(3);  // 3 points, none spent
    TalentMainUI* tree = OpenTree();
    ASSERT_NE(tree, nullptr);
    EXPECT_EQ(RowIds(tree), (std::vector<std::vector<std::string>>{{"A", "B"}, {"C", "E"}, {"D"}}));
    // The profile keeps the tier order; a tier keeps the order it had.
    EXPECT_EQ(ProfileOrder(), (std::vector<std::string>{"A", "B", "C", "E", "D"}));
    EXPECT_EQ(TextOf(tree->availableText->NodePtr()), "3");
    EXPECT_EQ(TextOf(tree->usedText->NodePtr()), "T(UI_Talent_UsedPoint)");
    texts_["UI_Talent_UsedPoint"] = "Spent: {0}";
    EventCenter::Instance().Publish(TalentSystem::TalentChangedEvent, std::string("A"), std::int32_t(0));
    EXPECT_EQ(TextOf(tree->usedText->NodePtr()), "Spent: 0");
    // Cells: level/max, the locked look above the first tier.
    EXPECT_EQ(TextOf(Cell(tree, "A")->levelTxt->NodePtr()), "0/3");
    EXPECT_FALSE(Cell(tree, "A")->IsLocked());
    EXPECT_TRUE(Cell(tree, "C")->IsLocked());
    // One connector per pair of neighbours (a gap of 170 over 24 per dot: 8 dots); the lone tier 3 has none.
    EXPECT_EQ(Dots(tree), (std::map<int, std::pair<int, int>>{{0, {8, 8}}, {1, {0, 8}}}));
    // The first copy of the cell template is laid out like every other.
    EXPECT_EQ(Cell(tree, "A")->levelTxt->GetNode().LocalPosition(),
              Cell(tree, "B")->levelTxt->GetNode().LocalPosition());
    // Connectors are drawn behind the cells.
    EXPECT_EQ(Rows(tree)->Child(0)->Child(0)->Name(), "LineStrip");
}

TEST_F(TalentScreens, ATreeWithoutTalentsStillShowsItsPoints) {
    ReachLevel(2);
    Profile().talentRecords.clear();
    TalentMainUI* tree = OpenTree();
    EXPECT_EQ(Rows(tree)->ChildCount(), 0u);
    EXPECT_TRUE(tree->RowLinePoints().empty());
    EXPECT_EQ(TextOf(tree->availableText->NodePtr()), "2");
}

TEST_F(TalentScreens, TappingCellsMovesTheMarkerAndOpensThePopup) {
    texts_["x_A"] = "+{0}";
    ReachLevel(3);
    TalentMainUI* tree = OpenTree();
    pointer_->ClickOn(Cell(tree, "B")->GetNode());
    EXPECT_EQ(tree->select->GetNode().Parent(), Cell(tree, "B")->NodePtr());
    ASSERT_NE(Popup(), nullptr);
    EXPECT_EQ(Popup()->Cfg()->id, "B");
    // The popup is modal: the tree takes taps again once it is closed.
    ClosePopup();
    pointer_->ClickOn(Cell(tree, "A")->GetNode());
    EXPECT_EQ(tree->select->GetNode().Parent(), Cell(tree, "A")->NodePtr());
    EXPECT_TRUE(tree->select->GetNode().ActiveSelf());
    ASSERT_NE(Popup(), nullptr);
    EXPECT_EQ(Popup()->Cfg()->id, "A");
    EXPECT_EQ(TextOf(Popup()->nameText->NodePtr()), "T(n_A)");
    EXPECT_EQ(TextOf(Popup()->desc->NodePtr()), "T(d_A)");
    // value + step x (level - 1): 5, 7.5, 10.
    EXPECT_EQ(PopupLines(), (std::vector<std::string>{"Lv1 +5", "Lv2 +7.5", "Lv3 +10"}));
    EXPECT_EQ(WhiteLine(), 0);
    EXPECT_EQ(TextOf(Popup()->levelText->NodePtr()), "0/3");
    EXPECT_EQ(Popup()->lvProgress->FillAmount(), 0.0f);
    EXPECT_EQ(Popup()->icon->Sprite().Path(), "Talent/icon_Talent_Attack");
    // Set up again while open: the lines start afresh.
    Popup()->Setup(*Cell(tree, "A")->Record());
    EXPECT_EQ(PopupLines().size(), 3u);
}

TEST_F(TalentScreens, BuyingLevelsMovesTheWhiteLineUntilTheTopIsReached) {
    ReachLevel(4);
    TalentMainUI* tree = OpenTree();
    pointer_->ClickOn(Cell(tree, "A")->GetNode());
    const float listTop = Popup()->effectDescContent->GetComponent<engine::RectTransform>()->AnchoredPosition().y;
    for (int level = 1; level <= 3; ++level) {
        const std::size_t heard = Effects().size();
        TapUpgrade();
        EXPECT_EQ(SoundsSince(heard), (std::vector<std::string>{"UI_Purchase"})) << level;
        EXPECT_EQ(WhiteLine(), level);
        EXPECT_EQ(TextOf(Popup()->levelText->NodePtr()), std::to_string(level) + "/3");
        EXPECT_FLOAT_EQ(Popup()->lvProgress->FillAmount(), level / 3.0f);
        EXPECT_EQ(TextOf(Cell(tree, "A")->levelTxt->NodePtr()), std::to_string(level) + "/3");
        EXPECT_EQ(TextOf(tree->availableText->NodePtr()), std::to_string(4 - level));
    }
    // Bought levels do not scroll the list.
    EXPECT_EQ(Popup()->effectDescContent->GetComponent<engine::RectTransform>()->AnchoredPosition().y, listTop);
    const std::size_t heard = Effects().size();
    TapUpgrade();
    EXPECT_EQ(SoundsSince(heard), (std::vector<std::string>{"UI_Refused"}));
    EXPECT_TRUE(Shows("T(UI_MaxLevel_Alert)"));
    EXPECT_EQ(Talents().GetSpentTalentPoints(), 3);

    // Opened again at the top: the last line is white and stands where the first stood.
    ClosePopup();
    pointer_->ClickOn(Cell(tree, "A")->GetNode());
    EXPECT_EQ(WhiteLine(), 3);
    EXPECT_FLOAT_EQ(Popup()->effectDescContent->GetComponent<engine::RectTransform>()->AnchoredPosition().y, 2 * 50.0f);
    EXPECT_FLOAT_EQ(Popup()->lvProgress->FillAmount(), 1.0f);
}

TEST_F(TalentScreens, RefusedUpgradesSayWhyAndChangeNothing) {
    const struct {
        const char* name;
        std::string talent;
        int accountLevel;
        int learnFirst;  // levels of A bought before
        std::string tip;
    } cases[] = {
        // A locked tier comes first, even without a point.
        {"locked tier", "C", 1, 0, "T(UI_Talent_LockPoints)"},
        {"at the top", "A", 4, 3, "T(UI_MaxLevel_Alert)"},
        {"no point", "B", 1, 1, "T(UI_Talent_Point_Alert)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        lobby_.reset();
        lobby_ = std::make_unique<test::ScopedLobby>(tables_->Source());
        ReachLevel(c.accountLevel);
        for (int i = 0; i < c.learnFirst; ++i) ASSERT_TRUE(Talents().Upgrade("A"));
        TalentMainUI* tree = OpenTree();
        pointer_->ClickOn(Cell(tree, c.talent)->GetNode());
        const int spent = Talents().GetSpentTalentPoints();
        const std::size_t heard = Effects().size();
        TapUpgrade();
        EXPECT_EQ(SoundsSince(heard), (std::vector<std::string>{"UI_Refused"}));
        EXPECT_TRUE(Shows(c.tip));
        EXPECT_EQ(Talents().GetSpentTalentPoints(), spent);
        // The tip stands clear of the button that was pressed, not on its edge.
        engine::Canvas::UpdateCanvases();
        const auto rectOf = [](const engine::Node& node) {
            const auto corners = engine::RectTransform::Of(&node)->GetWorldCorners();
            return engine::Rect{std::min(corners[0].x, corners[2].x), std::min(corners[0].y, corners[2].y),
                                std::abs(corners[2].x - corners[0].x), std::abs(corners[2].y - corners[0].y)};
        };
        const engine::Rect button = rectOf(Popup()->upgradeBtn->GetNode());
        const auto tips = ui_->UiRoot()->GetComponentsInChildren<TipMessageUI>();
        ASSERT_FALSE(tips.empty());
        for (const TipMessageUI* tip : tips) {
            const engine::Rect box = rectOf(tip->GetNode());
            EXPECT_FALSE(box.x < button.x + button.width && button.x < box.x + box.width &&
                         box.y < button.y + button.height && button.y < box.y + box.height)
                << "the tip lies on the Upgrade button";
        }
        ui_->CloseAll();
        engine_->AdvanceSeconds(2.0);  // the tips fade
    }
}

TEST_F(TalentScreens, AnUpgradeTheTalentSystemRefusesSoundsRefusedNotPurchased) {
    ReachLevel(3);
    ASSERT_TRUE(Talents().Upgrade("A"));
    // The points no longer match the account level: the system repairs the tree and buys nothing.
    Profile().talentPoint += 1;
    TalentMainUI* tree = OpenTree();
    pointer_->ClickOn(Cell(tree, "A")->GetNode());
    EXPECT_EQ(TextOf(Popup()->levelText->NodePtr()), "1/3");
    const std::size_t heard = Effects().size();
    TapUpgrade();
    EXPECT_EQ(SoundsSince(heard), (std::vector<std::string>{"UI_Refused"}));
    EXPECT_EQ(TextOf(Popup()->levelText->NodePtr()), "0/3");
    EXPECT_EQ(WhiteLine(), 0);
    EXPECT_EQ(TextOf(Cell(tree, "A")->levelTxt->NodePtr()), "0/3");
}

TEST_F(TalentScreens, TheFifthPointOpensTheSecondRowOnly) {
    ReachLevel(6);
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(Talents().Upgrade("A"));
    ASSERT_TRUE(Talents().Upgrade("B"));
    TalentMainUI* tree = OpenTree();
    EXPECT_EQ(Dots(tree), (std::map<int, std::pair<int, int>>{{0, {8, 8}}, {1, {0, 8}}}));
    pointer_->ClickOn(Cell(tree, "B")->GetNode());
    TapUpgrade();
    EXPECT_EQ(Talents().GetUnlockedRowCount(), 2);
    EXPECT_EQ(Dots(tree), (std::map<int, std::pair<int, int>>{{0, {8, 8}}, {1, {8, 8}}}));
    EXPECT_FALSE(Cell(tree, "C")->IsLocked());
    EXPECT_TRUE(Cell(tree, "C")->newMark->ActiveSelf());
    EXPECT_TRUE(Cell(tree, "D")->IsLocked());
    EXPECT_EQ(TextOf(tree->availableText->NodePtr()), "1");
}

TEST_F(TalentScreens, NothingSpentMakesTheResetOnlyATip) {
    ReachLevel(3);
    TalentMainUI* tree = OpenTree();
    const std::size_t heard = Effects().size();
    pointer_->ClickOn(tree->resetBtn->GetNode());
    EXPECT_TRUE(Shows("T(UI_Talent_NeedlessResetAlert)"));
    EXPECT_EQ(ui_->Get(ResourceDialogUI::ClassName), nullptr);
    EXPECT_TRUE(SoundsSince(heard).empty());
}

TEST_F(TalentScreens, TheResetCostsGemsPerSpentPointAndRefusesWhenShort) {
    ReachLevel(7);
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(Talents().Upgrade("A"));
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(Talents().Upgrade("B"));  // 6 spent: tier 2 open
    ASSERT_TRUE(Talents().Upgrade("C"));                              // 7 spent
    SetGems(174);
    texts_[std::string(ResourceDialogUI::CostKey)] = "{0} (you have {1})";
    TalentMainUI* tree = OpenTree();
    pointer_->ClickOn(tree->resetBtn->GetNode());
    auto* dialog = dynamic_cast<ResourceDialogUI*>(ui_->Get(ResourceDialogUI::ClassName));
    ASSERT_NE(dialog, nullptr);
    Frame();
    EXPECT_EQ(TextOf(dialog->titleTxt->NodePtr()), "T(UI_Prompt)");
    EXPECT_NE(TextOf(dialog->costTxt->NodePtr()).find("175"), std::string::npos);
    EXPECT_TRUE(dialog->confirmBtn->IsInteractable());  // pressable though short

    std::size_t heard = Effects().size();
    pointer_->ClickOn(dialog->confirmBtn->GetNode());
    EXPECT_EQ(SoundsSince(heard), (std::vector<std::string>{"UI_Refused"}));
    EXPECT_TRUE(Shows("T(UI_Gem_NotEnough)"));
    EXPECT_NE(ui_->Get(ResourceDialogUI::ClassName), nullptr);
    EXPECT_EQ(Talents().GetSpentTalentPoints(), 7);
    EXPECT_EQ(lobby_->Currency().GetGems(), 174);

    SetGems(175);
    pointer_->ClickOn(dialog->confirmBtn->GetNode());
    engine_->AdvanceSeconds(0.5);
    Frame();
    EXPECT_EQ(ui_->Get(ResourceDialogUI::ClassName), nullptr);
    EXPECT_EQ(lobby_->Currency().GetGems(), 0);
    EXPECT_EQ(Talents().GetSpentTalentPoints(), 0);
    EXPECT_EQ(TextOf(tree->availableText->NodePtr()), "7");
    EXPECT_EQ(TextOf(Cell(tree, "C")->levelTxt->NodePtr()), "0/5");
    EXPECT_TRUE(Cell(tree, "C")->IsLocked());
    EXPECT_EQ(Dots(tree), (std::map<int, std::pair<int, int>>{{0, {8, 8}}, {1, {0, 8}}}));

    // A reset while the popup shows a talent: it reads level 0 with no white line.
    ASSERT_TRUE(Talents().Upgrade("A"));
    SetGems(25);
    pointer_->ClickOn(Cell(tree, "A")->GetNode());
    EXPECT_EQ(WhiteLine(), 1);
    tree->OnClickReset();
    ASSERT_TRUE(TalentMainUI::ConfirmReset(25));
    EXPECT_EQ(TextOf(Popup()->levelText->NodePtr()), "0/3");
    EXPECT_EQ(WhiteLine(), 0);
}

TEST_F(TalentScreens, ACloudRestoreRebuildsTheTreeAndThePopupFromTheRestoredTalents) {
    ReachLevel(3);
    TalentMainUI* tree = OpenTree();
    pointer_->ClickOn(Cell(tree, "B")->GetNode());
    // A save from another device: account level 12, B at 5 and A at 3 (tier 2 open), 4 points left.
    Profile().level = 12;
    Profile().talentPoint = 4;
    for (const auto& record : Profile().talentRecords)
        record->level = record->id == "B" ? 5 : record->id == "A" ? 3 : 0;
    const std::string save = lobby_->Data().GetSaveText();
    Profile().level = 3;
    Profile().talentPoint = 3;
    for (const auto& record : Profile().talentRecords) record->level = 0;
    ASSERT_TRUE(lobby_->Data().RestoreFromCloudText(save));
    Frame();
    Frame();
    EXPECT_EQ(RowIds(tree), (std::vector<std::vector<std::string>>{{"A", "B"}, {"C", "E"}, {"D"}}));
    EXPECT_EQ(TextOf(Cell(tree, "B")->levelTxt->NodePtr()), "5/5");
    EXPECT_FALSE(Cell(tree, "C")->IsLocked());
    EXPECT_EQ(TextOf(tree->availableText->NodePtr()), "4");
    EXPECT_EQ(Dots(tree), (std::map<int, std::pair<int, int>>{{0, {8, 8}}, {1, {8, 8}}}));
    EXPECT_EQ(TextOf(Popup()->levelText->NodePtr()), "5/5");
    // The rebuilt cells follow the talent system again, and only they do.
    ClosePopup();
    pointer_->ClickOn(Cell(tree, "C")->GetNode());
    TapUpgrade();
    EXPECT_EQ(TextOf(Cell(tree, "C")->levelTxt->NodePtr()), "1/5");
    EXPECT_EQ(EventCenter::Instance().ListenerCount(TalentSystem::TalentChangedEvent), 5u + 2u);
}

TEST_F(TalentScreens, AfterReturnTheTreeNoLongerListens) {
    ReachLevel(2);
    TalentMainUI* tree = OpenTree();
    const std::size_t before = EventCenter::Instance().ListenerCount(TalentSystem::RowsChangedEvent);
    const std::size_t heard = Effects().size();
    pointer_->ClickOn(tree->returnBtn->GetNode());
    Frame();
    EXPECT_EQ(ui_->Get(TalentMainUI::ClassName), nullptr);
    EXPECT_EQ(SoundsSince(heard), (std::vector<std::string>{"UI_CommonClose"}));
    EXPECT_EQ(EventCenter::Instance().ListenerCount(TalentSystem::RowsChangedEvent), before - 6u);
    ASSERT_TRUE(Talents().Upgrade("A"));  // nothing of the closed screen hears it
}

TEST_F(TalentScreens, WithNoLobbyRunningItsPressesAreReportedAndOpeningIsNot) {
    // No lobby open: the tree and the popup lay themselves out quietly, but a press that has nothing to
    // act on is the missing join of the system it needed, never a button that silently does nothing.
    lobby_.reset();
    TalentMainUI* tree = OpenTree();
    ASSERT_NE(tree, nullptr);
    auto* popup = dynamic_cast<TalentUpgradeUI*>(ui_->Open("TalentUpgradeUI"));
    ASSERT_NE(popup, nullptr);
    TalentRecord talent;
    talent.id = "A";
    popup->Setup(talent);
    Frame();
    EXPECT_EQ(engine::MissingHook::Reported(), std::vector<std::string>{});
    const std::vector<std::string> needed{"LobbySystems.TalentSystem", "LobbySystems.PlayerCurrencySystem"};
    TapUpgrade();
    EXPECT_EQ(engine::MissingHook::Reported(), needed);
    engine::MissingHook::Clear();
    EXPECT_TRUE(TalentMainUI::ConfirmReset(25));  // the reset dialog closes; nothing is spent
    EXPECT_EQ(engine::MissingHook::Reported(), needed);
    engine::MissingHook::Clear();
    tree->OnClickReset();  // the reset press itself, before any dialog
    EXPECT_EQ(engine::MissingHook::Reported(), needed);
    engine::MissingHook::Clear();
}

// The shipped talents and texts.
class ShippedTalentScreens : public TalentScreens {
protected:
    void AddTables(test::ScopedConfigTables& tables) override {
        tables.Set("TalentCfg", ShippedTable("TalentCfg"));
        tables.Set("TextCfg", ShippedTable("TextCfg"));
    }
};

// The shipped tree and the popup of its talents, some of them upgraded, in the game's own texts in English and in
// the longest languages, at the game's fonts and every window size: nothing is cut, overlaps or leaves the window,
// and every text reads large enough.
TEST_F(ShippedTalentScreens, TheTreeAndItsPopupReadWholeInEveryLongLanguage) {
    const test::ScopedGameFonts fonts;
    ReachLevel(12);
    SetGems(5000);
    const auto settle = [this](int width, int height) { SettleAt(width, height); };
    std::vector<std::string> faults;
    for (const TextLanguage language : test::kLongTextLanguages) {
        test::UseTextRowsIn<TextCfg>(language);
        const std::string name = test::LanguageName(language);
        SetResolution(1920, 1080);
        TalentMainUI* tree = OpenTree();
        ASSERT_NE(tree, nullptr);
        const std::vector<std::vector<std::string>> rows = RowIds(tree);
        ASSERT_FALSE(rows.empty());
        for (std::string& fault : test::LayoutCheck::AtEverySize("talents " + name, tree->GetNode(), settle)) {
            faults.push_back(std::move(fault));
        }
        // Each talent of the first row, upgraded once, in its popup.
        for (const std::string& id : rows.front()) {
            SetResolution(1920, 1080);
            Frame();
            pointer_->ClickOn(Cell(tree, id)->GetNode());
            ASSERT_NE(Popup(), nullptr) << id;
            TapUpgrade();
            for (std::string& fault :
                 test::LayoutCheck::AtEverySize("talent " + id + " " + name, Popup()->GetNode(), settle)) {
                faults.push_back(std::move(fault));
            }
            ClosePopup();
        }
        ui_->CloseAll();
        engine_->AdvanceSeconds(0.5);
    }
    EXPECT_TRUE(faults.empty()) << test::LayoutCheck::Listed(faults);
}

}  // namespace
}  // namespace quillfen
