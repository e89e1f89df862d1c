#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace quillfen::engine {
namespace {

struct Counter : Component {
    int* updates;
    int* destroys;
    std::function<void(Counter&)> onUpdate;
    Counter(int* u, int* d) : updates(u), destroys(d) {}
    void Update(float) override {
        ++*updates;
        if (onUpdate) onUpdate(*this);
    }
    void OnDestroy() override { ++*destroys; }
};

TEST(Node, FindsChildrenByNameAndPath) {
    Scene scene("Test", 0);
    Node* root = scene.CreateRoot("Root");
    Node* a = root->CreateChild("A");
    Node* b = a->CreateChild("B");
    EXPECT_EQ(root->FindChild("A"), a);
    EXPECT_EQ(root->Find("A/B"), b);
    EXPECT_EQ(root->Find("A/C"), nullptr);
    EXPECT_EQ(scene.Find("Root/A/B"), b);
    EXPECT_EQ(b->Path(), "Root/A/B");
}

// Children leave by being moved, reparented or destroyed, after siblings moved in front of them; an
// ordered parent keeps the others' order, an order-free one (a pool's root) keeps all of them.
TEST(Node, ChildrenLeaveAnOrderedParentInOrderAndAnOrderFreeOneWhole) {
    for (const bool orderFree : {false, true}) {
        SCOPED_TRACE(orderFree ? "order-free" : "ordered");
        Scene scene("Test", 0);
        Node* parent = scene.CreateRoot("Parent");
        Node* other = scene.CreateRoot("Other");
        parent->SetChildOrderFree(orderFree);
        std::vector<Node*> expected;
        for (int i = 0; i < 8; ++i) expected.push_back(parent->CreateChild("c" + std::to_string(i)));
        const std::vector<Node*> made = expected;
        auto names = [](const std::vector<Node*>& nodes) {
            std::vector<std::string> out;
            for (const Node* n : nodes) out.push_back(n->Name());
            return out;
        };
        auto leave = [&](Node* node) { expected.erase(std::find(expected.begin(), expected.end(), node)); };
        auto check = [&] {
            std::vector<std::string> now;
            for (const auto& child : parent->Children()) now.push_back(child->Name());
            std::vector<std::string> want = names(expected);
            if (orderFree) {
                std::sort(now.begin(), now.end());
                std::sort(want.begin(), want.end());
            }
            EXPECT_EQ(now, want);
            // Each child's index is its place among them, found from where it was put.
            for (const Node* p : {parent, other}) {
                for (std::size_t i = 0; i < p->ChildCount(); ++i)
                    EXPECT_EQ(p->Child(i)->SiblingIndex(), static_cast<int>(i)) << p->Child(i)->Name();
            }
        };
        made[5]->SetSiblingIndex(0);
        made[2]->SetAsLastSibling();
        expected = {made[5], made[0], made[1], made[3], made[4], made[6], made[7], made[2]};
        check();
        other->AddChild(made[3]->shared_from_this(), false);
        leave(made[3]);
        check();
        made[0]->SetParent(other);
        leave(made[0]);
        check();
        made[7]->Destroy();
        DestroyQueue::Flush();
        leave(made[7]);
        check();
        made[5]->SetParent(nullptr);
        leave(made[5]);
        check();
        parent->AddChild(made[5]->shared_from_this());
        expected.push_back(made[5]);
        check();
        for (Node* node : std::vector<Node*>(expected)) {
            node->SetParent(other);
            leave(node);
            check();
            EXPECT_EQ(node->Parent(), other);
        }
        EXPECT_EQ(parent->ChildCount(), 0u);
    }
}

TEST(Node, DestroyDuringUpdateWaitsForEndOfFrame) {
    Scene scene("Test", 0);
    Node* root = scene.CreateRoot("Root");
    int updates = 0, destroys = 0;
    Node* first = root->CreateChild("First");
    Node* second = root->CreateChild("Second");
    second->AddComponent<Counter>(&updates, &destroys);
    auto* c = first->AddComponent<Counter>(&updates, &destroys);
    NodeHandle secondHandle = second->Handle();
    c->onUpdate = [&](Counter&) { if (secondHandle) secondHandle->Destroy(); };

    scene.RunUpdate(0.016f);
    EXPECT_EQ(updates, 2) << "the destroyed node still updates in the frame it was destroyed";
    EXPECT_TRUE(secondHandle);
    DestroyQueue::Flush();
    EXPECT_FALSE(secondHandle);
    EXPECT_EQ(destroys, 1);
    EXPECT_EQ(root->ChildCount(), 1u);
}

TEST(Node, HandleOfDestroyedSubtreeIsEmpty) {
    Scene scene("Test", 0);
    Node* root = scene.CreateRoot("Root");
    NodeHandle child = root->CreateChild("Child")->CreateChild("Grandchild")->Handle();
    root->Find("Child")->Destroy();
    root->Find("Child")->Destroy();  // twice changes nothing
    DestroyQueue::Flush();
    EXPECT_FALSE(child);
    EXPECT_EQ(child.Get(), nullptr);
}

TEST(Node, QueuedChildOutlivesItsReleasedParent) {
    int updates = 0, destroys = 0;
    Node::Ptr parent = Node::Create("Parent");
    Node* child = parent->CreateChild("Child");
    child->AddComponent<Counter>(&updates, &destroys);
    child->Destroy();
    // The last owner lets go of the parent while the child waits in the queue.
    parent.reset();
    DestroyQueue::Flush();
    EXPECT_EQ(destroys, 1);
}

TEST(Node, InactiveParentHidesSubtreeFromUpdates) {
    Scene scene("Test", 0);
    Node* root = scene.CreateRoot("Root");
    int updates = 0, destroys = 0;
    Node* child = root->CreateChild("Child");
    child->AddComponent<Counter>(&updates, &destroys);
    root->SetActive(false);
    EXPECT_FALSE(child->ActiveInHierarchy());
    scene.RunUpdate(0.016f);
    EXPECT_EQ(updates, 0);
    root->SetActive(true);
    scene.RunUpdate(0.016f);
    EXPECT_EQ(updates, 1);
}

// Writes its node's name at each update, and runs `onUpdate` once, at the first.
struct Hook : Component {
    std::vector<std::string>* calls;
    std::function<void()> onUpdate;
    explicit Hook(std::vector<std::string>* c) : calls(c) {}
    void Update(float) override {
        calls->push_back(GetNode().Name());
        if (onUpdate) {
            auto once = std::move(onUpdate);
            onUpdate = nullptr;
            once();
        }
    }
};

// The frame's walk takes each node's components, then its children, as they stood when it reached them,
// whatever the hooks change meanwhile: a child added waits for the next frame, one removed or destroyed at
// once is passed by, a child moved to a later part of the tree is called there, and a component added to
// the node being walked runs from the next frame on.
TEST(Node, TheWalkSeesEachListAsItStoodWhateverItsHooksChange) {
    Scene scene("Test", 0);
    std::vector<std::string> calls;
    Node* root = scene.CreateRoot("Root");
    Node* a = root->CreateChild("A");
    Node* b = root->CreateChild("B");
    Node* c = root->CreateChild("C");
    Node* d = root->CreateChild("D");
    Node* late = root->CreateChild("Late");
    for (Node* n : {a, b, c, d, late}) n->AddComponent<Hook>(&calls);
    a->GetComponent<Hook>()->onUpdate = [&] {
        root->CreateChild("Added")->AddComponent<Hook>(&calls);  // next frame
        b->DestroyImmediate();                                   // gone at once: passed by
        a->AddComponent<Hook>(&calls);                           // a second hook on A: next frame
        c->SetParent(d);                                         // moved under D: called there
    };
    scene.RunUpdate(0.016f);
    EXPECT_EQ(calls, (std::vector<std::string>{"A", "D", "C", "Late"}));
    calls.clear();
    scene.RunUpdate(0.016f);
    EXPECT_EQ(calls, (std::vector<std::string>{"A", "A", "D", "C", "Late", "Added"}));
}

// The walk stops going through a node's children once it has visited all that its count holds, unless a
// hook changed what is due on the way: a later child made due in the same frame is still reached then, also
// when the counts come out as they were (one due less before it, one more after it).
TEST(Node, ALaterChildMadeDueByAHookIsReachedInTheSameFrame) {
    struct Case {
        const char* what;
        std::function<void(Node& root, Hook& second)> change;
        std::vector<std::string> calls;
    };
    const std::vector<Case> cases = {
        {"nothing", [](Node&, Hook&) {}, {"A", "A"}},
        {"a later child's hook enabled", [](Node& root, Hook&) { root.FindChild("B")->GetComponent<Hook>()->SetEnabled(true); },
         {"A", "A", "B"}},
        {"one hook disabled before it, one enabled after it",
         [](Node& root, Hook& second) {
             second.SetEnabled(false);
             root.FindChild("B")->GetComponent<Hook>()->SetEnabled(true);
         },
         {"A", "B"}},
        {"a later child activated", [](Node& root, Hook&) { root.FindChild("C")->SetActive(true); }, {"A", "A", "C"}},
        {"a hook added to a later passive child",
         [](Node& root, Hook& second) { root.FindChild("P2")->AddComponent<Hook>(second.calls); }, {"A", "A", "P2"}},
        {"a later passive child given a due child",
         [](Node& root, Hook& second) {
             Node::Ptr d = Node::Create("D");
             d->AddComponent<Hook>(second.calls);
             root.FindChild("P2")->AddChild(std::move(d));
         },
         {"A", "A", "D"}},
    };
    for (const Case& c : cases) {
        Scene scene("Test", 0);
        std::vector<std::string> calls;
        Node* root = scene.CreateRoot("Root");
        Node* a = root->CreateChild("A");
        root->CreateChild("P1");
        root->CreateChild("B")->AddComponent<Hook>(&calls)->SetEnabled(false);
        root->CreateChild("P2");
        Node* late = root->CreateChild("C");
        late->AddComponent<Hook>(&calls);
        late->SetActive(false);
        root->CreateChild("P3");
        auto* first = a->AddComponent<Hook>(&calls);
        auto* second = a->AddComponent<Hook>(&calls);
        scene.RunUpdate(0.016f);  // everything started
        calls.clear();
        first->onUpdate = [&] { c.change(*root, *second); };
        scene.RunUpdate(0.016f);
        EXPECT_EQ(calls, c.calls) << c.what;
    }
}

// Start runs once, before the first Update, also for a component whose Update is the base's; from then on
// the walks pass it by, and one with its own LateUpdate still gets it.
TEST(Node, AComponentWithoutItsOwnUpdateStartsAndIsThenPassedBy) {
    struct Late : Component {
        int starts = 0;
        int lates = 0;
        void Start() override { ++starts; }
        void LateUpdate(float) override { ++lates; }
    };
    Scene scene("Test", 0);
    auto* late = scene.CreateRoot("Root")->AddComponent<Late>();
    scene.RunLateUpdate(0.016f);
    EXPECT_EQ(late->lates, 0) << "not started yet";
    for (int i = 0; i < 3; ++i) {
        scene.RunUpdate(0.016f);
        scene.RunLateUpdate(0.016f);
    }
    EXPECT_EQ(late->starts, 1);
    EXPECT_EQ(late->lates, 3);
}

// The active-in-hierarchy flag kept on each node follows every change above it: its own flag, an
// ancestor's, a move under another parent, a move out to a scene's roots, a copy, a parent's end.
TEST(Node, TheKeptActiveFlagFollowsEveryChangeAbove) {
    Scene scene("Test", 0);
    Node* root = scene.CreateRoot("Root");
    Node* off = scene.CreateRoot("Off");
    off->SetActive(false);
    Node* child = root->CreateChild("Child");
    Node* leaf = child->CreateChild("Leaf");
    EXPECT_TRUE(leaf->ActiveInHierarchy());
    root->SetActive(false);
    EXPECT_FALSE(leaf->ActiveInHierarchy());
    child->SetActive(false);
    root->SetActive(true);
    EXPECT_FALSE(leaf->ActiveInHierarchy()) << "its parent is still off";
    child->SetActive(true);
    EXPECT_TRUE(leaf->ActiveInHierarchy());
    child->SetParent(off);
    EXPECT_FALSE(leaf->ActiveInHierarchy());
    child->SetParent(nullptr);
    EXPECT_TRUE(leaf->ActiveInHierarchy()) << "a root of its scene";
    off->AddChild(child->Clone());
    EXPECT_FALSE(off->Child(0)->Child(0)->ActiveInHierarchy());
    Node::Ptr copy = off->Clone();
    EXPECT_FALSE(copy->Child(0)->ActiveInHierarchy());
    copy->SetActive(true);
    EXPECT_TRUE(copy->Child(0)->Child(0)->ActiveInHierarchy());
    Node::Ptr kept = off->Child(0)->Child(0)->shared_from_this();
    off->DestroyImmediate();
    EXPECT_TRUE(kept->ActiveInHierarchy()) << "left without a parent, it answers for itself";
}

// The walks' counts follow every change that makes a component due or not: its own enabled flag, its end,
// an ancestor's active flag, a move under an inactive parent or out to the scene's roots, a copy, a
// passive tree growing around it. After each change the root's count is the number of hooked components
// an active path leads to, and a frame calls exactly those; components without hooks of their own are
// counted only until their first frame has started them.
TEST(Node, TheWalkCountsFollowWhatIsDueAndTheFrameCallsExactlyThat) {
    struct Hook : Component {
        int* calls;
        explicit Hook(int* c) : calls(c) {}
        void Update(float) override { ++*calls; }
        void LateUpdate(float) override { ++*calls; }
        std::shared_ptr<Component> Clone() const override { return std::make_shared<Hook>(calls); }
    };
    Scene scene("Test", 0);
    int calls = 0;
    Node* root = scene.CreateRoot("Root");
    Node* hud = root->CreateChild("Hud");
    for (int i = 0; i < 3; ++i) hud->CreateChild("Passive")->AddComponent<Component>();
    Node* deep = root->CreateChild("A")->CreateChild("B")->CreateChild("C");
    Hook* hook = deep->AddComponent<Hook>(&calls);
    Node* off = scene.CreateRoot("Off");
    off->SetActive(false);
    const auto frame = [&] {
        calls = 0;
        scene.RunUpdate(0.016f);
        scene.RunLateUpdate(0.016f);
        return calls;
    };
    frame();  // the passive components start and are found hookless
    struct Case {
        const char* change;
        std::function<void()> apply;
        int due;        // hooked components reachable from Root through active nodes
        int roots = 0;  // hooked components on other roots of the scene, called too
    };
    Node::Ptr copy;
    const std::vector<Case> cases = {
        {"as built", [] {}, 1},
        {"disabled", [&] { hook->SetEnabled(false); }, 0},
        {"enabled again", [&] { hook->SetEnabled(true); }, 1},
        {"an ancestor off", [&] { deep->Parent()->SetActive(false); }, 0},
        {"the ancestor on", [&] { deep->Parent()->SetActive(true); }, 1},
        {"moved under an inactive root", [&] { deep->SetParent(off); }, 0},
        {"moved back under the HUD", [&] { deep->SetParent(hud); }, 1},
        {"made a root", [&] { deep->SetParent(nullptr); }, 0, 1},
        {"back under A", [&] { root->Child(1)->AddChild(deep->shared_from_this()); }, 1},
        {"a second one on a passive node", [&] { hud->Child(0)->AddComponent<Hook>(&calls); }, 2},
        {"a copy of the deep tree", [&] { hud->AddChild(root->Child(1)->Clone()); }, 3},
        {"the copy's hook destroyed", [&] {
             Node* copied = hud->Child(3)->Find("C");  // C came back straight under A
             copied->DestroyComponent(copied->GetComponent<Hook>());
             DestroyQueue::Flush();
         }, 2},
        {"the passive node destroyed", [&] { hud->Child(0)->DestroyImmediate(); }, 1},
        {"many passive nodes added", [&] {
             for (int i = 0; i < 5; ++i) hud->CreateChild("More")->AddComponent<Component>();
         }, 1},
    };
    for (const Case& c : cases) {
        c.apply();
        frame();  // anything new starts and is found hookless
        EXPECT_EQ(root->WalkCount(Node::kUpdateWalk), c.due) << c.change;
        EXPECT_EQ(root->WalkCount(Node::kLateUpdateWalk), c.due) << c.change;
        EXPECT_EQ(frame(), 2 * (c.due + c.roots)) << c.change;
    }
    EXPECT_EQ(root->OwnWalkCount(Node::kUpdateWalk), 0);
}

TEST(Node, WorldTransformRoundTripsThroughParent) {
    Scene scene("Test", 0);
    Node* parent = scene.CreateRoot("P");
    parent->SetLocalPosition({10, 0, 0});
    parent->SetLocalEulerAngles({0, 90, 0});
    Node* child = parent->CreateChild("C");
    child->SetLocalPosition({0, 0, 1});
    const Vector3 world = child->Position();
    EXPECT_NEAR(world.x, 11.0f, 1e-5f);
    EXPECT_NEAR(world.z, 0.0f, 1e-5f);
    child->SetPosition({5, 2, 3});
    EXPECT_NEAR(child->Position().x, 5.0f, 1e-4f);
    EXPECT_NEAR(child->Position().y, 2.0f, 1e-4f);
    EXPECT_NEAR(child->Position().z, 3.0f, 1e-4f);
}

// The world values worked out from the local ones up the chain, every step made in full: what the kept
// values must equal bit for bit (the fight reads them).
Vector3 ChainPoint(const Node* n, Vector3 local) {
    for (; n; n = n->Parent()) {
        local = n->LocalRotation() * Vector3::Scale(local, n->LocalScale()) + n->LocalPosition();
    }
    return local;
}
Vector3 ChainInversePoint(const Node* n, Vector3 world) {
    if (!n) return world;
    const Vector3 inParent = ChainInversePoint(n->Parent(), world);
    const Vector3 u = n->LocalRotation().Inverse() * (inParent - n->LocalPosition());
    const Vector3 s = n->LocalScale();
    auto div = [](float a, float b) { return b == 0.0f ? 0.0f : a / b; };
    return {div(u.x, s.x), div(u.y, s.y), div(u.z, s.z)};
}
Quaternion ChainRotation(const Node* n) {
    return n->Parent() ? ChainRotation(n->Parent()) * n->LocalRotation() : n->LocalRotation();
}
Vector3 ChainScale(const Node* n) {
    return n->Parent() ? Vector3::Scale(ChainScale(n->Parent()), n->LocalScale()) : n->LocalScale();
}
template <class T>
bool Bits(const T& a, const T& b) {
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}
void ExpectKeptEqualsChain(const Node* n, const char* when) {
    SCOPED_TRACE(std::string(when) + ", node " + n->Path());
    EXPECT_TRUE(Bits(n->Position(), ChainPoint(n->Parent(), n->LocalPosition())));
    EXPECT_TRUE(Bits(n->Rotation(), ChainRotation(n)));
    EXPECT_TRUE(Bits(n->LossyScale(), ChainScale(n)));
    EXPECT_TRUE(n->WorldKept());
    // Points with zeros of both signs, where a rotation by the default quaternion could turn -0 into +0.
    for (const Vector3 p : {Vector3{0, 0, 0}, Vector3{-0.0f, 0, -0.0f}, Vector3{1.5f, -2.25f, 0},
                            Vector3{-3, 7.125f, 1e-7f}}) {
        EXPECT_TRUE(Bits(n->TransformPoint(p), ChainPoint(n, p))) << p.x << "," << p.y << "," << p.z;
        EXPECT_TRUE(Bits(n->InverseTransformPoint(p), ChainInversePoint(n, p))) << p.x << "," << p.y << "," << p.z;
    }
}

// A point taken down a long chain (deeper than the walk keeps on its stack) is the chain's, bit for bit, at
// every level: unit, zero and other scales, turned and unturned nodes, zeros of both signs.
TEST(Node, APointTakenDownADeepChainIsTheChainsAtEveryLevel) {
    Scene scene("Test", 0);
    Node* n = scene.CreateRoot("L0");
    for (int level = 1; level < 45; ++level) {
        n = n->CreateChild("L" + std::to_string(level));
        n->SetLocalPosition({level % 3 == 0 ? 0.0f : 0.25f * static_cast<float>(level), -0.0f, level % 5 == 0 ? -1.5f : 0.0f});
        if (level % 4 == 0) n->SetLocalRotation(Quaternion::Euler(0, 0, 10.0f * static_cast<float>(level)));
        if (level % 7 == 0) n->SetLocalScale({2.0f, 0.5f, level == 14 ? 0.0f : 1.0f});
    }
    for (const Node* at = n; at; at = at->Parent()) {
        for (const Vector3 p : {Vector3{0, 0, 0}, Vector3{-0.0f, 3.5f, -0.0f}, Vector3{12.75f, -8.5f, 1e-7f}}) {
            EXPECT_TRUE(Bits(at->InverseTransformPoint(p), ChainInversePoint(at, p))) << at->Name() << " " << p.x;
        }
    }
}

TEST(Node, KeptWorldValuesFollowEveryChangeAboveAndEqualTheChainsBitForBit) {
    Scene scene("Test", 0);
    Node* grand = scene.CreateRoot("G");
    Node* parent = grand->CreateChild("P");
    Node* child = parent->CreateChild("C");
    Node* other = scene.CreateRoot("O");
    grand->SetLocalPosition({1.25f, -0.0f, 3});
    parent->SetLocalPosition({0.1f, 0.2f, -0.0f});
    child->SetLocalPosition({0.3f, 0, 0.7f});
    other->SetLocalPosition({-4, 2, 0.5f});
    other->SetLocalEulerAngles({10, 20, 30});
    other->SetLocalScale({2, 0.5f, 1});
    auto all = [&](const char* when) {
        for (const Node* n : {grand, parent, child, other}) ExpectKeptEqualsChain(n, when);
    };
    all("start");

    parent->SetLocalPosition({-1, 0.5f, 2});
    EXPECT_FALSE(child->WorldKept());
    EXPECT_TRUE(grand->WorldKept());
    all("parent moved");
    grand->SetLocalEulerAngles({0, 90, 0});
    EXPECT_FALSE(parent->WorldKept());
    EXPECT_FALSE(child->WorldKept());
    all("grandparent turned");
    grand->SetLocalScale({3, 3, 0.25f});
    all("grandparent scaled");
    grand->SetLocalRotation(Quaternion{});
    all("grandparent turned back to the default rotation");

    // Kept values asked for only at the foot of the chain are right too (the parent's are made first).
    parent->SetLocalEulerAngles({45, 0, 0});
    EXPECT_TRUE(Bits(child->Position(), ChainPoint(parent, child->LocalPosition())));
    all("asked from below");

    parent->SetParent(other, false);
    EXPECT_FALSE(child->WorldKept());
    all("moved under another parent");
    // The place (not the scale) is kept, so the moved node stays where it was.
    const Vector3 before = parent->Position();
    parent->SetParent(grand, true);
    all("moved back keeping its place");
    EXPECT_NEAR(parent->Position().x, before.x, 1e-4f);
    EXPECT_NEAR(parent->Position().y, before.y, 1e-4f);
    EXPECT_NEAR(parent->Position().z, before.z, 1e-4f);
    parent->SetParent(nullptr, false);
    all("made a root");
    child->SetPosition({5, 2, 3});
    all("placed in the world");

    const Node::Ptr copy = parent->Clone();
    ExpectKeptEqualsChain(copy->Child(0), "copied");
    other->AddChild(copy);
    ExpectKeptEqualsChain(copy->Child(0), "copy put under a parent");
}

// The count of changes to a node's children moves for every kind of change its readers see of them, also
// when the change is made to a grandchild's parent (the child itself), and stays for reads, for values set
// again to the same bits and for changes further down.
TEST(Node, TheCountOfChangesToTheChildrenMovesForEveryKindOfChangeAndOnlyForThose) {
    Scene scene("Test", 0);
    Node* parent = scene.CreateRoot("P");
    Node* child = parent->CreateChild("C");
    Node* grandchild = child->CreateChild("G");
    Node* other = scene.CreateRoot("O");
    int updates = 0;
    int destroys = 0;
    Counter* counter = child->AddComponent<Counter>(&updates, &destroys);
    child->SetLocalPosition({1, 2, 3});
    DestroyQueue::Flush();
    Node* added = nullptr;
    const struct {
        const char* what;
        bool moves;
        std::function<void()> change;
    } changes[] = {
        {"nothing", false, [] {}},
        {"the child read", false, [&] { (void)child->Position(), (void)child->ActiveInHierarchy(), (void)child->Components(); }},
        {"the child moved", true, [&] { child->SetLocalPosition({1, 2.5f, 3}); }},
        {"the child set to its own place", false, [&] { child->SetLocalPosition({1, 2.5f, 3}); }},
        {"the child placed in the world", true, [&] { child->SetPosition({4, 4, 4}); }},
        {"the child turned", true, [&] { child->SetLocalEulerAngles({0, 0, 30}); }},
        {"the child scaled", true, [&] { child->SetLocalScale({2, 2, 2}); }},
        {"the child scaled to its own scale", false, [&] { child->SetLocalScale({2, 2, 2}); }},
        {"the child deactivated", true, [&] { child->SetActive(false); }},
        {"the child deactivated again", false, [&] { child->SetActive(false); }},
        {"the child activated", true, [&] { child->SetActive(true); }},
        {"the parent moved", false, [&] { parent->SetLocalPosition({9, 9, 9}); }},
        {"a grandchild moved", false, [&] { grandchild->SetLocalPosition({0, 1, 0}); }},
        {"a grandchild deactivated", false, [&] { grandchild->SetActive(false); }},
        {"a component attached to the child", true, [&] { child->AddComponent<Counter>(&updates, &destroys); }},
        {"a component of the child disabled", true, [&] { counter->SetEnabled(false); }},
        {"a component of the child disabled again", false, [&] { counter->SetEnabled(false); }},
        {"a component of the child enabled", true, [&] { counter->SetEnabled(true); }},
        {"a component of the child destroyed", true, [&] { child->DestroyComponent(counter); DestroyQueue::Flush(); }},
        {"a child added", true, [&] { added = parent->CreateChild("D"); }},
        {"a child put first", true, [&] { added->SetAsFirstSibling(); }},
        {"a child moved under another parent", true, [&] { added->SetParent(other, false); }},
        {"a child moved in from another parent", true, [&] { added->SetParent(parent, false); }},
        {"a child marked for destruction", true, [&] { added->Destroy(); }},
        {"the marked child goes", true, [&] { DestroyQueue::Flush(); }},
        {"a child destroyed at once", true, [&] { parent->CreateChild("E")->DestroyImmediate(); }},
    };
    for (const auto& c : changes) {
        SCOPED_TRACE(c.what);
        const std::uint32_t before = parent->ChildrenStamp();
        c.change();
        if (c.moves) {
            EXPECT_NE(parent->ChildrenStamp(), before);
        } else {
            EXPECT_EQ(parent->ChildrenStamp(), before);
        }
    }
    // The child's own count moved with its grandchild's changes.
    EXPECT_GT(child->ChildrenStamp(), 0u);
}

TEST(Node, CloneCopiesTreeAndCopyableComponents) {
    struct Tagged : Component {
        int value = 0;
        std::shared_ptr<Component> Clone() const override {
            auto c = std::make_shared<Tagged>();
            c->value = value;
            return c;
        }
    };
    auto tmpl = Node::Create("Item");
    tmpl->AddComponent<Tagged>()->value = 7;
    Node* label = tmpl->CreateChild("Label");
    label->SetActive(false);
    label->SetLayer(5);
    auto copy = tmpl->Clone();
    ASSERT_NE(copy->GetComponent<Tagged>(), nullptr);
    EXPECT_EQ(copy->GetComponent<Tagged>()->value, 7);
    ASSERT_NE(copy->FindChild("Label"), nullptr);
    EXPECT_FALSE(copy->FindChild("Label")->ActiveSelf());
    EXPECT_EQ(copy->Layer(), 0);
    EXPECT_EQ(copy->FindChild("Label")->Layer(), 5);
}

}  // namespace
}  // namespace quillfen::engine
