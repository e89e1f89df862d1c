// The fate tables: roles counted per side from the board's events, distinct
// role keys as members, entries made and dropped as roles come and go, the
// level rule, the fight-start recount and the survive rewards.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/board/BoardEventIds.h"
#include "config/FateEffectType.h"
#include "core/EventCenter.h"
#include "support/FateFixture.h"
#include "support/LogCapture.h"

namespace quillfen::test {
namespace {

// Publishes the board's placement and removal events, or starts a fight, and inspects the per-side
// tables that result. Each side keeps its entries twice, in a list that holds creation order and
// in a map by fate id, and both have to change together. An entry separates the role objects it
// holds from its member count, which counts distinct role ids. Placements change the tables step
// by step, the fight start replaces them from the battle world's lists, and the rewards come from
// a count of their own that leaves the tables alone.
constexpr int Member = static_cast<int>(FateEffectType::FateMemberBuff);
constexpr int Survive = static_cast<int>(FateEffectType::SurviveRewards);

class FateSystemTest : public FateFixture {
protected:
    void SetUp() override {
        FateFixture::SetUp();
        AddBuffRow(BuffRow("BuffA", "GroupA", "TestStatBuff", 0.0f));
        AddFateRow("Pair", {{Member, 2, "BuffA"}});
        AddFateRow("Steps", {{Member, 2, "BuffA"}, {Member, 4, "BuffA"}, {Member, 6, "BuffA"}});
        // The threshold 3 stands after 4 on purpose, so that the last step met and the highest
        // step met are different ones.
        AddFateRow("Unsorted", {{Member, 2, "BuffA"}, {Member, 4, "BuffA"}, {Member, 3, "BuffA"}});
        AddFateRow("Gold", {{Survive, 2, "1,5"}});
        // The buff step sits above the reward step, so a third member takes the reward away.
        AddFateRow("GoldThenBuff", {{Survive, 2, "1,5"}, {Member, 3, "BuffA"}});
        AddFateRole("Knight", "Pair|Steps|");
        AddFateRole("Twice", "Pair|Pair|");
        // Seven different ids, so that the member count can go from 1 to 7, past the highest
        // threshold of 6.
        for (int i = 1; i <= 7; ++i) AddFateRole("S" + std::to_string(i), "Steps|Unsorted|GoldThenBuff");
        AddFateRole("G1", "Gold||");
        AddFateRole("G2", "Gold||");
        // Names a fate that gets no row here, to reach the path where an entry has no steps to
        // look up.
        AddFateRole("Orphan", "Nowhere||");
    }
};

TEST_F(FateSystemTest, CopiesOfOneRoleAreOneMemberAndEachStands) {
    const auto first = MakeFor(Camp::Player, "Knight");
    const auto second = MakeFor(Camp::Player, "Knight");
    Placed(first);
    Placed(second);
    FateSystem::FateEntry* pair = Entry(fates->playerFates, "Pair");
    ASSERT_NE(pair, nullptr);
    EXPECT_EQ(pair->GetMemberCount(), 1);
    // Two objects with the same id: the list holds both while the member count stays at 1.
    EXPECT_EQ(pair->roles.size(), 2u);
    EXPECT_EQ(pair->camp, Camp::Player);
    ASSERT_EQ(fates->playerFates.list.size(), 2u);
    EXPECT_EQ(fates->playerFates.list[0]->fateId, "Pair") << "creation order follows the role's fate columns";
    EXPECT_EQ(fates->playerFates.list[1]->fateId, "Steps");

    Removed(first);
    // Looked up again, because a removal may drop the entry and leave the earlier pointer
    // dangling.
    pair = Entry(fates->playerFates, "Pair");
    ASSERT_NE(pair, nullptr);
    EXPECT_EQ(pair->GetMemberCount(), 1);
    // Removal goes by object, not by id: the other Knight is the one that stays, and he alone
    // keeps the member count at 1.
    EXPECT_EQ(pair->roles, std::vector<std::shared_ptr<RoleEntity>>{second});
}

TEST_F(FateSystemTest, TheLastMemberTakesTheEntryAlongAndANewPlacementMakesANewOne) {
    const auto knight = MakeFor(Camp::Player, "Knight");
    Placed(knight);
    const FateSystem::FateEntry* before = Entry(fates->playerFates, "Pair");
    Removed(knight);
    EXPECT_EQ(Entry(fates->playerFates, "Pair"), nullptr);
    EXPECT_TRUE(fates->playerFates.byId.empty());
    EXPECT_TRUE(fates->playerFates.list.empty()) << "list and table leave together";

    Placed(knight);
    const FateSystem::FateEntry* after = Entry(fates->playerFates, "Pair");
    ASSERT_NE(after, nullptr);
    EXPECT_NE(after, before);
    // The role names Pair and Steps, and both entries are made afresh.
    EXPECT_EQ(fates->playerFates.list.size(), 2u);
}

TEST_F(FateSystemTest, AFateNamedTwiceByOneRoleHoldsItTwiceAsOneMember) {
    Placed(MakeFor(Camp::Player, "Twice"));
    const FateSystem::FateEntry* pair = Entry(fates->playerFates, "Pair");
    ASSERT_NE(pair, nullptr);
    EXPECT_EQ(pair->GetMemberCount(), 1);
    // The role is listed once for each column that names the fate, while the single id makes one
    // member.
    EXPECT_EQ(pair->roles.size(), 2u);
    EXPECT_EQ(fates->playerFates.list.size(), 1u);
}

TEST_F(FateSystemTest, RemovingARoleTheSideDoesNotCountChangesNothing) {
    const auto knight = MakeFor(Camp::Player, "Knight");
    Placed(knight);
    Removed(MakeFor(Camp::Player, "Twice"));   // holds Pair, but not this role
    Removed(MakeFor(Camp::Player, "Orphan"));  // no entry at all
    const FateSystem::FateEntry* pair = Entry(fates->playerFates, "Pair");
    ASSERT_NE(pair, nullptr);
    EXPECT_EQ(pair->GetMemberCount(), 1);
    EXPECT_EQ(pair->roles.size(), 1u);
}

TEST_F(FateSystemTest, PlayerChangesAreAnnouncedAndOtherCampsCountOnTheEnemySideSilently) {
    RoundSetup();
    // The recorded flag is false for changes during setup and placement, and true for the recount
    // at fight start.
    EXPECT_EQ(changes, std::vector<bool>{false}) << "an empty round setup still tells the panel";

    const auto stray = MakeFor(Camp::None, "Knight");
    const auto monster = MakeFor(Camp::Monster, "Knight");
    Placed(stray);
    Placed(monster);
    EXPECT_EQ(changes.size(), 1u);
    ASSERT_NE(Entry(fates->enemyFates, "Pair"), nullptr);
    EXPECT_EQ(Entry(fates->enemyFates, "Pair")->roles.size(), 2u);
    // The stray was placed first and made the entry; the monster joined it later without changing
    // its camp.
    EXPECT_EQ(Entry(fates->enemyFates, "Pair")->camp, Camp::None) << "the camp of the role that made it";
    EXPECT_TRUE(fates->playerFates.list.empty());

    const auto knight = MakeFor(Camp::Player, "Knight");
    Placed(knight);
    Removed(knight);
    Removed(monster);
    // One from the round setup and one each for the Knight's placement and removal. The monster's
    // removal adds none.
    EXPECT_EQ(changes, (std::vector<bool>{false, false, false}));

    // The stray is still counted at this point, so the setup has an enemy entry to clear.
    RoundSetup();
    EXPECT_TRUE(fates->enemyFates.list.empty());
    EXPECT_TRUE(fates->enemyFates.byId.empty());
}

TEST_F(FateSystemTest, AnEventWithoutItsRoleIsLoggedAndCountsNothing) {
    EventCenter::Instance().Publish(BoardEventIds::BoardRoleSpawned, nullptr);
    EventCenter::Instance().Publish(BoardEventIds::BoardRoleRemoved, nullptr);
    EXPECT_TRUE(logs.Contains(engine::LogLevel::Error, "needs the role as its first argument"));
    EXPECT_TRUE(fates->playerFates.list.empty());
    // The handler gives up before it announces anything, so the panel is not told of a change that
    // did not happen.
    EXPECT_TRUE(changes.empty());
}

// One row of the level table: with this many different members, the fate's level is the index of
// the step in column order, from 0, or -1 when no step is met.
struct LevelCase {
    std::string fate;
    int members;
    int level;
};

TEST_F(FateSystemTest, TheLastStepMetInColumnOrderIsTheLevel) {
    // Unsorted has the thresholds 2, 4, 3. Three members meet the first, miss the second and still
    // meet the third, so the level is 2 and the search cannot stop at the first miss. Four members
    // meet all of them, and the last one wins over the higher threshold: 2 again, not 1.
    const std::vector<LevelCase> cases = {
        {"Steps", 1, -1},   {"Steps", 2, 0},    {"Steps", 3, 0},    {"Steps", 4, 1},
        {"Steps", 5, 1},    {"Steps", 6, 2},    {"Steps", 7, 2},    {"Unsorted", 1, -1},
        {"Unsorted", 2, 0}, {"Unsorted", 3, 2}, {"Unsorted", 4, 2},
    };
    for (const LevelCase& c : cases) {
        std::vector<std::shared_ptr<RoleEntity>> roles;
        for (int i = 1; i <= c.members; ++i) roles.push_back(MakeFor(Camp::Player, "S" + std::to_string(i)));
        // Replaces the side's tables instead of adding to them, so a row with few members is not
        // affected by the larger row before it.
        fates->RebuildSide(roles, fates->playerFates);
        const FateSystem::EntryList& list = fates->GetPlayerFates();
        EXPECT_EQ(&list, &fates->playerFates.list) << "handed out, not copied";
        const FateSystem::FateEntry* entry = Entry(fates->playerFates, c.fate);
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->level, c.level) << c.fate << " with " << c.members << " members";
    }
}

TEST_F(FateSystemTest, EmptySidesHandOutEmptyLists) {
    EXPECT_TRUE(fates->GetPlayerFates().empty());
    EXPECT_TRUE(fates->GetEnemyFates().empty());
}

TEST_F(FateSystemTest, AFateWithoutARowIsCountedButReachesNothing) {
    Placed(MakeFor(Camp::Player, "Orphan"));
    EXPECT_TRUE(logs.Contains(engine::LogLevel::Warning, "Nowhere, which has no FateCfg row"));
    ASSERT_EQ(fates->GetPlayerFates().size(), 1u);
    // Without a row there are no steps, so the entry stays visible in the list with the level of
    // nothing reached.
    EXPECT_EQ(fates->GetPlayerFates()[0]->level, -1);
}

TEST_F(FateSystemTest, TheFightStartRecountsBothSidesFromTheFightersAndTellsThePanel) {
    Placed(MakeFor(Camp::Player, "Knight"));  // placed, but not among the fighters
    Field(Camp::Player, "S1");
    Field(Camp::Player, "S2");
    Field(Camp::Monster, "Twice");
    // Drops the announcement made by the placement above, so that what is left at the end comes
    // from the fight start alone.
    changes.clear();

    FightStart();
    EXPECT_EQ(Entry(fates->playerFates, "Pair"), nullptr) << "replaced by the battle world's lists";
    ASSERT_NE(Entry(fates->playerFates, "Steps"), nullptr);
    // Knight holds Steps too, so a recount that kept him would give 3.
    EXPECT_EQ(Entry(fates->playerFates, "Steps")->GetMemberCount(), 2);
    ASSERT_NE(Entry(fates->enemyFates, "Pair"), nullptr);
    EXPECT_EQ(Entry(fates->enemyFates, "Pair")->roles.size(), 2u);
    EXPECT_EQ(changes, std::vector<bool>{true});
}

TEST_F(FateSystemTest, SurviveRewardsCountOnlyThePlayersStillStanding) {
    Field(Camp::Player, "G1");
    Field(Camp::Player, "G2");
    FightStart();
    const std::vector<BattleItemEntry> both = fates->GetSurviveRewards();
    ASSERT_EQ(both.size(), 1u);
    EXPECT_EQ(both[0].type, BattleItemType::Coin);
    EXPECT_EQ(both[0].count, 5);
    // The reward text 1,5 has no third part, so the id is absent rather than empty.
    EXPECT_FALSE(both[0].id.has_value());

    // Leaves one Gold member, below the threshold of 2. The rewards are counted from this list at
    // the call, not from the tables of the fight start.
    battleWorld->playerRoles.pop_back();  // one died in the fight
    EXPECT_TRUE(fates->GetSurviveRewards().empty());
    EXPECT_EQ(Entry(fates->playerFates, "Gold")->GetMemberCount(), 2) << "the panel's tables are not touched";
}

TEST_F(FateSystemTest, AReachedStepOfAnotherKindPaysNoRewardFromTheStepsBelowIt) {
    Field(Camp::Player, "S1");
    Field(Camp::Player, "S2");
    // No fight start is needed, as the call counts the standing players itself. Two members reach
    // GoldThenBuff's first step, the one that pays.
    ASSERT_EQ(fates->GetSurviveRewards().size(), 1u) << "two members reach the reward step";
    Field(Camp::Player, "S3");
    EXPECT_TRUE(fates->GetSurviveRewards().empty()) << "three reach the buff step above it";
}

TEST_F(FateSystemTest, DestroyStopsListeningAndLetsTheRolesGo) {
    Placed(MakeFor(Camp::Player, "Knight"));
    fates->Destroy();
    EXPECT_TRUE(fates->playerFates.list.empty());
    // Published after the system has left the event center, so the lists that Destroy emptied stay
    // empty.
    Placed(MakeFor(Camp::Player, "Knight"));
    EXPECT_TRUE(fates->playerFates.list.empty());
    fates->Init();  // TearDown destroys it once more
}

struct RewardTextCase {
    std::string text;
    bool parsed;
    BattleItemType type;
    int count;
    std::optional<std::string> id;
};

TEST(BattleItemEntryParse, TwoOrThreeIntegerLedPartsMakeAnEntry) {
    LogCapture logs;
    // The first number selects the item type, the second is the count. In the third row the
    // closing comma makes a third part that is empty, so the id is an empty string and not absent
    // as in the first row.
    const std::vector<RewardTextCase> cases = {
        {"1,5", true, BattleItemType::Coin, 5, std::nullopt},
        {"11,1,Knight_1", true, BattleItemType::Role, 1, "Knight_1"},
        {"12,2,", true, BattleItemType::Equipment, 2, ""},
        {"1", false, {}, 0, std::nullopt},
        {"1,2,3,4", false, {}, 0, std::nullopt},
        {"", false, {}, 0, std::nullopt},
        {"coin,5", false, {}, 0, std::nullopt},
        {"1,five", false, {}, 0, std::nullopt},
    };
    for (const RewardTextCase& c : cases) {
        const std::optional<BattleItemEntry> entry = BattleItemEntry::Parse(c.text);
        ASSERT_EQ(entry.has_value(), c.parsed) << '"' << c.text << '"';
        // A rejected text has no entry to compare, so the type, count and id in those rows are
        // placeholders.
        if (!entry) continue;
        EXPECT_EQ(entry->type, c.type) << c.text;
        EXPECT_EQ(entry->count, c.count) << c.text;
        EXPECT_EQ(entry->id, c.id) << c.text;
    }
    // One warning for each of the five rejected texts and none for the three accepted ones.
    EXPECT_EQ(logs.Count(engine::LogLevel::Warning), 5u);
}

}  // namespace
}  // namespace quillfen::test
