// The dialog step: the options offered, one choice per step, the selection
// handed to the result and what ends the step; the factory of the results and
// the results that change resources, grant honors and equipment.
#include <gtest/gtest.h>

#include "config/DialogResultCfg.h"
#include "config/EquipmentCfg.h"
#include "config/GlobalCfg.h"
#include "core/SystemContainer.h"
#include "explore/ExploreEventKeys.h"
#include "explore/ExploreFixture.h"
#include "explore/dialog/DialogResultInfo.h"
#include "explore/dialog/ExploreDialogSystem.h"
#include "run/honors/HonorSystem.h"
#include "battle/world/ModeSaveData.h"
#include "run/modes/RunModeSystem.h"
#include "support/EventRecorder.h"
#include "support/RecordingBattleScreens.h"
#include "support/RunRewardsFixture.h"

namespace quillfen::test {
namespace {

// Drives the dialog step through ExploreDialogSystem and runs single results made directly by the
// factory. StartDialog sets up the options, Choose creates one result and shows it, and
// ApplyChoice hands it the selection and completes the round once that is accepted. The mode below
// records resource changes and completed rounds, the recording screens hold what was last shown,
// and the event log keeps the order of the chosen and finished events. SetUp lays the test's own
// tables over the shipped ones, so the ids and numbers in the tests refer to the rows written
// there.
class DialogMode final : public RunModeSystem {
public:
    // Records the requested amount before anything can cap it, and passes it on to the run when
    // applies is set. Tests can therefore compare what a result asked for with what the run kept.
    void ChangeResource(RunResource kind, float value) override {
        changes.emplace_back(kind, value);
        if (applies) RunModeSystem::ChangeResource(kind, value);
    }
    // Counts without calling the base class, so ending a dialog does not start the run's own end
    // of round.
    void CompleteRound() override { ++completed; }
    bool applies = false;  // the run's own change as well
    std::vector<std::pair<RunResource, float>> changes;
    int completed = 0;
};

class DialogSystemTest : public ExploreFixture {
protected:
    DialogSystemTest() {
        events.Add(ExploreEventKeys::DialogChosen, "chosen");
        events.Add(ExploreEventKeys::DialogFinished, "finished");
    }
    void SetUp() override {
        ExploreFixture::SetUp();
        // GTEST_SKIP in the base SetUp returns from that function alone. Without this check
        // SetTable would use a tables pointer that was not set.
        if (IsSkipped()) return;
        // The fourth column lists the fixed options, the fifth says how many more to draw and the
        // sixth is the pool to draw from. DQ names Gone, which has no row in the result table
        // below, to reach the missing-row path.
        SetTable("DialogInfoCfg",
                 "DA|n|d|F1,F2|2|P1,P2,P3|G\n"
                 "DB|n|d|F1|3||G\n"
                 "DC|n|d|F1|0|P1,P2|G\n"
                 "DD|n|d||5|P1,P2|G\n"
                 "DE|n|d|P1|1|P1|G\n"
                 "DQ|n|d|E1,H1,Gone|0||G");
        // The second column is the result type as a number, and the last two hold the number and
        // id parameters. R0 and H0 leave out the parameter their type needs, for the error paths.
        SetTable("DialogResultCfg",
                 "F1|1|F1_D|F1_O|3|\n"
                 "F2|0|F2_D|F2_O||\n"
                 "P1|2|P1_D|P1_O|-5,-2|\n"
                 "P2|5|P2_D|P2_O|-4|\n"
                 "P3|3|P3_D|P3_O|1|\n"
                 "P4|1|P4_D|P4_O|2,5,9|\n"
                 "R0|1|R0_D|R0_O||\n"
                 "H1|31|H1_D|H1_O||Honor_Arms,Honor_Steel\n"
                 "H0|31|H0_D|H0_O||\n"
                 "E1|201|E1_D|E1_O|3,3,2|Sword_1,Shield_1");
        // Registered under the base type and then cast back to reach the recorded lists. The cast
        // holds because the registered object is the DialogMode created in this same line.
        mode = &static_cast<DialogMode&>(container.Register<BattleModeSystem>(std::make_shared<DialogMode>()));
        dialogs = &container.Register<ExploreDialogSystem>();
        honors = &container.Register<HonorSystem>();
        // Registered under the name EquipmentSystem, so equipment granted by a result ends up in
        // this fake's bag.
        bag = &container.Register<FakeRunEquipment>(std::make_shared<FakeRunEquipment>(), "EquipmentSystem");
        RegisterScreenPorts(container, screens);
        // Restoring an empty save gives the honor system an empty list to start from, which the
        // honor test relies on.
        BattleData save;
        honors->Restore(save);
    }
    // An id that was not offered gives the number of options, one past the last valid position.
    int IndexOf(const std::string& id) const {
        const auto& o = dialogs->GetOptions();
        return static_cast<int>(std::find(o.begin(), o.end(), id) - o.begin());
    }

