#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "battle/world/WaveGenerator.h"
#include "config/FightGroupCfg.h"
#include "support/ConfigFixture.h"
#include "support/LogCapture.h"
#include "support/ScopedRandom.h"
#include "support/ScopedValue.h"

namespace quillfen {
namespace {

// The enemy cells of the scene the waves are built for.
constexpr int kCells = 30;

// One table line of `cells` cells: the given ones first, the rest blank.
std::string Line(std::vector<std::string> given, std::size_t cells) {
    given.resize(std::max(cells, given.size()));
    std::string line;
    for (std::size_t i = 0; i < given.size(); ++i) line += (i ? "|" : "") + given[i];
    return line;
}

class WaveGeneratorTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Level growth from wave 2 to 10 at 0.5 per wave from 1; stat scale 1 + 0.1 per wave to
        // wave 10, then +0.2 per wave from wave 20; equipment from wave 3 to 10, one roll per wave;
        // fight group FG1 from wave 1, FG2 from wave 4; 2 enemies + sqrt(wave); fixed team T1 at wave 5.
        tables_.Set("WaveCfg", std::string("W1|T1|5|2|10|1|0.5|1|0.1|10|20|0.2|3|10|1|EG1|1,4|FG1,FG2|2|0|1|0\n") +
                                   "W2|||1|1|1|0|1|0|1|99|0|99|99|0||1|FG1|2|3|1|1.5\n" +
                                   "W3|T2|4|1|1|1|0|1|0|1|99|0|99|99|0||1|FG1|1|0|0|1");
        tables_.Set("FightGroupCfg", "FG1|0|0|0|||famA\nFG2|0|0|0|||famB\nFG3|0|0|0|||famC");
        tables_.Set("FightEnemyInfoCfg",
                    "Goblin|1|0|1|famA\nOrc|1|0|1|famA\nTroll|2|0|6|famB\nBat|1|0|1|famA,famB\n"
                    "Ghost|1|0|50|famC");
        tables_.Set("TeamCfg", "T1|Boss,Goblin\nT2|Boss");
        tables_.Set("EquipmentGroupCfg", "EG1|0|1|Sword_1,Shield_1");
        tables_.Set("EquipmentCfg", Line({"Sword_1", "0", "n", "d", "i", "1", "C", "Sword_2"}, 17) + "\n" +
                                        Line({"Sword_2", "0", "n", "d", "i", "2", "C", " "}, 17) + "\n" +
                                        Line({"Shield_1", "0", "n", "d", "i", "1", "C", "Shield_2"}, 17) + "\n" +
                                        Line({"Shield_2", "0", "n", "d", "i", "2", "C", ""}, 17));
    }
    // GenerateWave reseeds the shared random: the tests reseed one of their own.
    test::ScopedRandom random_{std::make_unique<engine::XorShift128>(0)};

    static std::string Describe(const MonsterWave& wave) {
        std::string text;
        for (const MonsterSpawn& e : wave) {
            text += e.roleId + "*" + std::to_string(e.star) + "@" + std::to_string(e.cellIndex) + " L" +
                    std::to_string(e.level) + " x" + std::to_string(e.statScale);
            if (e.equipmentIds) {
                for (const auto& id : *e.equipmentIds) text += " " + id;
            }
            text += ";";
        }
        return text;
    }

    test::ScopedConfigTables tables_;
};

TEST_F(WaveGeneratorTest, SameSeedSameWaveAndSameNextSeed) {
    WaveGenerator a;
    a.Init("W1", kCells);
    WaveGenerator b;
    b.Init("W1", kCells);
    for (int wave : {1, 3, 7, 12}) {
        SCOPED_TRACE(wave);
        std::int32_t seedA = 987654;
        std::int32_t seedB = 987654;
        const MonsterWave first = a.GenerateWave(wave, seedA);
        const MonsterWave second = b.GenerateWave(wave, seedB);
        EXPECT_EQ(Describe(first), Describe(second));
        EXPECT_EQ(seedA, seedB);
        EXPECT_NE(seedA, 987654);
        EXPECT_FALSE(first.empty());
    }
}

