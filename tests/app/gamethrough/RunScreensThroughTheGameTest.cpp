// A run's screens from where a run opens them, in the game started as the program starts it: the scripted
// playthrough of the playthrough tests (an Explore run through its chapters, deck, map, fights, a dialog, a
// trader, a quit and resume and its result; an Endless run until lost and its result; the lobby between runs;
// a last run's equipment screens and the settings back to the lobby), played over the host that notes every
// screen open at every frame and looks at each once it has settled; and an event's equipment pick taken on
// the first press of OK with the picked piece's tip open.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/gamethrough/GameThrough.h"
#include "app/gamethrough/GameThroughAreas.h"
#include "app/GameModeFlow.h"
#include "app/play/Playthrough.h"
#include "battle/role/BattleRuntime.h"
#include "config/ChapterCfg.h"
#include "core/ConfigTables.h"
#include "explore/dialog/ExploreDialogSystem.h"
#include "run/equipment/EquipmentSystem.h"
#include "ui/equipment/EquipmentTipUI.h"
#include "ui/explore/DialogResultUI.h"
#include "ui/explore/DialogUI.h"
#include "ui/explore/ExploreMapUI.h"
#include "ui/explore/ResultSelectGroups.h"

namespace quillfen::test {
namespace {

class RunScreensThroughTheGameTest : public GameThroughTest {};

TEST_F(RunScreensThroughTheGameTest, ARunOpensItsHudItsFightsItsMapNodesAndItsResult) {
    Playthrough play(*this);
    ASSERT_NO_FATAL_FAILURE(play.PlayThrough());
    EXPECT_TRUE(play.Resumed());
    EXPECT_EQ(Unseen(kRunScreens), std::vector<std::string>{});
}

// An event that offers equipment, as a dialog node of the map starts it: the option pressed, a candidate
// tapped shows its tip over the result, and the one press on OK closes the tip and takes the pick.
TEST_F(RunScreensThroughTheGameTest, AnEventsEquipmentPickIsTakenOnTheFirstPressOfOkAfterTheItemsTip) {
    const ChapterCfg* chapter = ConfigTables::Get<ChapterCfg>("Chapter_1");
    ASSERT_NE(chapter, nullptr);
    GameModeFlow::Instance().StartExplore(*chapter);
    ASSERT_TRUE(WaitFor([&] { return Active() == "Battle" && Screen<ExploreMapUI>(); })) << logs_.Errors();
    AdvanceSeconds(0.5);
    auto* dialogs = BattleRuntime::GetSystem<ExploreDialogSystem>();
    auto* equipment = BattleRuntime::GetSystem<EquipmentSystem>();
    ASSERT_NE(dialogs, nullptr);
    ASSERT_NE(equipment, nullptr);
    const std::size_t before = equipment->GetBag().size();
    dialogs->StartDialog("D_Forge");  // its first option: pick one of the forge's pieces
    ASSERT_TRUE(WaitFor([&] { return Screen<DialogUI>() != nullptr; }, 5.0)) << logs_.Errors();
    AdvanceSeconds(0.5);
    const auto choices = PlaythroughDriver::Shown<engine::Button>(Screen<DialogUI>()->choiceContent.Get());
    ASSERT_FALSE(choices.empty());
    ASSERT_NO_FATAL_FAILURE(Tap(choices.front(), 0.5));
    ASSERT_TRUE(WaitFor([&] { return Screen<DialogResultUI>() != nullptr; }, 5.0)) << logs_.Errors();
    AdvanceSeconds(0.5);
    DialogResultUI* result = Screen<DialogResultUI>();
    auto* pick = dynamic_cast<ResultSelectEquipmentGroup*>(result->ResultGroup());
    ASSERT_NE(pick, nullptr) << "the forge's first option offers equipment";
    ASSERT_NE(pick->list.Get(), nullptr);
    ASSERT_GT(pick->list->ChildCount(), 0U);
    ASSERT_NO_FATAL_FAILURE(driver_->Tap(*pick->list->Child(0), 0.5));
    ASSERT_NE(Screen<EquipmentTipUI>(), nullptr) << "the tapped piece shows its tip";
    ASSERT_TRUE(pick->IsResultGroupHandled());
    ASSERT_NO_FATAL_FAILURE(Tap(result->finishBtn.Get(), 0.5));
    EXPECT_EQ(Screen<EquipmentTipUI>(), nullptr);
    EXPECT_EQ(Screen<DialogResultUI>(), nullptr) << "the one press on OK finishes the event";
    EXPECT_EQ(equipment->GetBag().size(), before + 1) << "the picked piece is in the bag";
}

}  // namespace
}  // namespace quillfen::test
