/*
 * Runs effect handlers and their object pools on fakes: spawning by path, counting down a life,
 * following a node and giving objects back. The fixture tests drive an FxBattle, where a handler
 * is first marked removed and a later Step drops it from the effect list and queues its object for
 * reuse. The handler tests call Setup and OnUpdate directly, without a pool. The registry tests
 * check how pools are shared per path and what a release destroys and unloads. Spawned handlers
 * are held as raw pointers, so a test must stop using one once its object is flushed from the
 * DestroyQueue.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "battle/fx/effects/EffectHandler_Follow.h"
#include "battle/fx/effects/IParticleSystem.h"
#include "support/FxFakes.h"
#include "support/LogCapture.h"

namespace quillfen {
namespace {

const std::string kPlain = "Prefab/VFX/VFX_Plain";    // no handler in the resource
const std::string kTimed = "Prefab/VFX/VFX_Timed";    // a handler with its own life
const std::string kFollow = "Prefab/VFX/VFX_Follow";  // a following handler

// Counts Clear calls, so a test can tell whether Setup reached the particle system and with which
// argument.
class CountingParticles : public engine::Component, public IParticleSystem {
public:
    void Clear(bool withChildren) override {
        ++clears;
        lastWithChildren = withChildren;
    }
    // A copy starts at zero clears; the counts of its source are not carried over.
    std::shared_ptr<engine::Component> Clone() const override { return std::make_shared<CountingParticles>(); }
    int clears = 0;
    bool lastWithChildren = false;
};

class EffectsTest : public ::testing::Test {
protected:
    // The values are set on the registered prefabs, so a spawned kTimed handler starts with 0.1 s
    // of life and a kFollow one with an offset of one unit up. kPlain gets no handler here, which
    // leaves it to the spawn to add one.
    void SetUp() override {
        battle.loader->Add(kPlain);
        battle.loader->Add(kTimed)->AddComponent<EffectHandler>()->Life = 0.1f;
        auto* follow = battle.loader->Add(kFollow)->AddComponent<EffectHandler_Follow>();
        follow->Padding = {0, 1, 0};
    }
    // Returns a borrowed pointer, null when nothing was spawned. The cast is unchecked, so the
    // spawn must yield an EffectHandler or a type derived from it.
    EffectHandler* Spawn(const std::string& path, engine::Vector3 at = {}) {
        return static_cast<EffectHandler*>(battle.effects->SpawnEffect(path, at, engine::Quaternion()).get());
    }

    test::FxBattle battle;
};

TEST_F(EffectsTest, AddedHandlerLivesOnePointFiveSecondsAndIsReused) {
    EffectHandler* handler = Spawn(kPlain);
    ASSERT_NE(handler, nullptr);
    EXPECT_FLOAT_EQ(handler->Life, 1.5f);
    engine::Node* object = &handler->GetNode();
    EXPECT_EQ(object->Parent(), battle.effects->EffectParent());
    EXPECT_TRUE(object->ActiveSelf());
    // At 0.033 s an update, 45 updates take 1.485 s, just short of 1.5 s; the 46th makes it 1.518
    // s.
    for (int update = 1; update <= 45; ++update) battle.Step();
    EXPECT_FALSE(handler->IsRemoved());
    battle.Step();  // the 46th update
    // Running out of life only marks the handler. It stays listed until the following tick, which
    // acts on the mark.
    EXPECT_TRUE(handler->IsRemoved());
    EXPECT_EQ(battle.effects->Effects().size(), 1u);
    battle.Step();  // given back in the 47th tick
    EXPECT_TRUE(battle.effects->Effects().empty());
    EXPECT_EQ(battle.pool->Queued(kPlain), 1u);
    EXPECT_FALSE(object->ActiveSelf());

    EffectHandler* again = Spawn(kPlain);
    EXPECT_EQ(again, handler);
    EXPECT_FLOAT_EQ(again->Life, 1.5f);
    EXPECT_FALSE(again->IsRemoved());
    // The reused object still carries the handler added at its first spawn. Adding one per spawn
    // would leave 2 here.
    EXPECT_EQ(object->GetComponents<EffectHandler>().size(), 1u);
}

TEST_F(EffectsTest, TwoLiveSpawnsOfOnePathAreTwoObjects) {
    EffectHandler* a = Spawn(kTimed);
    // The first object is still out, so nothing is queued for this path and the pool has to copy
    // the prefab again.
    EffectHandler* b = Spawn(kTimed);
    EXPECT_NE(&a->GetNode(), &b->GetNode());
    EXPECT_EQ(battle.pool->copiesMade, 2);  // the prewarmed one, then a new one
}

TEST_F(EffectsTest, RemovedHandlersAreSwappedOutInOnePass) {
    EffectHandler* a = Spawn(kTimed);
    EffectHandler* b = Spawn(kTimed);
    EffectHandler* c = Spawn(kTimed);
    // From a, b, c the pass drops a and moves c into slot 0, drops c there and moves b in, then
    // updates b. Going on to slot 1 right after a swap would skip the entry just moved.
    a->SetIsRemoved(true);
    c->SetIsRemoved(true);  // the last entry, moved into a's place and examined again
    const float before = b->remainingLife;
    battle.Step();
    ASSERT_EQ(battle.effects->Effects().size(), 1u);
    EXPECT_EQ(battle.effects->Effects()[0].Get(), b);
    EXPECT_LT(b->remainingLife, before);
    EXPECT_FLOAT_EQ(a->remainingLife, 0.1f);  // recycled without another update
}

TEST_F(EffectsTest, SpawnAtLogicPoseNotTheDrawnOne) {
    test::FakeLogicTransform at;
    at.position = {4, 0, 2};
    at.rotation = engine::Quaternion::Euler(0, 90, 0);
    auto drawn = engine::Node::Create("Drawn");
    drawn->SetPosition({3, 0, 2});
    // This overload takes its position from the logic transform, while SpawnAtObject below reads
    // the node's own. The two differ by one unit in x, so a mix-up shows.
    EffectHandler* handler = battle.effects->SpawnEffect(kPlain, at).Get();
    EXPECT_EQ(handler->GetNode().Position(), engine::Vector3(4, 0, 2));
    auto* onObject = dynamic_cast<EffectHandler*>(battle.effects->SpawnAtObject(kPlain, *drawn).get());
    ASSERT_NE(onObject, nullptr);
    EXPECT_EQ(onObject->GetNode().Position(), engine::Vector3(3, 0, 2));
    // The given object only lends its position; the effect hangs under the shared parent and not
    // under that object.
    EXPECT_EQ(onObject->GetNode().Parent(), battle.effects->EffectParent());
}

TEST_F(EffectsTest, FullPoolDestroysTheReturnedObject) {
    std::vector<EffectHandler*> live;
    // One more than the pool keeps for a path: when all 101 come back in one step, the last return
    // finds 100 queued and its object is destroyed.
    for (int i = 0; i < 101; ++i) live.push_back(Spawn(kTimed));
    for (EffectHandler* h : live) h->SetIsRemoved(true);
    battle.Step();
    EXPECT_EQ(battle.pool->Queued(kTimed), 100u);
    int destroyed = 0;
    // Destruction is carried out by the flush, so the handlers can still be asked here. The flush
    // has to stay behind this loop.
    for (EffectHandler* h : live) destroyed += h->GetNode().IsDestroyed() ? 1 : 0;
    EXPECT_EQ(destroyed, 1);
    engine::DestroyQueue::Flush();
}

TEST_F(EffectsTest, PathWithoutPrefabSpawnsNothingAndIsLoggedOnce) {
    test::LogCapture logs;
    EXPECT_FALSE(battle.effects->SpawnEffect("0", {}, {}));
    // The second try fails too but adds no log entry, so a path asked for again and again does not
    // fill the log.
    EXPECT_FALSE(battle.effects->SpawnEffect("0", {}, {}));
    EXPECT_EQ(logs.Count(engine::LogLevel::Error), 1u);
    EXPECT_TRUE(battle.effects->Effects().empty());
    EXPECT_TRUE(battle.registry->PooledPaths().empty());
}

TEST_F(EffectsTest, EffectObjectDestroyedFromOutsideIsDropped) {
    EffectHandler* handler = Spawn(kTimed);
    handler->GetNode().Destroy();
    // After the flush the handler pointer must not be used. The effect list has to notice the loss
    // itself and drop the entry in the next step.
    engine::DestroyQueue::Flush();
    battle.Step();
    EXPECT_TRUE(battle.effects->Effects().empty());
}

TEST(EffectHandler, LifeCountdown) {
    EffectHandler handler;
    handler.Life = 0.1f;
    handler.Setup();
    // Three updates use 0.099 s of the 0.1 s; the fourth reaches 0.132 s and ends the life.
    for (int update = 1; update <= 3; ++update) {
        handler.OnUpdate(0.033f);
        EXPECT_FALSE(handler.IsRemoved()) << update;
    }
    handler.OnUpdate(0.033f);
    EXPECT_TRUE(handler.IsRemoved());
    // Setup makes a used handler ready again: it refills remainingLife from Life and clears the
    // removed mark.
    handler.Setup();
    EXPECT_FALSE(handler.IsRemoved());
    EXPECT_FLOAT_EQ(handler.remainingLife, 0.1f);

    EffectHandler endless;
    // Life keeps its default, which means no countdown: 1000 updates, or 33 s, do not end the
    // handler, but an explicit SetIsRemoved does.
    endless.Setup();
    for (int i = 0; i < 1000; ++i) endless.OnUpdate(0.033f);
    EXPECT_FALSE(endless.IsRemoved());
    endless.SetIsRemoved(true);
    EXPECT_TRUE(endless.IsRemoved());
}

TEST(EffectHandler, ParticlesAreFoundOnceAndClearedOnEverySetup) {
    auto object = engine::Node::Create("Effect");
    auto* child = object->CreateChild("Sparks");
    auto* particles = child->AddComponent<CountingParticles>();
    auto* handler = object->AddComponent<EffectHandler>();
    handler->Setup();
    handler->Setup();
    // The particle system sits on a child node, so one clear per Setup also shows that the search
    // goes below the handler's own node.
    EXPECT_EQ(particles->clears, 2);
    EXPECT_TRUE(particles->lastWithChildren);

    auto bare = engine::Node::Create("Bare");
    auto* plain = bare->AddComponent<EffectHandler>();
    plain->Setup();
    // A search without a result is remembered as well, so a system added afterwards goes unnoticed
    // by this handler.
    EXPECT_FALSE(plain->hasParticles);
    auto* late = bare->AddComponent<CountingParticles>();
    plain->Setup();  // not searched again
    EXPECT_EQ(late->clears, 0);
}

TEST(EffectHandler, PlainHandlerIgnoresNodes) {
    auto object = engine::Node::Create("Effect");
    auto* handler = object->AddComponent<EffectHandler>();
    auto node = engine::Node::Create("Point");
    node->SetPosition({5, 5, 5});
    // The base handler accepts a node and does nothing with it, so a caller can pass one without
    // knowing the handler's type.
    handler->SetNode(node.get());
    handler->OnUpdate(0.033f);
    EXPECT_EQ(object->Position(), engine::Vector3(0, 0, 0));
}

TEST(EffectHandler_Follow, FollowsItsNodeUntilItIsGone) {
    auto object = engine::Node::Create("Effect");
    auto* handler = object->AddComponent<EffectHandler_Follow>();
    handler->Padding = {0, 1, 0};
    handler->Setup();
    handler->OnUpdate(0.033f);
    EXPECT_TRUE(handler->IsRemoved());  // never given a node

    auto point = engine::Node::Create("Point");
    point->SetPosition({2, 0, 3});
    handler->SetNode(point.get());
    // Setup keeps the node set just before it and clears the mark left by the update above.
    handler->Setup();
    handler->OnUpdate(0.033f);
    EXPECT_EQ(object->Position(), engine::Vector3(2, 1, 3));
    // Switching the node off does not count as losing it: (4, 0, 3) plus the padding still gives
    // (4, 1, 3).
    point->SetActive(false);
    point->SetPosition({4, 0, 3});
    handler->OnUpdate(0.033f);
    EXPECT_EQ(object->Position(), engine::Vector3(4, 1, 3));
    EXPECT_FALSE(handler->IsRemoved());

    // A later use without a new node keeps the old one, until it is gone.
    handler->Setup();
    handler->OnUpdate(0.033f);
    EXPECT_FALSE(handler->IsRemoved());
    // This was the owning pointer. The handler does not keep the node alive and finds it gone in
    // its next update.
    point.reset();
    handler->OnUpdate(0.033f);
    EXPECT_TRUE(handler->IsRemoved());
}

TEST_F(EffectsTest, FollowEffectSpawnedWithANode) {
    auto point = engine::Node::Create("EffectPoint");
    point->SetPosition({1, 0, 1});
    EffectHandler* handler = Spawn(kFollow);
    ASSERT_NE(dynamic_cast<EffectHandler_Follow*>(handler), nullptr);
    // Has to come before the first Step, because an update without a node marks the effect
    // removed.
    handler->SetNode(point.get());
    battle.Step();
    EXPECT_EQ(handler->GetNode().Position(), engine::Vector3(1, 1, 1));
    point.reset();
    battle.Step();
    EXPECT_TRUE(handler->IsRemoved());
    battle.Step();
    EXPECT_TRUE(battle.effects->Effects().empty());
}

TEST(BattlePoolRegistry, EnsuresOncePerPathAndReleasesAtTheEnd) {
    test::FxBattle battle;
    battle.loader->Add("Prefab/VFX/VFX_Death");
    EXPECT_TRUE(battle.registry->EnsurePool("Prefab/VFX/VFX_Death"));
    EXPECT_TRUE(battle.registry->EnsurePool("Prefab/VFX/VFX_Death"));
    // The second request is met by the existing pool, without another load.
    EXPECT_EQ(battle.loader->loads.size(), 1u);
    EXPECT_EQ(battle.pool->created.size(), 1u);
    EXPECT_EQ(battle.registry->PooledPaths().size(), 1u);

    // An effect and a projectile of one resource share the pool.
    EffectHandler* live = static_cast<EffectHandler*>(battle.effects->SpawnEffect("Prefab/VFX/VFX_Death", {}, {}).get());
    auto shot = battle.projectiles->SpawnProjectile(ProjectileKind::RangePrj, "Prefab/VFX/VFX_Death", {}, {});
    EffectHandler* returned = static_cast<EffectHandler*>(battle.effects->SpawnEffect("Prefab/VFX/VFX_Death", {}, {}).get());
    returned->SetIsRemoved(true);
    // Runs the effect pass alone. A full Step would also tick the shot, which has no target and
    // would finish.
    battle.effects->LogicTick(33);
    EXPECT_EQ(battle.pool->created.size(), 1u);
    EXPECT_EQ(battle.pool->Queued("Prefab/VFX/VFX_Death"), 1u);

    battle.registry->Destroy();
    EXPECT_EQ(battle.pool->destroyedPools, std::vector<std::string>{"Prefab/VFX/VFX_Death"});
    EXPECT_EQ(battle.loader->unloads, std::vector<std::string>{"Prefab/VFX/VFX_Death:all"});
    // Destroying the pool takes the queued object with it; the two still in use, live and shot,
    // are left standing.
    EXPECT_TRUE(returned->GetNode().IsDestroyed());
    EXPECT_FALSE(live->GetNode().IsDestroyed());
    EXPECT_FALSE(shot->GetView()->IsDestroyed());
    EXPECT_TRUE(battle.registry->PooledPaths().empty());
    engine::DestroyQueue::Flush();
}

TEST(BattlePoolRegistry, NothingSpawnedNothingReleasedAndAdoptedPoolsGoToo) {
    test::FxBattle battle;
    battle.registry->ReleaseAll();
    EXPECT_TRUE(battle.pool->destroyedPools.empty());
    EXPECT_TRUE(battle.loader->unloads.empty());

    battle.loader->Add("Prefab/Roles/Role_Base");
    // This pool is made without the registry, with no objects in advance and at most 5. EnsurePool
    // accepts it as it stands, and from then on a release destroys it like the registry's own.
    battle.pool->CreatePool("Prefab/Roles/Role_Base", battle.loader->prefabs["Prefab/Roles/Role_Base"], 0, 5);
    EXPECT_TRUE(battle.registry->EnsurePool("Prefab/Roles/Role_Base"));
    EXPECT_EQ(battle.pool->pools["Prefab/Roles/Role_Base"].max, 5);  // left unchanged
    battle.registry->ReleaseAll();
    EXPECT_EQ(battle.pool->destroyedPools.size(), 1u);
}

TEST(BattlePoolRegistry, WithoutServicesRefusesWithOneError) {
    test::LogCapture logs;
    BattlePoolRegistry registry;
    EXPECT_FALSE(registry.EnsurePool("Prefab/VFX/VFX_Born"));
    EXPECT_FALSE(registry.EnsurePool("Prefab/VFX/VFX_Born"));
    EXPECT_EQ(logs.Count(engine::LogLevel::Error), 1u);
}

TEST(BattlePoolRegistry, UnsafePathNeverReachesTheLoader) {
    test::LogCapture logs;
    test::FxBattle battle;
    // The path alone decides the refusal, before a load is tried. These are four different paths,
    // so each refusal logs its own error.
    for (const char* path : {"../Config/RoleCfg", "/etc/passwd", "Prefab\\VFX", ""}) {
        EXPECT_FALSE(battle.registry->EnsurePool(path)) << path;
    }
    EXPECT_TRUE(battle.loader->loads.empty());
    EXPECT_EQ(logs.Count(engine::LogLevel::Error), 4u);
}

}  // namespace
}  // namespace quillfen
