// The dialog results that change the player's roles: the random ones, and the
// selection results with their offers, their refusals of a bad selection and
// what they pay per role.
#include <gtest/gtest.h>

#include "config/DialogResultCfg.h"
#include "explore/dialog/DialogResultBase.h"
#include "explore/dialog/SelectLoseRoleForBaseIncomeResult.h"
#include "run/rewards/BattleRewardSystem.h"
#include "support/BoardFixture.h"
#include "support/ScopedRandom.h"

namespace quillfen::test {
namespace {

// Runs role-changing dialog results against a test board and checks the offer each one publishes,
// the selections it takes and the roles left afterwards. A test fills cells with Bench or Field,
// builds a row in memory with Row and passes it to Run, which creates the result by the row's
// type, executes it and calls Fly. Offered and Shown then read the result's payload and Roster
// reads the board, while ConfirmSelection applies a pick. The steps of a test share one board, one
// container and one random source, so changing their order changes what later steps see.
DialogResultCfg Row(DialogResTypes type, std::vector<std::int32_t> ints, std::vector<std::string> ids = {}) {
    DialogResultCfg row;
    row.id = "DR_Test";
    row.type = type;
    row.desc = "DR_Test_Desc";
    row.intParams = std::move(ints);
    row.idParams = std::move(ids);
    return row;
}

class DialogRoleResultsTest : public BoardTestBed {
protected:
    void SetUp() override {
        BoardTestBed::SetUp();
        // The fixed seed makes the draws repeat from run to run. Assertions on random results
        // still accept each legal outcome, so another seed should not break them.
        random.emplace(std::make_unique<engine::XorShift128>(11));
        container.Register<BattleRewardSystem>();
    }
    // The caller owns the returned result, which lets a test change the board between Execute and
    // ConfirmSelection.
    std::unique_ptr<DialogResultBase> Run(const DialogResultCfg& row) {
        std::unique_ptr<DialogResultBase> result = DialogResultBase::Create(&container, row.type);
        result->Execute(row);
        Fly();
        return result;
    }
    // Reads both payload shapes that carry roles, the plain list and the list with amounts. Any
    // other payload gives an empty list, the same as an offer without roles. Needs an executed
    // result, because the result info is null before Execute.
    static std::vector<std::string> Offered(const DialogResultBase& result) {
        std::vector<std::string> ids;
        const auto& payload = result.GetResultInfo()->payload;
        const std::vector<const RoleCfg*>* roles = std::get_if<std::vector<const RoleCfg*>>(&payload);
        if (const auto* rewarded = std::get_if<RoleRewardCandidates>(&payload)) roles = &rewarded->roles;
        if (roles) {
            for (const RoleCfg* r : *roles) ids.push_back(r->id);
        }
        return ids;
    }
    // Null covers two cases: a payload of another kind and a stored null row.
    static const RoleCfg* Shown(const DialogResultBase& result) {
        const auto* row = std::get_if<const RoleCfg*>(&result.GetResultInfo()->payload);
        return row ? *row : nullptr;
    }
    // Bench cells come first, then the field, with an empty string for a cell without a role. The
    // tests read field cell 0 at index 8, so they rely on the bench having eight cells.
    std::vector<std::string> Roster() {
        std::vector<std::string> ids;
        for (int i = 0; i < BoardSystem::KeepCellCount; ++i) ids.push_back(IdOn(KeepCell(i)));
        for (int i = 0; i < kPlayerCells; ++i) ids.push_back(IdOn(PlayerCell(i)));
        return ids;
    }
    std::optional<ScopedRandom> random;
};

TEST_F(DialogRoleResultsTest, RandomResultsWithNoRoleChangeNothing) {
    for (const DialogResTypes type :
         {DialogResTypes::LoseRandomRole, DialogResTypes::UpgradeRandomRole, DialogResTypes::DowngradeRandomRole}) {
        const auto result = Run(Row(type, {}));
        EXPECT_EQ(Shown(*result), nullptr);
        // Even with nothing to change, the result accepts a confirmation without a selection, so a
        // dialog step can still end.
        EXPECT_TRUE(result->ConfirmSelection(std::nullopt));
    }
    EXPECT_EQ(Roster(), std::vector<std::string>(BoardSystem::KeepCellCount + kPlayerCells, ""));
}

TEST_F(DialogRoleResultsTest, RandomResultsChangeOneRole) {
    Bench(0, "Knight_1");
    Bench(1, "Knight_3");
    Field(0, "Mage_1");
    // Only the roles below the top star can rise; only the star-2 and star-3 roles can fall.
    const auto up = Run(Row(DialogResTypes::UpgradeRandomRole, {}));
    // An ASSERT, because Shown is dereferenced further down and a null row has to stop the test
    // here.
    ASSERT_NE(Shown(*up), nullptr);
    const std::vector<std::string> afterUp = Roster();
    EXPECT_EQ(afterUp[1], "Knight_3");
    EXPECT_TRUE((afterUp[0] == "Knight_2" && afterUp[8] == "Mage_1") ||
                (afterUp[0] == "Knight_1" && afterUp[8] == "Mage_2"));
    // The shown row is the role after its upgrade: if Knight_1 was drawn, it shows Knight_2.
    EXPECT_EQ(Shown(*up)->id, afterUp[0] == "Knight_2" ? "Knight_2" : "Mage_2");

    const auto lost = Run(Row(DialogResTypes::LoseRandomRole, {}));
    ASSERT_NE(Shown(*lost), nullptr);
    // Any of the three roles may be the one lost, so the test counts what is left: 3 - 1 = 2.
    int remaining = 0;
    for (const std::string& id : Roster()) remaining += id.empty() ? 0 : 1;
    EXPECT_EQ(remaining, 2);
}

TEST_F(DialogRoleResultsTest, AGainedRoleIsTheFirstStarOfTheDrawnRow) {
    LogCapture logs;
    int gained = 0;
    for (int i = 0; i < 8; ++i) {
        // The check below reads bench cell 0 alone, so the role gained in the previous round has
        // to leave it first.
        if (KeepCell(0).GetRole()) Board().RemoveRoleFromCell(&KeepCell(0));
        Fly();
        const auto result = Run(Row(DialogResTypes::GainRandomRole, {}));
        const RoleCfg* row = Shown(*result);
        if (!row) {
            // The fixture's one role without a first-star row: logged, nothing gained.
            EXPECT_EQ(IdOn(KeepCell(0)), "");
            EXPECT_TRUE(logs.Contains(engine::LogLevel::Error, "first-star row"));
            continue;
        }
        ++gained;
        // The shown row is the one drawn, of any star; the bench gets its first star.
        EXPECT_EQ(IdOn(KeepCell(0)), row->className + "_1");
    }
    // Without this the loop would also pass if each draw hit the role that has no first-star row.
    EXPECT_GT(gained, 0);
}

TEST_F(DialogRoleResultsTest, ASelectionIsAcceptedOnlyWithTheRequiredDistinctPositions) {
    Bench(0, "Knight_1");
    Bench(1, "Knight_3");
    Field(0, "Mage_2");
    // The last number is how many roles must be picked. Five are to be drawn but two qualify, so
    // both are offered and both are required.
    const auto result = Run(Row(DialogResTypes::SelectUpgradeRole, {5, 5, 2}));
    // Fewer qualifying roles than drawn: all of them, bench first; the top star is never offered.
    EXPECT_EQ(Offered(*result), (std::vector<std::string>{"Knight_1", "Mage_2"}));
    EXPECT_TRUE(result->GetResultInfo()->needSelect);
    EXPECT_EQ(result->GetResultInfo()->value, 2);
    // In order: no selection, an empty one, too few, a repeated position, a position past the two
    // offered, a negative one, and both valid positions with one of them repeated.
    const std::vector<std::optional<std::vector<int>>> refused = {
        std::nullopt,           std::vector<int>{},      std::vector<int>{0},      std::vector<int>{0, 0},
        std::vector<int>{0, 2}, std::vector<int>{-1, 1}, std::vector<int>{0, 1, 1}};
    const std::vector<std::string> before = Roster();
    for (const auto& selection : refused) {
        EXPECT_FALSE(result->ConfirmSelection(selection));
        // A refusal must leave the board as it was and the result usable, since the same result is
        // confirmed below.
        EXPECT_EQ(Roster(), before);
    }
    // Positions index the offer and not the board: 1 is the Mage on the field, 0 the Knight on the
    // bench. Their order does not matter.
    EXPECT_TRUE(result->ConfirmSelection(std::vector<int>{1, 0}));
    const std::vector<std::string> after = Roster();
    EXPECT_EQ(after[0], "Knight_2");
    EXPECT_EQ(after[1], "Knight_3");
    EXPECT_EQ(after[8], "Mage_3");
}

TEST_F(DialogRoleResultsTest, SelectResultsOfferAndApply) {
    struct Case {
        const char* name;
        DialogResTypes type;
        std::vector<std::int32_t> ints;
        std::vector<std::string> offered;
        std::vector<int> pick;
        // Ids expected on bench cells 0 and 1 and field cell 0, which are Roster indexes 0, 1 and
        // 8.
        std::vector<std::string> bench01field0;
    };
    // The downgrade offers one role because Mage_1 is already at its first star. With 0 roles
    // required, an empty pick is accepted and changes nothing. The gain row requires 5, but Nope_1
    // is not offered, so picking the two remaining roles is enough.
    const Case cases[] = {
        {"lose", DialogResTypes::SelectLoseRole, {2, 2, 1}, {"Knight_2", "Mage_1"}, {1}, {"Knight_2", "", ""}},
        {"downgrade", DialogResTypes::SelectDowngradeRole, {1, 3, 1}, {"Knight_2"}, {0}, {"Knight_1", "", "Mage_1"}},
        {"gain nothing to pick",
         DialogResTypes::SelectLoseRole,
         {2, 2, 0},
         {"Knight_2", "Mage_1"},
         {},
         {"Knight_2", "", "Mage_1"}},
        {"gain from the row",
         DialogResTypes::SelectGainRole,
         {3, 3, 5},
         {"Mage_1", "Lone_1"},
         {0, 1},
         {"Knight_2", "", "Mage_1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one board, and a role left from the previous case would join the next
        // offer.
        for (int i = 0; i < BoardSystem::KeepCellCount; ++i) {
            if (KeepCell(i).GetRole()) Board().RemoveRoleFromCell(&KeepCell(i));
        }
        if (PlayerCell(0).GetRole()) Board().RemoveRoleFromCell(&PlayerCell(0));
        Fly();
        Bench(0, "Knight_2");
        Field(0, "Mage_1");
        const auto result = Run(Row(c.type, c.ints, {"Mage_1", "Nope_1", "Lone_1"}));
        std::vector<std::string> offered = Offered(*result);
        // Gained roles come in drawn order, so both sides are sorted. Offers taken from the board
        // are compared unsorted, which also checks that the bench precedes the field.
        if (c.type == DialogResTypes::SelectGainRole) std::sort(offered.begin(), offered.end());
        std::vector<std::string> expected = c.offered;
        if (c.type == DialogResTypes::SelectGainRole) std::sort(expected.begin(), expected.end());
        EXPECT_EQ(offered, expected);
        ASSERT_TRUE(result->ConfirmSelection(c.pick));
        Fly();
        if (c.type == DialogResTypes::SelectGainRole) {
            // Both offered roles join the bench behind the Knight.
            EXPECT_EQ(Roster()[0], "Knight_2");
            EXPECT_FALSE(Roster()[1].empty());
            EXPECT_FALSE(Roster()[2].empty());
            continue;
        }
        const std::vector<std::string> r = Roster();
        EXPECT_EQ((std::vector<std::string>{r[0], r[1], r[8]}), c.bench01field0);
    }
}

TEST_F(DialogRoleResultsTest, GivenUpRolesPayTheirOfferedAmounts) {
    Bench(0, "Knight_1");  // cost 3, star 1: 1 + floor(1 x 3) + floor(0.5 x 1) = 4
    Field(0, "Mage_1");    // cost 2, star 1: 1 + 2 + 0 = 3
    const int income = mode->GetRunStats().GetBaseIncome();
    // The last three numbers are the base amount, the percent per star and the percent of the
    // cost. Each product is rounded down on its own before the sum.
    const auto lose = Run(Row(DialogResTypes::SelectLoseRoleInterest, {2, 2, 1, 1, 50, 100}));
    EXPECT_EQ(lose->GetClassName(), SelectLoseRoleForBaseIncomeResult::ClassName);
    const auto& offer = std::get<RoleRewardCandidates>(lose->GetResultInfo()->payload);
    EXPECT_EQ(offer.amounts, (std::vector<std::int32_t>{4, 3}));
    EXPECT_EQ(lose->GetResultInfo()->rewardType, static_cast<int>(BattleItemType::BaseIncome));
    EXPECT_TRUE(lose->ConfirmSelection(std::vector<int>{0}));
    EXPECT_EQ(IdOn(KeepCell(0)), "");
    // Pays the amount at the picked position, 4 for the Knight, and not the offer's total of 7.
    EXPECT_EQ(mode->GetRunStats().GetBaseIncome(), income + 4);

    // A cell emptied before the confirmation pays nothing.
    const auto again = Run(Row(DialogResTypes::SelectLoseRoleInterest, {1, 1, 1, 1, 50, 100}));
    Board().RemoveRoleFromCell(&PlayerCell(0));
    // Drops the payment recorded for the Knight, so that an empty list proves this confirmation
    // paid nothing.
    mode->changes.clear();
    EXPECT_TRUE(again->ConfirmSelection(std::vector<int>{0}));
    EXPECT_TRUE(mode->changes.empty());

    // The downgrade pays its interest even for a cell emptied meanwhile.
    Bench(0, "Knight_3");  // 2 + floor(0.3 x 3) + floor(0.5 x 3) = 3
    // Here 0.3 x 3 = 0.9 rounds down to 0 and 0.5 x 3 = 1.5 to 1, hence 2 + 0 + 1. The field was
    // emptied above, so the Knight is the single candidate.
    const auto down = Run(Row(DialogResTypes::SelectDowngradeRoleBaseIncome, {1, 1, 1, 2, 50, 30}));
    EXPECT_EQ(std::get<RoleRewardCandidates>(down->GetResultInfo()->payload).amounts, (std::vector<std::int32_t>{3}));
    EXPECT_EQ(down->GetResultInfo()->rewardType, static_cast<int>(BattleItemType::Interest));
    Board().RemoveRoleFromCell(&KeepCell(0));
    EXPECT_TRUE(down->ConfirmSelection(std::vector<int>{0}));
    ASSERT_EQ(mode->changes.size(), 1u);
    EXPECT_EQ(mode->changes[0], std::make_pair(RunResource::Interest, 3.0f));
}

TEST_F(DialogRoleResultsTest, ARowWithTooFewParametersOffersNothing) {
    LogCapture logs;
    Bench(0, "Knight_2");
    for (const DialogResTypes type : {DialogResTypes::SelectLoseRole, DialogResTypes::SelectDowngradeRoleBaseIncome,
                                      DialogResTypes::SelectGainRole}) {
        // Two numbers leave out the required count, which is the third. The row is logged as an
        // error and offers nothing.
        const auto result = Run(Row(type, {1, 1}, {"Mage_1"}));
        EXPECT_TRUE(Offered(*result).empty());
        // Position 0 does not exist in an empty offer, yet it is accepted here, so a bad row
        // cannot hold the player in the dialog.
        EXPECT_TRUE(result->ConfirmSelection(std::vector<int>{0}));
    }
    EXPECT_EQ(IdOn(KeepCell(0)), "Knight_2");
    EXPECT_TRUE(logs.Contains(engine::LogLevel::Error, "DR_Test"));
}

}  // namespace
}  // namespace quillfen::test
