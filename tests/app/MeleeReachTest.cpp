// Two melee roles on diagonal cells fight at once: every pair of the shipped melee roles (star 1), one on a
// player cell and one on the enemy cell diagonal to it, on the fight scene as the game builds it. Both must
// deal damage within the first seconds of the fight, and the fight must be decided before the round's limit:
// a range that cannot reach the diagonal leaves both waiting until the clock runs out.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/FightScene.h"
#include "battle/skills/core/MeleeAttack.h"
#include "config/RoleCfg.h"
#include "config/SkillCfg.h"
#include "core/ConfigTables.h"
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

std::vector<const RoleCfg*> ShippedMeleeRoles() {
    std::vector<const RoleCfg*> melee;
    for (const RoleCfg* row : FightScene::FightableRoles()) {
        const SkillCfg* attack = ConfigTables::Get<SkillCfg>(row->attackSkillId);
        if (attack && attack->className == MeleeAttack::ClassName) melee.push_back(row);
    }
    return melee;
}

// The logic frame an entry of the fight's log was written at.
int FrameOf(const std::string& entry) { return std::stoi(entry.substr(0, entry.find(' '))); }

TEST(MeleeReach, EveryPairOfShippedMeleeRolesOnDiagonalCellsFightsAtOnce) {
    ASSERT_NO_FATAL_FAILURE(LoadShippedFightTables());
    const std::vector<const RoleCfg*> melee = ShippedMeleeRoles();
    ASSERT_GE(melee.size(), 10u) << "the shipped role table has too few melee roles";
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
            EXPECT_LT(result.fightFrames * 33, kRoundLimitMs) << "the fight ran to the round's limit";
            int fightStart = -1, playerBlow = -1, enemyBlow = -1;
            for (const std::string& entry : scene.EventLog()) {
                const std::string what = entry.substr(entry.find(' ') + 1);
                if (fightStart < 0 && what == "fight") fightStart = FrameOf(entry);
                if (playerBlow < 0 && what.rfind("damage by P", 0) == 0) playerBlow = FrameOf(entry);
                if (enemyBlow < 0 && what.rfind("damage by M", 0) == 0) enemyBlow = FrameOf(entry);
            }
            ASSERT_GE(fightStart, 0);
            // They stood where they were put: the log names a role by its side and first cell.
            const auto named = [&](const std::string& label) {
                for (const std::string& entry : scene.EventLog()) {
                    if (entry.find(label) != std::string::npos) return true;
                }
                return false;
            };
            ASSERT_TRUE(named(" P" + std::to_string(kPlayerCell) + ":") && named(" M" + std::to_string(kEnemyCell) + ":"));
            EXPECT_GE(playerBlow, fightStart) << "the player's role never dealt damage";
            EXPECT_GE(enemyBlow, fightStart) << "the enemy role never dealt damage";
            EXPECT_LE((playerBlow - fightStart) * 33, kFirstBlowMs);
            EXPECT_LE((enemyBlow - fightStart) * 33, kFirstBlowMs);
            if (HasFailure()) return;
        }
    }
}

}  // namespace
}  // namespace quillfen::test
