// The battle view paints what the fight holds: every cell of the board, every
// standing role as its own sprite with its bars, and nothing of a role whose
// fall has played out. Checked on the painted primitives and their projection
// through the fight stage's camera, headless.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "app/BattleView.h"
#include "app/FightScene.h"
#include "battle/fx/effects/EffectHandler.h"
#include "battle/fx/effects/EffectSystem.h"
#include "battle/role/IRoleView.h"
#include "battle/role/LogicTransformLerp.h"
#include "battle/role/RoleEntity.h"
#include "battle/world/BattleMono.h"
#include "battle/world/BattleWorld.h"
#include "config/RoleCfg.h"
#include "engine/physics/Camera.h"
#include "engine/render/WorldPasses.h"
#include "engine/render/WorldProjection.h"
#include "engine/scene/Node.h"
#include "support/HeadlessEngine.h"
#include "support/ShippedFightTables.h"

namespace quillfen::test {
namespace {

using engine::WorldPrimitive;

class BattleViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(LoadShippedFightTables());
        roles = FightScene::FightableRoles();
        ASSERT_GE(roles.size(), 8u);
        scene.afterFrame = [this](float dt) { engine.AdvanceFrames(1, dt); };
    }
    void TearDown() override { engine::WorldPasses::Clear(); }

    std::vector<WorldPrimitive> Paint(const BattleView& view) {
        engine::WorldPainter painter;
        view.Paint(painter);
        return painter.Items();
    }
    static std::vector<WorldPrimitive> OnLayer(const std::vector<WorldPrimitive>& items, int layer) {
        std::vector<WorldPrimitive> out;
        std::copy_if(items.begin(), items.end(), std::back_inserter(out),
                     [layer](const WorldPrimitive& p) { return p.layer == layer; });
        return out;
    }

    HeadlessEngine engine{FightScene::FrameSeconds};
    FightScene scene;
    std::vector<const RoleCfg*> roles;
};

TEST_F(BattleViewTest, PaintsTheBoardAndEveryStandingRoleWithItsIconAndBars) {
    const std::vector<const RoleCfg*> players(roles.begin(), roles.begin() + 4);
    const std::vector<const RoleCfg*> enemies(roles.begin() + 4, roles.begin() + 7);
    BattleView view(scene);
    EXPECT_TRUE(Paint(view).empty()) << "nothing to paint before the fight is built";
    scene.Build(5, players, enemies);
    // Through the setup to the roles standing on their cells.
    for (int i = 0; i < 20; ++i) scene.Frame();

    const std::vector<WorldPrimitive> items = Paint(view);
    const auto cells = OnLayer(items, BattleView::CellLayer);
    ASSERT_EQ(cells.size(), 64u);
    // Player tiles on the near half (z < 4) have another floor, and tint, than the enemy's.
    EXPECT_NE(cells.front().color, cells.back().color);
    EXPECT_EQ(cells.front().sprite.name, BattleView::CellSprite(true).name);
    EXPECT_EQ(cells.back().sprite.name, BattleView::CellSprite(false).name);
    EXPECT_NE(BattleView::CellSprite(true).name, BattleView::CellSprite(false).name);

    const auto sprites = OnLayer(items, BattleView::RoleLayer);
    ASSERT_EQ(sprites.size(), players.size() + enemies.size());
    std::map<std::string, int> shown;
    for (const WorldPrimitive& sprite : sprites) {
        EXPECT_EQ(sprite.kind, engine::WorldPrimitiveKind::Billboard);
        EXPECT_EQ(sprite.sprite.atlas, "Role");
        ++shown[sprite.sprite.name];
    }
    std::map<std::string, int> expected;
    for (const auto* list : {&players, &enemies}) {
        for (const RoleCfg* row : *list) ++expected[BattleView::SpriteOfIcon(row->icon).name];
    }
    EXPECT_EQ(shown, expected);
    // Players stand on the near half, enemies on the far one.
    for (const auto& role : scene.World().playerRoles) {
        EXPECT_LT(role->GetLogicGameObject()->GetNode()->Position().z, 4.0f);
    }
    for (const auto& role : scene.World().monsterRoles) {
        EXPECT_GE(role->GetLogicGameObject()->GetNode()->Position().z, 4.0f);
    }
    // A frame and a life bar per role at full health (no Power gathered yet, so no Power bar).
    EXPECT_EQ(OnLayer(items, BattleView::BarLayer).size(), sprites.size());
    EXPECT_EQ(OnLayer(items, BattleView::BarLayer + 1).size(), sprites.size());

    // Over the battle root with the HUD's life bars on screen: the same board and roles, no bars of its own.
    BattleView hudView([this]() -> BattleMono* { return &scene.Mono(); }, false);
    const std::vector<WorldPrimitive> hudItems = Paint(hudView);
    EXPECT_EQ(OnLayer(hudItems, BattleView::CellLayer).size(), cells.size());
    EXPECT_EQ(OnLayer(hudItems, BattleView::RoleLayer).size(), sprites.size());
    EXPECT_TRUE(OnLayer(hudItems, BattleView::BarLayer).empty());
    EXPECT_TRUE(OnLayer(hudItems, BattleView::BarLayer + 1).empty());
    EXPECT_TRUE(Paint(BattleView([]() -> BattleMono* { return nullptr; }, false)).empty()) << "no battle root";
}