    SystemContainer container;
    DialogMode* mode = nullptr;
    ExploreDialogSystem* dialogs = nullptr;
    HonorSystem* honors = nullptr;
    FakeRunEquipment* bag = nullptr;
    // The dialog's options and the result the battle's screens were last set up with.
    std::shared_ptr<RecordingBattleScreens> screens = std::make_shared<RecordingBattleScreens>();
    // These two references point into the object held by screens, so screens must be declared
    // before them and must not be replaced by another object during a test.
    std::vector<std::string>& shownOptions = screens->dialogOptions;
    const DialogResultInfo*& shown = screens->dialogResult;
    EventLog events;
};

TEST_F(DialogSystemTest, OptionsAreTheFixedOnesThenDistinctDrawsFromThePool) {
    struct Case {
        const char* dialog;
        std::vector<std::string> fixed;
        std::set<std::string> pool;
        std::size_t drawn;
    };
    const Case cases[] = {
        {"DA", {"F1", "F2"}, {"P1", "P2", "P3"}, 2},
        {"DB", {"F1"}, {}, 0},  // an empty pool draws nothing, whatever the count
        {"DC", {"F1"}, {"P1", "P2"}, 0},
        {"DD", {}, {"P1", "P2"}, 2},  // a count above the pool's size is cut to it
        {"DE", {"P1"}, {"P1"}, 1},    // an id both fixed and in the pool is offered twice
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dialog);
        // The draw is random, so each dialog is started several times. No step is finished in
        // between, which also shows that a new start replaces the old options and does not add to
        // them.
        for (int i = 0; i < 3; ++i) {
            dialogs->StartDialog(c.dialog);
            const std::vector<std::string>& options = dialogs->GetOptions();
            EXPECT_EQ(shownOptions, options);
            ASSERT_EQ(options.size(), c.fixed.size() + c.drawn);
            EXPECT_TRUE(std::equal(c.fixed.begin(), c.fixed.end(), options.begin()));
            // A repeated draw would collapse in the set and make it smaller than the expected
            // count. For DA the options are F1 and F2 plus two draws, and the set must hold two
            // ids.
            const std::set<std::string> drawn(options.begin() + static_cast<long>(c.fixed.size()), options.end());
            EXPECT_EQ(drawn.size(), c.drawn);
            for (const std::string& id : drawn) EXPECT_TRUE(c.pool.count(id)) << id;
        }
    }
    EXPECT_TRUE(logs.Contains(engine::LogLevel::Warning, "DD draws 5 options from a pool of 2"));
}

TEST_F(DialogSystemTest, AStepTakesOneChoiceAndEndsOnAnAcceptedSelection) {
    dialogs->Choose(0);  // no dialog step yet
    dialogs->ApplyChoice(std::vector<int>{0});
    EXPECT_TRUE(events.entries.empty());

    dialogs->StartDialog("DQ");
    dialogs->Choose(IndexOf("E1"));
    // The second press must be ignored: the shown result stays the equipment one, and the event
    // log holds a single chosen entry.
    dialogs->Choose(IndexOf("H1"));  // a second press in the same step
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->resType, DialogResTypes::SelectGainEquipment);
    // E1 asks for three items but names two, so both are offered.
    EXPECT_EQ(std::get<std::vector<const EquipmentCfg*>>(shown->payload).size(), 2u);
    EXPECT_EQ(events.entries, (std::vector<std::string>{"chosen"}));

    // E1 requires two distinct positions. The first attempt has too few and the second repeats
    // one.
    dialogs->ApplyChoice(std::vector<int>{0});
    dialogs->ApplyChoice(std::vector<int>{1, 1});
    EXPECT_TRUE(logs.Contains(engine::LogLevel::Info, "选择结果不符合要求!!!"));
    EXPECT_EQ(mode->completed, 0);
    EXPECT_TRUE(bag->bag.empty());
    // A refusal keeps the pending result, so the player can correct the selection within the same
    // step.
    EXPECT_NE(dialogs->GetPendingResult(), nullptr);

