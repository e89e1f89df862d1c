// Battle rewards: each kind of entry lands in the system that owns it, the
// kinds 1 to 5 as the run resources of the same numbers; roles through the
// board, bench first; random roles taken from bench and board.
#include <gtest/gtest.h>

#include "core/SystemContainer.h"
#include "run/rewards/BattleItemEntry.h"
#include "run/rewards/BattleRewardSystem.h"
#include "support/BoardFixture.h"
#include "support/LogCapture.h"
#include "support/RunRewardsFixture.h"

namespace quillfen::test {
namespace {

// The type is cast without a range check, so a test can build kinds that are not defined, such as
// -1 or 1000, and see what a grant makes of them.
BattleItemEntry Entry(int type, int count, std::optional<std::string> id = std::nullopt) {
    return {static_cast<BattleItemType>(type), std::move(id), count};
}

class BattleRewardResourceTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Registered as BattleModeSystem but made as a RecordingRunMode; the static cast in Mode()
        // relies on this pairing.
        mode = &container.Register<BattleModeSystem>(std::make_shared<RecordingRunMode>());
        equipment = &container.Register<FakeRunEquipment>(std::make_shared<FakeRunEquipment>(), "EquipmentSystem");
        rewards = &container.Register<BattleRewardSystem>();
    }
    RecordingRunMode& Mode() { return static_cast<RecordingRunMode&>(*mode); }

    // The container holds the systems. The pointers below are borrowed from it and must not be
    // used once it is gone.
    SystemContainer container;
    BattleModeSystem* mode = nullptr;
    FakeRunEquipment* equipment = nullptr;
    BattleRewardSystem* rewards = nullptr;
};

TEST_F(BattleRewardResourceTest, ResourceKindsPassOnAsTheRunResourceOfTheSameNumber) {
    struct Case {
        int type;
        int count;
        RunResource kind;
    };
    // Income and interest entries are the kinds 3 and 4, not the base kinds 17 and 16.
    const Case cases[] = {{1, 5, RunResource::Coin},   {1, -3, RunResource::Coin},    {2, 4, RunResource::HP},
                          {3, 2, RunResource::Income}, {4, 7, RunResource::Interest}, {5, 0, RunResource::Exp}};
    for (const Case& c : cases) {
        // Without the clear, the second case would find two changes and the size check would end
        // the test.
        Mode().changes.clear();
        rewards->GrantItem(Entry(c.type, c.count));
        // Zero and negative counts still pass on as one change: {5, 0} records Exp with 0 and {1,
        // -3} records Coin with -3.
        ASSERT_EQ(Mode().changes.size(), 1u) << "type " << c.type;
        EXPECT_EQ(Mode().changes[0].first, c.kind) << "type " << c.type;
        EXPECT_FLOAT_EQ(Mode().changes[0].second, static_cast<float>(c.count)) << "type " << c.type;
    }
}

TEST_F(BattleRewardResourceTest, UndefinedKindsGrantNothing) {
    // An id and a positive count come along, so the kind alone decides that nothing is granted.
    for (const int type : {0, 6, 7, 10, 13, -1, 1000}) rewards->GrantItem(Entry(type, 5, "Knight_1"));
    EXPECT_TRUE(Mode().changes.empty());
    EXPECT_TRUE(equipment->bag.empty());
}

TEST_F(BattleRewardResourceTest, EquipmentAddsCountItemsAndNoneBelowOne) {
    struct Case {
        int count;
        std::size_t items;
    };
    for (const Case& c : {Case{2, 2}, Case{1, 1}, Case{0, 0}, Case{-4, 0}}) {
        equipment->bag.clear();
        rewards->GrantItem(Entry(12, c.count, "Sword"));
        // The vector repeats Sword c.items times, so count 2 expects two swords, while 0 and -4
        // expect an empty bag.
        EXPECT_EQ(equipment->bag, std::vector<std::string>(c.items, "Sword")) << "count " << c.count;
    }
}