TEST_F(BattleViewTest, BarsSitOnTopOfTheirSpriteAndAShortOneKeepsTheLeftEnd) {
    engine::Node::Ptr eye = engine::Node::Create("Eye");
    eye->SetPosition({3.5f, 10.0f, -3.0f});
    eye->SetRotation(engine::Quaternion::LookRotation(engine::Vector3{0.0f, -10.0f, 7.0f}));
    auto* camera = eye->AddComponent<engine::Camera>();
    // A role at the left edge of the board, where a tilted camera's perspective is strongest.
    const std::vector<const RoleCfg*> players(1, roles[0]);
    BattleView view(scene);
    scene.Build(5, players, players);
    for (int i = 0; i < 20; ++i) scene.Frame();
    const std::vector<WorldPrimitive> items = Paint(view);
    const auto sprite = OnLayer(items, BattleView::RoleLayer);
    const auto frames = OnLayer(items, BattleView::BarLayer);
    ASSERT_EQ(sprite.size(), 2u);
    ASSERT_EQ(frames.size(), 2u);
    const auto quads = engine::WorldProjection::Project(*camera, {sprite[0], frames[0]});
    ASSERT_EQ(quads.size(), 2u);
    // Corners: lower left, upper left, upper right, lower right. The frame is centred over the sprite, above it.
    const float spriteMid = (quads[0].corners[0].x + quads[0].corners[3].x) * 0.5f;
    const float frameMid = (quads[1].corners[0].x + quads[1].corners[3].x) * 0.5f;
    EXPECT_NEAR(frameMid, spriteMid, 1.0f);
    EXPECT_GT(quads[1].corners[0].y, quads[0].corners[1].y - 1.0f);

    // Life bars of any length start where a full one does.
    engine::WorldPainter painter;
    const engine::Vector3 foot{2.0f, 0.0f, 3.0f};
    for (const float fraction : {1.0f, 0.5f, 0.1f}) {
        painter.Billboard(foot, {BattleView::BarWidth * fraction, 0.1f}, {}, {}, {0.5f / fraction, -8.0f});
    }
    const auto bars = engine::WorldProjection::Project(*camera, painter.Items());
    ASSERT_EQ(bars.size(), 3u);
    for (const auto& bar : bars) {
        EXPECT_NEAR(bar.corners[0].x, bars[0].corners[0].x, 0.01f);
        EXPECT_NEAR(bar.corners[0].y, bars[0].corners[0].y, 0.01f);
    }
}

TEST_F(BattleViewTest, TheFallenVanishOnceTheirFallHasPlayed) {
    // Three strong copies against one weak role: the lone enemy falls.
    const std::vector<const RoleCfg*> players(3, roles[0]);
    const std::vector<const RoleCfg*> enemies(1, roles[1]);
    BattleView view(scene);
    scene.Build(3, players, enemies);
    const FightScene::Result result = scene.Run();
    ASSERT_TRUE(result.finished);
    // Let every fall play out.
    for (int i = 0; i < 80; ++i) scene.Animate(FightScene::FrameSeconds);
    const auto sprites = OnLayer(Paint(view), BattleView::RoleLayer);
    EXPECT_EQ(static_cast<int>(sprites.size()), result.playersLeft + result.monstersLeft);
}

