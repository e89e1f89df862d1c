// The new-player track: on only for new players, holds the round when the hit
// points are gone or at the fourth lost fight in a row, at most twice a run,
// and grants every row of its table on the claim.
#include <gtest/gtest.h>

#include "battle/world/RunStart.h"
#include "core/SystemContainer.h"
#include "support/LogCapture.h"
#include "run/rewards/NewbieRewardSystem.h"
#include "support/BoardFixture.h"
#include "support/ConfigFixture.h"
#include "support/RecordingBattleScreens.h"
#include "support/RunRewardsFixture.h"

namespace quillfen::test {
namespace {

// What the run start of a run says of the player: its mode and the player's progress.
struct StartProgress {
    GameMode mode;
    RunStart::PlayerProgress progress;
};

std::optional<StartProgress> Progress(GameMode mode, int endlessBest = 0, int chapter = 0) {
    return StartProgress{mode, {endlessBest, chapter}};
}

// The run start in the container, as the battle root registers it; each run of a test sets its progress.
void SetProgress(ISystemContainer& container, const std::optional<StartProgress>& progress) {
    RunStartSystem* system = container.Get<RunStartSystem>();
    if (!system) system = &container.Register<RunStartSystem>(std::make_shared<RunStartSystem>(RunStart{}));
    RunStart& start = system->Value();
    start.mode = progress ? std::optional<GameMode>(progress->mode) : std::optional<GameMode>(GameMode::Explore);
    start.progress = progress ? std::optional<RunStart::PlayerProgress>(progress->progress) : std::nullopt;
}

class NewbieRewardTest : public ::testing::Test {
protected:
    void SetUp() override {
        tables.Set("NewerRewardCfg",
                   "Coins|5|1|\nLife|10|2|\nIncome|2|3|\nInterest|3|4|\nExp|4|5|\n"
                   "Sword|3|12|Sword\nOdd|9|7|x");
        mode = &container.Register<BattleModeSystem>(std::make_shared<RecordingRunMode>());
        equipment = &container.Register<FakeRunEquipment>(std::make_shared<FakeRunEquipment>(), "EquipmentSystem");
        newbie = &container.Register<NewbieRewardSystem>();
        RegisterScreenPorts(container, screens);
    }
    RecordingRunMode& Mode() { return static_cast<RecordingRunMode&>(*mode); }
    void StartOn() {
        SetProgress(container, Progress(GameMode::Explore, 0, 0));
        newbie->Restore(*Mode().data);
        ASSERT_TRUE(newbie->IsEnabled());
    }
    // One fight's end as the settle state sees it.
    bool FightEnds(bool won, int hp = 10) {
        Mode().GetRunStats().SetHp(hp);
        Mode().data->LastWin = won;
        return newbie->ShouldHelp();
    }
    void Claim() {
        newbie->GrantNewbieRewards();
        Mode().changes.clear();
        equipment->bag.clear();
    }

