// The battle result screen: which content it shows, the number of stages
// cleared, and its buttons with and without the app's scene flow (the home
// services in the lobby's container).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/ui/battle/BattleHudFixture.h"
#include "engine/core/MissingHook.h"
#include "support/RecordingHomeServices.h"
#include "ui/battle/BattleResultUI.h"

namespace quillfen::test {
namespace {

// Runs the battle result screen on a started battle, opened by class name through the fixture's UI
// manager. One test calls Setup with win and lose in turn and reads back both content groups and
// both stage texts. The other calls the click handlers through member pointers while a
// HomeServicesLobby object lives, then resets that object and presses the real restart button to
// see the fallback. A journal in the home services notes what the handlers called and, for a
// restart, whether the screen was still open then.
class BattleResultUITest : public BattleHudFixture {
protected:
    BattleResultUI* OpenResult() { return dynamic_cast<BattleResultUI*>(ui.Ui().Open(BattleResultUI::ClassName)); }
};

TEST_F(BattleResultUITest, SetupShowsOneContentWithTheStagesCleared) {
    StartBattle();
    ASSERT_TRUE(StepUntil<RoundWaitState>());
    BattleResultUI* screen = OpenResult();
    ASSERT_NE(screen, nullptr);
    const std::string cleared = std::to_string(mode->GetCurrentStage() - 1);
    // Lose, win, lose: the last pass shows that Setup can also switch back from the win content.
    // Both texts are emptied before each pass, so a number left by the pass before cannot satisfy
    // the checks.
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
    auto flow = std::make_unique<HomeServicesLobby>();
    flow->home->journal = [&](const std::string& line) {
        const bool open = ui.Ui().IsOpen(BattleResultUI::ClassName);
        // The open state is sampled inside the call itself, so "restart open=1" proves that the
        // run restarts before the screen closes.
        calls.push_back(line == "restart" ? line + " open=" + (open ? "1" : "0") : line);
    };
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
        // The store case leaves the screen open, so it is closed here to give the next case a
        // fresh opening.
        ui.Ui().Close(BattleResultUI::ClassName);
        ui.Engine().AdvanceSeconds(0.3);
    }
    // Without the scene flow the missing join is reported by name and the screen closes.
    flow.reset();
    BattleResultUI* screen = OpenResult();
    ASSERT_NE(screen, nullptr);
    screen->restartBtn->OnClick().Invoke();
    EXPECT_FALSE(ui.Ui().IsOpen(BattleResultUI::ClassName));
    EXPECT_EQ(engine::MissingHook::Reported(), std::vector<std::string>{"HomeServices.restartRun"});
    engine::MissingHook::Clear();
}

}  // namespace
}  // namespace quillfen::test