TEST_F(BattleViewTest, RolesOnTheBoardStayDrawnAfterTheRoundEmptiesTheFightLists) {
    const std::vector<const RoleCfg*> players(3, roles[0]);
    const std::vector<const RoleCfg*> enemies(1, roles[1]);
    BattleView view(scene);
    scene.Build(3, players, enemies);
    const FightScene::Result result = scene.Run();
    ASSERT_TRUE(result.finished);
    ASSERT_GT(result.playersLeft, 0);
    for (int i = 0; i < 80; ++i) scene.Animate(FightScene::FrameSeconds);
    const auto before = OnLayer(Paint(view), BattleView::RoleLayer);
    ASSERT_EQ(static_cast<int>(before.size()), result.playersLeft + result.monstersLeft);
    // As the round ends and the reward screens open, the world empties its lists; the
    // survivors still stand on their cells, and the player sees them there, each once.
    scene.World().ClearRoleLists();
    const auto after = OnLayer(Paint(view), BattleView::RoleLayer);
    const auto places = [](const std::vector<WorldPrimitive>& sprites) {
        std::vector<std::string> out;
        for (const WorldPrimitive& p : sprites) {
            out.push_back(p.sprite.name + "@" + std::to_string(p.anchor.x) + "," + std::to_string(p.anchor.z));
        }
        std::sort(out.begin(), out.end());
        return out;
    };
    EXPECT_EQ(places(after), places(before));
}

TEST_F(BattleViewTest, WalkingRolesAreDrawnBetweenTheirLastTwoLogicPoses) {
    const std::vector<const RoleCfg*> players(roles.begin(), roles.begin() + 4);
    const std::vector<const RoleCfg*> enemies(roles.begin() + 4, roles.begin() + 8);
    BattleView view(scene);
    scene.Build(9, players, enemies);
    bool between = false;
    for (int i = 0; i < 3000 && !between && !scene.IsRoundOver(); ++i) {
        scene.Frame();
        for (const auto* list : {&scene.World().playerRoles, &scene.World().monsterRoles}) {
            for (const auto& role : *list) {
                IRoleView* roleView = role->GetLogicGameObject();
                const LogicTransformLerp& pose = roleView->GetTransform();
                const engine::Vector3 from = pose.GetPreviousPosition();
                const engine::Vector3 to = pose.GetPosition();
                const float step = (to - from).Magnitude();
                if (step < 1e-3f || pose.GetPositionFrame() != scene.Mono().logicFrameCount()) continue;
                const engine::Vector3 drawn = roleView->GetNode()->Position();
                const float a = (drawn - from).Magnitude();
                const float b = (to - drawn).Magnitude();
                between = between || (a > 1e-4f && b > 1e-4f && std::abs(a + b - step) < 1e-3f);
            }
        }
    }
    EXPECT_TRUE(between) << "no role was ever drawn between two logic poses";
}

TEST_F(BattleViewTest, AHitTintsItsRolesSpriteInsteadOfCoveringIt) {
    const std::vector<const RoleCfg*> players(roles.begin(), roles.begin() + 2);
    const std::vector<const RoleCfg*> enemies(roles.begin() + 2, roles.begin() + 4);
    BattleView view(scene);
    scene.Build(5, players, enemies);
    for (int i = 0; i < 20; ++i) scene.Frame();
    auto* effects = scene.Mono().Context().Get<EffectSystem>();
    ASSERT_NE(effects, nullptr);
    const auto& hurt = scene.World().playerRoles.at(0);
    const engine::Node* hurtNode = hurt->GetLogicGameObject()->GetNode().Get();
    ASSERT_NE(hurtNode, nullptr);
    // The fight's own effects so far (births, first blows) have run out.
    for (const auto& ref : effects->Effects()) {
        if (EffectHandler* effect = ref.Get()) effect->remainingLife = 0.0f;
    }
    // A hit effect on the role's foot, and one in the open between the two sides.
    EffectSystem::HandlerRef hit = dynamic_cast<EffectHandler*>(effects->SpawnAtObject("Prefab/VFX/VFX_HealOnce", *hurtNode).get());
    ASSERT_TRUE(hit.Get());
    engine::Node::Ptr open = engine::Node::Create("Open");
    open->SetPosition({-5.0f, 0.0f, -5.0f});
    ASSERT_NE(effects->SpawnAtObject("Prefab/VFX/VFX_HealOnce", *open), nullptr);

    const auto spriteOf = [&](const std::vector<WorldPrimitive>& items, const engine::Node* node) {
        const engine::Vector3 at = node->Position();
        for (const WorldPrimitive& p : OnLayer(items, BattleView::RoleLayer)) {
            if (std::abs(p.anchor.x - at.x) < 0.3f && std::abs(p.anchor.z - at.z) < 0.3f) return p.color;
        }
        return engine::Color::Clear();
    };
    const std::vector<WorldPrimitive> fresh = Paint(view);
    const auto patchesAt = [&](engine::Vector3 at) {
        int n = 0;
        for (const WorldPrimitive& p : OnLayer(fresh, BattleView::ShotLayer)) {
            n += std::abs(p.anchor.x - at.x) < 0.3f && std::abs(p.anchor.z - at.z) < 0.3f;
        }
        return n;
    };
    EXPECT_EQ(patchesAt(hurtNode->Position()), 0) << "a hit draws no patch over its role";
    EXPECT_EQ(patchesAt(open->Position()), 1) << "an effect in the open keeps its own drawing";
    const engine::Color tinted = spriteOf(fresh, hurtNode);
    EXPECT_FLOAT_EQ(tinted.r, 1.0f);
    EXPECT_LT(tinted.g, 0.6f);
    EXPECT_LT(tinted.b, 0.5f);
    const engine::Color untouched = spriteOf(fresh, scene.World().monsterRoles.at(0)->GetLogicGameObject()->GetNode().Get());
    EXPECT_FLOAT_EQ(untouched.g, 1.0f) << "a role with no hit keeps its colours";

    // As the hit's effect runs out, the sprite goes back to its own colours.
    hit->remainingLife = 0.0f;
    EXPECT_FLOAT_EQ(spriteOf(Paint(view), hurtNode).g, 1.0f);
    EXPECT_FLOAT_EQ(BattleView::HitTint(0.5f).r, 1.0f);
    EXPECT_GT(BattleView::HitTint(0.5f).g, BattleView::HitTint(1.0f).g);
}