    dialogs->ApplyChoice(std::vector<int>{1, 0});
    EXPECT_EQ(bag->bag.size(), 2u);
    EXPECT_EQ(events.entries, (std::vector<std::string>{"chosen", "finished"}));
    EXPECT_EQ(mode->completed, 1);
    // Clearing the dialog and its pending result is what turns the later presses into no-ops. If
    // either stayed, the equipment could be granted or the round completed twice.
    EXPECT_EQ(dialogs->GetDialogCfg(), nullptr);
    EXPECT_EQ(dialogs->GetPendingResult(), nullptr);
    // A second finish press while the screens close changes nothing.
    dialogs->ApplyChoice(std::nullopt);
    dialogs->Choose(0);
    EXPECT_EQ(mode->completed, 1);
    EXPECT_EQ(bag->bag.size(), 2u);
}

TEST_F(DialogSystemTest, AnHonorIsGrantedWhenTheStepEnds) {
    dialogs->StartDialog("DQ");
    dialogs->Choose(IndexOf("H1"));
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(std::get<std::string>(shown->payload), "Honor_Arms");
    // Choose only shows the honor. It is granted by the confirmation, so nothing is owned yet.
    EXPECT_TRUE(honors->GetHonors()->empty());
    dialogs->ApplyChoice(std::nullopt);
    EXPECT_EQ(*honors->GetHonors(), (std::vector<std::string>{"Honor_Arms"}));
    // A row that names no honor grants none and still ends the step.
    const auto none = DialogResultBase::Create(&container, DialogResTypes::AddHonor);
    none->Execute(*ConfigTables::Get<DialogResultCfg>("H0"));
    EXPECT_TRUE(std::holds_alternative<std::monostate>(none->GetResultInfo()->payload));
    EXPECT_TRUE(none->ConfirmSelection(std::nullopt));
    EXPECT_EQ(honors->GetHonors()->size(), 1u);
    EXPECT_TRUE(logs.Contains(engine::LogLevel::Error, "H0"));
}

TEST_F(DialogSystemTest, MissingRowsLetTheRunGoOn) {
    dialogs->StartDialog("NoSuchDialog");
    // With no dialog to show, the step completes the round at once, otherwise the run would wait
    // for a choice that cannot be made.
    EXPECT_EQ(mode->completed, 1);
    dialogs->StartDialog("DQ");
    dialogs->Choose(IndexOf("Gone"));
    ASSERT_NE(shown, nullptr);
    // A missing result row still produces a shown result, of type None. It changes nothing and
    // accepts an empty confirmation, so the step ends in the usual way.
    EXPECT_EQ(shown->resType, DialogResTypes::None);
    dialogs->ApplyChoice(std::nullopt);
    EXPECT_EQ(mode->completed, 2);
    EXPECT_TRUE(logs.Contains(engine::LogLevel::Error, "NoSuchDialog"));
    EXPECT_TRUE(logs.Contains(engine::LogLevel::Error, "Gone"));
}

TEST_F(DialogSystemTest, TheFactoryGivesEachTypeItsClass) {
    // The pairs include the values just outside the known ranges, such as 5 and 6, 20 and 21, or
    // 201 and its neighbours. A number without a class gives NoDialogResult and not null, so a
    // caller can execute what it gets.
    const std::pair<int, std::string_view> cases[] = {{0, "NoDialogResult"},
                                                      {1, "ResourceDialogResult"},
                                                      {5, "ResourceDialogResult"},
                                                      {6, "NoDialogResult"},
                                                      {11, "GainRandomRoleResult"},
                                                      {12, "LoseRandomRoleResult"},
                                                      {13, "UpgradeRandomRoleResult"},
                                                      {14, "DowngradeRandomRoleResult"},
                                                      {15, "SelectGainRoleResult"},
                                                      {16, "SelectLoseRoleResult"},
                                                      {17, "SelectUpgradeRoleResult"},
                                                      {18, "SelectDowngradeRoleResult"},
                                                      {19, "SelectLoseRoleForBaseIncomeResult"},
                                                      {20, "SelectDowngradeRoleForInterestResult"},
                                                      {21, "NoDialogResult"},
                                                      {31, "AddHonorResult"},
                                                      {200, "NoDialogResult"},
                                                      {201, "SelectGainEquipmentResult"},
                                                      {202, "NoDialogResult"},
                                                      {-3, "NoDialogResult"}};
    for (const auto& [type, name] : cases) {
        const auto result = DialogResultBase::Create(&container, static_cast<DialogResTypes>(type));
        ASSERT_NE(result, nullptr);
        EXPECT_EQ(result->GetClassName(), name) << type;
        // The info does not exist until Execute fills it.
        EXPECT_EQ(result->GetResultInfo(), nullptr);
    }
}

