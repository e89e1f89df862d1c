// The deck selection, role growth, role upgrade and new role screens in a
// real window (a private X server) through the UI manager, on the shipped
// tables and a lobby, at the reference display and the two checked ones:
// every text, icon, chart and button the screens show draws inside the frame.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "assets/AssetBundleManager.h"
#include "assets/AudioManager.h"
#include "battle/talents/RegisterTalentKinds.h"
#include "battle/world/WorldPrefabTypes.h"
#include "config/RoleCfg.h"
#include "core/ConfigTables.h"
#include "core/FolderTextSource.h"
#include "core/Localization.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/RectTransform.h"
#include "meta/progression/DeckSystem.h"
#include "meta/progression/RoleCollectionSystem.h"
#include "support/ConfigFixture.h"
#include "support/LayoutCheck.h"
#include "support/ScopedLobby.h"
#include "support/SdlWindowFixture.h"
#include "ui/framework/UIManager.h"
#include "ui/roles/DeckSelectDeckItem.h"
#include "ui/roles/DeckSelectUI.h"
#include "ui/roles/GetNewRoleUI.h"
#include "ui/roles/RoleGrowthUI.h"
#include "ui/roles/RolePropretyGroup.h"
#include "ui/roles/RoleScreenPrefabTypes.h"
#include "ui/roles/RoleUpgradePropertyLine.h"
#include "ui/roles/RoleUpgradeUI.h"
#include "ui/roles/RoleView.h"
#include "ui/widgets/GrayMaterial.h"
#include "ui/widgets/ModelRotationView.h"
#include "ui/widgets/RadarView.h"
#include "ui/window/ScreenWindowAssets.h"

namespace quillfen {
namespace {

// Each test sets the lobby data it needs, opens a screen through the UI manager, fills it with
// Setup and then lets Settle run frames and store the window's picture in frame_. ExpectDrawn
// afterwards reads only that stored picture, so whatever changes the screen has to come before
// Settle. A part counts as drawn when enough pixels in its rectangle differ from the colour
// expected beneath it. Settle also checks the layout of the whole canvas, so each call to it can
// fail a test before any part is looked at.
struct Display {
    int width, height;
};

// The parameter is the window size, so each test body runs once per display and may not assume
// 1920 x 1080.
class RoleScreensWindow : public test::LobbyScreenWindowFixture, public ::testing::WithParamInterface<Display> {
protected:
    // The order matters: template types are registered before the lobby and UI start, and StartUi
    // uses the host that StartLobbyScreens creates.
    void SetUp() override {
        if (!OpenWindow(GetParam().width, GetParam().height)) return;
        WorldPrefabTypes::Register();
        RoleScreenPrefabTypes::Register();
        RegisterTalentKinds();
        // An ASSERT inside StartLobbyScreens only leaves that function. This wrapper also ends
        // SetUp, so no UI manager is built when, for instance, QUILLFEN_SOURCE_DIR is unset.
        ASSERT_NO_FATAL_FAILURE(StartLobbyScreens());
        StartUi();
    }
    // The node draws (at least `pixels` differ from the colour beneath) inside the display.
    void ExpectDrawn(const engine::Node* node, engine::Rgba8 beneath, int pixels) const {
        // A null node, such as a Find without a match, fails the test but returns only from this
        // helper, so the caller goes on to its next part.
        ASSERT_NE(node, nullptr);
        const engine::Rect r = ScreenRect(*node);
        // Half a pixel of slack allows for rounding at the edges: on a 1920 wide window a right
        // edge at 1920.4 passes and one at 1921 fails. The pixel count below is still taken after
        // a failure here.
        EXPECT_TRUE(r.x >= -0.5f && r.y >= -0.5f && r.x + r.width <= static_cast<float>(width_) + 0.5f &&
                    r.y + r.height <= static_cast<float>(height_) + 0.5f)
            << node->Path() << " lies outside the display";
        // The counts are for the reference display; a smaller one draws the screen scaled down.
        const float scale = std::min(static_cast<float>(width_) / 1920.0f, static_cast<float>(height_) / 1080.0f);
        // The area shrinks with the square of the scale. At 1280 x 960 the scale is min(0.667,
        // 0.889) = 0.667, so 20000 becomes 8888; at 2400 x 1080 it is 1 and the count stays.
        // Larger displays never raise it.
        const int least = static_cast<int>(static_cast<float>(pixels) * std::min(1.0f, scale * scale));
        EXPECT_GT(frame_.CountDifferent(r, beneath, 24), least) << node->Path();
    }
    // Hides the base version to give these screens 30 frames instead of its default 20, with no
    // pop-up excepted from the layout check.
    void Settle(const std::string& shot) { LobbyScreenWindowFixture::Settle(shot, 30); }

