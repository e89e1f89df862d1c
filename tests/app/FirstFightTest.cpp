// The first whole fight: the shipped tables from the packed bundles, the battle
// scene built headless, two teams of shipped roles placed on the player and
// enemy cells, and the round states run from setup through the fight to round
// over. The same seed must give the same fight, event for event.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "app/FightScene.h"
#include "assets/ObjectPool.h"
#include "battle/board/RoleHandler.h"
#include "battle/role/IRoleViewSource.h"
#include "battle/role/RoleEntity.h"
#include "battle/world/AnimCaller.h"
#include "battle/world/BattleWorld.h"
#include "battle/world/LogicGameObject.h"
#include "battle/world/PooledRoleView.h"
#include "config/RoleCfg.h"
#include "engine/anim/Animator.h"
#include "support/HeadlessEngine.h"
#include "support/ShippedFightTables.h"

namespace quillfen::test {
namespace {

class FirstFight : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(LoadShippedFightTables());
        roles = FightScene::FightableRoles();
        ASSERT_GE(roles.size(), 10u) << "the shipped role table has too few star-1 roles with a basic attack";
    }

    // A whole fight on a fresh headless engine.
    FightScene::Result Fight(std::int32_t seed, const std::vector<const RoleCfg*>& players,
                             const std::vector<const RoleCfg*>& enemies, std::vector<std::string>* log = nullptr) {
        HeadlessEngine engine(FightScene::FrameSeconds);
        FightScene scene;
        scene.afterFrame = [&engine](float dt) { engine.AdvanceFrames(1, dt); };
        scene.Build(seed, players, enemies);
        const FightScene::Result result = scene.Run();
        if (log) *log = scene.EventLog();
        return result;
    }

    // `n` copies of one row.
    static std::vector<const RoleCfg*> Copies(const RoleCfg* row, int n) { return std::vector<const RoleCfg*>(n, row); }

    static int Count(const std::vector<std::string>& log, const std::string& part) {
        int n = 0;
        for (const std::string& entry : log) n += entry.find(part) != std::string::npos ? 1 : 0;
        return n;
    }

    std::vector<const RoleCfg*> roles;
};

TEST_F(FirstFight, TwoShippedTeamsFightToTheEndOfTheRound) {
    const std::vector<const RoleCfg*> players(roles.begin(), roles.begin() + 5);
    const std::vector<const RoleCfg*> enemies(roles.begin() + 5, roles.begin() + 10);
    std::vector<std::string> log;
    const FightScene::Result result = Fight(11, players, enemies, &log);

    ASSERT_TRUE(result.finished) << "the round never reached round over";
    // The fight is decided on the field, not by the 45 s clock.
    EXPECT_LT(result.fightFrames, 45000 / 33);
    EXPECT_TRUE(result.playersLeft == 0 || result.monstersLeft == 0);
    if (result.playerWon) {
        EXPECT_EQ(result.monstersLeft, 0);
        EXPECT_EQ(result.hpLost, 0);
    } else {
        // Each surviving star-1 enemy costs one hit point.
        EXPECT_EQ(result.playersLeft, 0);
        EXPECT_GT(result.monstersLeft, 0);
        EXPECT_EQ(result.hpLost, result.monstersLeft);
    }
    EXPECT_GT(Count(log, " damage"), 0);
    EXPECT_GT(Count(log, " dead"), 0);
    // The round went through its states once each, in order.
    const std::vector<std::string> rounds = {"setup",     "wait",   "countdown", "fight",
                                             "fight end", "settle", "round over"};
    std::vector<std::string> seen;
    for (const std::string& entry : log) {
        const std::string what = entry.substr(entry.find(' ') + 1);
        if (std::find(rounds.begin(), rounds.end(), what) != rounds.end()) seen.push_back(what);
    }
    EXPECT_EQ(seen, rounds);
}

// The fight of one seed and two teams, pinned: a change to the fight's rules, its
// data or its order of random draws shows here as a changed outcome or hash.
// When such a change is meant, run this test, check that the new outcome is what
// the change should give (who won, the steps, the survivors), and copy the values
// it prints into the expectation below in the same commit as the change.
TEST_F(FirstFight, TheFightOfAFixedSeedAndTeamsIsPinned) {
    struct Expected {
        bool playerWon;
        int logicFrames;
        int playersLeft;
        int monstersLeft;
        std::uint64_t logHash;
        std::uint64_t stateHash;
    };
    const Expected expected{true, 559, 5, 0, 191409780828252384u, 2714035523822508459u};
    const std::vector<const RoleCfg*> players(roles.begin(), roles.begin() + 5);
    const std::vector<const RoleCfg*> enemies(roles.begin() + 5, roles.begin() + 10);
    const FightScene::Result result = Fight(11, players, enemies);
    ASSERT_TRUE(result.finished);
    const std::string got = "{" + std::string(result.playerWon ? "true" : "false") + ", " +
                            std::to_string(result.logicFrames) + ", " + std::to_string(result.playersLeft) + ", " +
                            std::to_string(result.monstersLeft) + ", " + std::to_string(result.logHash) + "u, " +
                            std::to_string(result.stateHash) + "u}";
    EXPECT_EQ(result.playerWon, expected.playerWon) << got;
    EXPECT_EQ(result.logicFrames, expected.logicFrames) << got;
    EXPECT_EQ(result.playersLeft, expected.playersLeft) << got;
    EXPECT_EQ(result.monstersLeft, expected.monstersLeft) << got;
    EXPECT_EQ(result.logHash, expected.logHash) << got;
    EXPECT_EQ(result.stateHash, expected.stateHash) << got;
}

