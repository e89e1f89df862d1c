// The battle debug panel over a real endless run, opened from its shipped
// template: its commands against the debug item table (what reaches the bench
// or the bag, and which developer toast shows), the quick win and quick lose
// switches in the shop and during a fight, the run experience and coin buttons,
// and its fight-start listener leaving with the panel.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/role/EquipmentItem.h"
#include "battle/world/RoundEventKeys.h"
#include "battle/world/RoundSettleState.h"
#include "config/EquipmentCfg.h"
#include "core/EventCenter.h"
#include "engine/ui/Button.h"
#include "run/equipment/EquipmentSystem.h"
#include "support/PointerDriver.h"
#include "tests/ui/battle/BattleHudFixture.h"
#include "ui/debug/BattleDebugUI.h"
#include "ui/debug/DebugPrefabTypes.h"
#include "ui/framework/TipMessageUI.h"
#include "ui/framework/UIManager.h"

namespace quillfen::test {
namespace {

std::string EquipmentRow(const std::string& id, int level, const std::string& upgrade) {
    std::vector<std::string> cells = {id, "0", "n", "d", "Equipment/icon", std::to_string(level), "C", upgrade};
    // The eight given cells are padded with zeros to 17, the width of a full row. Level 2 of the
    // blade starts with Blade_2|0|n|d|Equipment/icon|2|C and ends in nine zeros.
    cells.resize(17, "0");
    std::string line;
    // The separator is left out while the line is still empty, so the id in the first cell must
    // not be empty or the columns would shift.
    for (const std::string& cell : cells) line += (line.empty() ? "" : "|") + cell;
    return line;
}

class BattleDebugUITest : public BattleHudFixture {
protected:
    void SetUp() override {
        BattleHudFixture::SetUp();
        DebugPrefabTypes::Register();
        // The columns are the word typed, a kind and the id to add. In the cases below, kind 1
        // adds a role and kind 2 equipment, while kinds 3 and 0 do nothing.
        tables.Set("DebugItemCfg", "pup|1|Pup\nblade|2|Blade\nodd|3|Pup\nzero|0|Pup\nghost|1|Ghost");
        std::string equipment;
        for (int level = 1; level <= 4; ++level) {
            // The level becomes part of the id, giving Blade_1 to Blade_4, so the bag's ids show
            // which level a command picked.
            equipment += EquipmentRow("Blade_" + std::to_string(level), level, " ") + "\n";
        }
        tables.Set("EquipmentCfg", equipment);
        StartBattle();
        panel = dynamic_cast<BattleDebugUI*>(ui.Ui().Open(BattleDebugUI::ClassName));
        ASSERT_NE(panel, nullptr);
        ASSERT_TRUE(panel->commandField && panel->quickWinBtn && panel->quickLoseBtn && panel->confirmBtn);
    }

