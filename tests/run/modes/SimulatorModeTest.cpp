// The simulator: its fresh run, its rosters resolved every round (random
// entries drawn anew), and that it stores nothing and never ends.
#include <gtest/gtest.h>

#include <set>

#include "meta/progression/DeckSystem.h"
#include "run/modes/EndlessData.h"
#include "run/modes/ExploreData.h"
#include "run/modes/SimulatorModeSystem.h"
#include "support/ConfigFixture.h"
#include "support/LogCapture.h"
#include "support/RunModesFixture.h"
#include "support/ScopedLobby.h"
#include "support/ScopedRandom.h"

namespace quillfen::test {
namespace {

// Feeds rosters of "role_star" strings to the simulator and checks the enemy wave and player roles
// it makes of them. The role table holds three rows, each an id padded to 36 columns with zeros,
// and random entries are drawn from these. A test edits the roster in the start data and then
// calls the mode, which reads it anew each time. Player roles land in the run record, so StartMode
// comes before LoadSimulatorRoles, while enemy waves are returned directly and need no started
// run.
std::string RoleRow(const std::string& id) {
    std::string line = id;
    for (int i = 1; i < 36; ++i) line += "|0";
    return line;
}

class SimulatorModeTest : public RunModesFixture {
protected:
    void SetUp() override {
        RunModesFixture::SetUp();
        tables.Set("RoleCfg", RoleRow("Wolf_1") + "\n" + RoleRow("Bat_2") + "\n" + RoleRow("Mummy_3") + "\n");
        start().roster.emplace();
        mode = &Build(std::make_shared<SimulatorModeSystem>());
    }
    ScopedConfigTables tables;
    // Refers into the optional in the start data, so SetUp must have emplaced it. Edits made
    // through it are seen by the next call on the mode.
    SimulatorModeSystem::Roster& roster() { return *start().roster; }
    SimulatorModeSystem* mode = nullptr;
    LogCapture logs;
};

TEST_F(SimulatorModeTest, StartsAtLevelTenWithTwelveFieldsAndStoresNothing) {
    start().mode = GameMode::Simulator;
    test::ScopedLobby lobby(tables.Source());
    lobby.Decks().SelectDeck(9, GameMode::Simulator);
    mode->StartMode();
    EXPECT_EQ(mode->GetRunStats().GetLevel(), 10);
    EXPECT_EQ(mode->GetRunStats().GetPopulation(), 12);
    EXPECT_EQ(mode->GetRunStats().GetHp(), 30);
    EXPECT_EQ(Count("event.ModeStarted"), 2);
    // Deck 9 was selected for this mode, yet the save data keeps -1.
    EXPECT_EQ(mode->GetSaveData()->DeckId, -1);
    EXPECT_FALSE(std::filesystem::exists(saves.PathOf<EndlessData>()));
    EXPECT_FALSE(std::filesystem::exists(saves.PathOf<ExploreData>()));
    EXPECT_TRUE(mode->IsSimulator());
    // No rewards, no income, no end.
    EXPECT_FALSE(mode->TryFinishRound());
    EXPECT_EQ(mode->GetCurrentStage(), 0);
    // Losing all life does not end the run either.
    mode->GetRunStats().SetHp(0);
    EXPECT_FALSE(mode->TryFinishRound());
}

TEST_F(SimulatorModeTest, TheEnemyWaveFollowsTheEntriesCellByCell) {
    roster().enemyRoles = {"Wolf_1", "Mummy_3"};
    const MonsterWave wave = mode->BuildEnemyWave();
    ASSERT_EQ(wave.size(), 2u);
    EXPECT_EQ(wave[0].roleId, "Wolf");
    EXPECT_EQ(wave[0].star, 1);
    EXPECT_EQ(wave[0].cellIndex, 0);
    EXPECT_FLOAT_EQ(wave[0].statScale, 1.0f);
    EXPECT_EQ(wave[1].roleId, "Mummy");
    EXPECT_EQ(wave[1].star, 3);
    EXPECT_EQ(wave[1].cellIndex, 1);

    // Nothing is kept from the wave built before: an emptied roster gives an empty wave.
    roster().enemyRoles.clear();
    EXPECT_TRUE(mode->BuildEnemyWave().empty());
}

TEST_F(SimulatorModeTest, RandomEntriesAreDrawnAnewFromEveryRoleRow) {
    // A fixed seed makes the draws repeatable, so the test cannot fail by chance.
    ScopedRandom random(std::make_unique<engine::XorShift128>(7));
    // Both "0" and an empty string ask for a random role. Sixty waves of two make 120 draws,
    // enough here to meet all three rows.
    roster().enemyRoles = {"0", ""};
    std::set<std::string> seen;
    for (int i = 0; i < 60; ++i) {
        for (const MonsterSpawn& spawn : mode->BuildEnemyWave()) seen.insert(spawn.roleId);
    }
    EXPECT_EQ(seen, (std::set<std::string>{"Wolf", "Bat", "Mummy"}));
}

TEST_F(SimulatorModeTest, TheRosterGoesIntoTheRunRecordEveryRound) {
    mode->StartMode();
    roster().playerRoles = {"Bat_2", "", "Wolf_1"};
    mode->LoadSimulatorRoles();
    const auto& roles = mode->GetBattleData()->PlayerRoles;
    // Padded to a run's standard roster with empty cells.
    ASSERT_EQ(roles.size(), BattleData::PlayerRoleSlots);
    EXPECT_EQ(roles[0], "Bat_2");
    // An empty entry inside the roster is a random draw, unlike the cells padded behind it, which
    // stay empty.
    EXPECT_FALSE(roles[1].empty());
    EXPECT_EQ(roles[2], "Wolf_1");
    for (std::size_t i = 3; i < roles.size(); ++i) EXPECT_TRUE(roles[i].empty()) << i;
}

TEST_F(SimulatorModeTest, ABrokenEnemyEntryIsNamedAndLeftOut) {
    // The first entry lacks a star and the second has one that is not a number, so both are
    // dropped.
    roster().enemyRoles = {"Wolf", "Bat_x", "Mummy_3"};
    const MonsterWave wave = mode->BuildEnemyWave();
    ASSERT_EQ(wave.size(), 1u);
    // The cell is the position in the roster, so a dropped entry leaves a gap instead of moving
    // the later ones forward.
    EXPECT_EQ(wave[0].cellIndex, 2);
    EXPECT_TRUE(logs.ContainsAny("\"Bat_x\""));
}

}  // namespace
}  // namespace quillfen::test