TEST_F(WaveGeneratorTest, GeneratedWaveMakesItsDrawsInTheFixedOrder) {
    // All draws 0: r = -0.1, so the count is 2 + trunc(1 - 0.1) = 2; then the 30 cell shuffle
    // draws, and per entry a shuffle of the three famA candidates; no equipment, no upgrade budget.
    auto scripted = std::make_unique<engine::ScriptedRandom>(std::vector<std::uint32_t>{0});
    engine::ScriptedRandom& draws = *scripted;
    test::ScopedRandom random(std::move(scripted));
    WaveGenerator generator;
    generator.Init("W1", kCells);
    std::int32_t seed = 1;
    const MonsterWave wave = generator.GenerateWave(1, seed);
    ASSERT_EQ(wave.size(), 2u);
    EXPECT_EQ(draws.DrawsTaken(), 1u + 30u + 2u * 3u);
    for (const MonsterSpawn& e : wave) {
        EXPECT_EQ(e.star, 1);
        EXPECT_EQ(e.level, 1);
        EXPECT_FLOAT_EQ(e.statScale, 1.0f);
        EXPECT_FALSE(e.equipmentIds.has_value());
    }
}

TEST_F(WaveGeneratorTest, CountFollowsTheRandomOffsetAndTheCap) {
    struct Case {
        std::uint32_t rDraw;  // the raw draw behind r
        int wave;
        std::size_t expected;
    };
    // Wave 9: 2 + sqrt(9) x 1 + r gives 4 for r below 0 and 5 for r at or above 0.
    for (const Case& c : {Case{0, 9, 4}, Case{0x7FFFFF, 9, 5}, Case{0x400000, 9, 5}}) {
        SCOPED_TRACE(c.rDraw);
        test::ScopedRandom random(std::make_unique<engine::ScriptedRandom>(std::vector<std::uint32_t>{c.rDraw, 0}));
        WaveGenerator generator;
        generator.Init("W1", kCells);
        std::int32_t seed = 0;
        EXPECT_EQ(generator.GenerateWave(c.wave, seed).size(), c.expected);
    }
    // W2 caps at 3 enemies; with 5 enemy cells and no cap (W1) the cells cap the count.
    WaveGenerator capped;
    capped.Init("W2", kCells);
    std::int32_t seed = 5;
    EXPECT_EQ(capped.GenerateWave(100, seed).size(), 3u);
    WaveGenerator fewCells;
    fewCells.Init("W1", 5);
    const MonsterWave wave = fewCells.GenerateWave(100, seed);
    ASSERT_EQ(wave.size(), 5u);
    std::set<int> cells;
    for (const MonsterSpawn& e : wave) cells.insert(e.cellIndex);
    // Enemy cells are handed out only below the scene's cell count, each once.
    EXPECT_EQ(cells, (std::set<int>{0, 1, 2, 3, 4}));
}

TEST_F(WaveGeneratorTest, FightGroupFollowsTheLastThresholdReached) {
    WaveGenerator generator;
    generator.Init("W1", kCells);
    EXPECT_EQ(generator.PickFightGroup(0)->id, "FG1");
    EXPECT_EQ(generator.PickFightGroup(3)->id, "FG1");
    EXPECT_EQ(generator.PickFightGroup(4)->id, "FG2");
    EXPECT_EQ(generator.PickFightGroup(40)->id, "FG2");
    // FG2's families at wave 6 and later offer Troll and Bat, before wave 6 only Bat.
    std::int32_t seed = 3;
    for (const MonsterSpawn& e : generator.GenerateWave(4, seed)) EXPECT_EQ(e.roleId, "Bat");
    std::set<std::string> seen;
    for (int i = 0; i < 5; ++i) {
        for (const MonsterSpawn& e : generator.GenerateWave(9, seed)) seen.insert(e.roleId);
    }
    EXPECT_EQ(seen, (std::set<std::string>{"Bat", "Troll"}));
}

TEST_F(WaveGeneratorTest, LevelAndStatScaleByWave) {
    WaveGenerator generator;
    generator.Init("W1", kCells);
    EXPECT_EQ(generator.GetEnemyLevel(1), 1);
    EXPECT_EQ(generator.GetEnemyLevel(2), 1);
    EXPECT_EQ(generator.GetEnemyLevel(5), 3);
    EXPECT_EQ(generator.GetEnemyLevel(20), 5);
    EXPECT_FLOAT_EQ(generator.GetStatScale(1), 1.0f);
    EXPECT_FLOAT_EQ(generator.GetStatScale(10), 1.9f);
    EXPECT_FLOAT_EQ(generator.GetStatScale(19), 1.9f);
    // The late growth starts with a dip at its own wave.
    EXPECT_FLOAT_EQ(generator.GetStatScale(20), 1.7f);
    EXPECT_FLOAT_EQ(generator.GetStatScale(22), 2.1f);
}