    // The texts of the toasts shown since the last call.
    std::vector<std::string> TakeTips() {
        std::vector<std::string> texts;
        if (engine::Node* canvas = ui.Ui().CanvasRoot()) {
            for (TipMessageUI* tip : canvas->GetComponentsInChildren<TipMessageUI>(true)) {
                if (tip->msgTxt) texts.push_back(tip->msgTxt->GetText());
                // Each toast is removed once it is read, so the next call returns only newer ones.
                // The frame advanced below lets the removal take effect.
                tip->GetNode().Destroy();
            }
        }
        ui.Engine().AdvanceFrames(1);
        return texts;
    }
    void Run(const std::string& command) {
        panel->commandField->SetText(command);
        // Calls the button's click handlers directly, with no pointer input, so nothing lying over
        // the panel can affect a command.
        panel->confirmBtn->OnClick().Invoke();
    }
    std::vector<std::string> Bench() {
        std::vector<std::string> ids;
        for (int i = 0; i < BoardSystem::KeepCellCount; ++i) {
            // Empty cells are skipped and the rest are listed in cell order, for example Pup_1@3
            // for a role of level 3.
            if (const auto& role = Keep(i).GetRole()) {
                ids.push_back(role->GetCfg().id + "@" + std::to_string(role->GetLevel()));
            }
        }
        return ids;
    }
    std::vector<std::string> Bag() {
        std::vector<std::string> ids;
        for (const auto& item : BattleRuntime::GetSystem<EquipmentSystem>()->GetBag()) ids.push_back(item->GetCfg().id);
        return ids;
    }
    // A switch tapped as the player taps it: it reports when its slide is over.
    void Tap(const engine::ComponentRef<SliderButton>& button) {
        ASSERT_TRUE(button);
        engine::Button* click = button->GetNode().GetComponent<engine::Button>();
        ASSERT_NE(click, nullptr);
        click->OnClick().Invoke();
        // The switch reports its new state after the slide, so a test may look at the effect only
        // once these steps have run.
        Step(10);
    }
    // Into a fight with one of the player's roles on the board.
    void EnterFight() {
        ASSERT_TRUE(StepUntil<RoundWaitState>());
        // A failed ASSERT in a helper returns from that helper alone. The wrapper carries the
        // failure up, so the fight is not started without a role.
        ASSERT_NO_FATAL_FAILURE(FieldAPup());
        world->StartBattle();
        ASSERT_TRUE(StepUntil<RoundFightState>());
        ASSERT_FALSE(world->monsterRoles.empty());
    }
    RunStats& Stats() { return mode->GetRunStats(); }
    // A role bought onto the bench, then put onto the board.
    void FieldAPup() {
        ASSERT_TRUE(board->AddRoleAtOrigin("Pup_1", -1));
        // Bench cell 0 must be free beforehand, since the new role is looked up there. The shared
        // pointer keeps the role alive while it stands on no cell.
        std::shared_ptr<RoleEntity> pup = Keep(0).GetRole();
        ASSERT_NE(pup, nullptr);
        // The bench gives the role up before the board takes it, so it is never held by two cells
        // at once.
        Keep(0).RemoveRole();
        Field(0).PlaceRole(pup, false);
    }
    static int Living(const std::vector<std::shared_ptr<RoleEntity>>& roles) {
        int n = 0;
        // Dead roles can stay in the list, so its size alone does not tell how many are still
        // standing.
        for (const auto& role : roles) n += role->IsDead() ? 0 : 1;
        return n;
    }