TEST_F(FirstFight, TheLargerTeamWinsAndALossCostsTheSurvivorsStars) {
    struct Case {
        int players;
        int enemies;
        bool playerWins;
    };
    const Case cases[] = {{4, 1, true}, {1, 4, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.players) + " v " + std::to_string(c.enemies));
        const FightScene::Result result = Fight(3, Copies(roles[0], c.players), Copies(roles[0], c.enemies));
        ASSERT_TRUE(result.finished);
        EXPECT_EQ(result.playerWon, c.playerWins);
        if (c.playerWins) {
            EXPECT_EQ(result.hpLost, 0);
            EXPECT_GT(result.playersLeft, 0);
        } else {
            EXPECT_GT(result.monstersLeft, 0);
            EXPECT_EQ(result.hpLost, result.monstersLeft);
        }
    }
}

TEST_F(FirstFight, TheSameSeedGivesTheSameEventLog) {
    const std::vector<const RoleCfg*> players(roles.begin(), roles.begin() + 5);
    const std::vector<const RoleCfg*> enemies(roles.begin() + 5, roles.begin() + 10);
    std::vector<std::string> first;
    std::vector<std::string> second;
    const FightScene::Result a = Fight(29, players, enemies, &first);
    const FightScene::Result b = Fight(29, players, enemies, &second);
    ASSERT_TRUE(a.finished);
    EXPECT_GT(a.logEntries, 50u);
    EXPECT_EQ(a.logHash, b.logHash);
    EXPECT_EQ(a.logicFrames, b.logicFrames);
    // On a difference, the first entry that differs.
    for (std::size_t i = 0; i < std::min(first.size(), second.size()); ++i) {
        if (first[i] != second[i]) {
            ADD_FAILURE() << "entry " << i << ": '" << first[i] << "' vs '" << second[i] << "'";
            break;
        }
    }
    EXPECT_EQ(first.size(), second.size());
}

TEST_F(FirstFight, RolesStandInTheShippedViewsAndThePoolsGoWithTheFight) {
    const std::string base(IRoleViewSource::BaseViewPath);
    HeadlessEngine engine(FightScene::FrameSeconds);
    ASSERT_EQ(ObjectPool::Instance().Root(), nullptr) << "an earlier test left the object pool's root";
    {
        FightScene scene;
        scene.afterFrame = [&engine](float dt) { engine.AdvanceFrames(1, dt); };
        scene.Build(5, {roles[0], roles[1], roles[2]}, {roles[3], roles[4], roles[5]});
        for (int frame = 0; frame < 10; ++frame) scene.Frame();
        BattleWorld& world = scene.World();
        ASSERT_EQ(world.playerRoles.size() + world.monsterRoles.size(), 6u);
        for (const auto* list : {&world.playerRoles, &world.monsterRoles}) {
            for (const auto& role : *list) {
                SCOPED_TRACE(role->GetCfg().id);
                auto* view = dynamic_cast<PooledRoleView*>(role->GetLogicGameObject());
                ASSERT_NE(view, nullptr);
                engine::Node* node = view->GetNode().Get();
                ASSERT_NE(node, nullptr);
                EXPECT_EQ(node->Name(), "Role_Base");
                EXPECT_NE(node->GetComponent<LogicGameObject>(), nullptr);
                EXPECT_EQ(node->GetComponent<RoleHandler>()->CurRole(), role);
                EXPECT_NE(role->GetCollisionShape(), nullptr);
                engine::Node* model = view->GetModel().Get();
                ASSERT_NE(model, nullptr);
                const std::string path = role->GetCfg().model.str();
                EXPECT_EQ(model->Name(), path.substr(path.rfind('/') + 1));
                const float scale = role->GetCfg().modelScale;
                EXPECT_EQ(model->LocalScale(), engine::Vector3(scale, scale, scale));
                // The model's controller comes from the data: its clips and its relay are there.
                ASSERT_NE(view->GetAnimator(), nullptr);
                ASSERT_NE(view->GetAnimator()->Controller(), nullptr);
                EXPECT_EQ(model->GetComponent<AnimCaller>()->GetRole(), role);
                ASSERT_NE(view->GetEffectPoints(), nullptr);
                EXPECT_EQ(view->GetEffectPoints()->size(), 1u);
            }
        }
        EXPECT_TRUE(ObjectPool::Instance().HasPool(base));
        EXPECT_NE(ObjectPool::Instance().Root(), nullptr);
        const FightScene::Result result = scene.Run();
        EXPECT_TRUE(result.finished);
    }
    // The fight's pools are released with it.
    EXPECT_FALSE(ObjectPool::Instance().HasPool(base));
    EXPECT_FALSE(ObjectPool::Instance().HasPool(roles[0]->model));
    // So does the pool's root it hosted: an app root started later makes the pool root under itself.
    EXPECT_EQ(ObjectPool::Instance().Root(), nullptr);
}

}  // namespace
}  // namespace quillfen::test