TEST_F(WaveGeneratorTest, EquipmentFillsSixSlotsThenUpgradesRoundRobin) {
    WaveGenerator generator;
    generator.Init("W1", kCells);
    EXPECT_FALSE(generator.RollEquipment(2).has_value());
    generator.RefreshEquipmentGroups(10);
    const auto slots = generator.RollEquipment(10);  // 8 rolls
    ASSERT_TRUE(slots);
    ASSERT_EQ(slots->size(), 6u);
    for (std::size_t i = 0; i < 6; ++i) {
        const std::set<std::string> allowed =
            i < 2 ? std::set<std::string>{"Sword_2", "Shield_2"} : std::set<std::string>{"Sword_1", "Shield_1"};
        EXPECT_TRUE(allowed.count((*slots)[i])) << i << ": " << (*slots)[i];
    }
    // A top-grade piece (blank upgrade) stays as it is.
    generator.RefreshEquipmentGroups(3);
    const auto one = generator.RollEquipment(3);
    ASSERT_TRUE(one);
    EXPECT_EQ(one->size(), 1u);
}

TEST_F(WaveGeneratorTest, FixedTeamKeepsItsOrderContinuesTheCellsAndSpendsTheBudgetOnStars) {
    WaveGenerator generator;
    generator.Init("W1", kCells);
    std::int32_t seed = 11;
    const MonsterWave before = generator.GenerateWave(4, seed);
    const MonsterWave team = generator.GenerateWave(5, seed);
    ASSERT_EQ(team.size(), 2u);
    EXPECT_EQ(team[0].roleId, "Boss");
    EXPECT_EQ(team[1].roleId, "Goblin");
    // The team's cells follow on from the previous wave's cells (no new shuffle).
    WaveGenerator replay;
    replay.Init("W1", kCells);
    std::int32_t replaySeed = 11;
    replay.GenerateWave(4, replaySeed);
    EXPECT_EQ(team[0].cellIndex, replay.GenerateWave(5, replaySeed)[0].cellIndex);

    // W3 wave 4: budget floor(1 x 4) - 1 = 3 on the one boss: star 2 (budget 1), star 3 (budget -4).
    WaveGenerator boss;
    boss.Init("W3", kCells);
    std::int32_t bossSeed = 2;
    const MonsterWave bossWave = boss.GenerateWave(4, bossSeed);
    ASSERT_EQ(bossWave.size(), 1u);
    EXPECT_EQ(bossWave[0].star, 3);
    EXPECT_EQ(bossWave[0].cellIndex, 0);  // a picker that never prepared hands out 0, 1, 2 ...
}

TEST_F(WaveGeneratorTest, StarsNeverPassThreeAndWithoutBudgetStayAtOne) {
    WaveGenerator generator;
    generator.Init("W2", kCells);  // 1.5 upgrade points per wave, at most 3 enemies
    for (int wave : {1, 2, 30}) {
        std::int32_t seed = wave * 7;
        const MonsterWave result = generator.GenerateWave(wave, seed);
        for (const MonsterSpawn& e : result) {
            EXPECT_GE(e.star, 1);
            EXPECT_LE(e.star, 3);
            if (wave == 1) {
                EXPECT_EQ(e.star, 1);
            }
        }
        if (wave == 30) {
            for (const MonsterSpawn& e : result) EXPECT_EQ(e.star, 3);
        }
    }
}

TEST_F(WaveGeneratorTest, NoSuitableEnemyIsLoggedAndTheWaveStillGetsItsEntries) {
    tables_.Set("WaveCfg", "W9|||1|1|1|0|1|0|1|99|0|99|99|0||1|FG3|2|0|0|0");
    test::LogCapture logs;
    WaveGenerator generator;
    generator.Init("W9", kCells);
    std::int32_t seed = 4;
    const MonsterWave wave = generator.GenerateWave(3, seed);
    ASSERT_EQ(wave.size(), 2u);
    EXPECT_EQ(wave[0].roleId, "Ghost");
    EXPECT_TRUE(logs.Contains(engine::LogLevel::Info, "层数3在族FG3中没有找到合适的怪物!!"));
}

}  // namespace
}  // namespace quillfen
