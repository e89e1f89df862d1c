// The fight stage as the game's scene runs it, headless: teams dealt from the
// shipped roles by the seed alone, the fight played by the scene's frames to
// its result, the last picture kept, a click for the next fight, and a camera
// that frames the whole board under the HUD on wide and squarer screens.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "app/FightScene.h"
#include "fightstage/FightStage.h"
#include "battle/world/BattleMono.h"
#include "battle/world/BattleWorld.h"
#include "config/RoleCfg.h"
#include "engine/core/Random.h"
#include "engine/physics/Camera.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/ui/EventSystem.h"
#include "support/HeadlessEngine.h"
#include "support/PointerDriver.h"
#include "support/ShippedFightTables.h"

namespace quillfen::test {
namespace {

class FightStageTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(LoadShippedFightTables());
    }

    // The game's fight scene on the headless engine, at a screen size.
    FightStage* Open(int width = 1920, int height = 1080) {
        engine.SetScreenSize(width, height);
        if (!registered) {
            engine.Scenes().Register("Fight", 0, [](engine::Scene& scene) {
                scene.CreateRoot("EventSystem")->AddComponent<engine::EventSystem>();
                scene.CreateRoot("FightStage")->AddComponent<FightStage>(FightStage::Options{});
            });
            registered = true;
        }
        EXPECT_TRUE(engine.Scenes().LoadScene("Fight"));
        engine::Node* node = engine.Scenes().ActiveScene()->Find("FightStage");
        return node ? node->GetComponent<FightStage>() : nullptr;
    }
    // Frames of 1/60 s until the round is over; false when it never ends.
    bool PlayToTheEnd(FightStage& stage, int limit = 20000) {
        for (int i = 0; i < limit && !stage.Fight().IsRoundOver(); ++i) engine.AdvanceFrames(1, 1.0 / 60.0);
        return stage.Fight().IsRoundOver();
    }

    HeadlessEngine engine{1.0 / 60.0};
    bool registered = false;
};

TEST_F(FightStageTest, TeamsAreDealtBySeedAloneAndLeaveTheBattleRandomAlone) {
    const std::vector<const RoleCfg*> rows = FightScene::FightableRoles();
    ASSERT_GE(rows.size(), 12u);
    const std::int32_t before = engine::SharedRandom::Get().StateHash();
    std::vector<const RoleCfg*> p1, e1, p2, e2, p3, e3;
    FightStage::PickTeams(rows, 7, 6, p1, e1);
    FightStage::PickTeams(rows, 7, 6, p2, e2);
    FightStage::PickTeams(rows, 8, 6, p3, e3);
    EXPECT_EQ(engine::SharedRandom::Get().StateHash(), before);
    EXPECT_EQ(p1, p2);
    EXPECT_EQ(e1, e2);
    EXPECT_TRUE(p1 != p3 || e1 != e3);
    ASSERT_EQ(p1.size(), 6u);
    ASSERT_EQ(e1.size(), 6u);
    // One deal of a shuffled deck: nobody appears twice while the deck lasts.
    std::set<const RoleCfg*> dealt(p1.begin(), p1.end());
    dealt.insert(e1.begin(), e1.end());
    EXPECT_EQ(dealt.size(), 12u);

    // Too few rows: dealt again.
    const std::vector<const RoleCfg*> two(rows.begin(), rows.begin() + 2);
    FightStage::PickTeams(two, 1, 3, p1, e1);
    EXPECT_EQ(p1.size(), 3u);
    EXPECT_EQ(e1.size(), 3u);
    FightStage::PickTeams({}, 1, 3, p1, e1);
    EXPECT_TRUE(p1.empty());
    EXPECT_TRUE(e1.empty());
}

TEST_F(FightStageTest, TheFightPlaysToItsResultKeepsItAndAClickStartsTheNext) {
    FightStage* stage = Open();
    ASSERT_NE(stage, nullptr);
    EXPECT_EQ(stage->FightsStarted(), 1);
    EXPECT_EQ(stage->StatusLine(), "The teams take the field");

    // A click while the round is still on changes nothing.
    PointerDriver pointer;
    pointer.Click({960, 540});
    EXPECT_EQ(stage->FightsStarted(), 1);

    std::set<std::string> phases;
    for (int i = 0; i < 20000 && !stage->Fight().IsRoundOver(); ++i) {
        engine.AdvanceFrames(1, 1.0 / 60.0);
        phases.insert(stage->StatusLine());
    }
    ASSERT_TRUE(stage->Fight().IsRoundOver());
    EXPECT_TRUE(phases.contains("Ready..."));
    EXPECT_TRUE(phases.contains("Fight!"));
    const std::string result = stage->StatusLine();
    EXPECT_EQ(result, stage->Fight().PlayerWon() ? "Victory" : "Defeat");
    const BattleWorld& world = stage->Fight().World();
    EXPECT_TRUE(world.playerRoles.empty() || world.monsterRoles.empty());

    // The decided round stays on screen: no more logic steps.
    const int frames = stage->Fight().Mono().logicFrameCount();
    engine.AdvanceFrames(120, 1.0 / 60.0);
    EXPECT_EQ(stage->Fight().Mono().logicFrameCount(), frames);
    EXPECT_EQ(stage->StatusLine(), result);

    const std::vector<const RoleCfg*> firstPlayers = stage->Players();
    pointer.Click({960, 540});
    EXPECT_EQ(stage->FightsStarted(), 2);
    EXPECT_EQ(stage->Seed(), 2);
    EXPECT_FALSE(stage->Fight().IsRoundOver());
    EXPECT_NE(stage->Players(), firstPlayers);
    ASSERT_TRUE(PlayToTheEnd(*stage));
}

TEST_F(FightStageTest, TheCameraFramesTheWholeBoardUnderTheHud) {
    for (const auto& [width, height] : {std::pair{1920, 1080}, std::pair{1280, 960}, std::pair{2400, 1080}}) {
        SCOPED_TRACE(std::to_string(width) + " x " + std::to_string(height));
        ASSERT_NE(Open(width, height), nullptr);
        const engine::Camera* camera = engine::Camera::Main();
        ASSERT_NE(camera, nullptr);
        const float w = static_cast<float>(width);
        const float h = static_cast<float>(height);
        // The tiles' outer corners, and the top of a role standing on the far row.
        for (const engine::Vector3 corner : {engine::Vector3{-0.5f, 0, -0.5f}, engine::Vector3{7.5f, 0, -0.5f},
                                             engine::Vector3{-0.5f, 0, 7.5f}, engine::Vector3{7.5f, 0, 7.5f}}) {
            const engine::Vector3 at = camera->WorldToScreenPoint(corner);
            EXPECT_GT(at.z, 0.0f);
            EXPECT_GT(at.x, 0.0f);
            EXPECT_LT(at.x, w);
            EXPECT_GT(at.y, 0.04f * h) << "under the hint line";
        }
        const engine::Vector3 farTop = camera->WorldToScreenPoint({3.5f, 1.2f, 7.0f});
        EXPECT_LT(farTop.y, 0.9f * h) << "into the HUD's lines";
        // The player's side is the near, lower one.
        EXPECT_LT(camera->WorldToScreenPoint({3.5f, 0, 1}).y, camera->WorldToScreenPoint({3.5f, 0, 6}).y);
    }
}

}  // namespace
}  // namespace quillfen::test