TEST_F(BattleRewardResourceTest, RoleWithoutBoardAndTakeWithoutBoardDoNothing) {
    // This fixture registers no board. The role entry must be dropped without turning into a run
    // resource, and the take must answer null.
    rewards->GrantItem(Entry(11, 1, "Knight_1"));
    EXPECT_EQ(rewards->TakeRandomRole(), nullptr);
    EXPECT_TRUE(Mode().changes.empty());
}

TEST(BattleItemEntryTest, ParsesTwoOrThreePartsOnly) {
    LogCapture logs;
    struct Case {
        const char* text;
        std::optional<BattleItemEntry> expected;
    };
    // An id can only be the third part, and both numbers must parse. Parsing does not clamp: the
    // count -2 is kept here, and it is the grant that adds nothing for it.
    const Case cases[] = {
        {"1,5", Entry(1, 5)},
        {"11,1,Knight_1", Entry(11, 1, "Knight_1")},
        {"12,-2,Sword", Entry(12, -2, "Sword")},
        {"1", std::nullopt},
        {"1,2,3,4", std::nullopt},
        {"", std::nullopt},
        {"x,5", std::nullopt},
        {"1,five", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(BattleItemEntry::Parse(c.text), c.expected) << '"' << c.text << '"';
}

TEST(BattleItemEntryText, NamesTheKindIdAndCount) {
    // An entry without an id still writes the underscore, and a kind without a name writes its
    // number, as 9 does below.
    EXPECT_EQ(Entry(1, 12).ToString(), "Coin_ x12");
    EXPECT_EQ(Entry(11, 1, "Knight_1").ToString(), "Role_Knight_1 x1");
    EXPECT_EQ(Entry(3, -2).ToString(), "BaseIncome_ x-2");
    EXPECT_EQ(Entry(9, 4, "x").ToString(), "9_x x4");
}

// Roles through the real board: the bench first, then the board, never more than one.
class BattleRewardRoleTest : public BoardTestBed {
protected:
    // The base goes first, because the reward system is registered into its container.
    void SetUp() override {
        BoardTestBed::SetUp();
        rewards = &container.Register<BattleRewardSystem>();
    }
    // Counts bench and board together, so an added or taken role shows up wherever it was.
    int RoleCount() const {
        int n = 0;
        for (GridCell* cell : board->KeepGridCells()) n += cell->GetRole() ? 1 : 0;
        for (GridCell* cell : board->PlayerGridCells()) n += cell->GetRole() ? 1 : 0;
        return n;
    }
    BattleRewardSystem* rewards = nullptr;
};

TEST_F(BattleRewardRoleTest, RoleEntryAddsOneRoleWhateverTheCount) {
    rewards->GrantItem(Entry(11, 3, "Knight_1"));
    Fly();
    EXPECT_EQ(RoleCount(), 1);
    EXPECT_EQ(IdOn(KeepCell(0)), "Knight_1");
}

TEST_F(BattleRewardRoleTest, RoleWithNoPlaceAndNoMergeIsDropped) {
    // All cells are taken and none holds a Knight_1, so the new role finds neither a free cell nor
    // copies to merge with.
    for (int i = 0; i < BoardSystem::KeepCellCount; ++i) Bench(i, i % 2 ? "Mage_1" : "Lone_1");
    for (int i = 0; i < kPlayerCells; ++i) Field(i, i % 2 ? "Mage_2" : "Lone_1");
    const int before = RoleCount();
    rewards->GrantItem(Entry(11, 1, "Knight_1"));
    Fly();
    EXPECT_EQ(RoleCount(), before);
}

TEST_F(BattleRewardRoleTest, TakeRandomRoleTakesTheOnlyRoleThenNothing) {
    // With a single role in play the random pick has one possible result, so no seed is needed.
    Bench(3, "Mage_1");
    const RoleCfg* taken = rewards->TakeRandomRole();
    ASSERT_NE(taken, nullptr);
    EXPECT_EQ(taken->id, "Mage_1");
    EXPECT_EQ(RoleCount(), 0);
    EXPECT_EQ(rewards->TakeRandomRole(), nullptr);
}

}  // namespace
}  // namespace quillfen::test