    ScopedConfigTables tables;
    std::shared_ptr<RecordingBattleScreens> screens = std::make_shared<RecordingBattleScreens>();
    SystemContainer container;
    BattleModeSystem* mode = nullptr;
    FakeRunEquipment* equipment = nullptr;
    NewbieRewardSystem* newbie = nullptr;
};

TEST_F(NewbieRewardTest, TrackIsOnOnlyForNewPlayers) {
    struct Case {
        std::optional<StartProgress> progress;
        bool enabled;
    };
    const Case cases[] = {{Progress(GameMode::Endless, 45), true},    {Progress(GameMode::Endless, 46), false},
                          {Progress(GameMode::Explore, 99, 5), true}, {Progress(GameMode::Explore, 0, 6), false},
                          {Progress(GameMode::Simulator), false},     {std::nullopt, false}};
    for (const Case& c : cases) {
        SetProgress(container, c.progress);
        newbie->Restore(*Mode().data);
        EXPECT_EQ(newbie->IsEnabled(), c.enabled);
    }
    // Off: no help and nothing counted, whatever happens.
    EXPECT_FALSE(FightEnds(false, 0));
    EXPECT_EQ(newbie->GetLosingStreak(), 0);
}

TEST_F(NewbieRewardTest, NoHitPointsHoldsTheRoundUntilTheClaim) {
    StartOn();
    EXPECT_TRUE(FightEnds(false, 0));
    EXPECT_EQ(screens->shown, std::vector<std::string>{"newerRewards 7"});
    EXPECT_TRUE(newbie->IsPending());
    EXPECT_TRUE(newbie->ShouldHelp()) << "the round waits while the screen is open";
    EXPECT_EQ(screens->shown.size(), 1u) << "the screen opens once";
    EXPECT_EQ(newbie->GetLosingStreak(), 0);

    newbie->GrantNewbieRewards();
    EXPECT_FALSE(newbie->IsPending());
    EXPECT_EQ(newbie->GetHelpTimes(), 1);
}

TEST_F(NewbieRewardTest, FourthLossInARowHelpsAndAWinResetsTheStreak) {
    StartOn();
    EXPECT_FALSE(FightEnds(false));
    EXPECT_FALSE(FightEnds(false));
    EXPECT_FALSE(FightEnds(true));
    EXPECT_EQ(newbie->GetLosingStreak(), 0);
    EXPECT_FALSE(FightEnds(false));
    EXPECT_FALSE(FightEnds(false));
    EXPECT_FALSE(FightEnds(false));
    EXPECT_EQ(newbie->GetLosingStreak(), 3);
    EXPECT_TRUE(FightEnds(false));
    EXPECT_EQ(newbie->GetLosingStreak(), 0);
}

TEST_F(NewbieRewardTest, AtMostTwoHelpsPerRun) {
    StartOn();
    ASSERT_TRUE(FightEnds(false, 0));
    Claim();
    ASSERT_TRUE(FightEnds(false, 0));
    Claim();
    EXPECT_EQ(newbie->GetHelpTimes(), 2);
    // No hit points: no help, the fight counts as a loss.
    EXPECT_FALSE(FightEnds(false, 0));
    EXPECT_EQ(newbie->GetLosingStreak(), 1);
    for (int i = 0; i < 5; ++i) EXPECT_FALSE(FightEnds(false));
    EXPECT_EQ(newbie->GetLosingStreak(), 6) << "the streak keeps growing";
    EXPECT_EQ(screens->shown.size(), 2u);
}

// After the run's last round nothing the help gives can be played: neither the lost life nor the fourth loss
// opens it, its count is kept, and the loss counts as any.
TEST_F(NewbieRewardTest, TheRunsLastRoundGetsNoHelp) {
    StartOn();
    Mode().lastRound = true;
    EXPECT_FALSE(FightEnds(false, 0));
    EXPECT_EQ(newbie->GetLosingStreak(), 1);
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(FightEnds(false));
    EXPECT_EQ(newbie->GetLosingStreak(), 4);
    EXPECT_TRUE(screens->shown.empty());
    EXPECT_EQ(newbie->GetHelpTimes(), 0);
    EXPECT_FALSE(newbie->IsPending());
    Mode().lastRound = false;
    EXPECT_TRUE(FightEnds(false, 0)) << "a round that others follow is helped";
}

TEST_F(NewbieRewardTest, CountersAreSavedAndLoadedAndANewRunStartsAtZero) {
    BattleData& data = *Mode().data;
    data.NewerHelpTimes = 1;
    data.NewerLosingStreak = 2;
    SetProgress(container, Progress(GameMode::Endless, 3));
    newbie->Load(data);
    EXPECT_EQ(newbie->GetHelpTimes(), 1);
    EXPECT_EQ(newbie->GetLosingStreak(), 2);
    EXPECT_FALSE(FightEnds(false));

    BattleData saved;
    newbie->Save(saved);
    EXPECT_EQ(saved.NewerHelpTimes, 1);
    EXPECT_EQ(saved.NewerLosingStreak, 3);

    newbie->Restore(data);
    EXPECT_EQ(newbie->GetHelpTimes(), 0);
    EXPECT_EQ(newbie->GetLosingStreak(), 0);
}

TEST_F(NewbieRewardTest, ClaimGrantsEveryRowByTheTracksOwnMapping) {
    StartOn();
    newbie->GrantNewbieRewards();
    const std::vector<std::pair<RunResource, float>> expected = {{RunResource::Coin, 5.0f},
                                                                 {RunResource::HP, 10.0f},
                                                                 {RunResource::BaseIncome, 2.0f},
                                                                 {RunResource::BaseInterest, 3.0f},
                                                                 {RunResource::Exp, 4.0f}};
    EXPECT_EQ(Mode().changes, expected);
    EXPECT_EQ(equipment->bag, std::vector<std::string>{"Sword"}) << "one item, whatever the count";
    // Every help grants all rows again.
    newbie->GrantNewbieRewards();
    EXPECT_EQ(Mode().changes.size(), 2 * expected.size());
}

// Reward roles on the real board: the board first, then the bench, then the
// last bench role sold to make room.
class NewbieRewardRoleTest : public BoardTestBed {
protected:
    void Start(const std::string& roleRow) {
        tables.Set("NewerRewardCfg", "Role|2|11|" + roleRow);
        SetProgress(container, Progress(GameMode::Explore));
        newbie = &container.Register<NewbieRewardSystem>();
        newbie->Restore(Data());
    }
    int RoleCount() const {
        int n = 0;
        for (GridCell* cell : board->KeepGridCells()) n += cell->GetRole() ? 1 : 0;
        for (GridCell* cell : board->PlayerGridCells()) n += cell->GetRole() ? 1 : 0;
        return n;
    }
    NewbieRewardSystem* newbie = nullptr;
};

TEST_F(NewbieRewardRoleTest, RoleGoesToTheBoardFirstAndOnlyOnce) {
    Start("Knight_1");
    newbie->GrantNewbieRewards();
    Fly();
    EXPECT_EQ(IdOn(PlayerCell(0)), "Knight_1");
    EXPECT_EQ(RoleCount(), 1);
}

TEST_F(NewbieRewardRoleTest, BoardAndBenchFullSellsTheLastBenchRole) {
    Start("Knight_1");
    for (int i = 0; i < kPlayerCells; ++i) Field(i, i % 2 ? "Mage_2" : "Lone_1");
    for (int i = 0; i < BoardSystem::KeepCellCount; ++i) Bench(i, i == 7 ? "Mage_1" : "Lone_1");
    newbie->GrantNewbieRewards();
    Fly();
    EXPECT_EQ(shop->sold, std::vector<std::string>{"Mage_1"});
    EXPECT_EQ(IdOn(KeepCell(7)), "Knight_1");
}

TEST_F(NewbieRewardRoleTest, UnknownRoleCostsThePlayerNothing) {
    Start("Nobody_1");
    for (int i = 0; i < kPlayerCells; ++i) Field(i, "Lone_1");
    for (int i = 0; i < BoardSystem::KeepCellCount; ++i) Bench(i, "Mage_1");
    newbie->GrantNewbieRewards();
    Fly();
    EXPECT_TRUE(shop->sold.empty());
    EXPECT_EQ(IdOn(KeepCell(7)), "Mage_1");
    EXPECT_TRUE(logs.ContainsAny("Nobody_1"));
}

}  // namespace
}  // namespace quillfen::test