TEST(BattleViewPose, AnimationStatesMoveTheSprite) {
    struct Case {
        const char* state;
        float time;
        bool moving;
        float minScale, maxScale;
        bool lifted, leaning, grey, visible;
    };
    const Case cases[] = {
        {"Ground", 0.3f, false, 1.0f, 1.0f, false, false, false, true},
        {"Ground", 0.1f, true, 1.0f, 1.0f, true, false, false, true},
        {"Attack", 0.5f, false, 1.1f, 1.2f, false, true, false, true},
        {"Skill", 0.5f, false, 1.2f, 1.3f, false, true, false, true},
        {"Attack", 1.0f, false, 1.0f, 1.001f, false, false, false, true},
        {"Dead", 0.5f, false, 0.8f, 0.85f, false, false, true, true},
        {"Dead", 1.0f, false, 0.6f, 0.7f, false, false, true, false},
        {"Cheer", 0.25f, false, 1.0f, 1.0f, true, false, false, true},
        {"", 0.0f, false, 1.0f, 1.0f, false, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.state) + " at " + std::to_string(c.time));
        const BattleView::Pose pose = BattleView::PoseFor(c.state, c.time, c.moving);
        EXPECT_GE(pose.scale, c.minScale);
        EXPECT_LE(pose.scale, c.maxScale);
        EXPECT_EQ(pose.lift > 0.01f, c.lifted);
        EXPECT_EQ(pose.lean > 0.01f, c.leaning);
        EXPECT_EQ(pose.grey, c.grey);
        EXPECT_EQ(pose.visible, c.visible);
    }
    // A broken time never reaches the drawing.
    const BattleView::Pose broken = BattleView::PoseFor("Attack", std::numeric_limits<float>::quiet_NaN(), false);
    EXPECT_FLOAT_EQ(broken.scale, 1.0f);
}

// Each effect shows the picture of its kind, found by a word of its prefab's name; shots have their own.
TEST(BattleViewEffects, AnEffectShowsThePictureItsNameTells) {
    const std::pair<const char*, const char*> cases[] = {
        {"VFX_FireHit", "fx_fire"},        {"Effect_BurnSpread(Clone)", "fx_fire"},
        {"VFX_PoisonBlast", "fx_poison"},  {"VFX_HealOnce", "fx_heal"},
        {"VFX_FrostHit", "fx_frost"},      {"VFX_ThunderStrike", "fx_thunder"},
        {"VFX_Death", "fx_smoke"},         {"VFX_Slash", "fx_hit"},
        {"", "fx_hit"},
    };
    for (const auto& [name, sprite] : cases) {
        const engine::SpriteRef ref = BattleView::EffectSprite(name);
        EXPECT_EQ(ref.atlas, "Effect") << name;
        EXPECT_EQ(ref.name, sprite) << name;
    }
}

}  // namespace
}  // namespace quillfen::test
