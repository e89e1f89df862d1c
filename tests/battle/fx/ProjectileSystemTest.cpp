/*
 * Runs the projectile system with its pools and effects inside a fake battle and checks how
 * motions are created, given a view, ticked, drawn and removed. A motion is marked done first and
 * stays listed until the next Step, which drops it and returns its view to the pool. Finishing can
 * also leave an end effect, which ties this system to the effect system. Two longer tests at the
 * end follow single shots through the battle's passes from spawn to removal.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "battle/fx/collision/SCollisionComponent.h"
#include "battle/fx/collision/VCollisionSphere.h"
#include "battle/fx/projectiles/DelayProjectileMotion.h"
#include "battle/fx/projectiles/RangeProjectileMotion.h"
#include "battle/fx/projectiles/StraightColliderProjectileMotion.h"
#include "engine/scene/Scene.h"
#include "support/FxFakes.h"
#include "support/LogCapture.h"

namespace quillfen {
namespace {

const std::string kArrow = "Prefab/Bullet/Arrow";
const std::string kHit = "Prefab/VFX/VFX_Hit";

class ProjectileSystemTest : public ::testing::Test {
protected:
    // Both prefabs are registered up front: spawning a path the loader does not know gives a
    // motion without a view and an error in the log.
    void SetUp() override {
        battle.loader->Add(kArrow);
        battle.loader->Add(kHit);
    }
    // The shortest way to a listed motion: it has no view and takes nothing from the pool, which
    // suits tests of the list alone.
    std::shared_ptr<ProjectileMotion> Delay() {
        return battle.projectiles->CreateProjectile(ProjectileKind::DelayPrj, "");
    }
    std::shared_ptr<ProjectileMotion> Arrow(engine::Vector3 at = {}) {
        return battle.projectiles->SpawnProjectile(ProjectileKind::RangePrj, kArrow, at, engine::Quaternion());
    }
    // Tells how often a motion was ticked from the time it has waited. Works for a
    // DelayProjectileMotion, as the cast is unchecked, and while no pulse has taken time off,
    // which is why callers set a first delay of 1000.
    int TickCount(const std::shared_ptr<ProjectileMotion>& motion) {
        return std::static_pointer_cast<DelayProjectileMotion>(motion)->waitedMs / 33;
    }

    test::FxBattle battle;
};

TEST_F(ProjectileSystemTest, InitKeepsALiveRootAndRemakesALostOne) {
    engine::Node* root = battle.projectiles->SkillParent();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->Name(), "Skill Parent");
    battle.projectiles->Init();
    // A repeated Init keeps the same root; a new one would leave the views under the old root
    // behind.
    EXPECT_EQ(battle.projectiles->SkillParent(), root);

    engine::Scene scene("Battle", 2);
    ProjectileSystem fresh;
    fresh.SetScene(&scene);
    fresh.Init();
    ASSERT_EQ(scene.Roots().size(), 1u);
    scene.Clear();  // the earlier battle scene went away
    // The system does not own its root: clearing the scene takes it away, and SkillParent then
    // gives null until the next Init.
    EXPECT_EQ(fresh.SkillParent(), nullptr);
    fresh.Init();
    EXPECT_EQ(scene.Roots().size(), 1u);
    EXPECT_EQ(fresh.SkillParent()->Name(), "Skill Parent");
}

TEST_F(ProjectileSystemTest, MotionWithoutPathHasNoView) {
    auto motion = Delay();
    EXPECT_TRUE(motion->logicTransform.expired());
    EXPECT_FALSE(motion->GetView());
    motion->Finish();
    // Drawing a finished motion that has no view must do no harm, because it stays listed until
    // the Step below.
    battle.projectiles->FrameUpdate(0.016f);
    battle.Step();
    EXPECT_TRUE(battle.projectiles->Motions().empty());
    EXPECT_TRUE(battle.pool->created.empty());
}

TEST_F(ProjectileSystemTest, UnknownKindThrowsAndAddsNothing) {
    Delay();
    try {
        // The value is no known kind. The error comes before anything is listed, so the count
        // below stays at the one motion made above.
        battle.projectiles->CreateProjectile(static_cast<ProjectileKind>(4), kArrow);
        FAIL() << "no error";
    } catch (const std::invalid_argument& e) {
        // Compared character by character, so rewording or translating the message breaks this
        // test.
        EXPECT_STREQ(e.what(), "未指定飞行道具类型");
    }
    EXPECT_EQ(battle.projectiles->Motions().size(), 1u);
}

TEST_F(ProjectileSystemTest, SpawnPlacesThePooledViewUnderTheRoot) {
    auto motion = Arrow({1, 2, 3});
    engine::Node* view = motion->GetView().Get();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->ActiveSelf());
    EXPECT_EQ(view->Parent(), battle.projectiles->SkillParent());
    EXPECT_EQ(view->LocalScale(), engine::Vector3(1, 1, 1));
    EXPECT_EQ(view->Position(), engine::Vector3(1, 2, 3));
    auto transform = std::static_pointer_cast<test::FakeLogicTransform>(motion->logicTransform.lock());
    // Set to the spawn point once, so drawing starts there instead of blending from an earlier
    // place.
    EXPECT_EQ(transform->snaps, 1);
    EXPECT_TRUE(motion->onArrive.empty());
    EXPECT_TRUE(motion->endEffectPath.empty());
    EXPECT_EQ(motion->collisionShape, nullptr);
    // The prewarmed object was taken: one copy, one pool of 1 in advance and 100 at most.
    ASSERT_EQ(battle.pool->created.size(), 1u);
    EXPECT_EQ(battle.pool->created[0].prewarm, 1);
    EXPECT_EQ(battle.pool->created[0].max, 100);
    EXPECT_EQ(battle.pool->copiesMade, 1);
}

TEST_F(ProjectileSystemTest, ReusedViewStartsAtTheNewSpawnPoint) {
    auto first = Arrow({5, 0, 5});
    engine::Node* view = first->GetView().Get();
    // Finish leaves the view with the motion; it is the next Step that switches it off and queues
    // it.
    first->Finish();
    battle.Step();
    EXPECT_EQ(battle.pool->Queued(kArrow), 1u);
    EXPECT_FALSE(view->ActiveSelf());
    auto second = Arrow({-2, 0, 1});
    EXPECT_EQ(second->GetView().Get(), view);
    EXPECT_EQ(view->Position(), engine::Vector3(-2, 0, 1));
    EXPECT_EQ(battle.pool->copiesMade, 1);
}

// The finished motion is first in the list, so removing it moves the last one, b, into its slot.
TEST_F(ProjectileSystemTest, FinishedMotionIsSwappedOutAndTheLastTickedInTheSamePass) {
    auto a = Arrow();
    auto b = Delay();
    b->onArrive += [] {};
    std::static_pointer_cast<DelayProjectileMotion>(b)->firstDelayMs = 1000;
    a->Finish();
    battle.Step();
    ASSERT_EQ(battle.projectiles->Motions().size(), 1u);
    EXPECT_EQ(battle.projectiles->Motions()[0], b);
    // Exactly one tick: 0 would mean that the moved motion was skipped, 2 that it was ticked at
    // both places.
    EXPECT_EQ(TickCount(b), 1);
    EXPECT_EQ(battle.pool->Queued(kArrow), 1u);

    b->Finish();
    auto c = Delay();
    // Now both entries are finished. The one swapped in has to be examined as well, or it would
    // survive this step.
    c->Finish();
    battle.Step();
    EXPECT_TRUE(battle.projectiles->Motions().empty());
}

TEST_F(ProjectileSystemTest, ProjectileLaunchedFromATickIsTickedInTheSamePass) {
    auto launcher = Delay();
    std::shared_ptr<ProjectileMotion> launched;
    // The handler runs while the list is being walked and appends to it, so the pass has to read
    // the size anew and must not hold on to references into the list.
    launcher->onArrive += [&] {
        launched = Delay();
        // Set before the new motion's first tick, which comes later in the same pass; 33 ms of
        // waiting then count as one tick.
        std::static_pointer_cast<DelayProjectileMotion>(launched)->firstDelayMs = 1000;
    };
    battle.Step();
    ASSERT_TRUE(launched);
    EXPECT_EQ(TickCount(launched), 1);
}

TEST_F(ProjectileSystemTest, MotionFinishedInItsTickIsDrawnUntilTheNextStepRemovesIt) {
    auto motion = Arrow();
    auto view = std::static_pointer_cast<test::FakeLogicTransform>(motion->logicTransform.lock());
    // An empty target makes the motion finish inside its own tick, after the pass has already
    // looked for finished entries.
    std::static_pointer_cast<RangeProjectileMotion>(motion)->SetTarget(std::weak_ptr<ILogicTransform>());
    battle.Step();
    EXPECT_TRUE(motion->IsDone());
    battle.projectiles->FrameUpdate(0.016f);
    EXPECT_EQ(view->interpolations, 1);
    EXPECT_EQ(battle.projectiles->Motions().size(), 1u);
    battle.Step();
    EXPECT_TRUE(battle.projectiles->Motions().empty());
}

TEST_F(ProjectileSystemTest, FinishLeavesOneEndEffectWhereTheViewStands) {
    auto motion = Arrow({3, 0, 4});
    motion->endEffectPath = kHit;
    motion->onArrive += [] {};
    motion->Finish();
    // A second Finish has no effect of its own; without that there would be two end effects here.
    motion->Finish();
    ASSERT_EQ(battle.effects->Effects().size(), 1u);
    EXPECT_EQ(battle.effects->Effects()[0]->GetNode().Position(), engine::Vector3(3, 0, 4));
    EXPECT_TRUE(motion->IsDone());
    // Finishing leaves the handler list as it is, while the time counters below go back to zero.
    EXPECT_EQ(motion->onArrive.size(), 1u);
    EXPECT_EQ(motion->elapsedMs + motion->remainingMs + motion->flightMs, 0);
}

TEST_F(ProjectileSystemTest, AHitEffectCellOfZeroLeavesNoEndEffectAndNoError) {
    test::LogCapture logs;
    auto motion = Arrow({3, 0, 4});
    // As an end effect, "0" means none: unlike a spawn with that path, it is not looked up and
    // logs nothing.
    motion->endEffectPath = "0";
    motion->Finish();
    EXPECT_TRUE(battle.effects->Effects().empty());
    EXPECT_EQ(logs.Count(engine::LogLevel::Error), 0u);
}

TEST_F(ProjectileSystemTest, PathWithoutPrefabGivesAViewlessMotionLoggedOnce) {
    test::LogCapture logs;
    auto first = battle.projectiles->SpawnProjectile(ProjectileKind::RangePrj, "0", {}, {});
    auto second = battle.projectiles->SpawnProjectile(ProjectileKind::RangePrj, "0", {}, {});
    // A failed view does not fail the spawn: the caller still gets a motion and can set it up
    // without a null check.
    EXPECT_FALSE(first->GetView());
    EXPECT_TRUE(second->logicTransform.expired());
    EXPECT_EQ(logs.Count(engine::LogLevel::Error), 1u);
    EXPECT_TRUE(logs.Contains(engine::LogLevel::Error, "\"0\""));
    battle.Step();  // without a view there is nothing to fly
    EXPECT_TRUE(first->IsDone());
}

}  // namespace
}  // namespace quillfen

namespace quillfen {
namespace {

// LongShoot's launch, step by step through the battle's passes.
TEST(ProjectileSystemStraightShot, SweepsInTheLatePassAndEndsOnTime) {
    test::FxBattle battle;
    const std::string path = "Prefab/Bullet/LongShoot";
    // The size is in thousandths, so the shot reaches 0.2. The component sits on a child, and the
    // spawned copy brings it along.
    battle.loader->Add(path)->CreateChild("Body")->AddComponent<SCollisionComponent>()->Size = {200, 200, 200};
    auto body = std::make_shared<VCollisionSphere>();
    body->SetRadius(300);
    body->UpdateTransform(VInt3(0, 0, 3000), VInt3::forward);
    body->enable = true;
    auto enemy = std::make_shared<test::FakeRole>(body);
    battle.roles->monsters.push_back(enemy);

    test::FakeLogicTransform caster;
    auto motion = std::static_pointer_cast<StraightColliderProjectileMotion>(
        battle.projectiles->SpawnProjectile(ProjectileKind::StraightColliderPrj, path, caster));
    motion->direction = caster.GetForward();
    motion->distance = 6;
    motion->speed = 16;
    motion->lingerMs = 300;
    // Read from the spawned view and not from the prefab; the shape made from it has to be enabled
    // before it can hit.
    auto* component = motion->GetView()->GetComponentInChildren<SCollisionComponent>();
    ASSERT_NE(component, nullptr);
    motion->collisionShape = component->CreateShape();
    motion->collisionShape->enable = true;
    // The handler holds the shape weakly and leaves its life to the motion; if the shape is gone
    // by the time of arrival, there is nothing to switch off.
    motion->onArrive += [shape = std::weak_ptr<VCollisionShape>(motion->collisionShape)] {
        if (auto s = shape.lock()) s->enable = false;
    };
    std::vector<int> hitSteps;
    int step = 0;
    motion->onCollide += [&](const std::shared_ptr<ICollisionRole>& touched) {
        EXPECT_EQ(touched, enemy);
        hitSteps.push_back(step);
    };
    for (step = 1; step <= 23; ++step) battle.Step();
    // The shot stands at z 2.640 and 3.168 in steps 5 and 6, within 0.2 + 0.3 of the body at 3.
    EXPECT_EQ(hitSteps, (std::vector<int>{5, 6}));
    EXPECT_TRUE(battle.projectiles->Motions().empty());  // finished in step 22, removed in 23
    EXPECT_EQ(battle.pool->Queued(path), 1u);
}

TEST(ProjectileSystemRange, OrphanLeavesItsEndEffectAtTheStart) {
    test::FxBattle battle;
    battle.loader->Add("Prefab/Bullet/Arrow");
    battle.loader->Add("Prefab/VFX/VFX_Hit");
    auto motion = battle.projectiles->SpawnProjectile(ProjectileKind::RangePrj, "Prefab/Bullet/Arrow", {2, 0, 2}, {});
    motion->endEffectPath = "Prefab/VFX/VFX_Hit";
    int arrivals = 0;
    motion->onArrive += [&] { ++arrivals; };
    battle.Step();
    // The shot never had a target, so it ends in its first tick without an arrival. The end effect
    // appears all the same, where the view stood.
    EXPECT_TRUE(motion->IsDone());
    EXPECT_EQ(arrivals, 0);
    ASSERT_EQ(battle.effects->Effects().size(), 1u);
    EXPECT_EQ(battle.effects->Effects()[0]->GetNode().Position(), engine::Vector3(2, 0, 2));
    // Spawned during the projectile pass: its first update comes with the next step.
    EXPECT_FLOAT_EQ(battle.effects->Effects()[0]->remainingLife, 1.5f);
    // The effect pass comes before the projectile pass within a step, so the effect loses its
    // first 0.033 s here.
    battle.Step();
    EXPECT_LT(battle.effects->Effects()[0]->remainingLife, 1.5f);
}

}  // namespace
}  // namespace quillfen
