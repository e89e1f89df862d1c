// One seed, one fight: the same seed and teams played at different frame rates,
// with frames that jitter, with the engine's animation system installed, and
// after other fights in the same scene all give the same fight, step for step.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "app/FightScene.h"
#include "assets/AssetBundleManager.h"
#include "config/RoleCfg.h"
#include "core/PseudoRandomRegistry.h"
#include "engine/anim/AnimationSystem.h"
#include "support/HeadlessEngine.h"
#include "support/ShippedFightTables.h"

namespace quillfen::test {
namespace {

struct Outcome {
    FightScene::Result result;
    bool operator==(const Outcome& o) const {
        return result.finished == o.result.finished && result.playerWon == o.result.playerWon &&
               result.logicFrames == o.result.logicFrames && result.fightFrames == o.result.fightFrames &&
               result.playersLeft == o.result.playersLeft && result.monstersLeft == o.result.monstersLeft &&
               result.logHash == o.result.logHash && result.stateHash == o.result.stateHash;
    }
};

std::ostream& operator<<(std::ostream& out, const Outcome& o) {
    return out << "won " << o.result.playerWon << ", " << o.result.logicFrames << " steps, " << o.result.playersLeft
               << " v " << o.result.monstersLeft << ", log " << o.result.logHash << ", state " << o.result.stateHash;
}

class FightDeterminism : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(LoadShippedFightTables());
        roles = FightScene::FightableRoles();
        ASSERT_GE(roles.size(), 12u);
        players.assign(roles.begin(), roles.begin() + 6);
        enemies.assign(roles.begin() + 6, roles.begin() + 12);
    }

    // One fight on a fresh engine; frame n lasts frameLength(n) seconds.
    Outcome Play(std::int32_t seed, const std::function<float(int)>& frameLength, bool animationSystem = false) {
        HeadlessEngine engine;
        if (animationSystem) engine::AnimationSystem::Install();
        FightScene scene;
        scene.afterFrame = [&engine](float dt) { engine.AdvanceFrames(1, dt); };
        scene.Build(seed, players, enemies);
        Outcome outcome{scene.Run(400000, frameLength)};
        if (animationSystem) engine::AnimationSystem::Uninstall();
        return outcome;
    }

    static std::function<float(int)> Fixed(float seconds) {
        return [seconds](int) { return seconds; };
    }

    std::vector<const RoleCfg*> roles;
    std::vector<const RoleCfg*> players;
    std::vector<const RoleCfg*> enemies;
};

TEST_F(FightDeterminism, EveryFrameRateAndJitterPlaysTheSameFight) {
    for (std::int32_t seed : {7, 23}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        const Outcome reference = Play(seed, Fixed(1.0f / 60.0f));
        ASSERT_TRUE(reference.result.finished);
        for (float fps : {20.0f, 30.0f, 144.0f}) {
            EXPECT_EQ(Play(seed, Fixed(1.0f / fps)), reference) << fps << " frames a second";
        }
        // Frames of 4 to 40 ms in a fixed but uneven pattern.
        const std::vector<float> uneven = {0.004f, 0.031f, 0.017f, 0.040f, 0.009f, 0.026f, 0.012f, 0.035f};
        EXPECT_EQ(Play(seed, [&uneven](int frame) { return uneven[static_cast<std::size_t>(frame) % uneven.size()]; }),
                  reference)
            << "jittering frames";
    }
}

TEST_F(FightDeterminism, TheEnginesAnimationSystemDoesNotAdvanceTheRolesASecondTime) {
    const Outcome reference = Play(7, Fixed(1.0f / 60.0f));
    EXPECT_EQ(Play(7, Fixed(1.0f / 60.0f), true), reference);
}

TEST_F(FightDeterminism, AFightAfterOthersInTheSameSceneIsTheFightOfAFreshScene) {
    std::vector<Outcome> inOneScene;
    {
        // As the game runs it: the engine's animation system installed.
        HeadlessEngine engine;
        engine::AnimationSystem::Install();
        FightScene scene;
        scene.afterFrame = [&engine](float dt) { engine.AdvanceFrames(1, dt); };
        for (std::int32_t seed : {7, 23, 41}) {
            scene.Build(seed, players, enemies);
            inOneScene.push_back(Outcome{scene.Run(400000, Fixed(1.0f / 60.0f))});
        }
        engine::AnimationSystem::Uninstall();
    }
    const std::int32_t seeds[] = {7, 23, 41};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(inOneScene[i], Play(seeds[i], Fixed(1.0f / 60.0f))) << "fight " << i + 1 << " of the scene";
    }
}

TEST_F(FightDeterminism, NothingOfAFightStaysRegisteredOnceItIsOver) {
    // The animators of the fight's models and effects and its roles' random-roll ids go with the
    // fight: a process that plays fight after fight neither grows nor slows.
    HeadlessEngine engine;
    engine::AnimationSystem::Install();
    const std::size_t animatorsBefore = engine::AnimationSystem::Count();
    const std::size_t rollsBefore = PseudoRandomRegistry::Instance().Count();
    for (std::int32_t seed : {7, 23}) {
        {
            FightScene scene;
            scene.afterFrame = [&engine](float dt) { engine.AdvanceFrames(1, dt); };
            scene.Build(seed, players, enemies);
            ASSERT_TRUE(scene.Run(400000, Fixed(1.0f / 60.0f)).finished);
            EXPECT_GT(engine::AnimationSystem::Count(), animatorsBefore);
        }
        EXPECT_EQ(engine::AnimationSystem::Count(), animatorsBefore) << "after the fight of seed " << seed;
        EXPECT_EQ(PseudoRandomRegistry::Instance().Count(), rollsBefore) << "after the fight of seed " << seed;
    }
    engine::AnimationSystem::Uninstall();
}

TEST_F(FightDeterminism, ASecondFightCopiesTheFirstFightsTemplatesAndNothingOfEitherStaysRegistered) {
    // The pools' templates are the loader's, kept inert with their bundles: the second battle's pools
    // copy the ones the first made, and neither battle leaves an animator or a roll id behind.
    HeadlessEngine engine;
    engine::AnimationSystem::Install();
    const std::size_t animatorsBefore = engine::AnimationSystem::Count();
    const std::size_t rollsBefore = PseudoRandomRegistry::Instance().Count();
    std::size_t madeByTheFirst = 0;
    for (int fight = 1; fight <= 2; ++fight) {
        {
            FightScene scene;
            scene.afterFrame = [&engine](float dt) { engine.AdvanceFrames(1, dt); };
            scene.Build(7, players, enemies);
            ASSERT_TRUE(scene.Run(400000, Fixed(1.0f / 60.0f)).finished);
        }
        const std::size_t made = AssetBundleManager::Instance().TemplatesMade();
        if (fight == 1) {
            madeByTheFirst = made;
            EXPECT_GT(madeByTheFirst, 0u);
        } else {
            EXPECT_EQ(made, madeByTheFirst) << "the second fight made no template again";
        }
        EXPECT_EQ(engine::AnimationSystem::Count(), animatorsBefore) << "after fight " << fight;
        EXPECT_EQ(PseudoRandomRegistry::Instance().Count(), rollsBefore) << "after fight " << fight;
    }
    engine::AnimationSystem::Uninstall();
}

}  // namespace
}  // namespace quillfen::test
