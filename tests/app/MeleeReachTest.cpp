// Two melee roles on diagonal cells fight at once: every pair of the shipped melee roles (star 1), one on a
// player cell and one on the enemy cell diagonal to it, on the fight scene as the game builds it. Both must
// deal damage within the first seconds of the fight, and the fight must end before the round's limit unless
// both keep striking to the end (a range that cannot reach the diagonal leaves both waiting until the clock
// runs out).
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "app/FightScene.h"
#include "battle/skills/core/MeleeAttack.h"
#include "config/RoleCfg.h"
#include "support/HeadlessEngine.h"
#include "support/ShippedFightTables.h"

namespace quillfen::test {
namespace {

// Player cell 27 stands on node 27 (column 3 of the front row), enemy cell 27 on node 63 - 27 = 36 (column 4
// of the enemy's front row): one step across and one along, the diagonal neighbour.
constexpr int kPlayerCell = 27;
constexpr int kEnemyCell = 27;
// The first blows land within this many seconds of the fight's start (the slowest shipped attack swings in
// under 2 s).
constexpr int kFirstBlowMs = 4000;
constexpr int kRoundLimitMs = 45000;
// The longest a side that still stands may go without a blow in a fight that runs to the limit.
constexpr int kLongestGapMs = 5000;

std::vector<const RoleCfg*> ShippedMeleeRoles() {
    std::vector<const RoleCfg*> melee;
    for (const RoleCfg* row : FightScene::FightableRoles()) {
        if (MeleeAttack::IsMeleeRole(*row)) melee.push_back(row);
    }
    return melee;
}

// The logic frame an entry of the fight's log was written at.
int FrameOf(const std::string& entry) { return std::stoi(entry.substr(0, entry.find(' '))); }

TEST(MeleeReach, EveryPairOfShippedMeleeRolesOnDiagonalCellsFightsAtOnce) {
    ASSERT_NO_FATAL_FAILURE(LoadShippedFightTables());
    const std::vector<const RoleCfg*> melee = ShippedMeleeRoles();
    ASSERT_GE(melee.size(), 10u) << "the shipped role table has too few melee roles";
    std::vector<std::string> slowPairs;
    for (std::size_t a = 0; a < melee.size(); ++a) {
        for (std::size_t b = a; b < melee.size(); ++b) {
            const std::string pair = melee[a]->id + " against " + melee[b]->id;
            SCOPED_TRACE(pair);
            HeadlessEngine engine(FightScene::FrameSeconds);
            FightScene scene;
            scene.afterFrame = [&engine](float dt) { engine.AdvanceFrames(1, dt); };
            scene.playerCells = {kPlayerCell};
            scene.enemyCells = {kEnemyCell};
            scene.Build(static_cast<std::int32_t>(100 + a * 37 + b), {melee[a]}, {melee[b]});

            const FightScene::Result result = scene.Run();
            ASSERT_TRUE(result.finished);
            int fightStart = -1, fightEnd = -1;
            std::vector<int> playerBlows, enemyBlows;
            for (const std::string& entry : scene.EventLog()) {
                const std::string what = entry.substr(entry.find(' ') + 1);
                if (fightStart < 0 && what == "fight") fightStart = FrameOf(entry);
                if (fightEnd < 0 && what == "fight end") fightEnd = FrameOf(entry);
                if (what.rfind("damage by P", 0) == 0) playerBlows.push_back(FrameOf(entry));
                if (what.rfind("damage by M", 0) == 0) enemyBlows.push_back(FrameOf(entry));
            }
            ASSERT_GE(fightStart, 0);
            ASSERT_GT(fightEnd, fightStart);
            // They stood where they were put: the log names a role by its side and first cell.
            const auto named = [&](const std::string& label) {
                for (const std::string& entry : scene.EventLog()) {
                    if (entry.find(label) != std::string::npos) return true;
                }
                return false;
            };
            ASSERT_TRUE(named(" P" + std::to_string(kPlayerCell) + ":") && named(" M" + std::to_string(kEnemyCell) + ":"));
            ASSERT_FALSE(playerBlows.empty()) << "the player's role never dealt damage";
            ASSERT_FALSE(enemyBlows.empty()) << "the enemy role never dealt damage";
            EXPECT_LE((playerBlows.front() - fightStart) * 33, kFirstBlowMs);
            EXPECT_LE((enemyBlows.front() - fightStart) * 33, kFirstBlowMs);
            if (result.fightFrames * 33 < kRoundLimitMs) continue;
            // A fight that ran to the limit must be a long exchange of blows, never a stand-off: while both
            // stand, each side strikes again within the gap below.
            slowPairs.push_back(pair);
            for (const std::vector<int>* blows : {&playerBlows, &enemyBlows}) {
                int last = fightStart;
                for (int frame : *blows) {
                    EXPECT_LE((frame - last) * 33, kLongestGapMs) << "a side stood idle";
                    last = frame;
                }
                if (result.playersLeft > 0 && result.monstersLeft > 0) {
                    EXPECT_LE((fightEnd - last) * 33, kLongestGapMs) << "a side stood idle until the limit";
                }
            }
            if (HasFailure()) return;
        }
    }
    // The pairs that trade blows for the whole round (armour and healing outlast the clock), for the record.
    for (const std::string& pair : slowPairs) std::printf("ran to the limit, striking throughout: %s\n", pair.c_str());
}

}  // namespace
}  // namespace quillfen::test