TEST_F(DialogSystemTest, ResourceResultsChangeTheRunResourceOfTheirNumber) {
    struct Case {
        const char* id;
        RunResource kind;
        // The lowest and highest value accepted, both inclusive. P1 has the bounds -5 and -2, and
        // since the second is not reached, its range here is -5 to -3.
        int low;
        int high;
    };
    // BaseIncome options change the run's Income (3), not its base income (17); a random
    // amount takes the first bound and not the second; a third bound is not read.
    const Case cases[] = {{"F1", RunResource::Coin, 3, 3},
                          {"P1", RunResource::HP, -5, -3},
                          {"P2", RunResource::Exp, -4, -4},
                          {"P3", RunResource::Income, 1, 1},
                          {"P4", RunResource::Coin, 2, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        for (int i = 0; i < 6; ++i) {
            // Each run must record exactly one change, so the list is emptied before the next one.
            mode->changes.clear();
            const auto result = DialogResultBase::Create(&container, ConfigTables::Get<DialogResultCfg>(c.id)->type);
            result->Execute(*ConfigTables::Get<DialogResultCfg>(c.id));
            ASSERT_EQ(mode->changes.size(), 1u);
            EXPECT_EQ(mode->changes[0].first, c.kind);
            const int value = result->GetResultInfo()->value;
            // The shown number must be the one applied. A result that drew once for the text and
            // again for the run would fail here.
            EXPECT_EQ(static_cast<float>(value), mode->changes[0].second);
            EXPECT_GE(value, c.low);
            EXPECT_LE(value, c.high);
            EXPECT_FALSE(result->GetResultInfo()->needSelect);
            EXPECT_EQ(result->GetResultInfo()->resultText, std::string(c.id) + "_D");
        }
    }
    mode->changes.clear();
    const auto bad = DialogResultBase::Create(&container, DialogResTypes::Coin);
    bad->Execute(*ConfigTables::Get<DialogResultCfg>("R0"));
    // Without an amount the run is left alone. A change of 0 would still be recorded and fail this
    // check.
    EXPECT_TRUE(mode->changes.empty());
    EXPECT_EQ(bad->GetResultInfo()->value, 0);
    EXPECT_TRUE(logs.Contains(engine::LogLevel::Error, "R0"));
}

TEST_F(DialogSystemTest, ACoinResultAtTheCapKeepsWhatTheCapKeptBack) {
    // F1 gives 3 coins; the run's coins stop at its cap.
    mode->applies = true;
    struct Case {
        int coins, kept;
    };
    // 97 + 3 meets the cap of 100 exactly, so nothing is kept back. 98 + 3 = 101 is one over, so
    // capKept is 1, and at the cap all 3 are kept back.
    for (const Case& c : {Case{90, 0}, Case{97, 0}, Case{98, 1}, Case{GlobalCfg::MaxCoin, 3}}) {
        SCOPED_TRACE(c.coins);
        mode->GetRunStats().SetGold(c.coins);
        const auto result = DialogResultBase::Create(&container, DialogResTypes::Coin);
        result->Execute(*ConfigTables::Get<DialogResultCfg>("F1"));
        ASSERT_NE(result->GetResultInfo(), nullptr);
        // The value stays the full 3 even when the cap takes part of it, and capKept carries the
        // difference.
        EXPECT_EQ(result->GetResultInfo()->value, 3);
        EXPECT_EQ(result->GetResultInfo()->capKept, c.kept);
        EXPECT_EQ(mode->GetRunStats().GetCoin(), std::min(c.coins + 3, GlobalCfg::MaxCoin));
    }
}

}  // namespace
}  // namespace quillfen::test
