// The lobby debug panel from its shipped template over a whole lobby: a long
// press on the home screen's player button opens it in this build; each click
// adds the account experience or the gems once, also after the panel was
// closed and opened again, and the profile is saved on the next frame.
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "meta/player/PlayerCurrencySystem.h"
#include "meta/player/PlayerDataSystem.h"
#include "tests/ui/home/HomeFixture.h"
#include "ui/debug/DebugPrefabTypes.h"
#include "ui/debug/DebugUI.h"
#include "ui/home/StartUI.h"

namespace quillfen::test {
namespace {

class DebugUITest : public HomeFixture {
protected:
    void SetUp() override {
        DebugPrefabTypes::Register();
        HomeFixture::SetUp();
    }
    DebugUI* OpenPanel() {
        auto* panel = UIManager::Open<DebugUI>();
        EXPECT_NE(panel, nullptr);
        if (panel) {
            EXPECT_TRUE(panel->addExpBtn && panel->addGemBtn && panel->closeBtn);
        }
        engine_->AdvanceSeconds(0.25);
        return panel;
    }
};

TEST_F(DebugUITest, ALongPressOnThePlayerButtonOpensThePanel) {
    Settings().SetInt(StartUI::kGuideShownKey, 1);
    Settings().SetInt(StartUI::kFirstDayKey, now_.DayOfYear());
    auto* start = UIManager::Open<StartUI>();
    ASSERT_NE(start, nullptr);
    start->saves = saves_.get();
    engine_->AdvanceSeconds(0.25);
    ASSERT_TRUE(start->playerBtn);
    // A tap does nothing; a press held past the button's time opens the panel.
    pointer_->ClickOn(start->playerBtn->GetNode());
    engine_->AdvanceSeconds(1.0);
    EXPECT_FALSE(ui_->IsOpen(DebugUI::ClassName));
    pointer_->PressOn(start->playerBtn->GetNode());
    engine_->AdvanceSeconds(start->playerBtn->longTouchTime + 0.2);
    EXPECT_TRUE(ui_->IsOpen(DebugUI::ClassName));
    pointer_->ReleaseOn(start->playerBtn->GetNode());
}

TEST_F(DebugUITest, EachClickAddsOnceAndTheProfileIsSaved) {
    DebugUI* panel = OpenPanel();
    ASSERT_NE(panel, nullptr);
    const int gems = lobby_->Gems();
    const int exp = lobby_->Exp();
    for (int i = 0; i < 3; ++i) panel->addGemBtn->OnClick().Invoke();
    EXPECT_EQ(lobby_->Gems(), gems + 3 * DebugUI::kAddGems);
    // Closed and opened again: a new panel, one addition per click.
    panel->closeBtn->OnClick().Invoke();
    engine_->AdvanceSeconds(0.3);
    EXPECT_FALSE(ui_->IsOpen(DebugUI::ClassName));
    panel = OpenPanel();
    ASSERT_NE(panel, nullptr);
    panel->addExpBtn->OnClick().Invoke();
    EXPECT_EQ(lobby_->Exp(), exp + DebugUI::kAddExp);
    EXPECT_EQ(lobby_->Gems(), gems + 3 * DebugUI::kAddGems);
    EXPECT_TRUE(lobby_->Data().IsDirty());
    lobby_->Data().FrameUpdate();
    EXPECT_FALSE(lobby_->Data().IsDirty());
}

}  // namespace
}  // namespace quillfen::test