    // The screens' own colours: the frame, the inner panels and a deck entry.
    static constexpr engine::Rgba8 kPanel{33, 36, 48, 255};
    static constexpr engine::Rgba8 kInner{48, 51, 69, 255};
    static constexpr engine::Rgba8 kEntry{69, 74, 97, 255};
};

TEST_P(RoleScreensWindow, TheDeckSelectionDrawsEveryDeckTheMarkAndItsButtons) {
    lobby_->Decks().CreateDeck("Second deck", {});
    lobby_->Decks().CreateDeck("Third deck", {});
    auto* screen = dynamic_cast<DeckSelectUI*>(ui_->Open("DeckSelectUI"));
    ASSERT_NE(screen, nullptr);
    screen->Setup({}, GameMode::Endless);
    // Calls the click handler directly on the second entry, without a pointer, before Settle so
    // that the resulting selection is in the stored picture.
    screen->OnDeckItemClicked(*screen->deckContent.Get()->Child(1),
                              *screen->deckContent.Get()->Child(1)->GetComponent<DeckSelectDeckItem>());
    Settle("deck-select");
    const auto& entries = screen->deckContent.Get()->Children();
    // Two decks are created above, so the third entry has to be there without them. A wrong count
    // stops the test before the loop.
    ASSERT_EQ(entries.size(), 3u);
    for (const auto& entry : entries) {
        ExpectDrawn(entry.get(), kInner, 20000);
        ExpectDrawn(entry->GetComponent<DeckSelectDeckItem>()->deckNameText->NodePtr(), kEntry, 100);
    }
    ExpectDrawn(screen->selectImg.Get(), kEntry, 1000);
    ExpectDrawn(screen->GetNode().Find("Frame/Title"), kPanel, 200);
    ExpectDrawn(screen->startBattleBtn->NodePtr(), kPanel, 10000);
    ExpectDrawn(screen->returnBtn->NodePtr(), kPanel, 10000);
    // The label is compared with the button's own orange. Against kPanel the button's face alone
    // would count as drawn, even with no text on it.
    ExpectDrawn(screen->startBattleBtn->GetNode().Find("Label"), {217, 140, 51, 255}, 100);
}

TEST_P(RoleScreensWindow, TheRoleGrowthDrawsItsNamePanelsChartStarsAndSkills) {
    // Set before Setup, so the screen is filled with the role already at this level.
    lobby_->SetRoleLevel("ThunderCaller", 3);
    auto* screen = dynamic_cast<RoleGrowthUI*>(ui_->Open("RoleGrowthUI"));
    ASSERT_NE(screen, nullptr);
    screen->Setup(*ConfigTables::Get<RoleCfg>("ThunderCaller_1"));
    Settle("role-growth");
    ExpectDrawn(screen->nameTxt.Get()->NodePtr(), kPanel, 300);
    ExpectDrawn(screen->priceTxt.Get()->NodePtr(), kPanel, 30);
    ExpectDrawn(screen->GetNode().Find("Frame/Cost/Icon"), kPanel, 500);
    ExpectDrawn(screen->closeBtn->NodePtr(), kPanel, 5000);
    ExpectDrawn(screen->raderView->NodePtr(), kInner, 3000);
    ExpectDrawn(screen->levelSelect.Get(), kPanel, 1000);
    ASSERT_EQ(screen->LevelViews().size(), 3u);
    for (const auto& view : screen->LevelViews()) {
        ExpectDrawn(view.Get()->Find("Icon"), kInner, 3000);
        ExpectDrawn(view.Get()->Find("Stars"), kInner, 100);
    }
    // The role's picture where its model stands.
    ASSERT_NE(screen->rolePortrait.Get(), nullptr);
    ExpectDrawn(screen->rolePortrait->NodePtr(), kInner, 20000);
    auto* panel = screen->propretyGroup.Get();
    // The value texts need few pixels: 20 at the reference size, and at 1280 x 960 the limit is 8,
    // so at least 9 must differ.
    for (const auto* text : {panel->healthTxt.Get(), panel->attackTxt.Get(), panel->armorTxt.Get(),
                             panel->dodgeTxt.Get(), panel->criticalDmgTxt.Get(), panel->attackSpeedTxt.Get(),
                             panel->attackRangeTxt.Get(), panel->criticalTxt.Get()}) {
        ExpectDrawn(text->NodePtr(), kInner, 20);
    }
    for (int row = 0; row < 8; ++row) {
        ExpectDrawn(panel->GetNode().Find("Row" + std::to_string(row) + "/Label"), kInner, 40);
    }
    // The stat names in the languages with the longest of them, at the real font: each whole in its row, none on
    // another text, none too small to read (rows in the template's order).
    const std::vector<std::vector<std::string>> names = {
        {"Здоровье", "Атака", "Броня", "Уклонение", "Крит. урон", "Интервал атаки", "Дальность", "Крит"},
        {"Máu", "Tấn công", "Giáp", "Né tránh", "Sát thương chí mạng", "Tốc đánh", "Tầm đánh", "Chí mạng"}};
    // The words are written straight into the labels, replacing what Setup put there, and each
    // language is settled and checked on its own.
    for (const auto& language : names) {
        // Adds the language's first word to any failure message, which tells the two passes apart.
        SCOPED_TRACE(language[0]);
        for (int row = 0; row < 8; ++row) {
            engine::Node* label = panel->GetNode().Find("Row" + std::to_string(row) + "/Label");
            ASSERT_NE(label, nullptr);
            label->GetComponent<engine::Text>()->SetText(language[static_cast<std::size_t>(row)]);
        }
        // New frames are needed here, since the checks below must see the labels laid out with the
        // new words.
        Settle("role-growth-names");
        std::vector<std::string> faults;
        for (std::string& fault :
             test::LayoutCheck::Faults("growth", static_cast<float>(width_), static_cast<float>(height_))) {
            // Faults covers the whole window, so only those whose path lies in the properties
            // panel are kept.
            if (fault.find("/Properties/") != std::string::npos) faults.push_back(std::move(fault));
        }
        // Passes the full window height, whereas Settle limits it by the width: at 1280 x 960 this
        // check uses 960 and Settle's uses 720. The search starts at the panel, so no path filter
        // is needed.
        for (std::string& fault : test::LayoutCheck::SmallTexts("growth", panel->GetNode(), static_cast<float>(height_))) {
            faults.push_back(std::move(fault));
        }
        std::string all;
        for (const std::string& f : faults) all += "\n  " + f;
        EXPECT_TRUE(faults.empty()) << faults.size() << " faults:" << all;
    }
    for (const char* path : {"Frame/Skills/Skill/Icon", "Frame/Skills/Fate1/Icon", "Frame/Skills/Fate2/Icon",
                             "Frame/Skills/Fate1/Name", "Frame/Skills/SkillLabel", "Frame/Skills/FateLabel"}) {
        ExpectDrawn(screen->GetNode().Find(path), kInner, 40);
    }
}

TEST_P(RoleScreensWindow, TheUpgradePopupDrawsTheStepTheLinesAndThePrice) {
    lobby_->SetRoleLevel("ThunderCaller", 2);
    auto* popup = dynamic_cast<RoleUpgradeUI*>(ui_->Open("RoleUpgradeUI"));
    ASSERT_NE(popup, nullptr);
    // The level given here matches the one set in the lobby above.
    popup->Setup(*ConfigTables::Get<RoleCfg>("ThunderCaller_1"), 2);
    Settle("role-upgrade");
    for (const engine::Node* node : {popup->fromLevelTxt->NodePtr(), popup->toLevelTxt->NodePtr(),
                                     popup->priceTxt->NodePtr(), popup->GetNode().Find("Frame/Title")}) {
        ExpectDrawn(node, kPanel, 100);
    }
    ExpectDrawn(popup->GetNode().Find("Frame/Price/Icon"), kPanel, 800);
    ExpectDrawn(popup->upgradeBtn->NodePtr(), kPanel, 10000);
    ExpectDrawn(popup->closeBtn->NodePtr(), kPanel, 5000);
    int lines = 0;
    for (const auto& child : popup->propertyGrid.Get()->Children()) {
        auto* line = child->GetComponent<RoleUpgradePropertyLine>();
        // The grid may also hold children that are not property lines or are switched off; neither
        // is checked or counted.
        if (!line || !child->ActiveSelf()) continue;
        ++lines;
        ExpectDrawn(line->nameTxt->NodePtr(), kInner, 60);
        // Each line has one text per star on both the from and to sides, and all six must draw.
        for (std::size_t star = 0; star < 3; ++star) {
            ExpectDrawn(line->formTxt[star]->NodePtr(), kInner, 30);
            ExpectDrawn(line->toTxt[star]->NodePtr(), kInner, 30);
        }
    }
    // Without this count an empty grid would pass, as the loop would check nothing.
    EXPECT_EQ(lines, 2);
}

TEST_P(RoleScreensWindow, TheNewRoleScreenDrawsTheTitleNameChartAndOk) {
    auto* screen = dynamic_cast<GetNewRoleUI*>(ui_->Open("GetNewRoleUI"));
    ASSERT_NE(screen, nullptr);
    // Takes the role's name without a star suffix, unlike the growth and upgrade screens, which
    // get the "ThunderCaller_1" row.
    screen->Setup("ThunderCaller");
    Settle("new-role");
    ExpectDrawn(screen->titleTxt->NodePtr(), kPanel, 300);
    ExpectDrawn(screen->nameTxt->NodePtr(), kPanel, 300);
    ExpectDrawn(screen->raderView->NodePtr(), kInner, 3000);
    ExpectDrawn(screen->okBtn->NodePtr(), kPanel, 10000);
    // The shadow the picture stands on, darker than the area it lies on (it fades at its ends and edges).
    ExpectDrawn(screen->modelRotatiionView->GetNode().Find("Plinth"), kInner, 6000);
}

// Four tests at three sizes give twelve runs. The 4:3 window is limited by its width and lowers
// the pixel counts; the wide one is limited by its height and keeps them.
INSTANTIATE_TEST_SUITE_P(Displays, RoleScreensWindow,
                         ::testing::Values(Display{1920, 1080}, Display{1280, 960}, Display{2400, 1080}));

}  // namespace
}  // namespace quillfen
