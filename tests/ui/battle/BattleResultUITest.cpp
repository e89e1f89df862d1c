// The battle result screen: which content it shows, the number of stages
// cleared, and its buttons with and without the app's scene flow.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/ui/battle/BattleHudFixture.h"
#include "ui/battle/BattleResultUI.h"

namespace quillfen::test {
namespace {

class BattleResultUITest : public BattleHudFixture {
protected:
    void TearDown() override {
        BattleResultUI::SetFlow({});
        BattleHudFixture::TearDown();
    }
    BattleResultUI* OpenResult() { return dynamic_cast<BattleResultUI*>(ui.Ui().Open(BattleResultUI::ClassName)); }
};

TEST_F(BattleResultUITest, SetupShowsOneContentWithTheStagesCleared) {
    StartBattle();
    ASSERT_TRUE(StepUntil<RoundWaitState>());
    BattleResultUI* screen = OpenResult();
    ASSERT_NE(screen, nullptr);
    const std::string cleared = std::to_string(mode->GetCurrentStage() - 1);
    for (bool win : {false, true, false}) {
        screen->loseTxt->SetText("");
        screen->winTxt->SetText("");
        screen->Setup(win);
        EXPECT_EQ(screen->winGroup.Get()->ActiveSelf(), win);
        EXPECT_EQ(screen->loseGroup.Get()->ActiveSelf(), !win);
        EXPECT_EQ((win ? screen->winTxt : screen->loseTxt)->GetText(), cleared) << win;
        EXPECT_EQ((win ? screen->loseTxt : screen->winTxt)->GetText(), "") << win;
    }
}

TEST_F(BattleResultUITest, TheButtonsRunTheFlowFirstAndThenClose) {
    StartBattle();
    std::vector<std::string> calls;
    BattleResultUI::Flow flow;
    flow.restartRun = [&] {
        calls.push_back(std::string("restart open=") + (ui.Ui().IsOpen(BattleResultUI::ClassName) ? "1" : "0"));
    };
    flow.returnToLobby = [&] { calls.push_back("lobby"); };
    BattleResultUI::SetFlow(flow);
    struct Case {
        void (BattleResultUI::*click)();
        std::vector<std::string> calls;
        bool staysOpen;
    };
    const Case cases[] = {
        {&BattleResultUI::OnClickStoreBtn, {}, true},
        {&BattleResultUI::OnClickContinueBtn, {}, false},
        {&BattleResultUI::OnClickRestartBtn, {"restart open=1"}, false},
        {&BattleResultUI::OnClickBackLobby, {"lobby"}, false},
    };
    for (const Case& c : cases) {
        calls.clear();
        BattleResultUI* screen = OpenResult();
        ASSERT_NE(screen, nullptr);
        (screen->*c.click)();
        EXPECT_EQ(calls, c.calls);
        EXPECT_EQ(ui.Ui().IsOpen(BattleResultUI::ClassName), c.staysOpen);
        ui.Ui().Close(BattleResultUI::ClassName);
        ui.Engine().AdvanceSeconds(0.3);
    }
    // Without a flow the screen says so and closes.
    BattleResultUI::SetFlow({});
    BattleResultUI* screen = OpenResult();
    ASSERT_NE(screen, nullptr);
    screen->restartBtn->OnClick().Invoke();
    EXPECT_FALSE(ui.Ui().IsOpen(BattleResultUI::ClassName));
    EXPECT_GE(logs.Count(engine::LogLevel::Error), 1u);
}

}  // namespace
}  // namespace quillfen::test