    BattleDebugUI* panel = nullptr;
    LogCapture logs;
};

TEST_F(BattleDebugUITest, CommandsAreReadAgainstTheDebugItemTable) {
    ASSERT_TRUE(StepUntil<RoundWaitState>());
    struct Case {
        std::string command;
        std::vector<std::string> tips;
        std::vector<std::string> bench;  // what the bench holds after it
        std::vector<std::string> bag;    // what the bag holds after it
        bool logsAnError = false;
    };
    const std::string added = std::string(BattleDebugUI::kRoleAdded);
    const std::string equipped = std::string(BattleDebugUI::kEquipmentAdded);
    // The cases run in one battle and build on each other: the bench and bag columns hold
    // everything added so far, not just what the row adds. Moving or removing a row changes what
    // the later ones must expect.
    const std::vector<Case> cases = {
        {"", {std::string(BattleDebugUI::kIdError)}, {}, {}},
        {" \t  ", {std::string(BattleDebugUI::kIdError)}, {}, {}},
        {"nope 1 1", {std::string(BattleDebugUI::kIdError)}, {}, {}},
        {"  pup   3\t1 ", {added}, {"Pup_1@3"}, {}},
        {"pup 2 4 9", {added}, {"Pup_1@3", "Pup_1@2"}, {}},  // a star outside 1..3 is 1; extra words ignored
        {"pup 1", {std::string(BattleDebugUI::kRoleArgsError)}, {"Pup_1@3", "Pup_1@2"}, {}},
        {"blade 0", {equipped}, {"Pup_1@3", "Pup_1@2"}, {"Blade_1"}},
        {"blade 4 7", {equipped}, {"Pup_1@3", "Pup_1@2"}, {"Blade_4", "Blade_1"}},
        {"blade", {std::string(BattleDebugUI::kEquipmentArgsError)}, {"Pup_1@3", "Pup_1@2"}, {"Blade_4", "Blade_1"}},
        {"odd 1 1", {}, {"Pup_1@3", "Pup_1@2"}, {"Blade_4", "Blade_1"}},
        {"zero 1 1", {}, {"Pup_1@3", "Pup_1@2"}, {"Blade_4", "Blade_1"}},
        {"pup x 1", {}, {"Pup_1@3", "Pup_1@2"}, {"Blade_4", "Blade_1"}, true},
        {"blade 99999999999", {}, {"Pup_1@3", "Pup_1@2"}, {"Blade_4", "Blade_1"}, true},
        {"ghost 1 1", {std::string(BattleDebugUI::kRoleRefused)}, {"Pup_1@3", "Pup_1@2"}, {"Blade_4", "Blade_1"}, true},
    };
    for (const Case& c : cases) {
        // Errors are counted before each command, so an error from an earlier case is not charged
        // to this one.
        const std::size_t errors = logs.Count(engine::LogLevel::Error);
        Run(c.command);
        EXPECT_EQ(TakeTips(), c.tips) << "\"" << c.command << "\"";
        EXPECT_EQ(Bench(), c.bench) << "\"" << c.command << "\"";
        EXPECT_EQ(Bag(), c.bag) << "\"" << c.command << "\"";
        EXPECT_EQ(logs.Count(engine::LogLevel::Error) > errors, c.logsAnError) << "\"" << c.command << "\"";
        // The field keeps its text.
        EXPECT_EQ(panel->commandField->GetText(), c.command);
    }
}

TEST_F(BattleDebugUITest, ARoleCardTheFullBenchRefusesShowsTheFailureToast) {
    ASSERT_TRUE(StepUntil<RoundWaitState>());
    // Every bench cell is filled with a different role than the command asks for, so the check at
    // the end can tell if one was replaced.
    for (int i = 0; i < BoardSystem::KeepCellCount; ++i) Keep(i).SetRole(MakeRole("Foe_1"));
    Run("pup 1 1");
    EXPECT_EQ(TakeTips(), std::vector<std::string>{std::string(BattleDebugUI::kRoleRefused)});
    for (int i = 0; i < BoardSystem::KeepCellCount; ++i) EXPECT_EQ(Keep(i).GetRole()->GetCfg().id, "Foe_1");
}

// A plain TEST, because these two functions are static and need no battle and no open panel.
TEST(BattleDebugUICommandWords, MergeSpaceFoldsEveryRunOfWhiteSpace) {
    EXPECT_EQ(BattleDebugUI::MergeSpace(""), "");
    // Four white-space characters in a row become one space.
    EXPECT_EQ(BattleDebugUI::MergeSpace("a \t\n b"), "a b");
    // The literal is split because a hex escape takes in every hex digit that follows, and b is
    // one. White space at the end is folded to one space as well, not cut off.
    EXPECT_EQ(BattleDebugUI::MergeSpace("a\xE3\x80\x80\xC2\xA0"
                                        "b "),
              "a b ");
    EXPECT_EQ(BattleDebugUI::ParseNumber("-12"), -12);
    EXPECT_EQ(BattleDebugUI::ParseNumber("+7"), 7);
    // A sign needs digits after it and may stand only once. 2147483648 is one more than a 32-bit
    // int can hold, so it gives no value and does not wrap around.
    for (const char* bad : {"", "+", "-", "+-1", "1.5", "2147483648", "x1"}) {
        EXPECT_FALSE(BattleDebugUI::ParseNumber(bad).has_value()) << bad;
    }
}

TEST_F(BattleDebugUITest, QuickWinInTheShopKillsNobodyThenWinsTheNextFightAtItsStart) {
    ASSERT_TRUE(StepUntil<RoundWaitState>());
    ASSERT_NO_FATAL_FAILURE(FieldAPup());
    // In the shop the switches kill nobody; quick win turns quick lose off without a word.
    Tap(panel->quickLoseBtn);
    // Quick lose is on at this point, so this tap also shows that the two switches exclude each
    // other.
    Tap(panel->quickWinBtn);
    EXPECT_TRUE(panel->quickWinBtn->IsOn());
    EXPECT_FALSE(panel->quickLoseBtn->IsOn());
    // Compared with the size of the list, so a single dead role would already fail the check.
    EXPECT_EQ(Living(world->playerRoles), static_cast<int>(world->playerRoles.size()));
    world->StartBattle();
    ASSERT_TRUE(StepUntil<RoundFightState>());
    // Every monster took the hit as the fight was entered; the player's roles live.
    ASSERT_FALSE(world->monsterRoles.empty());
    EXPECT_EQ(Living(world->monsterRoles), 0);
    // Without this check an empty list would pass the next line, as zero living roles equal a size
    // of zero.
    ASSERT_FALSE(world->playerRoles.empty());
    EXPECT_EQ(Living(world->playerRoles), static_cast<int>(world->playerRoles.size()));
    // The forced hit kills the monsters but does not book the win; the round has to run on to its
    // settlement before the counters are read.
    ASSERT_TRUE(StepUntil<RoundSettleState>());
    EXPECT_EQ(Stats().GetAllWinCount(), 1);
    EXPECT_EQ(Stats().GetAllLoseCount(), 0);
}

TEST_F(BattleDebugUITest, QuickLoseDuringAFightKillsThePlayersRolesAtOnce) {
    ASSERT_NO_FATAL_FAILURE(EnterFight());
    // The living monsters are counted before the tap, so the check below can show that the switch
    // struck one side alone.
    const int monsters = Living(world->monsterRoles);
    // The fight was entered before the switch was turned on, so the kill must come from the tap
    // itself and not from the start of a fight.
    Tap(panel->quickLoseBtn);
    EXPECT_EQ(Living(world->playerRoles), 0);
    EXPECT_EQ(Living(world->monsterRoles), monsters);
    ASSERT_TRUE(StepUntil<RoundSettleState>());
    EXPECT_EQ(Stats().GetAllLoseCount(), 1);
    // Turning the switch off does nothing else.
    Tap(panel->quickLoseBtn);
    EXPECT_FALSE(panel->quickLoseBtn->IsOn());
    EXPECT_FALSE(panel->quickWinBtn->IsOn());
}

TEST_F(BattleDebugUITest, TheExperienceAndCoinButtonsGoThroughTheRun) {
    ASSERT_TRUE(StepUntil<RoundWaitState>());
    // From 95 the first click reaches 100, and the second must not go beyond it.
    Stats().SetGold(95);
    panel->addCoinBtn->OnClick().Invoke();
    EXPECT_EQ(Stats().GetCoin(), 100);
    panel->addCoinBtn->OnClick().Invoke();
    EXPECT_EQ(Stats().GetCoin(), 100);
    const int exp = Stats().GetExp();
    const int level = Stats().GetLevel();
    panel->addExpBtn->OnClick().Invoke();
    // Enough experience can raise the level and change what is left of the experience, so a change
    // in either value counts.
    EXPECT_TRUE(Stats().GetExp() != exp || Stats().GetLevel() != level);
}

TEST_F(BattleDebugUITest, AClosedPanelNoLongerForcesFights) {
    // Quick win is on when the panel closes. If its listener stayed behind, the next fight would
    // begin with dead monsters.
    Tap(panel->quickWinBtn);
    const std::size_t listeners = EventCenter::Instance().ListenerCount(RoundEventKeys::FightEntered);
    panel->closeBtn->OnClick().Invoke();
    // The panel closes over a short time, so the open state and the listener count are read after
    // 0.3 seconds.
    ui.Engine().AdvanceSeconds(0.3);
    EXPECT_FALSE(ui.Ui().IsOpen(BattleDebugUI::ClassName));
    // Exactly one listener may leave, the panel's own; others on the same event must stay.
    EXPECT_EQ(EventCenter::Instance().ListenerCount(RoundEventKeys::FightEntered), listeners - 1);
    ASSERT_NO_FATAL_FAILURE(EnterFight());
    // All monsters are alive after the fight was entered, so nothing forced the result although
    // the switch had been left on.
    EXPECT_EQ(Living(world->monsterRoles), static_cast<int>(world->monsterRoles.size()));
}

}  // namespace
}  // namespace quillfen::test
