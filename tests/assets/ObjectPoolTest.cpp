/*
 * Drives an object pool through create, take, return and destroy, and checks where each copy sits
 * and in what state. The fixture loads a scene, gives the pool a host node and keeps one template
 * node, and most tests then open a pool under the key "fx". A copy made by the pool carries that
 * key, which is how a return finds its queue. Waiting copies hang inactive under the pool's root;
 * the user of a copy activates and moves it. Init must run before a pool is created.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assets/ObjectPool.h"
#include "support/HeadlessEngine.h"
#include "support/LogCapture.h"

namespace quillfen {
namespace {

class Pool : public ::testing::Test {
protected:
    void SetUp() override {
        engine_.Scenes().Register("Battle", 1, [](engine::Scene&) {});
        // Several tests create roots in the active scene, so a scene has to be loaded before their
        // bodies run.
        ASSERT_TRUE(engine_.Scenes().LoadScene("Battle"));
        host_ = engine_.Scenes().PersistentScene().CreateRoot("GameBase");
        pool_.Init(*host_);
        // Added before any test creates a pool, so a copy that has this child was made from the
        // whole template, not just its top node.
        templateNode_->CreateChild("Model");
    }
    // The copy's node, for identity checks.
    static engine::Node* NodeOf(Poolable* copy) { return copy ? &copy->GetNode() : nullptr; }

    test::HeadlessEngine engine_;
    engine::Node* host_ = nullptr;
    engine::Node::Ptr templateNode_ = engine::Node::Create("VFX_Hit");
    ObjectPool pool_;
};

TEST_F(Pool, InitParksCopiesUnderOneRootOfTheHost) {
    ASSERT_TRUE(pool_.Root());
    EXPECT_EQ(pool_.Root()->Parent(), host_);
    EXPECT_EQ(pool_.Root()->Name(), "GameObject Pool Manager");
}

TEST_F(Pool, PrewarmKeepsAtMostTheMaximumWaiting) {
    // Three copies are asked for up front but the maximum is 2, so min(3, 2) = 2 are left waiting.
    ASSERT_TRUE(pool_.CreatePool("fx", templateNode_, 3, 2));
    EXPECT_EQ(pool_.WaitingCount("fx"), 2u);
    EXPECT_EQ(pool_.Root()->ChildCount(), 2u);
    for (engine::Node* child : {pool_.Root()->Child(0), pool_.Root()->Child(1)}) {
        EXPECT_FALSE(child->ActiveSelf());
        EXPECT_TRUE(child->GetComponent<Poolable>()->isPooled);
        EXPECT_TRUE(child->FindChild("Model")) << "a full copy of the template";
    }
    // A key that is already taken is refused even with another template and other limits.
    EXPECT_FALSE(pool_.CreatePool("fx", engine::Node::Create("Other"), 0, 9)) << "the first pool stays";
}

TEST_F(Pool, CopiesComeBackFirstInFirstOut) {
    ASSERT_TRUE(pool_.CreatePool("fx", templateNode_, 0, 10));
    Poolable* a = pool_.Dequeue("fx");
    Poolable* b = pool_.Dequeue("fx");
    Poolable* c = pool_.Dequeue("fx");
    // Activated in the order c, a, b, which differs from the return order a, b, c, so the order
    // checked below can come only from the returns. It also means Enqueue itself must switch the
    // copies off again.
    for (Poolable* copy : {c, a, b}) copy->GetNode().SetActive(true);
    pool_.Enqueue(a);
    pool_.Enqueue(b);
    pool_.Enqueue(c);
    EXPECT_EQ(NodeOf(pool_.Dequeue("fx")), NodeOf(a));
    EXPECT_EQ(NodeOf(pool_.Dequeue("fx")), NodeOf(b));
    Poolable* third = pool_.Dequeue("fx");
    EXPECT_EQ(NodeOf(third), NodeOf(c));
    EXPECT_FALSE(third->isPooled);
    EXPECT_FALSE(third->GetNode().ActiveSelf()) << "handed out as it waited: the user activates it";
    // A reused copy is still parented to the pool's root when it is handed out, so its user has to
    // move it as well as activate it.
    EXPECT_EQ(third->GetNode().Parent(), pool_.Root());
}

TEST_F(Pool, ReturningTwiceQueuesOnce) {
    ASSERT_TRUE(pool_.CreatePool("fx", templateNode_, 0, 10));
    Poolable* a = pool_.Dequeue("fx");
    pool_.Enqueue(a);
    // The copy is already marked as pooled, so this second return adds no entry. Two entries for
    // one copy would hand the same node to two users.
    pool_.Enqueue(a);
    EXPECT_EQ(pool_.WaitingCount("fx"), 1u);
    EXPECT_EQ(NodeOf(pool_.Dequeue("fx")), NodeOf(a));
    EXPECT_NE(NodeOf(pool_.Dequeue("fx")), NodeOf(a)) << "not handed out a second time";
}

TEST_F(Pool, EmptyQueueGivesAFreshTopLevelCopy) {
    ASSERT_TRUE(pool_.CreatePool("fx", templateNode_, 0, 10));
    // Nothing was made up front, so this call has to build a copy. Unlike a reused one, it starts
    // as a root of the active scene.
    Poolable* fresh = pool_.Dequeue("fx");
    ASSERT_TRUE(fresh);
    EXPECT_EQ(fresh->key, "fx");
    EXPECT_FALSE(fresh->isPooled);
    EXPECT_EQ(fresh->GetNode().Parent(), nullptr);
    EXPECT_EQ(fresh->GetNode().GetScene(), engine_.Scenes().ActiveScene());
}

TEST_F(Pool, MaximumZeroDestroysEveryReturn) {
    ASSERT_TRUE(pool_.CreatePool("fx", templateNode_, 1, 0));
    Poolable* a = pool_.Dequeue("fx");
    Poolable* b = pool_.Dequeue("fx");
    EXPECT_NE(NodeOf(a), NodeOf(b));
    // With a maximum of 0 there is no room to wait, so the return destroys the node instead of
    // queueing it.
    pool_.Enqueue(a);
    EXPECT_TRUE(a->GetNode().IsDestroyed());
    EXPECT_EQ(pool_.WaitingCount("fx"), 0u);
}

TEST_F(Pool, DestroyPoolLeavesCopiesInUseAlone) {
    ASSERT_TRUE(pool_.CreatePool("fx", templateNode_, 2, 10));
    Poolable* inUse = pool_.Dequeue("fx");
    engine::Node* parent = engine_.Scenes().ActiveScene()->CreateRoot("Effects");
    // Moved and activated so that the checks at the end would notice if the late return parked or
    // switched off the copy.
    inUse->GetNode().SetParent(parent);
    inUse->GetNode().SetActive(true);
    // Taken after the move: of the two copies made up front, only the waiting one is still under
    // the root.
    engine::Node* waiting = pool_.Root()->Child(0);
    pool_.DestroyPool("fx");
    EXPECT_TRUE(waiting->IsDestroyed());
    // An unknown key yields null; a fresh copy is made only for a key that has a pool.
    EXPECT_FALSE(pool_.Dequeue("fx"));
    pool_.Enqueue(inUse);  // its pool is gone: ignored
    EXPECT_TRUE(inUse->GetNode().ActiveSelf());
    EXPECT_EQ(inUse->GetNode().Parent(), parent);
    EXPECT_FALSE(inUse->GetNode().IsDestroyed());
}

TEST_F(Pool, WhatCannotBeReturnedIsIgnored) {
    ASSERT_TRUE(pool_.CreatePool("fx", templateNode_, 0, 10));
    pool_.Enqueue(nullptr);
    engine::Node* stray = engine_.Scenes().ActiveScene()->CreateRoot("Stray");
    pool_.Enqueue(stray->AddComponent<Poolable>());  // no key, so no pool
    Poolable* gone = pool_.Dequeue("fx");
    gone->GetNode().Destroy();
    pool_.Enqueue(gone);
    EXPECT_EQ(pool_.WaitingCount("fx"), 0u);
    EXPECT_TRUE(stray->ActiveSelf());
}

TEST_F(Pool, WaitingCopiesDestroyedByOthersAreSkipped) {
    ASSERT_TRUE(pool_.CreatePool("fx", templateNode_, 2, 10));
    engine::Node* first = pool_.Root()->Child(0);
    first->Destroy();
    // Carries out the pending destruction, so the queue's front entry refers to a node that is
    // gone and Dequeue has to pass on to the second copy.
    engine::DestroyQueue::Flush();
    Poolable* next = pool_.Dequeue("fx");
    ASSERT_TRUE(next);
    EXPECT_NE(&next->GetNode(), first);
}

TEST_F(Pool, NoTemplateNoPool) {
    test::LogCapture logs;
    EXPECT_FALSE(pool_.CreatePool("missing", std::shared_ptr<const engine::Prefab>(), 1, 100));
    EXPECT_FALSE(pool_.HasPool("missing"));
    EXPECT_TRUE(logs.Contains(engine::LogLevel::Error, "pool missing has no template"));
}

}  // namespace
}  // namespace quillfen
